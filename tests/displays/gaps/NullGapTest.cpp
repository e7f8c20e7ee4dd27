// Samples equal to the recording's stated null value hold no data: every display leaves a gap
// there instead of drawing them as a plunge to -32768.
#include "CViewHarness.h"
#include "NullSampleValues.h"
#include "TestCaseName.h"

#include "app/CHeadlessDetailWindow.h"
#include "displays/longterm/CDetailWaveWnd.h"
#include "mfer/MferVocabulary.h"
#include "platform/MouseKeys.h"
#include "platform/ScrollBar.h"
#include "view/CZelvoView.h"
#include "view/ViewSettings.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

constexpr int SAMPLES = 4000; // 8 s at 500 Hz
constexpr double SECONDS = 8.0;
constexpr uint32_t INTERVAL_US = 2000;
constexpr int PERIOD = 100;   // a 5 Hz triangle: every pixel column of every display slopes
constexpr int16_t PEAK = 400; // 0.4 mV at 1000 nV per unit
// Leads off from 2.5 s to 4 s, and the recording's last 1.5 s are null.
constexpr int GAP_FROM = 1250;
constexpr int GAP_TO = 2000;
constexpr int TAIL_FROM = 3250;
// Columns next to a gap's edges that the samples around it may reach.
constexpr int EDGE_SLACK = 3;

constexpr uint16_t OTHER_WAVEFORM = 50; // a type no dedicated display claims
constexpr uint16_t EEG = 0x4000;

struct GapCase {
    const char* m_pszName;
    uint16_t m_wWaveformType;
    std::vector<uint16_t> m_awLeads;
    int m_nLayout = 1;
    bool m_bSmooth = false;
    bool m_bFilter = false;
    bool m_bUniversal = false;
};

int16_t Triangle(int i, int nPhase) {
    const int k = (i + nPhase) % PERIOD;
    const int nRise = k < PERIOD / 2 ? k : PERIOD - k;
    return static_cast<int16_t>(PEAK * (4 * nRise - PERIOD) / PERIOD);
}

bool IsNullSample(int i) {
    return (i >= GAP_FROM && i < GAP_TO) || i >= TAIL_FROM;
}

enum class EData { WithGaps, Whole, AllNull };

CMferWriter Recording(const GapCase& c, EData eData) {
    CMferWriter w;
    w.WaveformType(c.m_wWaveformType).Channels(static_cast<uint32_t>(c.m_awLeads.size())).BlockLength(1);
    w.Sequences(SAMPLES).SamplingInterval(1, -6, INTERVAL_US, 4).Resolution(0, -9, 1000, 4);
    w.UInt(MFER_TAG_NULL_VALUE, NULL_TAG_VALUE, 2);
    std::vector<std::vector<int16_t>> aan(c.m_awLeads.size());
    std::vector<const std::vector<int16_t>*> apChannels;
    for (size_t ch = 0; ch < c.m_awLeads.size(); ++ch) {
        w.ChannelBlock(static_cast<uint8_t>(ch),
                       [&](CMferWriter& block) { block.LeadCode(c.m_awLeads[ch]); });
        for (int i = 0; i < SAMPLES; ++i) {
            const bool bNull = eData == EData::AllNull || (eData == EData::WithGaps && IsNullSample(i));
            aan[ch].push_back(bNull ? NULL_SAMPLE : Triangle(i, 17 * static_cast<int>(ch)));
        }
        apChannels.push_back(&aan[ch]);
    }
    w.Waveform16Interleaved(apChannels, 1);
    return w;
}

QImage Render(const GapCase& c, EData eData) {
    CViewHarness harness(CSize(2200, 1200));
    EXPECT_TRUE(harness.Open(Recording(c, eData)));
    ViewSettings& settings = harness.Settings();
    settings.m_nLayout = c.m_nLayout;
    settings.m_bSmooth = c.m_bSmooth ? 1 : 0;
    settings.m_bUniversal = c.m_bUniversal ? 1 : 0;
    if (c.m_bFilter)
        settings.m_nFilter |= FILTER_ON;
    return harness.Paint().copy();
}

