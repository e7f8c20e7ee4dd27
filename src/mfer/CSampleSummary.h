#pragma once

#include "mfer/CNullSample.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The lowest and highest data sample of any range of one channel, answered from the extremes of
// fixed runs of samples (buckets) plus the samples at the range's ends, so that a pixel column over
// many samples reads a few buckets rather than every sample. Buckets are summarised a chunk at a
// time, the first time a range reaches into the chunk: a long recording costs time and memory only
// where it is drawn. The samples must outlive the summary and stay as they are.
class CSampleSummary {
public:
    CSampleSummary(const int16_t* pSamples, int64_t nCount, CNullSample null);

    // The lowest and highest sample in [nFrom, nTo) that hold data; none when every one is null.
    std::optional<std::pair<int16_t, int16_t>> Extremes(int64_t nFrom, int64_t nTo) const;
    // Whether this summary is the one of these samples.
    bool Summarises(const int16_t* pSamples, int64_t nCount, CNullSample null) const;
    // Memory the buckets summarised so far take.
    size_t HeldBytes() const;

    static constexpr int64_t BUCKET_SAMPLES = 16;
    static constexpr int64_t CHUNK_BUCKETS = 8192;

private:
    // No data: nLow above nHigh.
    struct SExtremes {
        int16_t nLow = INT16_MAX;
        int16_t nHigh = INT16_MIN;
    };

    SExtremes Scan(int64_t nFrom, int64_t nTo) const;
    const std::vector<SExtremes>& Chunk(int64_t nChunk) const;
    static void Merge(SExtremes& into, SExtremes from);

    const int16_t* m_pSamples;
    int64_t m_nCount;
    CNullSample m_null;
    mutable std::vector<std::vector<SExtremes>> m_aChunks;
};
