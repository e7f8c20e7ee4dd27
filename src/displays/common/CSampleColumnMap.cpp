/*
 * Maps samples to columns and back in integer arithmetic: 64-bit products where they fit,
 * otherwise 128-bit ones whose result is clamped to int64.
 */
#include "displays/common/CSampleColumnMap.h"

#include <algorithm>
#include <limits>

namespace {

// Products of a sample index, an interval and a column count outgrow 64 bits on extreme files.
__extension__ using Wide = __int128;

int64_t Saturated(Wide value) {
    constexpr int64_t MIN = std::numeric_limits<int64_t>::min();
    constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(std::clamp<Wide>(value, MIN, MAX));
}

// Rounds toward negative infinity where C++ division truncates: -7 / 2 gives -3 with a remainder
// and unlike signs, so this returns -4.
template <typename T> T FloorDiv(T a, T b) {
    const T q = a / b;
    return q * b != a && (a < 0) != (b < 0) ? q - 1 : q;
}

// Rounds toward positive infinity: 7 / 2 truncates to 3, leaves a remainder with like signs, so
// this returns 4.
template <typename T> T CeilDiv(T a, T b) {
    const T q = a / b;
    return q * b != a && (a < 0) == (b < 0) ? q + 1 : q;
}

} // namespace

CSampleColumnMap::CSampleColumnMap(int64_t nIntervalUs, int64_t nSpanUs, int64_t nSpanColumns)
    : m_nIntervalUs(nIntervalUs), m_nSpanUs(nSpanUs), m_nSpanColumns(nSpanColumns) {}

int64_t CSampleColumnMap::ColumnOf(int64_t nSample) const {
    if (!IsValid())
        return 0;
    int64_t nTime = 0;
    int64_t nScaled = 0;
    // Painting asks this for every column: 64 bits wherever they suffice.
    if (!__builtin_mul_overflow(nSample, m_nIntervalUs, &nTime) &&
        !__builtin_mul_overflow(nTime, m_nSpanColumns, &nScaled))
        return FloorDiv(nScaled, m_nSpanUs);
    return Saturated(FloorDiv<Wide>(Wide(nSample) * m_nIntervalUs * m_nSpanColumns, m_nSpanUs));
}

int64_t CSampleColumnMap::FirstSampleOf(int64_t nColumn) const {
    if (!IsValid())
        return 0;
    int64_t nTime = 0;
    int64_t nColumnTime = 0;
    // Inverts ColumnOf: the least n with n x interval x columns at or above column x span.
    if (!__builtin_mul_overflow(nColumn, m_nSpanUs, &nTime) &&
        !__builtin_mul_overflow(m_nIntervalUs, m_nSpanColumns, &nColumnTime))
        return CeilDiv(nTime, nColumnTime);
    return Saturated(CeilDiv<Wide>(Wide(nColumn) * m_nSpanUs, Wide(m_nIntervalUs) * m_nSpanColumns));
}
