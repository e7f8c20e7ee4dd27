// The pictures of the long-term strip and of the universal display at the rates real recordings
// bring, with null samples in single samples, in runs shorter and longer than a pixel column and at
// the end. Each picture is held as a fingerprint of its pixels: how the traces are worked out may
// change, what they look like may not. The fingerprints are of pictures checked by eye; when one
// fails, the picture drawn is written to the temporary directory for a look.
#include "CViewHarness.h"
#include "NullSampleValues.h"
#include "PixelFingerprint.h"
#include "TestCaseName.h"

#include "mfer/MferVocabulary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr uint16_t LONG_TERM = 2;
constexpr uint16_t UNIVERSAL = 50;

struct PixelCase {
    const char* m_pszName;
    uint16_t wWaveformType;
    uint32_t nIntervalUs;
    int nChannels;
    int nSeconds;
    CSize sizeClient;
    CPoint ptScroll;
    uint64_t nFingerprint;
};

bool IsNull(int64_t t, int64_t nEndUs) {
    const bool bShortRun = t >= 3'010'000 && t < 3'027'000;   // under one column of the strip
    const bool bLongRun = t >= 12'500'000 && t < 14'120'000;  // many columns
    const bool bTail = t >= nEndUs - 2'300'000;               // the recording's end
    const bool bLone = t % 997'000 < 1'000 && t > 20'000'000; // single samples here and there
    return bShortRun || bLongRun || bTail || bLone;
}

// Beats on a slow wave with a little noise; the same in time at every rate.
int16_t Signal(int64_t i, int64_t t, int nChannel) {
    const int64_t nPhase = (t + 37'000 * nChannel) % 800'000;
    const int64_t nSpike = nPhase < 24'000 ? 400 - std::abs(nPhase - 12'000) / 30 : 0;
    const int64_t nMs = t / 1000 + 200 * nChannel;
    const int64_t nWave = nMs % 2000 < 1000 ? nMs % 1000 / 10 : 100 - nMs % 1000 / 10;
    const int64_t nNoise = static_cast<int64_t>((static_cast<uint64_t>(i) * 2654435761U >> 13) & 15) - 8;
    return static_cast<int16_t>((nChannel % 2 == 0 ? 1 : -1) * (nSpike + nWave) + nNoise);
}

CMferWriter Recording(const PixelCase& c) {
    const int64_t nEndUs = int64_t{c.nSeconds} * 1'000'000;
    const int64_t nSamples = nEndUs / c.nIntervalUs;
    std::vector<std::vector<int16_t>> aChannels(static_cast<size_t>(c.nChannels));
    for (int ch = 0; ch < c.nChannels; ++ch)
        for (int64_t i = 0; i < nSamples; ++i) {
            const int64_t t = i * c.nIntervalUs;
            aChannels[static_cast<size_t>(ch)].push_back(IsNull(t, nEndUs) ? NULL_SAMPLE : Signal(i, t, ch));
        }
    std::vector<const std::vector<int16_t>*> apChannels;
    for (const std::vector<int16_t>& channel : aChannels)
        apChannels.push_back(&channel);
    CMferWriter w;
    w.WaveformType(c.wWaveformType).Channels(static_cast<uint32_t>(c.nChannels)).BlockLength(1);
    w.Sequences(static_cast<uint32_t>(nSamples)).SamplingInterval(1, -6, c.nIntervalUs, 4);
    w.Resolution(0, -9, 2500, 4).UInt(MFER_TAG_NULL_VALUE, NULL_TAG_VALUE, 2);
    w.Waveform16Interleaved(apChannels, 1);
    return w;
}

class RatePixelsTest : public testing::TestWithParam<PixelCase> {};

TEST_P(RatePixelsTest, PictureIsTheOneCheckedByEye) {
    const PixelCase& c = GetParam();
    CViewHarness harness(c.sizeClient);
    ASSERT_TRUE(harness.Open(Recording(c)));
    harness.Paint();
    harness.Window().ScrollToPosition(c.ptScroll);
    const QImage& image = harness.Paint();
    ExpectFingerprint(image, c.nFingerprint, "rate-pixels", c.m_pszName);
}

// Strips of 30-second rows (client 1280) and of one-minute rows (client 1600); the universal
// display of twelve channels at its start and scrolled into the recording.
INSTANTIATE_TEST_SUITE_P(
    Rates, RatePixelsTest,
    testing::Values(
        PixelCase{"Strip125Hz", LONG_TERM, 8000, 2, 95, {1280, 420}, {0, 0}, 0x70130a20caac07a3},
        PixelCase{"Strip128Hz", LONG_TERM, 7812, 2, 95, {1280, 420}, {0, 0}, 0xca1f65f9393212e4},
        PixelCase{"Strip250Hz", LONG_TERM, 4000, 2, 95, {1280, 420}, {0, 0}, 0xbb8fad7c71373465},
        PixelCase{"Strip360Hz", LONG_TERM, 2777, 2, 95, {1280, 420}, {0, 0}, 0xcf736939404aa120},
        PixelCase{"Strip500Hz", LONG_TERM, 2000, 2, 95, {1280, 420}, {0, 0}, 0x970b368a53c9ab1f},
        PixelCase{"Strip1000Hz", LONG_TERM, 1000, 2, 95, {1280, 420}, {0, 0}, 0x1f8d76eac9fd3068},
        PixelCase{"StripMinuteRows128Hz", LONG_TERM, 7812, 2, 95, {1600, 260}, {0, 0}, 0xeaeaf510f1649c05},
        PixelCase{"StripMinuteRows360Hz", LONG_TERM, 2777, 2, 95, {1600, 260}, {0, 0}, 0x3545912478cba079},
        PixelCase{"StripMinuteRows1000Hz", LONG_TERM, 1000, 2, 95, {1600, 260}, {0, 0}, 0x9f50bf6a9862a125},
        PixelCase{"Universal125Hz", UNIVERSAL, 8000, 12, 40, {1920, 1080}, {0, 0}, 0xd1f436455a84bc54},
        PixelCase{"Universal128Hz", UNIVERSAL, 7812, 12, 40, {1920, 1080}, {0, 0}, 0x93b28d53ddcbcd74},
        PixelCase{"Universal360Hz", UNIVERSAL, 2777, 12, 40, {1920, 1080}, {0, 0}, 0xe4262649681bdeaa},
        PixelCase{"Universal500Hz", UNIVERSAL, 2000, 12, 40, {1920, 1080}, {0, 0}, 0x92f5a903080f462f},
        PixelCase{"Universal1000Hz", UNIVERSAL, 1000, 12, 40, {1920, 1080}, {0, 0}, 0x31cf3815447333f5},
        PixelCase{
            "Universal360HzScrolled", UNIVERSAL, 2777, 12, 40, {1920, 1080}, {1037, 0}, 0xfc5fb19dcfb65b47},
        PixelCase{
            "Universal1000HzScrolled", UNIVERSAL, 1000, 12, 40, {1920, 1080}, {1037, 0}, 0x6b202a6e434d479d}),
    TestCaseName());

} // namespace
