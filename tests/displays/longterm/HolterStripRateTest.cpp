// Holter recordings at rates where a row's 30 seconds are no whole number of samples per pixel
// column: every beat must be drawn and labelled once, at the column of its own moment.
#include "displays/longterm/CDetailWaveWnd.h"
#include "displays/longterm/CLongTermRenderer.h"
#include "platform/MouseKeys.h"

#include "CViewHarness.h"
#include "LongTermRecording.h"
#include "TestCaseName.h"
#include "TextProbe.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF BLUE = RGB(0, 0, 255);
constexpr int STRIP_LEFT = 52;
constexpr int ROW_HEIGHT = 80;
constexpr int64_t MICROSECONDS_PER_PIXEL = 40'000; // 25 pixels a second at 4 pixels per mm
constexpr int16_t BEAT = 300;                      // 0.75 mV: 15 pixels above the baseline
constexpr uint16_t PVC = 19264;                    // labelled "V"
constexpr int BLOCK = 16;

// Five whole rows of 30 seconds and 12 seconds of a sixth.
constexpr int64_t RECORDING_MICROSECONDS = 162'000'000;
// Beats in every row: just after its start, in its middle and just before its end.
constexpr int64_t BEAT_OFFSETS[] = {200'000, 10'500'000, 29'300'000, 29'800'000};

struct HolterCase {
    const char* m_pszName;
    int32_t nIntervalUs;
    int nClientWidth;
    int64_t nRowMicroseconds;
};

struct SBeat {
    int64_t nSample;
    int nRow;
    int x;
};

class HolterStripRateTest : public testing::TestWithParam<HolterCase> {
protected:
    void SetUp() override {
        const HolterCase& c = GetParam();
        const int64_t nSamples = RECORDING_MICROSECONDS / c.nIntervalUs / BLOCK * BLOCK;
        LongTermRecording recording;
        recording.nIntervalUs = c.nIntervalUs;
        recording.nBlockLength = BLOCK;
        recording.aChannels = FlatChannels(static_cast<size_t>(nSamples), {0});
        for (int64_t nRowStart = 0; nRowStart < RECORDING_MICROSECONDS; nRowStart += 30'000'000) {
            for (const int64_t nOffset : BEAT_OFFSETS) {
                // The first sample taken at or after the beat's moment.
                const int64_t nSample = (nRowStart + nOffset + c.nIntervalUs - 1) / c.nIntervalUs;
                if (nSample >= nSamples)
                    continue;
                recording.aChannels[0][static_cast<size_t>(nSample)] = BEAT;
                recording.aEvents.emplace_back(PVC, static_cast<uint32_t>(nSample));
                // Where the sample's own moment lies: its row of time and 40 ms per column in it.
                const int64_t t = nSample * c.nIntervalUs;
                m_aBeats.push_back({nSample, static_cast<int>(t / c.nRowMicroseconds),
                                    static_cast<int>(t % c.nRowMicroseconds / MICROSECONDS_PER_PIXEL)});
            }
        }
        m_nRows = static_cast<int>((nSamples - 1) * c.nIntervalUs / c.nRowMicroseconds) + 1;
        m_nWidth = static_cast<int>(c.nRowMicroseconds / MICROSECONDS_PER_PIXEL);
        ASSERT_TRUE(m_harness.Open(recording.Build()));
        m_harness.Window().SetClientSize(CSize(c.nClientWidth, 1024));
        m_harness.Paint();
    }

    // Columns whose stroke reaches up to the beat's height.
    std::set<std::pair<int, int>> DrawnPeaks() const {
        std::set<std::pair<int, int>> peaks;
        for (int r = 0; r < m_nRows + 1; ++r)
            for (int x = 0; x < m_nWidth + 10; ++x)
                if (m_harness.Pixel(STRIP_LEFT + x, r * ROW_HEIGHT + ROW_HEIGHT / 4 - 12) == BLACK)
                    peaks.insert({r, x});
        return peaks;
    }

    int CountPixels(COLORREF cr) const {
        const QImage& image = m_harness.Image();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += m_harness.Pixel(x, y) == cr ? 1 : 0;
        return n;
    }

    CViewHarness m_harness;
    std::vector<SBeat> m_aBeats;
    int m_nRows = 0;
    int m_nWidth = 0;
};

LOGFONT StripFont() {
    return {.lfHeight = 14, .lfWeight = FW_NORMAL, .lfPitchAndFamily = FF_SWISS, .lfFaceName = "Arial"};
}

TEST_P(HolterStripRateTest, RowsHoldTheirOwnTimeAndEverySampleOnce) {
    EXPECT_EQ(m_harness.View().GetExtent(), CRect(0, 0, m_nWidth, m_nRows * ROW_HEIGHT));
    std::set<std::pair<int, int>> expected;
    for (const SBeat& beat : m_aBeats)
        expected.insert({beat.nRow, beat.x});
    EXPECT_EQ(DrawnPeaks(), expected);
}

TEST_P(HolterStripRateTest, EveryBeatIsLabelledOnceAtItsColumn) {
    const QImage label = RenderText("V", StripFont(), BLUE, WHITE, CSize(6, 14));
    for (const SBeat& beat : m_aBeats)
        EXPECT_TRUE(ShowsAt(m_harness.Image(), label, STRIP_LEFT + beat.x,
                            beat.nRow * ROW_HEIGHT + ROW_HEIGHT / 2 - 8))
            << "sample " << beat.nSample << ", row " << beat.nRow << ", x " << beat.x;
    const QImage whole = RenderText("V", StripFont(), BLUE, WHITE, CSize(20, 14));
    int nLabelBlue = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x)
            nLabelBlue += (whole.pixel(x, y) & 0xFFFFFF) == 0x0000FF ? 1 : 0;
    EXPECT_EQ(CountPixels(BLUE), nLabelBlue * static_cast<int>(m_aBeats.size())) << "no label twice";
}

