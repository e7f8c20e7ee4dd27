/*
 * Formats the value label; without both samples the amplitude reads as dashes instead of a number.
 */
#include "displays/common/ValueMeasureLabel.h"

#include <cstdio>

namespace {

constexpr float MV_PER_NV = 0.000001f;

} // namespace

std::string ValueMeasureLabel(const std::string& strLead, std::optional<int16_t> nFirst,
                              std::optional<int16_t> nSecond, int32_t nResolutionNv, int nMs) {
    char szText[128];
    if (!nFirst || !nSecond) {
        std::snprintf(szText, sizeof szText, "[%s] --.--mV %3.1d ms ", strLead.c_str(), nMs);
        return szText;
    }
    // Second minus first, times the resolution, in 64 bits: 250 units at 5,000 nV is 1,250,000 nV,
    // shown as 1.25mV.
    const double dMillivolts = static_cast<double>(static_cast<int64_t>(*nSecond - *nFirst) * nResolutionNv) *
                               static_cast<double>(MV_PER_NV);
    std::snprintf(szText, sizeof szText, "[%s] %1.2fmV %3.1d ms ", strLead.c_str(), dMillivolts, nMs);
    return szText;
}
