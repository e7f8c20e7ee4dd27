// The detail window's traces at the rates real recordings bring, at one and two device pixels per
// screen pixel, with null samples in runs of every length, at the start, inside and at the end of its
// minute, and at a gain so high that pixel offsets wrap in 16 bits. Each picture is held as a
// fingerprint of its pixels, checked by eye once; when one fails, the picture drawn is written to the
// temporary directory for a look.
#include "BeatSignal.h"
#include "DetailWindowFixture.h"
#include "LongTermRecording.h"
#include "NullSampleValues.h"
#include "PixelFingerprint.h"
#include "TestCaseName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr int SECONDS = 70;
constexpr int BLOCK = 250;
constexpr uint32_t NANOVOLTS_PER_UNIT = 1250;
constexpr uint32_t WRAPPING_NANOVOLTS_PER_UNIT = 1'000'000; // 960 units are 38,400 px at 4 px/mm

struct DetailCase {
    const char* m_pszName;
    int32_t nIntervalUs;
    double dDevicePixelRatio;
    bool bNulls;
    uint32_t nResolutionNv;
    int nViewSecond; // where the window is scrolled to, in the minute that starts at 0
    uint64_t nFingerprint;
};

LongTermRecording Recording(const DetailCase& c) {
    const int64_t nSamples = int64_t{SECONDS} * beatsignal::SECOND_US / c.nIntervalUs / BLOCK * BLOCK;
    const int64_t nEndUs = nSamples * c.nIntervalUs;
    LongTermRecording recording;
    recording.nIntervalUs = c.nIntervalUs;
    recording.nResolutionNv = c.nResolutionNv;
    recording.wNullValue = NULL_TAG_VALUE;
    recording.nBlockLength = BLOCK;
    for (int ch = 0; ch < 2; ++ch) {
        std::vector<int16_t> an;
        for (int64_t i = 0; i < nSamples; ++i) {
            const int64_t t = i * c.nIntervalUs;
            // The second channel keeps its data where the first loses it.
            const bool bNull = c.bNulls && ch == 0 && beatsignal::IsNull(t, nEndUs);
            an.push_back(bNull ? NULL_SAMPLE : beatsignal::Sample(i, t, ch));
        }
        recording.aChannels.push_back(std::move(an));
    }
    return recording;
}

class DetailPixelsTest : public DetailWindowFixture, public testing::WithParamInterface<DetailCase> {};

TEST_P(DetailPixelsTest, TracesAreThePictureCheckedByEye) {
    const DetailCase& c = GetParam();
    const int64_t nViewSample = int64_t{c.nViewSecond} * beatsignal::SECOND_US / c.nIntervalUs;
    Open(Recording(c), nViewSample, 0, c.dDevicePixelRatio);
    ExpectFingerprint(Window().GetImage(), c.nFingerprint, "detail-pixels", c.m_pszName);
}

// The window shows 5 s: 0.78 (128 Hz) to 0.1 (1000 Hz) pixels a sample at 4 px/mm, twice that at 8.
// The null runs lie 3.01 s, 5.5 s and 7 s into every 10 s; the minute ends at 60 s.
INSTANTIATE_TEST_SUITE_P(
    Rates, DetailPixelsTest,
    testing::Values(
        DetailCase{"At128Hz", 7812, 1.0, false, NANOVOLTS_PER_UNIT, 0, 0x5800a1f7928e7b94},
        DetailCase{"At360Hz", 2777, 1.0, false, NANOVOLTS_PER_UNIT, 0, 0xa796e63d31e0798e},
        DetailCase{"At500Hz", 2000, 1.0, false, NANOVOLTS_PER_UNIT, 0, 0x5b3811b82a985184},
        DetailCase{"At1000Hz", 1000, 1.0, false, NANOVOLTS_PER_UNIT, 0, 0xfad0201fd9bc1c4b},
        DetailCase{"Density2At128Hz", 7812, 2.0, false, NANOVOLTS_PER_UNIT, 0, 0xffc0dff897def50e},
        DetailCase{"Density2At360Hz", 2777, 2.0, false, NANOVOLTS_PER_UNIT, 0, 0xfff14ad70024ca08},
        DetailCase{"Density2At1000Hz", 1000, 2.0, false, NANOVOLTS_PER_UNIT, 0, 0x2ea4b4b634aca4c6},
        DetailCase{"Density1_5At500Hz", 2000, 1.5, false, NANOVOLTS_PER_UNIT, 0, 0x748af9bb88f20083},
        DetailCase{"NullsAt128Hz", 7812, 1.0, true, NANOVOLTS_PER_UNIT, 2, 0x4a7ca4c303f8db88},
        DetailCase{"NullsAt360Hz", 2777, 1.0, true, NANOVOLTS_PER_UNIT, 2, 0x182197aad585c6f9},
        DetailCase{"NullsAt500Hz", 2000, 1.0, true, NANOVOLTS_PER_UNIT, 4, 0x99b77139d5d12af},
        DetailCase{"NullsAt1000Hz", 1000, 1.0, true, NANOVOLTS_PER_UNIT, 2, 0x52639f511b4f0bb4},
        DetailCase{"NullsDensity2At128Hz", 7812, 2.0, true, NANOVOLTS_PER_UNIT, 2, 0x3a191f33486825ac},
        DetailCase{"NullsDensity2At1000Hz", 1000, 2.0, true, NANOVOLTS_PER_UNIT, 5, 0xfd82f9a9b0dd6f30},
        DetailCase{"MinuteEndAt360Hz", 2777, 1.0, true, NANOVOLTS_PER_UNIT, 56, 0x9f99864d4c7ab960},
        DetailCase{"MinuteEndDensity2At128Hz", 7812, 2.0, true, NANOVOLTS_PER_UNIT, 57, 0x55260f2d247e1b7e},
        DetailCase{"WrappingGainAt500Hz", 2000, 1.0, false, WRAPPING_NANOVOLTS_PER_UNIT, 0,
                   0x1b83212e724528a6},
        DetailCase{"WrappingGainAt128Hz", 7812, 1.0, true, WRAPPING_NANOVOLTS_PER_UNIT, 2,
                   0x6a4fbd395c15994f}),
    TestCaseName());

} // namespace
