/*
 * Builds an MFER writer from a BandRecording. It writes the recording-wide type, channel count, a
 * block length of one, the sequence count, sampling interval and resolution. It then writes a
 * channel block per channel with its lead code, and the samples interleaved one at a time.
 */
#include "BandRecording.h"

namespace {

constexpr uint8_t UNIT_SECONDS = 1;
constexpr uint8_t UNIT_VOLTS = 0;
constexpr int8_t MICRO = -6;
constexpr int8_t NANO = -9;
constexpr int MANTISSA_BYTES = 4;

} // namespace

CMferWriter BandRecording::Build() const {
    CMferWriter w;
    // With a block length of 1, each sample is one sequence, and the first channel sets the count.
    const auto nSequences = static_cast<uint32_t>(aChannels.empty() ? 0 : aChannels.front().anSamples.size());
    w.WaveformType(wWaveformType).Channels(static_cast<uint32_t>(aChannels.size())).BlockLength(1);
    w.Sequences(nSequences)
        .SamplingInterval(UNIT_SECONDS, MICRO, nIntervalUs, MANTISSA_BYTES)
        .Resolution(UNIT_VOLTS, NANO, nResolutionNv, MANTISSA_BYTES);
    std::vector<const std::vector<int16_t>*> apSamples;
    for (size_t c = 0; c < aChannels.size(); ++c) {
        // Only the channel numbered nIntervalChannel gets its own interval, and only when
        // nChannelIntervalUs is not negative. A negative value leaves every channel on the
        // recording's interval.
        const bool bOwnInterval = static_cast<int>(c) == nIntervalChannel && nChannelIntervalUs >= 0;
        w.ChannelBlock(static_cast<uint8_t>(c), [&](CMferWriter& block) {
            block.LeadCode(aChannels[c].wLeadCode);
            if (bOwnInterval)
                block.SamplingInterval(UNIT_SECONDS, MICRO, static_cast<uint32_t>(nChannelIntervalUs),
                                       MANTISSA_BYTES);
        });
        apSamples.push_back(&aChannels[c].anSamples);
    }
    if (!aChannels.empty())
        w.Waveform16Interleaved(apSamples, 1);
    return w;
}

std::vector<int16_t> ConstantSamples(int16_t nValue, int nCount) {
    return std::vector<int16_t>(static_cast<size_t>(nCount), nValue);
}