// The columns in which two pictures differ: where a trace was drawn over the empty sheet.
std::set<int> TraceColumns(const QImage& image, const QImage& empty) {
    std::set<int> anColumns;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) != empty.pixel(x, y)) {
                anColumns.insert(x);
                break;
            }
    return anColumns;
}

int CountIn(const std::set<int>& anColumns, int xFrom, int xTo) {
    int n = 0;
    for (int x : anColumns)
        n += x >= xFrom && x < xTo ? 1 : 0;
    return n;
}

class NullGapTest : public testing::TestWithParam<GapCase> {};

TEST_P(NullGapTest, NothingIsDrawnWhereSamplesHoldNoData) {
    const GapCase& c = GetParam();
    const QImage empty = Render(c, EData::AllNull);
    const std::set<int> anWhole = TraceColumns(Render(c, EData::Whole), empty);
    ASSERT_FALSE(anWhole.empty());
    // The whole recording's trace spans the 8 seconds: time maps onto its columns.
    const int x0 = *anWhole.begin();
    const double dPixelsPerSecond = (*anWhole.rbegin() - x0) / SECONDS;
    const auto xAt = [&](double dSeconds) { return x0 + static_cast<int>(dSeconds * dPixelsPerSecond); };
    const double dPerSample = INTERVAL_US / 1e6;

    const std::set<int> anGaps = TraceColumns(Render(c, EData::WithGaps), empty);
    EXPECT_EQ(CountIn(anGaps, xAt(GAP_FROM * dPerSample) + EDGE_SLACK, xAt(GAP_TO * dPerSample) - EDGE_SLACK),
              0);
    EXPECT_EQ(CountIn(anGaps, xAt(TAIL_FROM * dPerSample) + EDGE_SLACK, xAt(SECONDS) + 100), 0);
    // The data on either side of the first gap is drawn.
    const int nBefore = xAt(GAP_FROM * dPerSample) - EDGE_SLACK - xAt(0.2);
    const int nBetween = xAt(TAIL_FROM * dPerSample) - EDGE_SLACK - (xAt(GAP_TO * dPerSample) + EDGE_SLACK);
    EXPECT_EQ(CountIn(anGaps, xAt(0.2), xAt(GAP_FROM * dPerSample) - EDGE_SLACK), nBefore);
    EXPECT_EQ(
        CountIn(anGaps, xAt(GAP_TO * dPerSample) + EDGE_SLACK, xAt(TAIL_FROM * dPerSample) - EDGE_SLACK),
        nBetween);
}

const std::vector<uint16_t> TWELVE_LEADS = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<uint16_t> EEG_LEADS = {EEG | 12, EEG | 74, EEG | 13, EEG | 75, 2, 160};

INSTANTIATE_TEST_SUITE_P(
    Displays, NullGapTest,
    testing::Values(GapCase{"Ecg12Full", MFER_WAVE_ECG12, TWELVE_LEADS, 0},
                    GapCase{"Ecg12FullSmooth", MFER_WAVE_ECG12, TWELVE_LEADS, 0, true},
                    GapCase{"Ecg12FullFiltered", MFER_WAVE_ECG12, TWELVE_LEADS, 0, false, true},
                    GapCase{"LongTermStrip", MFER_WAVE_LONG_TERM, {1, 2}},
                    GapCase{"Universal", OTHER_WAVEFORM, {1, 2, 143}},
                    GapCase{"Type30", MFER_WAVE_TYPE30, {2, 513}}, GapCase{"Eeg", MFER_WAVE_EEG, EEG_LEADS},
                    GapCase{"EegSmooth", MFER_WAVE_EEG, EEG_LEADS, 1, true},
                    GapCase{"BloodPressure", MFER_WAVE_BLOOD_PRESSURE, {2, 143}, 0}),
    TestCaseName());

// ---- Detail window ---------------------------------------------------------------------------

