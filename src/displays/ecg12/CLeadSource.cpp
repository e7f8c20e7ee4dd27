/*
 * Reads a lead either from its own recorded channel or, when none is set, by deriving it from the
 * limb channels. LeadValue picks the path, and OrNull turns a missing value into the null value
 * unless the recording states one. Extremes gives the same answers over a range, reading the raw
 * arrays directly when they cover it and falling back to LeadValue otherwise. Reads only look at
 * the arrays through const pointers.
 */
#include "displays/ecg12/CLeadSource.h"

#include "displays/ecg12/Ecg12Leads.h"

#include <algorithm>

namespace {

// Keeps the low 16 bits: 40000 becomes -25536, so a derived sum wraps.
int16_t Cut16(int32_t nValue) {
    return static_cast<int16_t>(nValue);
}

// Checks only that the array covers [nFrom, nTo); null samples inside are still caught per sample
// by the caller's lambda.
bool Holds(const std::optional<SSampleArray>& channel, int64_t nFrom, int64_t nTo) {
    return channel && channel->pSamples != nullptr && nFrom >= 0 && nTo <= channel->nCount;
}

// A sample without a value, in the loops below that read plain integers.
constexpr int32_t NO_VALUE = INT32_MIN;

// fnValue(i) gives sample i's value or NO_VALUE. The extremes are gathered in locals, which stay in
// registers.
template <typename FnValue>
SLeadExtremes Gather(int64_t nFrom, int64_t nTo, FnValue fnValue) {
    // Starting from empty bounds means a missing sample, fed in as INT16_MAX and INT16_MIN, leaves
    // them unchanged; an empty or all-missing range ends with nLow above nHigh.
    int32_t nLow = INT16_MAX;
    int32_t nHigh = INT16_MIN;
    bool bGap = false;
    for (int64_t i = nFrom; i < nTo; ++i) {
        const int32_t nValue = fnValue(i);
        const bool bNone = nValue == NO_VALUE;
        bGap = bGap || bNone;
        nLow = std::min(nLow, bNone ? INT16_MAX : nValue);
        nHigh = std::max(nHigh, bNone ? INT16_MIN : nValue);
    }
    // The casts are exact: every value reaching min and max fits 16 bits, and NO_VALUE never
    // reaches them.
    return {static_cast<int16_t>(nLow), static_cast<int16_t>(nHigh), bGap};
}

} // namespace

void CLeadSource::SetLimbChannels(const std::optional<SSampleArray>& leadI,
                                  const std::optional<SSampleArray>& leadII,
                                  const std::optional<SSampleArray>& leadIII) {
    m_leadI = leadI;
    m_leadII = leadII;
    m_leadIII = leadIII;
}

// Where the recording states its null value and none exists, this still gives that null value.
int16_t CLeadSource::LeadSample(int64_t i) const {
    return LeadValue(i).value_or(m_nNullValue);
}

// A set recorded channel wins even where its sample is missing; only a lead without one is
// computed.
std::optional<int16_t> CLeadSource::LeadValue(int64_t i) const {
    return OrNull(m_recorded ? Read(m_recorded, i) : Computed(i));
}

// With the null value unstated, a missing value becomes m_nNullValue, so LeadValue then never
// returns none.
std::optional<int16_t> CLeadSource::OrNull(std::optional<int16_t> nValue) const {
    if (nValue || m_bNullStated)
        return nValue;
    return m_nNullValue;
}

// Where the arrays hold the whole range, they are read without the checks of each single read.
SLeadExtremes CLeadSource::Extremes(int64_t nFrom, int64_t nTo) const {
    // Mirrors OrNull for the fast paths: a null sample becomes NO_VALUE, a gap, when the null
    // value is stated, else the null value itself.
    const auto orNull = [&](bool bNone, int32_t nValue) {
        return !bNone ? nValue : m_bNullStated ? NO_VALUE : m_nNullValue;
    };
    if (m_recorded && Holds(m_recorded, nFrom, nTo)) {
        const SSampleArray& lead = *m_recorded;
        return Gather(nFrom, nTo, [&](int64_t i) {
            const int16_t n = lead.pSamples[i];
            return orNull(lead.null.Is(n), n);
        });
    }
    if (!m_recorded && FromIAndII(0, 0) != NO_VALUE && Holds(m_leadI, nFrom, nTo) && Holds(m_leadII, nFrom, nTo)) {
        const SSampleArray& leadI = *m_leadI;
        const SSampleArray& leadII = *m_leadII;
        return Gather(nFrom, nTo, [&](int64_t i) {
            const int16_t a = leadI.pSamples[i];
            const int16_t b = leadII.pSamples[i];
            return orNull(leadI.null.Is(a) || leadII.null.Is(b), FromIAndII(a, b));
        });
    }
    return Gather(nFrom, nTo, [&](int64_t i) {
        const std::optional<int16_t> nValue = LeadValue(i);
        return nValue ? int32_t{*nValue} : NO_VALUE;
    });
}

std::optional<int16_t> CLeadSource::Read(const std::optional<SSampleArray>& channel, int64_t i) {
    if (channel && channel->Has(i))
        return channel->At(i);
    return std::nullopt;
}

std::optional<int16_t> CLeadSource::LeadI(int64_t i) const {
    if (m_leadI)
        return Read(m_leadI, i);
    const auto nII = Read(m_leadII, i);
    const auto nIII = Read(m_leadIII, i);
    if (!nII || !nIII)
        return std::nullopt;
    return Cut16(*nII - *nIII);
}

// Likewise II = I + III when II is not carried.
std::optional<int16_t> CLeadSource::LeadII(int64_t i) const {
    if (m_leadII)
        return Read(m_leadII, i);
    const auto nI = Read(m_leadI, i);
    const auto nIII = Read(m_leadIII, i);
    if (!nI || !nIII)
        return std::nullopt;
    return Cut16(*nI + *nIII);
}

// A lead that is neither I, II nor one of the four that follow from them, such as a chest lead
// without a recorded channel, comes out as none.
std::optional<int16_t> CLeadSource::Computed(int64_t i) const {
    if (m_wLeadCode == LEAD_I)
        return LeadI(i);
    if (m_wLeadCode == LEAD_II)
        return LeadII(i);
    const auto nI = LeadI(i);
    const auto nII = LeadII(i);
    const int32_t nValue = nI && nII ? FromIAndII(*nI, *nII) : NO_VALUE;
    if (nValue == NO_VALUE)
        return std::nullopt;
    // The cast is exact, as FromIAndII's results other than NO_VALUE are already cut to 16 bits.
    return static_cast<int16_t>(nValue);
}

// Integer division truncates toward zero. Example: I 100 and II 300 give III 200, aVR -200, aVL
// -50, aVF 250; I 101 and II 0 give aVR -50.
int32_t CLeadSource::FromIAndII(int32_t a, int32_t b) const {
    switch (m_wLeadCode) {
    case LEAD_III:
        return Cut16(b - a);
    case LEAD_AVR:
        return Cut16(-((a + b) / 2));
    case LEAD_AVL:
        return Cut16(a - b / 2);
    case LEAD_AVF:
        return Cut16(b - a / 2);
    default:
        return NO_VALUE;
    }
}
