#pragma once

#include "displays/ecg12/CLeadSource.h"

#include <cstdint>
#include <vector>

// Where a lead last left a band of values, found without reading every sample: the lowest and
// highest value of each block of samples, and whether one of them holds no data, summarised the
// first time a search reaches the block. A search back over hours of a lead held at one level then
// reads some thousands of blocks. The lead's samples must outlive the index and stay as they are.
class CLeadLevelIndex {
public:
    explicit CLeadLevelIndex(const CLeadSource& lead) : m_lead(lead) {}

    // Whether this index is the one of this lead's samples.
    bool Indexes(const CLeadSource& lead) const { return lead == m_lead; }
    // The last sample in [nFrom, nTo) that holds no data or lies outside [nLow, nHigh]; nFrom - 1
    // when every one holds a value inside.
    int64_t LastOutside(int64_t nFrom, int64_t nTo, int16_t nLow, int16_t nHigh) const;

    static constexpr int64_t BLOCK_SAMPLES = 1024;

private:
    struct SBlock {
        SLeadExtremes extremes;
        bool bKnown = false;
    };

    const SBlock& Block(int64_t nBlock) const;
    int64_t ScanBack(int64_t nFrom, int64_t nTo, int16_t nLow, int16_t nHigh) const;

    CLeadSource m_lead;
    mutable std::vector<SBlock> m_aBlocks;
};
