/*
 * Turns a channel's sample count and sampling interval, in microseconds, into a whole-millisecond
 * duration.
 */
#include "displays/ecg12/RecordLength.h"

#include "mfer/MferAttributes.h"
#include "mfer/MferVocabulary.h"

#include <algorithm>

namespace {

constexpr double MS_PER_US = 0.001;

} // namespace

int64_t DurationMs(const MferAttributes& attr) {
    int64_t nDurationUs = 0;
    // An overflowing product becomes INT64_MAX, and a negative one becomes 0 below, so the result
    // is never negative.
    if (__builtin_mul_overflow(MferSampleCount(attr), static_cast<int64_t>(attr.m_nSamplingInterval),
                               &nDurationUs))
        nDurationUs = INT64_MAX;
    return static_cast<int64_t>(static_cast<double>(std::max<int64_t>(nDurationUs, 0)) * MS_PER_US);
}
