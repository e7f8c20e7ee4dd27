/*
 * Streams a synthetic 16-bit recording to disk without holding its data in one buffer. Header
 * builds the descriptive items with CMferWriter, then appends a waveform tag whose length it
 * spells by hand in a fixed 4-byte long form, since the data is written later. Write fills a
 * reused buffer with up to 65536 rounds of interleaved big-endian samples and appends it,
 * repeating until done. SampleAt depends only on channel and index, and FileSize rebuilds the same
 * header, so both agree with Write byte for byte.
 */
#include "CLongRecordingWriter.h"

#include "CMferWriter.h"

#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr uint8_t WAVEFORM_TAG = 30;
constexpr int LENGTH_BYTES = 4;
constexpr int WAVE_PERIOD = 250;
constexpr int64_t ROUNDS_PER_SLICE = 1 << 16;

std::vector<uint8_t> Header(const CLongRecordingWriter::Layout& layout) {
    CMferWriter w;
    w.WaveformType(layout.wWaveformType)
        .Channels(static_cast<uint32_t>(layout.nChannels))
        .BlockLength(1)
        .Sequences(static_cast<uint32_t>(layout.nSamplesPerChannel))
        .SamplingRateHz(static_cast<uint32_t>(layout.nRateHz))
        .Resolution(0, -7, 25);
    std::vector<uint8_t> bytes = w.Bytes();
    // The data length always takes four big-endian bytes: 2 channels of 1000 samples give 4000,
    // written as 0x84 00 00 0F A0.
    const uint64_t nData = 2 * static_cast<uint64_t>(layout.nChannels) * layout.nSamplesPerChannel;
    bytes.push_back(WAVEFORM_TAG);
    bytes.push_back(0x80 | LENGTH_BYTES);
    for (int i = LENGTH_BYTES - 1; i >= 0; --i)
        bytes.push_back(static_cast<uint8_t>(nData >> (8 * i)));
    return bytes;
}

const std::array<int16_t, WAVE_PERIOD>& Wave() {
    // Built once, on first use: one period of 250 samples of a sine with amplitude 400 units.
    static const std::array<int16_t, WAVE_PERIOD> wave = [] {
        std::array<int16_t, WAVE_PERIOD> a{};
        for (int i = 0; i < WAVE_PERIOD; ++i)
            a[i] = static_cast<int16_t>(std::lround(400.0 * std::sin(2.0 * std::numbers::pi * i / WAVE_PERIOD)));
        return a;
    }();
    return wave;
}

} // namespace

int16_t CLongRecordingWriter::SampleAt(int nChannel, int64_t nIndex) {
    // Each channel is shifted by 17 samples per channel index, so channel 2 at index 240 reads
    // entry (240 + 34) % 250 = 24. nIndex must not be negative.
    return Wave()[static_cast<size_t>((nIndex + 17 * nChannel) % WAVE_PERIOD)];
}

uint64_t CLongRecordingWriter::FileSize(const Layout& layout) {
    return Header(layout).size() + 2 * static_cast<uint64_t>(layout.nChannels) * layout.nSamplesPerChannel;
}

bool CLongRecordingWriter::Write(const std::string& strPath, const Layout& layout) {
    // The 4-byte length field caps the data at UINT32_MAX bytes. The check comes before the file
    // is opened, so a refused layout creates or truncates nothing.
    if (2 * static_cast<uint64_t>(layout.nChannels) * layout.nSamplesPerChannel > UINT32_MAX)
        return false;
    std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
    const std::vector<uint8_t> header = Header(layout);
    file.write(reinterpret_cast<const char*>(header.data()), static_cast<std::streamsize>(header.size()));
    std::vector<uint8_t> slice;
    // The loop stops early once the stream fails, and the final fail() check reports it.
    for (int64_t r0 = 0; r0 < layout.nSamplesPerChannel && file; r0 += ROUNDS_PER_SLICE) {
        const int64_t nRounds = std::min(ROUNDS_PER_SLICE, layout.nSamplesPerChannel - r0);
        // The last slice may be shorter: 100000 samples per channel give slices of 65536 and 34464
        // rounds.
        slice.resize(static_cast<size_t>(nRounds * layout.nChannels * 2));
        uint8_t* pOut = slice.data();
        for (int64_t r = r0; r < r0 + nRounds; ++r)
            for (int c = 0; c < layout.nChannels; ++c) {
                // A round holds one sample per channel in channel order, each written high byte
                // first.
                const auto word = static_cast<uint16_t>(SampleAt(c, r));
                *pOut++ = static_cast<uint8_t>(word >> 8);
                *pOut++ = static_cast<uint8_t>(word);
            }
        file.write(reinterpret_cast<const char*>(slice.data()), static_cast<std::streamsize>(slice.size()));
    }
    file.close();
    return !file.fail();
}