// The detail window opened by a click on the strip's first column, as painted first and after
// scrolling right by nScrollPixels.
std::vector<QImage> RenderDetailWindow(EData eData, int nScrollPixels) {
    const GapCase strip{"LongTermStrip", MFER_WAVE_LONG_TERM, {1, 2}};
    CViewHarness harness(CSize(1280, 600));
    EXPECT_TRUE(harness.Open(Recording(strip, eData)));
    harness.Paint();
    std::vector<QImage> aImages;
    harness.View().SetDetailWindowRunner([&](CDetailWaveWnd& wnd) {
        CHeadlessDetailWindow window(wnd);
        window.Open();
        aImages.push_back(window.GetImage().copy());
        wnd.OnHScroll(SB_THUMBTRACK, nScrollPixels);
        aImages.push_back(window.GetImage().copy());
        return IDCANCEL;
    });
    constexpr int STRIP_LEFT = 52; // 13 mm at 4 pixels per mm
    harness.View().OnLButtonDown(MK_LBUTTON, CPoint(STRIP_LEFT, 20));
    return aImages;
}

constexpr int SAMPLES_PER_DETAIL_COLUMN = 5; // 500 Hz at 25 mm/s and 4 pixels per mm

// What the samples within EDGE_SLACK columns of a detail window column hold; beyond the recording
// there is no data.
enum class EColumn { Data, Null, Edge };

EColumn ColumnAt(int nFirstSample) {
    bool bData = false;
    bool bNull = false;
    const int nReach = EDGE_SLACK * SAMPLES_PER_DETAIL_COLUMN;
    for (int i = nFirstSample - nReach; i <= nFirstSample + nReach; ++i)
        (i < 0 || i >= SAMPLES || IsNullSample(i) ? bNull : bData) = true;
    return bData && bNull ? EColumn::Edge : bData ? EColumn::Data : EColumn::Null;
}

// The detail window leaves a clean gap at null samples: nothing is drawn where samples hold no data,
// nothing outside what the whole recording draws (no plunge toward -32768, no stroke joining the
// data across the gap), and the data on both sides is drawn as the whole recording's is.
TEST(NullGapDetailWindowTest, GapIsCleanPaperWithoutPlungeOrJoiningStroke) {
    // 100 pixels a second: the window first shows 0 to 5 s, then 3 s to 8 s with the null tail.
    constexpr int SCROLL = 300;
    const std::vector<QImage> aGaps = RenderDetailWindow(EData::WithGaps, SCROLL);
    const std::vector<QImage> aWhole = RenderDetailWindow(EData::Whole, SCROLL);
    const std::vector<QImage> aEmpty = RenderDetailWindow(EData::AllNull, SCROLL);
    ASSERT_EQ(aGaps.size(), 2U);
    ASSERT_EQ(aWhole.size(), 2U);
    ASSERT_EQ(aEmpty.size(), 2U);
    for (size_t k = 0; k < 2; ++k) {
        const QImage& gaps = aGaps[k];
        const int nFirstSample = k == 0 ? 0 : SCROLL * SAMPLES_PER_DETAIL_COLUMN;
        int nOutsideWhole = 0;
        int nInGaps = 0;
        int nDataDiffering = 0;
        int nDataColumns = 0;
        for (int x = 0; x < gaps.width(); ++x) {
            const EColumn eColumn = ColumnAt(nFirstSample + SAMPLES_PER_DETAIL_COLUMN * x);
            nDataColumns += eColumn == EColumn::Data ? 1 : 0;
            for (int y = 0; y < gaps.height(); ++y) {
                const bool bDrawn = gaps.pixel(x, y) != aEmpty[k].pixel(x, y);
                nOutsideWhole += bDrawn && aWhole[k].pixel(x, y) == aEmpty[k].pixel(x, y) ? 1 : 0;
                nInGaps += bDrawn && eColumn == EColumn::Null ? 1 : 0;
                nDataDiffering +=
                    eColumn == EColumn::Data && gaps.pixel(x, y) != aWhole[k].pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(nOutsideWhole, 0) << "picture " << k;
        EXPECT_EQ(nInGaps, 0) << "picture " << k;
        EXPECT_EQ(nDataDiffering, 0) << "picture " << k;
        EXPECT_GT(nDataColumns, 200) << "picture " << k;
    }
}

} // namespace
