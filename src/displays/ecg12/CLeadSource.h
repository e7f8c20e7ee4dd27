#pragma once

#include "mfer/CNullSample.h"

#include <cstdint>
#include <optional>

// One recorded channel's samples as the display reads them: the array may be missing or shorter
// than the channel's attributes say, and every read is checked against what is there.
struct SSampleArray {
    const int16_t* pSamples = nullptr;
    int64_t nCount = 0;
    CNullSample null; // the channel's own "no data" value

    bool Has(int64_t i) const { return pSamples != nullptr && i >= 0 && i < nCount && !null.Is(pSamples[i]); }
    int16_t At(int64_t i) const { return pSamples[i]; }
    bool operator==(const SSampleArray&) const = default;
};

// The lowest and highest value of a range of a lead, and whether a sample there holds none.
struct SLeadExtremes {
    int16_t nLow = INT16_MAX;
    int16_t nHigh = INT16_MIN;
    bool bGap = false;
};

// The samples of one lead, recorded or computed: the limb leads a recording lacks follow from
// leads I and II (Einthoven and Goldberger), and I or II themselves from the other one and III.
// A lead that can be neither read nor computed at an index, because a sample is missing or holds no
// data, reads as the recording's null value; where the recording states its null value, it holds no
// value there at all.
class CLeadSource {
public:
    CLeadSource(uint16_t wLeadCode, int16_t nNullValue, bool bNullStated = false)
        : m_wLeadCode(wLeadCode), m_nNullValue(nNullValue), m_bNullStated(bNullStated) {}

    // Only channels the frame carries are set; a carried channel without samples stays carried.
    void SetRecorded(const SSampleArray& samples) { m_recorded = samples; }
    void SetLimbChannels(const std::optional<SSampleArray>& leadI, const std::optional<SSampleArray>& leadII,
                         const std::optional<SSampleArray>& leadIII);

    int16_t LeadSample(int64_t i) const;
    // The lead's value, or none where the recording holds no data for it.
    std::optional<int16_t> LeadValue(int64_t i) const;
    // The extremes of the lead's values over [nFrom, nTo), as LeadValue reads them one by one.
    SLeadExtremes Extremes(int64_t nFrom, int64_t nTo) const;
    // The same lead of the same samples.
    bool operator==(const CLeadSource&) const = default;

private:
    std::optional<int16_t> LeadI(int64_t i) const;
    std::optional<int16_t> LeadII(int64_t i) const;
    std::optional<int16_t> Computed(int64_t i) const;
    // The lead's value from those of I and II, cut to 16 bits; INT32_MIN for a lead that does not
    // follow from them.
    int32_t FromIAndII(int32_t a, int32_t b) const;
    // A value that cannot be had reads as the null value unless the recording states it.
    std::optional<int16_t> OrNull(std::optional<int16_t> nValue) const;
    static std::optional<int16_t> Read(const std::optional<SSampleArray>& channel, int64_t i);

    uint16_t m_wLeadCode;
    int16_t m_nNullValue;
    bool m_bNullStated;
    std::optional<SSampleArray> m_recorded;
    std::optional<SSampleArray> m_leadI;
    std::optional<SSampleArray> m_leadII;
    std::optional<SSampleArray> m_leadIII;
};
