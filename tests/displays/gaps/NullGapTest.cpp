// Samples equal to the recording's stated null value hold no data: every display leaves a gap
// there instead of drawing them as a plunge to -32768.
#include "CViewHarness.h"
#include "TestCaseName.h"

#include "view/ViewSettings.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

constexpr int16_t kNull = -32768;
constexpr uint32_t kNullTagValue = 0x8000; // the two bytes a device writes for -32768
constexpr uint8_t kNullTag = 18;
constexpr int kSamples = 4000; // 8 s at 500 Hz
constexpr double kSeconds = 8.0;
constexpr uint32_t kIntervalUs = 2000;
constexpr int kPeriod = 100;   // a 5 Hz triangle: every pixel column of every display slopes
constexpr int16_t kPeak = 400; // 0.4 mV at 1000 nV per unit
// Leads off from 2.5 s to 4 s, and the recording's last 1.5 s are null.
constexpr int kGapFrom = 1250;
constexpr int kGapTo = 2000;
constexpr int kTailFrom = 3250;
// Columns next to a gap's edges that the samples around it may reach.
constexpr int kEdgeSlack = 3;

enum : uint16_t {
    WAVE_ECG12 = 1,
    WAVE_LONG_TERM = 2,
    WAVE_BP = 20,
    WAVE_TYPE30 = 30,
    WAVE_EEG = 40,
    WAVE_OTHER = 50
};
constexpr uint16_t kEeg = 0x4000;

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
    const int k = (i + nPhase) % kPeriod;
    const int nRise = k < kPeriod / 2 ? k : kPeriod - k;
    return static_cast<int16_t>(kPeak * (4 * nRise - kPeriod) / kPeriod);
}

bool IsNullSample(int i) {
    return (i >= kGapFrom && i < kGapTo) || i >= kTailFrom;
}

enum class EData { WithGaps, Whole, AllNull };

CMferWriter Recording(const GapCase& c, EData eData) {
    CMferWriter w;
    w.WaveformType(c.m_wWaveformType).Channels(static_cast<uint32_t>(c.m_awLeads.size())).BlockLength(1);
    w.Sequences(kSamples).SamplingInterval(1, -6, kIntervalUs, 4).Resolution(0, -9, 1000, 4);
    w.UInt(kNullTag, kNullTagValue, 2);
    std::vector<std::vector<int16_t>> aan(c.m_awLeads.size());
    std::vector<const std::vector<int16_t>*> apChannels;
    for (size_t ch = 0; ch < c.m_awLeads.size(); ++ch) {
        w.ChannelBlock(static_cast<uint8_t>(ch),
                       [&](CMferWriter& block) { block.LeadCode(c.m_awLeads[ch]); });
        for (int i = 0; i < kSamples; ++i) {
            const bool bNull = eData == EData::AllNull || (eData == EData::WithGaps && IsNullSample(i));
            aan[ch].push_back(bNull ? kNull : Triangle(i, 17 * static_cast<int>(ch)));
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
    const double dPixelsPerSecond = (*anWhole.rbegin() - x0) / kSeconds;
    const auto xAt = [&](double dSeconds) { return x0 + static_cast<int>(dSeconds * dPixelsPerSecond); };
    const double dPerSample = kIntervalUs / 1e6;

    const std::set<int> anGaps = TraceColumns(Render(c, EData::WithGaps), empty);
    EXPECT_EQ(CountIn(anGaps, xAt(kGapFrom * dPerSample) + kEdgeSlack, xAt(kGapTo * dPerSample) - kEdgeSlack),
              0);
    EXPECT_EQ(CountIn(anGaps, xAt(kTailFrom * dPerSample) + kEdgeSlack, xAt(kSeconds) + 100), 0);
    // The data on either side of the first gap is drawn.
    const int nBefore = xAt(kGapFrom * dPerSample) - kEdgeSlack - xAt(0.2);
    const int nBetween = xAt(kTailFrom * dPerSample) - kEdgeSlack - (xAt(kGapTo * dPerSample) + kEdgeSlack);
    EXPECT_EQ(CountIn(anGaps, xAt(0.2), xAt(kGapFrom * dPerSample) - kEdgeSlack), nBefore);
    EXPECT_EQ(
        CountIn(anGaps, xAt(kGapTo * dPerSample) + kEdgeSlack, xAt(kTailFrom * dPerSample) - kEdgeSlack),
        nBetween);
}

const std::vector<uint16_t> kTwelveLeads = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<uint16_t> kEegLeads = {kEeg | 12, kEeg | 74, kEeg | 13, kEeg | 75, 2, 160};

INSTANTIATE_TEST_SUITE_P(
    Displays, NullGapTest,
    testing::Values(GapCase{"Ecg12Full", WAVE_ECG12, kTwelveLeads, 0},
                    GapCase{"Ecg12FullSmooth", WAVE_ECG12, kTwelveLeads, 0, true},
                    GapCase{"Ecg12FullFiltered", WAVE_ECG12, kTwelveLeads, 0, false, true},
                    GapCase{"LongTermStrip", WAVE_LONG_TERM, {1, 2}},
                    GapCase{"Universal", WAVE_OTHER, {1, 2, 143}}, GapCase{"Type30", WAVE_TYPE30, {2, 513}},
                    GapCase{"Eeg", WAVE_EEG, kEegLeads}, GapCase{"EegSmooth", WAVE_EEG, kEegLeads, 1, true},
                    GapCase{"BloodPressure", WAVE_BP, {2, 143}, 0}),
    TestCaseName());

} // namespace
