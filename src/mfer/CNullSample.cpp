#include "mfer/CNullSample.h"

#include "mfer/MferAttributes.h"

#include <algorithm>

namespace {

// A stated value beyond these bounds cannot be any 16-bit sample, signed or unsigned.
constexpr int32_t g_nLowestSample = -32768;
constexpr int32_t g_nHighestWord = 65535;

} // namespace

CNullSample::CNullSample(const MferAttributes& attr)
    : m_bStated(attr.m_bNullValueStated && attr.m_nNullValue >= g_nLowestSample &&
                attr.m_nNullValue <= g_nHighestWord),
      m_nValue(static_cast<int16_t>(attr.m_nNullValue)) {}

std::optional<std::pair<int16_t, int16_t>> DataExtremes(const int16_t* pFirst, const int16_t* pEnd,
                                                        const CNullSample& null) {
    std::optional<std::pair<int16_t, int16_t>> extremes;
    for (const int16_t* p = pFirst; p < pEnd; ++p) {
        if (null.Is(*p))
            continue;
        if (!extremes)
            extremes.emplace(*p, *p);
        extremes->first = std::min(extremes->first, *p);
        extremes->second = std::max(extremes->second, *p);
    }
    return extremes;
}
