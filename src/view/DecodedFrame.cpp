/*
 * Cuts a frame's stated size to what its decoded channels cover: the longest channel's duration is
 * turned back into samples at the frame's own interval, and the block length or sequence count
 * shrinks to fit.
 */
#include "view/DecodedFrame.h"

#include "doc/CZelvoDoc.h"
#include "mfer/MferVocabulary.h"

#include <algorithm>
#include <cstdint>

namespace {

int64_t SaturatingProduct(int64_t a, int64_t b) {
    int64_t n = 0;
    // On overflow the product saturates to INT64_MAX, so a huge channel still counts as the
    // longest instead of wrapping negative.
    return __builtin_mul_overflow(a, b, &n) ? INT64_MAX : n;
}

int64_t CeilDiv(int64_t nValue, int64_t nDivisor) {
    return nValue / nDivisor + (nValue % nDivisor != 0 ? 1 : 0);
}

// How long the frame's longest decoded channel lasts, in microseconds at its own sampling interval.
int64_t LongestDecodedMicroseconds(const CZelvoDoc& doc, int nFrame, const MferAttributes& stated) {
    int64_t nLongest = 0;
    // Clamped so that a negative or oversized stated channel count keeps the loop within 0 to
    // MFER_MAX_CHANNELS.
    const int nChannels = std::clamp(stated.m_nChannels, 0, MFER_MAX_CHANNELS);
    for (int c = 0; c < nChannels; ++c) {
        const MferAttributes* pChannel = doc.GetFrameChannelAttributes(nFrame, c);
        if (pChannel == nullptr || doc.GetFrameSamples(nFrame, 0, static_cast<int16_t>(c)) == nullptr ||
            MferSampleCount(*pChannel) == 0 || pChannel->m_nSamplingInterval <= 0)
            continue;
        nLongest =
            std::max(nLongest, SaturatingProduct(MferSampleCount(*pChannel), pChannel->m_nSamplingInterval));
    }
    return nLongest;
}

} // namespace

MferAttributes DecodedFrame(const CZelvoDoc& doc, int nFrame, const MferAttributes& stated) {
    MferAttributes frame = stated;
    if (MferSampleCount(stated) == 0 || stated.m_nSamplingInterval <= 0)
        return frame;
    // Example: 3000 samples at 2000 µs last 6,000,000 µs, which is 3000 samples at a frame
    // interval of 2000, so 10 blocks of 1000 become 3 sequences.
    const int64_t nSamples = CeilDiv(LongestDecodedMicroseconds(doc, nFrame, stated), stated.m_nSamplingInterval);
    // Only ever shortens.
    if (MferSampleCount(stated) <= nSamples)
        return frame;
    // A block longer than all the samples there are becomes one block of just those.
    if (stated.m_nBlockLength > nSamples) {
        frame.m_nBlockLength = static_cast<int32_t>(nSamples);
        frame.m_nSequences = nSamples > 0 ? 1 : 0;
    } else {
        frame.m_nSequences = static_cast<int32_t>(CeilDiv(nSamples, stated.m_nBlockLength));
    }
    return frame;
}
