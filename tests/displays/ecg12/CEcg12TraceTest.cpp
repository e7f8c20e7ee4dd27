#include "Ecg12Fixture.h"
#include "TestCaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

namespace {

using namespace ecg12test;

// A flat trace at level L px above the baseline paints the rows L - 1 and L above it.
void ExpectLevel(const CViewHarness& harness, int x, int nBaseline, int nLevel) {
    EXPECT_EQ(harness.Pixel(x, nBaseline - nLevel), RED) << nLevel;
    EXPECT_NE(harness.Pixel(x, nBaseline - nLevel - 1), RED) << nLevel;
}

// How many pixels of a window scrolled to nScroll differ from the whole sheet's at the same place.
int DifferingPixels(const CViewHarness& scrolled, const CViewHarness& whole, int nScroll, CSize size) {
    int nDiffering = 0;
    for (int y = 0; y < size.cy; ++y)
        for (int x = 0; x < size.cx; ++x)
            nDiffering += scrolled.Pixel(x, y) != whole.Pixel(nScroll + x, y) ? 1 : 0;
    return nDiffering;
}

struct DerivedCase {
    const char* m_pszName;
    int m_nRow;
    int m_nLevel;
};

class CEcg12DerivedLeadTest : public testing::TestWithParam<DerivedCase> {};

TEST_P(CEcg12DerivedLeadTest, MissingLimbLeadsAreComputedFromIAndIII) {
    // I = III = 400 units (0.5 mV): II = 800, aVR = -600, aVL = 0, aVF = 600.
    const DerivedCase& c = GetParam();
    std::vector<SLead> leads = Leads({LEAD_I, LEAD_III}, Flat(400));
    for (const SLead& chest : Leads({3, 4, 5, 6, 7, 8}, Flat(0)))
        leads.push_back(chest);
    CViewHarness harness;
    OpenAndPaint(harness, BuildEcg(leads), 0);
    EXPECT_EQ(harness.Settings().m_nLeadSetKind, 2);
    ExpectLevel(harness, Mm(11) + 100, Baseline(c.m_nRow), c.m_nLevel);
}

INSTANTIATE_TEST_SUITE_P(Leads, CEcg12DerivedLeadTest,
                         testing::Values(DerivedCase{"I", 0, 19}, DerivedCase{"II", 1, 39},
                                         DerivedCase{"III", 2, 19}, DerivedCase{"aVR", 3, -29},
                                         DerivedCase{"aVL", 4, 0}, DerivedCase{"aVF", 5, 29},
                                         DerivedCase{"V1", 6, 0}),
                         TestCaseName());

TEST(CEcg12TraceTest, SteepColumnIsShadedInThirds) {
    CViewHarness harness;
    const auto anStep = Signal(SAMPLES, [](int i) { return i < 5000 ? int16_t{0} : ONE_MILLIVOLT; });
    OpenAndPaint(harness, BuildEcg(Leads(TWELVE_LEADS, anStep)), 0);
    const int B = Baseline(0);
    int nSteepColumns = 0;
    for (int x = Mm(11) + 490; x < Mm(11) + 510; ++x) {
        if (harness.Pixel(x, B - 20) != DARK_GREY)
            continue;
        ++nSteepColumns;
        // From 1 px below the baseline to 1 px above the level: mid, dark and mid grey thirds.
        EXPECT_EQ(harness.Pixel(x, B + 1), MID_GREY);
        EXPECT_EQ(harness.Pixel(x, B - 11), MID_GREY);
        EXPECT_EQ(harness.Pixel(x, B - 12), DARK_GREY);
        EXPECT_EQ(harness.Pixel(x, B - 26), DARK_GREY);
        EXPECT_EQ(harness.Pixel(x, B - 27), MID_GREY);
        EXPECT_EQ(harness.Pixel(x, B - 39), MID_GREY);
        ExpectLevel(harness, x + 1, B, 39);
    }
    EXPECT_EQ(nSteepColumns, 1);
}

// One letter per pixel of column x, from 60 above the baseline down to 5 below it: R the trace
// colour, D dark grey, G grey, L light grey, '.' paper and grid.
std::string ColumnProfile(const CViewHarness& harness, int x, int nBaseline) {
    std::string str;
    for (int y = nBaseline - 60; y <= nBaseline + 5; ++y) {
        const COLORREF cr = harness.Pixel(x, y);
        str += cr == RED                 ? 'R'
               : cr == DARK_GREY          ? 'D'
               : cr == MID_GREY           ? 'G'
               : cr == RGB(192, 192, 192) ? 'L'
                                          : '.';
    }
    return str;
}

std::string Dots(int n) {
    return std::string(static_cast<size_t>(n), '.');
}

TEST(CEcg12TraceTest, RampColumnsAreShadedAndJoinedToTheirNeighbours) {
    // 1 px a sample, ten samples a column: up 50 px, hold, down 50 px.
    const auto anRamp = Signal(SAMPLES, [](int i) {
        const int nUp = std::clamp(i - 5000, 0, 50);
        const int nDown = std::clamp(i - 5100, 0, 50);
        return static_cast<int16_t>(20 * (nUp - nDown));
    });
    CViewHarness harness;
    OpenAndPaint(harness, BuildEcg(Leads(TWELVE_LEADS, anRamp)), 0);
    const int B = Baseline(0);
    const int x0 = Mm(11) + 500;
    // Flat: two pixels in the trace colour. The first step up leaves the flat column in thirds.
    EXPECT_EQ(ColumnProfile(harness, x0 - 2, B), Dots(60) + "RR" + Dots(4));
    EXPECT_EQ(ColumnProfile(harness, x0 + 1, B), Dots(49) + "LL" + "GGG" + "DDDDD" + "GGG" + Dots(4));
    // Rising: grey, dark grey, grey upwards over light joints with the column before.
    EXPECT_EQ(ColumnProfile(harness, x0 + 3, B),
              Dots(29) + "LL" + "GGGG" + "DDDD" + "GG" + "LLLL" + Dots(21));
    EXPECT_EQ(ColumnProfile(harness, x0 + 5, B), Dots(11) + "GGGG" + "DDDD" + "GG" + "LLLL" + Dots(41));
    EXPECT_EQ(ColumnProfile(harness, x0 + 10, B), Dots(11) + "RR" + Dots(53));
    // Falling: the same, mirrored.
    EXPECT_EQ(ColumnProfile(harness, x0 + 11, B), Dots(11) + "GGGG" + "DDDD" + "GGG" + "LL" + Dots(42));
    EXPECT_EQ(ColumnProfile(harness, x0 + 13, B),
              Dots(28) + "LLLL" + "GG" + "DDDD" + "GGGG" + "LL" + Dots(22));
    EXPECT_EQ(ColumnProfile(harness, x0 + 15, B), Dots(48) + "LLLL" + "G" + "DDDDD" + "GGG" + Dots(5));
}

TEST(CEcg12TraceTest, SmoothZeroLineTrailsSixteenPixelsBehind) {
    CViewHarness harness;
    harness.Settings().m_bSmooth = 1;
    OpenAndPaint(harness, BuildEcg(Leads(TWELVE_LEADS, Flat(0))), 0);
    const int B = Baseline(0);
    const int xEnd = Mm(11 + 250);
    EXPECT_EQ(harness.Pixel(Mm(11) + 1, B), CR_BLACK);
    EXPECT_EQ(harness.Pixel(Mm(11) + 501, B), CR_BLACK);
    EXPECT_EQ(harness.Pixel(xEnd - 20, B), CR_BLACK);
    // The last 16 columns of the cell keep only the grid.
    for (int x = xEnd - 15; x < xEnd; ++x)
        EXPECT_NE(harness.Pixel(x, B), CR_BLACK) << x;
}

TEST(CEcg12TraceTest, FilterStartsEachCellFromRest) {
    const CMferWriter writer = BuildEcg(Leads(TWELVE_LEADS, Flat(ONE_MILLIVOLT)));
    CViewHarness plain;
    OpenAndPaint(plain, writer, 0);
    CViewHarness filtered;
    filtered.Settings().m_nFilter = 1;
    OpenAndPaint(filtered, writer, 0);
    const int B = Baseline(0);
    ExpectLevel(plain, Mm(11) + 1, B, 39);
    EXPECT_NE(filtered.Pixel(Mm(11) + 1, B - 39), RED);
    // Settled: the same level within the filter's truncation.
    EXPECT_EQ(filtered.Pixel(Mm(11) + 200, B - 38), RED);
    EXPECT_EQ(filtered.Settings().m_nFilter, 3);
}

TEST(CEcg12TraceTest, ScrolledFarIntoALongCellDrawsWhatAFullPaintDraws) {
    // 60 s of a sawtooth: the visible part is drawn from shortly before the window, not from 0.
    const auto anSaw = Signal(60000, [](int i) { return static_cast<int16_t>((i % 700) * 2 - 700); });
    const CMferWriter writer = BuildEcg(Leads(TWELVE_LEADS, anSaw));
    for (const int bSmooth : {0, 1}) {
        CViewHarness whole(CSize(Mm(1520), 200));
        whole.Settings().m_bSmooth = bSmooth;
        whole.Settings().m_nFilter = 1;
        OpenAndPaint(whole, writer, 0);
        CViewHarness scrolled(CSize(400, 200));
        scrolled.Settings().m_bSmooth = bSmooth;
        scrolled.Settings().m_nFilter = 1;
        OpenAndPaint(scrolled, writer, 0);
        scrolled.Window().ScrollToPosition(CPoint(Mm(1000), 0));
        scrolled.Paint();
        EXPECT_EQ(DifferingPixels(scrolled, whole, Mm(1000), CSize(400, 200)), 0) << bSmooth;
    }
}

TEST(CEcg12TraceTest, SmoothSheetIsTheSameWhereverItIsScrolled) {
    // 1-mV steps every 0.4 s: flat runs of 40 columns, long enough for the smooth line to settle,
    // cross the points where a scrolled paint's drawing would begin.
    const auto anSteps =
        Signal(SAMPLES, [](int i) { return static_cast<int16_t>(i / 400 % 2 * ONE_MILLIVOLT); });
    const CMferWriter writer = BuildEcg(Leads(TWELVE_LEADS, anSteps));
    CViewHarness whole(CSize(Mm(300), 300));
    whole.Settings().m_bSmooth = 1;
    OpenAndPaint(whole, writer, 0);
    for (const int nScroll : {37, 150, 233, 301, 517}) {
        CViewHarness scrolled(CSize(400, 300));
        scrolled.Settings().m_bSmooth = 1;
        OpenAndPaint(scrolled, writer, 0);
        scrolled.Window().ScrollToPosition(CPoint(nScroll, 0));
        scrolled.Paint();
        EXPECT_EQ(DifferingPixels(scrolled, whole, nScroll, CSize(400, 300)), 0) << "scrolled by " << nScroll;
    }
}

// A recording of nSeconds painted whole in one row per lead, and 400-px windows scrolled to each
// position: every window shows the whole sheet's pixels.
void ExpectTheSameWhereverScrolled(const CMferWriter& writer, int nSeconds, int nHeight, bool bSmooth, bool bFilter,
                                   std::initializer_list<int> scrolls) {
    const auto configure = [&](CViewHarness& harness) {
        harness.Settings().m_bSmooth = bSmooth ? 1 : 0;
        harness.Settings().m_nFilter = bFilter ? 1 : 0;
    };
    CViewHarness whole(CSize(Mm(11 + nSeconds * 25 + 5), nHeight));
    configure(whole);
    OpenAndPaint(whole, writer, 0);
    for (const int nScroll : scrolls) {
        CViewHarness scrolled(CSize(400, nHeight));
        configure(scrolled);
        OpenAndPaint(scrolled, writer, 0);
        scrolled.Window().ScrollToPosition(CPoint(nScroll, 0));
        scrolled.Paint();
        EXPECT_EQ(DifferingPixels(scrolled, whole, nScroll, CSize(400, nHeight)), 0) << "scrolled by " << nScroll;
    }
}

struct LongCellCase {
    const char* m_pszName;
    uint32_t nIntervalUs;
    bool bSmooth;
    bool bFilter;
    bool bSpikes;
};

class CEcg12LongCellTest : public testing::TestWithParam<LongCellCase> {};

// 200 s in one cell: beyond its first 65,536 samples a paint that starts far into the cell must find
// the same columns and the same smooth line as the whole sheet drawn from the start.
TEST_P(CEcg12LongCellTest, FarIntoALongCellTheSheetIsTheSameWhereverItIsScrolled) {
    const LongCellCase& c = GetParam();
    constexpr int SECONDS = 200;
    const int nRate = static_cast<int>(1'000'000 / c.nIntervalUs);
    // 1-mV steps every 0.4 s: flat runs of 40 columns, where a smooth line settles. Or one-sample
    // spikes every 0.25 s, on column boundaries: a boundary a sample off moves a spike's stroke.
    const auto anSignal = Signal(SECONDS * nRate, [&](int i) {
        if (c.bSpikes)
            return static_cast<int16_t>(i % (nRate / 4) == 0 ? ONE_MILLIVOLT : 0);
        return static_cast<int16_t>(i / (nRate * 2 / 5) % 2 * ONE_MILLIVOLT);
    });
    const CMferWriter writer = BuildEcg(Leads(TWELVE_LEADS, anSignal), c.nIntervalUs);
    // The cell's 65,536th sample lies 13,107 (500 Hz) or 6,553 (1000 Hz) pixels into it.
    ExpectTheSameWhereverScrolled(writer, SECONDS, 260, c.bSmooth, c.bFilter,
                                  {15'000, 15'037, 15'150, 15'233, 15'301, 15'517, 19'210});
}

INSTANTIATE_TEST_SUITE_P(RatesAndModes, CEcg12LongCellTest,
                         testing::Values(LongCellCase{"Smooth500Hz", 2000, true, false, false},
                                         LongCellCase{"Smooth1000Hz", 1000, true, false, false},
                                         LongCellCase{"SmoothFiltered1000Hz", 1000, true, true, false},
                                         LongCellCase{"Normal500Hz", 2000, false, false, true},
                                         LongCellCase{"Normal1000Hz", 1000, false, false, true},
                                         LongCellCase{"NormalFiltered500Hz", 2000, false, true, true}),
                         TestCaseName());

struct LevelLineCase {
    const char* m_pszName;
    uint32_t nIntervalUs;
    bool bFilter;
};

class CEcg12LevelLineTest : public testing::TestWithParam<LevelLineCase> {};

// A smooth line that stays on one row for seconds is drawn on the row beside it, on the side it came
// from. A paint that starts seconds into such a run must find which side that was, however long ago.
TEST_P(CEcg12LevelLineTest, ALineLevelForSecondsKeepsTheRowItCameOntoWhereverItIsScrolled) {
    const LevelLineCase& c = GetParam();
    constexpr int SECONDS = 30;
    const int nRate = static_cast<int>(1'000'000 / c.nIntervalUs);
    // Levels of 7 s each, entered from below and from above; the third carries a one-pixel ripple
    // under its top, so its samples change while its column peaks do not. Leads I and II alike make
    // III a level zero line from the start and the other limb leads levels of their own.
    const auto anSignal = Signal(SECONDS * nRate, [&](int i) {
        constexpr int16_t PIXEL = ONE_MILLIVOLT / 20;
        const int nSecond = i / nRate;
        if (nSecond < 1)
            return int16_t{0};
        if (nSecond < 8)
            return ONE_MILLIVOLT;
        if (nSecond < 15)
            return static_cast<int16_t>(ONE_MILLIVOLT / 2);
        if (nSecond < 22)
            return static_cast<int16_t>(i % 2 == 0 ? ONE_MILLIVOLT : ONE_MILLIVOLT - PIXEL);
        if (nSecond < 29)
            return static_cast<int16_t>(-ONE_MILLIVOLT / 2);
        return int16_t{0};
    });
    const CMferWriter writer = BuildEcg(Leads(I_AND_II_WITH_CHEST, anSignal), c.nIntervalUs);
    // Each window starts 3.5 s or more (350 px) into a level and shows where it ends.
    ExpectTheSameWhereverScrolled(writer, SECONDS, 300, true, c.bFilter,
                                  {Mm(11) + 500, Mm(11) + 1200, Mm(11) + 1900, Mm(11) + 2560, Mm(11) + 2600});
}

INSTANTIATE_TEST_SUITE_P(Rates, CEcg12LevelLineTest,
                         testing::Values(LevelLineCase{"At500Hz", 2000, false},
                                         LevelLineCase{"At1000Hz", 1000, false},
                                         LevelLineCase{"At360Hz", 2777, false},
                                         LevelLineCase{"FilteredAt500Hz", 2000, true},
                                         LevelLineCase{"FilteredAt1000Hz", 1000, true}),
                         TestCaseName());

} // namespace