TEST_P(HolterStripRateTest, ClickOpensTheDetailWindowOnTheClickedColumn) {
    CLongTermRenderer* pStrip = &m_harness.Displays().LongTerm();
    for (const SBeat& beat : m_aBeats) {
        CLongTermRenderer::SClickTarget target{};
        ASSERT_TRUE(pStrip->ClickTarget(STRIP_LEFT + beat.x, beat.nRow * ROW_HEIGHT + 30, target));
        // The first sample taken in the column, which holds the beat.
        const int64_t nColumnStart =
            beat.nRow * GetParam().nRowMicroseconds + beat.x * MICROSECONDS_PER_PIXEL;
        EXPECT_GE(target.nClicked * GetParam().nIntervalUs, nColumnStart) << "sample " << beat.nSample;
        EXPECT_LT((target.nClicked - 1) * GetParam().nIntervalUs, nColumnStart) << "sample " << beat.nSample;
        EXPECT_LE(target.nClicked, beat.nSample);
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, HolterStripRateTest,
                         testing::Values(
                             // MIT-BIH's 360 Hz, stated as 2777 microseconds.
                             HolterCase{"At360Hz", 2777, 1280, 30'000'000},
                             HolterCase{"At128Hz", 7812, 1280, 30'000'000},
                             HolterCase{"At360HzOneMinuteRows", 2777, 1600, 60'000'000},
                             HolterCase{"At128HzOneMinuteRows", 7812, 1600, 60'000'000}),
                         TestCaseName());

// The standard rates draw one and the same strip from one and the same signal.
TEST(HolterStripStandardRateTest, PixelsAreTheSameAt125To1000Hz) {
    std::vector<QImage> aImages;
    for (const int32_t nInterval : {8000, 4000, 2000, 1000}) {
        const int nRepeat = 8000 / nInterval;
        LongTermRecording recording;
        recording.nIntervalUs = nInterval;
        recording.nBlockLength = 125 * nRepeat;
        recording.aChannels = FlatChannels(static_cast<size_t>(100 * 125 * nRepeat), {0, 0});
        // A 125 Hz signal, each sample held for the faster rates.
        for (size_t i = 0; i < recording.aChannels[0].size(); ++i) {
            const size_t n = i / static_cast<size_t>(nRepeat);
            recording.aChannels[0][i] = static_cast<int16_t>(n % 125 < 3 ? 400 : (n * 37) % 61 - 30);
            recording.aChannels[1][i] = static_cast<int16_t>((n * 13) % 200 - 100);
        }
        for (const uint32_t nBeat : {0U, 125U, 3740U, 3750U, 7512U, 11'000U})
            recording.aEvents.emplace_back(PVC, nBeat * static_cast<uint32_t>(nRepeat));
        CViewHarness harness;
        ASSERT_TRUE(harness.Open(recording.Build()));
        aImages.push_back(harness.Paint().copy());
    }
    for (size_t i = 1; i < aImages.size(); ++i)
        EXPECT_EQ(aImages[i], aImages[0]) << "rate " << i;
}

} // namespace
