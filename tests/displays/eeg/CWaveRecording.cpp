/*
 * Builds a test recording: channels are collected through chained Add calls, and Build turns them
 * into an MFER writer. The writer gets the recording-wide waveform type, channel count, block
 * length, sequence count, sampling interval and resolution. It then gets one channel block per
 * channel holding the lead and any setting that channel overrides, and finally the interleaved
 * 16-bit samples. Constant and SquareWave make sample vectors to put into channels.
 */
#include "CWaveRecording.h"

namespace {

// Unit and exponent codes given to the writer: intervals are in microseconds (seconds at 10^-6),
// resolution in nanovolts (volts at 10^-9), and each mantissa is written in four bytes.
constexpr uint8_t UNIT_SECONDS = 1;
constexpr uint8_t UNIT_VOLTS = 0;
constexpr int8_t MICRO = -6;
constexpr int8_t NANO = -9;
constexpr int MANTISSA_BYTES = 4;

} // namespace

CWaveRecording::CWaveRecording(uint16_t wWaveformType, uint32_t nIntervalUs, uint32_t nResolutionNv,
                               uint32_t nBlockLength)
    : m_wWaveformType(wWaveformType), m_nIntervalUs(nIntervalUs), m_nResolutionNv(nResolutionNv),
      m_nBlockLength(nBlockLength) {}

CWaveRecording& CWaveRecording::Add(SWaveChannel channel) {
    m_aChannels.push_back(std::move(channel));
    return *this;
}

CMferWriter CWaveRecording::Build() const {
    // A channel block length of zero means the channel uses the recording's block length.
    const auto blockLengthOf = [this](const SWaveChannel& channel) {
        return channel.m_nBlockLength != 0 ? channel.m_nBlockLength : m_nBlockLength;
    };
    CMferWriter w;
    // Only the first channel sets the sequence count: its sample count divided by its block
    // length, rounded down, so 1000 samples in blocks of 10 give 100. With no channels the count
    // is 0.
    const uint32_t nSequences = m_aChannels.empty()
                                    ? 0
                                    : static_cast<uint32_t>(m_aChannels.front().m_anSamples.size()) /
                                          blockLengthOf(m_aChannels.front());
    w.WaveformType(m_wWaveformType)
        .Channels(static_cast<uint32_t>(m_aChannels.size()))
        .BlockLength(m_nBlockLength)
        .Sequences(nSequences)
        .SamplingInterval(UNIT_SECONDS, MICRO, m_nIntervalUs, MANTISSA_BYTES)
        .Resolution(UNIT_VOLTS, NANO, m_nResolutionNv, MANTISSA_BYTES);
    std::vector<const std::vector<int16_t>*> apSamples;
    std::vector<int> anBlockLengths;
    for (size_t c = 0; c < m_aChannels.size(); ++c) {
        const SWaveChannel& channel = m_aChannels[c];
        w.ChannelBlock(static_cast<uint8_t>(c), [&](CMferWriter& block) {
            block.LeadCode(channel.m_wLead);
            // A zero interval, resolution or block length means no override, so no tag is written
            // and the recording-wide value applies to that channel.
            if (channel.m_nIntervalUs != 0)
                block.SamplingInterval(UNIT_SECONDS, MICRO, channel.m_nIntervalUs, MANTISSA_BYTES);
            if (channel.m_nResolutionNv != 0)
                block.Resolution(UNIT_VOLTS, NANO, channel.m_nResolutionNv, MANTISSA_BYTES);
            if (channel.m_nBlockLength != 0)
                block.BlockLength(channel.m_nBlockLength);
        });
        // These point into m_aChannels and stay valid because Build is const and the vector does
        // not change while it runs.
        apSamples.push_back(&channel.m_anSamples);
        anBlockLengths.push_back(static_cast<int>(blockLengthOf(channel)));
    }
    // With no channels, no waveform data is written.
    if (!m_aChannels.empty())
        w.Waveform16Interleaved(apSamples, anBlockLengths);
    return w;
}

std::vector<int16_t> Constant(int16_t nValue, int nCount) {
    return std::vector<int16_t>(static_cast<size_t>(nCount), nValue);
}

std::vector<int16_t> SquareWave(int16_t nLow, int16_t nHigh, int nHalfPeriod, int nCount) {
    std::vector<int16_t> anSamples(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i)
        anSamples[static_cast<size_t>(i)] = (i / nHalfPeriod) % 2 == 0 ? nLow : nHigh;
    return anSamples;
}
