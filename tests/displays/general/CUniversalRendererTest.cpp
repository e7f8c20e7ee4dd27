/*
 * Checks the universal display, which draws each channel in a 20 mm band on grid paper. It covers
 * the extent with and without the ruler, baselines and labels, the millivolt scale, the paper
 * schemes and wave colour read from the Universal profile section, the ruler's lines and ticks,
 * and scrolling far into long recordings. Most tests open a built recording in CViewHarness and
 * read pixels back. With no BackColor entry the paper is black and the trace white, which most
 * pixel checks here rely on.
 */
#include "BandPixels.h"
#include "BandRecording.h"
#include "CFakeDisplayHost.h"
#include "CViewHarness.h"
#include "TestCaseName.h"

#include "displays/general/CUniversalRenderer.h"
#include "platform/CRasterDC.h"

#include <gtest/gtest.h>

namespace {

// Standard scale: 4 pixels per millimetre, grid origin (12 mm, 5 mm), bands of 20 mm.
constexpr int s = 4;
constexpr int ox = 12 * s;
constexpr int oy = 5 * s;
constexpr COLORREF CR_WHITE = RGB(255, 255, 255);
constexpr COLORREF CR_BLACK = RGB(0, 0, 0);

int Baseline(int nChannel) {
    // Gives 100, 180 and 260 for channels 0 to 2, the lower edge of each band.
    return oy + 20 * s * (nChannel + 1);
}

BandRecording ConstantChannels(int nChannels, int16_t nValue, int nSamples, uint32_t nIntervalUs = 1000) {
    // Every channel gets lead code 0 and the same constant samples; nIntervalUs defaults to 1 ms a
    // sample.
    BandRecording rec;
    rec.nIntervalUs = nIntervalUs;
    for (int c = 0; c < nChannels; ++c)
        rec.aChannels.push_back({0, ConstantSamples(nValue, nSamples)});
    return rec;
}

void SetRuler(CViewHarness& harness, int nScaleWidth) {
    harness.Profile().WriteProfileInt("Universal", "ScaleWidth", nScaleWidth);
}

// ---- Extent --------------------------------------------------------------------------------

struct ExtentCase {
    const char* m_pszName;
    int nChannels;
    int nSamples;
    uint32_t nIntervalUs;
    int nScaleWidth;
    int nTimeScale;
    CRect rcExpected;
};

class UniversalExtentTest : public testing::TestWithParam<ExtentCase> {};

TEST_P(UniversalExtentTest, CoversTheRecordingPlusMargins) {
    const ExtentCase& c = GetParam();
    CViewHarness harness;
    SetRuler(harness, c.nScaleWidth);
    ASSERT_TRUE(harness.Open(ConstantChannels(c.nChannels, 0, c.nSamples, c.nIntervalUs).Build()));
    harness.Settings().m_nTimeScale = c.nTimeScale;
    harness.Paint();
    // Grid10s: 10 000 samples at 1 ms are 1000 pixels, plus 20, and three bands plus one make 320.
    // The ruler adds ox = 48 across and 2 × oy = 40 down. One extra sample adds 4 pixels on the
    // grid but 20 with the ruler. Zoom 10 doubles every figure, and 24 hours at 100 pixels a
    // second give 8 640 000 plus 20.
    EXPECT_EQ(harness.View().GetExtent(), c.rcExpected);
}

// 10 s is 250 mm; the ruler adds the origin to the width and twice the origin to the height, and
// rounds a partly filled millimetre up by five.
INSTANTIATE_TEST_SUITE_P(
    Recordings, UniversalExtentTest,
    testing::Values(ExtentCase{"Grid10s", 3, 10000, 1000, 0, 6, {0, 0, 1020, 320}},
                    ExtentCase{"Ruler10s", 3, 10000, 1000, 1, 6, {0, 0, 1068, 360}},
                    ExtentCase{"Grid10001ms", 3, 10001, 1000, 0, 6, {0, 0, 1024, 320}},
                    ExtentCase{"Ruler10001ms", 3, 10001, 1000, 1, 6, {0, 0, 1088, 360}},
                    ExtentCase{"GridZoomedToScale10", 3, 10000, 1000, 0, 10, {0, 0, 2040, 640}},
                    // 86 400 s in microseconds does not fit 32 bits.
                    ExtentCase{"Grid24Hours", 1, 86400, 1000000, 0, 6, {0, 0, 8640020, 160}},
                    ExtentCase{"Ruler24Hours", 1, 86400, 1000000, 1, 6, {0, 0, 8640068, 200}}),
    TestCaseName());

// ---- Band geometry and labels ----------------------------------------------------------------

TEST(UniversalGeometryTest, BaselinesLieAtTheLowerEdgeOfEachBand) {
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(ConstantChannels(3, 0, 10000).Build()));
    harness.Paint();
    // The samples are 0, so the white trace lies on each baseline and is what IsLineAt finds
    // there.
    for (int c = 0; c < 3; ++c)
        EXPECT_TRUE(IsLineAt(harness, ox + 200, Baseline(c), CR_WHITE)) << "channel " << c;
    EXPECT_EQ(Baseline(2), 260);
}

TEST(UniversalGeometryTest, LabelsSitFiveMillimetresInAndFifteenAboveTheBaseline) {
    BandRecording rec = ConstantChannels(3, 0, 10000);
    // Channels 0 and 2 get codes 62 and 64, expected to read aVR and aVF. Channel 1 keeps code 0
    // and is expected to read CH:1.
    rec.aChannels[0].wLeadCode = 62;
    rec.aChannels[2].wLeadCode = 64;
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(rec.Build()));
    const QImage& image = harness.Paint();
    const char* apszLabels[] = {"aVR", "CH:1", "aVF"};
    const int ayTops[] = {40, 120, 200};
    for (int c = 0; c < 3; ++c) {
        // The box runs from just right of the origin to x 128, and from 10 pixels above each
        // expected top to 4 s below it.
        const CRect rcBand(ox + 1, ayTops[c] - 10, ox + 80, ayTops[c] + 4 * s);
        // Fully inked pixels are white whatever lies under them.
        QImage reference = CRasterDC::CreateImage(CSize(rcBand.right, rcBand.bottom), CR_BLACK);
        DrawExpectedLabel(reference, apszLabels[c], 68, ayTops[c], s, CR_WHITE);
        const PixelSet expected = PixelsOfColor(reference, rcBand, CR_WHITE);
        ASSERT_FALSE(expected.empty());
        // The two sets must be equal, so a shifted or different label fails even where it overlaps
        // the expected one.
        EXPECT_EQ(PixelsOfColor(image, rcBand, CR_WHITE), expected) << apszLabels[c];
    }
}

// ---- Amplitude scale -------------------------------------------------------------------------

struct ScaleCase {
    const char* m_pszName;
    int16_t nSample;
    int nSensitivity;
    int nPixelsUp;
};

class UniversalScaleTest : public testing::TestWithParam<ScaleCase> {};

// The display alone, on a host that holds the channel in memory.
TEST_P(UniversalScaleTest, OneMillivoltIsTenMillimetresAtSensitivityOneLessOnePixel) {
    const ScaleCase& c = GetParam();
    CFakeDisplayHost host;
    host.Frame().m_nResolution = 1000;
    host.AddChannel(0, ConstantSamples(c.nSample, 10000), "CH:1");
    host.GetSettings()->m_nSensitivity = c.nSensitivity;
    CUniversalRenderer universal;
    // Sensitivity 2 is 10 mm per mV, 40 pixels at s = 4; 1 halves that and 4 doubles it, each
    // landing one pixel short. 1001 units reach 40, and -1000 truncates toward zero to -39.
    EXPECT_TRUE(IsLineAt(host.Paint(universal, s), ox + 400, Baseline(0) - c.nPixelsUp, CR_WHITE));
}

// 1000 units at 1000 nV are 1 mV: the single-precision factor truncates 40 to 39.
INSTANTIATE_TEST_SUITE_P(Samples, UniversalScaleTest,
                         testing::Values(ScaleCase{"OneMillivolt", 1000, 2, 39},
                                         ScaleCase{"HalfSensitivity", 1000, 1, 19},
                                         ScaleCase{"DoubleSensitivity", 1000, 4, 79},
                                         ScaleCase{"OneUnitMore", 1001, 2, 40},
                                         ScaleCase{"Negative", -1000, 2, -39}),
                         TestCaseName());

// ---- Colours ---------------------------------------------------------------------------------

struct SchemeCase {
    const char* m_pszName;
    int nBackColor;
    COLORREF crFine;
    COLORREF crHeavy;
    COLORREF crPaper;
};

class UniversalSchemeTest : public testing::TestWithParam<SchemeCase> {};

TEST_P(UniversalSchemeTest, PaintsPaperAndGridInTheSchemeColours) {
    const SchemeCase& c = GetParam();
    CViewHarness harness;
    harness.Profile().WriteProfileInt("Universal", "BackColor", c.nBackColor);
    ASSERT_TRUE(harness.Open(ConstantChannels(1, 0, 10000).Build()));
    harness.Paint();
    // y 30 falls between the millimetre rows at 28 and 32, so only vertical lines can colour it.
    const int yBetweenRows = oy + 2 * s + 2;
    // x 52 is the 1 mm vertical line, x 68 the 5 mm one, (70, 40) a point on the 5 mm row away
    // from any column, and x 50 bare paper.
    EXPECT_EQ(harness.Pixel(ox + s, yBetweenRows), c.crFine);
    EXPECT_EQ(harness.Pixel(ox + 5 * s, yBetweenRows), c.crHeavy);
    EXPECT_EQ(harness.Pixel(ox + 5 * s + 2, oy + 5 * s), c.crHeavy);
    EXPECT_EQ(harness.Pixel(ox + 2, yBetweenRows), c.crPaper);
    // Beyond the drawing the paper goes on to the client's edge.
    EXPECT_EQ(harness.Pixel(1200, 1000), c.crPaper);
}

// BackColor 0 to 3 select orange, green, grey and black; any other value, such as 7 or -1 here,
// gets the black scheme.
INSTANTIATE_TEST_SUITE_P(
    Schemes, UniversalSchemeTest,
    testing::Values(SchemeCase{"Orange", 0, RGB(255, 220, 128), RGB(255, 192, 96), CR_WHITE},
                    SchemeCase{"Green", 1, RGB(164, 255, 164), RGB(64, 220, 64), CR_WHITE},
                    SchemeCase{"Grey", 2, RGB(192, 192, 192), RGB(128, 128, 128), CR_WHITE},
                    SchemeCase{"Black", 3, RGB(0, 32, 0), RGB(0, 64, 0), CR_BLACK},
                    SchemeCase{"UnknownShowsBlack", 7, RGB(0, 32, 0), RGB(0, 64, 0), CR_BLACK},
                    SchemeCase{"NegativeShowsBlack", -1, RGB(0, 32, 0), RGB(0, 64, 0), CR_BLACK}),
    TestCaseName());

TEST(UniversalColorTest, TraceAndLabelTakeTheWaveColour) {
    constexpr COLORREF crRed = RGB(255, 0, 0);
    CViewHarness harness;
    // The COLORREF is stored in the profile as a plain int.
    harness.Profile().WriteProfileInt("Universal", "WaveColor", static_cast<int>(crRed));
    ASSERT_TRUE(harness.Open(ConstantChannels(1, 0, 10000).Build()));
    const QImage& image = harness.Paint();
    EXPECT_TRUE(IsLineAt(harness, ox + 400, Baseline(0), crRed));
    // Channel 0's label starts at (68, 40): 5 mm right of the origin and 15 mm above its baseline
    // at 100, and 4 s = 16 pixels tall.
    EXPECT_FALSE(PixelsOfColor(image, CRect(68, 40, 120, 56), crRed).empty());
}

class UniversalDefaultColorTest : public testing::TestWithParam<SchemeCase> {};

// Without a chosen colour the trace and its label stand out from every paper.
TEST_P(UniversalDefaultColorTest, TraceAndLabelShowOnThePaper) {
    const SchemeCase& c = GetParam();
    // Black paper takes a white wave and every light paper a black one.
    const COLORREF crWave = c.crPaper == CR_BLACK ? CR_WHITE : CR_BLACK;
    CViewHarness harness;
    harness.Profile().WriteProfileInt("Universal", "BackColor", c.nBackColor);
    ASSERT_TRUE(harness.Open(ConstantChannels(1, 0, 10000).Build()));
    const QImage& image = harness.Paint();
    EXPECT_TRUE(IsLineAt(harness, ox + 401, Baseline(0), crWave));
    EXPECT_FALSE(PixelsOfColor(image, CRect(68, 40, 120, 56), crWave).empty());
}

// Only nBackColor and crPaper are used here, so the grid colours are left 0.
INSTANTIATE_TEST_SUITE_P(Schemes, UniversalDefaultColorTest,
                         testing::Values(SchemeCase{"Orange", 0, 0, 0, CR_WHITE},
                                         SchemeCase{"Green", 1, 0, 0, CR_WHITE},
                                         SchemeCase{"Grey", 2, 0, 0, CR_WHITE},
                                         SchemeCase{"Black", 3, 0, 0, CR_BLACK}),
                         TestCaseName());

// ---- Ruler -----------------------------------------------------------------------------------

struct RulerPixel {
    const char* m_pszName;
    int x;
    int y;
    bool bRuler;
};

class UniversalRulerTest : public testing::TestWithParam<RulerPixel> {};

TEST_P(UniversalRulerTest, DrawsFiveMillimetreLinesWithMillimetreTicks) {
    const RulerPixel& c = GetParam();
    CViewHarness harness;
    SetRuler(harness, 1);
    ASSERT_TRUE(harness.Open(ConstantChannels(1, 0, 10000).Build()));
    harness.Paint();
    // RGB(0, 128, 0) is the ruler colour; off the ruler the default black paper shows. Ticks reach
    // 2 pixels off their line: the top row's cover y 20 to 22, the baseline's y 98 to 102, and
    // column 88's x 86 to 90.
    EXPECT_EQ(harness.Pixel(c.x, c.y), c.bRuler ? RGB(0, 128, 0) : CR_BLACK);
}

// Rows every 5 mm from y = 20; ticks on rows 0, 4 (the baseline, y = 100) and 8 (the last, y = 180).
// Columns every 5 mm from x = 48; ticks on the even ones (x = 48, 88, ...).
INSTANTIATE_TEST_SUITE_P(
    Pixels, UniversalRulerTest,
    testing::Values(
        RulerPixel{"RowLine", 50, 40, true}, RulerPixel{"NoMillimetreRows", 60, 24, false},
        RulerPixel{"TopRowTickBelow", 52, 22, true}, RulerPixel{"TopRowTickEnd", 52, 23, false},
        RulerPixel{"TopRowNothingAbove", 52, 19, false}, RulerPixel{"BaselineTickBelow", 52, 102, true},
        RulerPixel{"BaselineTickAbove", 52, 98, true}, RulerPixel{"BaselineTickEndBelow", 52, 103, false},
        RulerPixel{"BaselineTickEndAbove", 52, 97, false}, RulerPixel{"PlainRowNoTick", 52, 42, false},
        RulerPixel{"LastRowTickAbove", 52, 178, true}, RulerPixel{"LastRowNothingBelow", 52, 181, false},
        RulerPixel{"FirstColumnTickRight", 50, 28, true}, RulerPixel{"FirstColumnNothingLeft", 47, 28, false},
        RulerPixel{"OddColumnLine", 68, 30, true}, RulerPixel{"OddColumnNoTick", 70, 28, false},
        RulerPixel{"EvenColumnTickRight", 90, 28, true}, RulerPixel{"EvenColumnTickLeft", 86, 28, true},
        RulerPixel{"EvenColumnTickEnd", 85, 28, false}),
    TestCaseName());

// ---- Visible width, scrolling and odd channels -----------------------------------------------

TEST(UniversalScrollTest, ScrolledTraceReachesTheWindowsLeftEdgeWithoutAStrayStroke) {
    CViewHarness harness(CSize(1280, 400));
    // 60 000 samples at 1 ms are 6020 pixels wide, so scrolling to x 2000 lands well inside the
    // recording.
    ASSERT_TRUE(harness.Open(ConstantChannels(1, 1000, 60000).Build()));
    harness.Paint();
    harness.Window().ScrollToPosition(CPoint(2000, 0));
    harness.Paint();
    // A constant 1000 units is drawn 39 pixels above the baseline at 100.
    const int yTrace = Baseline(0) - 39;
    // x 0 to 47 lie left of the grid origin, yet the scrolled trace must still reach them.
    for (int x : {0, 1, 20, 47, 48, 600, 1279})
        EXPECT_TRUE(IsLineAt(harness, x, yTrace, CR_WHITE)) << "x " << x;
    // Nothing below the trace may be white, from two rows under it down, including the baseline at
    // 100.
    EXPECT_TRUE(PixelsOfColor(harness.Image(), CRect(0, yTrace + 2, 1280, 400), CR_WHITE).empty());
}

TEST(UniversalScrollTest, TwentyFourHoursScrolledToTheEndStillShowTheTrace) {
    CViewHarness harness(CSize(1280, 200));
    ASSERT_TRUE(harness.Open(ConstantChannels(1, 1000, 86400, 1000000).Build()));
    harness.Paint();
    // The last scroll position is the extent width, 8 640 020, less the window width; it must be
    // read back unchanged.
    harness.Window().ScrollToPosition(CPoint(8640020 - 1280, 0));
    harness.Paint();
    EXPECT_EQ(harness.Window().GetScrollPosition().x, 8640020 - 1280);
    EXPECT_TRUE(IsLineAt(harness, 640, Baseline(0) - 39, CR_WHITE));
}

TEST(UniversalChannelTest, ChannelWithoutSamplingIntervalKeepsItsLabelButDrawsNoTrace) {
    BandRecording rec = ConstantChannels(2, 1000, 10000);
    // Channel 1 is given a sampling interval of 0 µs, while channel 0 keeps 1 ms.
    rec.nIntervalChannel = 1;
    rec.nChannelIntervalUs = 0;
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(rec.Build()));
    const QImage& image = harness.Paint();
    EXPECT_TRUE(IsLineAt(harness, ox + 400, Baseline(0) - 39, CR_WHITE));
    // Channel 1's label box starts at x 68, with its top at 120, which is its baseline 180 less
    // 60.
    EXPECT_FALSE(PixelsOfColor(image, CRect(68, 120, 120, 136), CR_WHITE).empty());
    // Below channel 1's label: neither its trace (39 pixels above y = 180) nor anything else.
    EXPECT_TRUE(PixelsOfColor(image, CRect(ox, 120 + 4 * s, 1280, 1024), CR_WHITE).empty());
}

TEST(UniversalChannelTest, WithoutARecordingDrawsNothingAndCoversNothing) {
    CViewHarness harness;
    CUniversalRenderer renderer;
    QImage image = CRasterDC::CreateImage(CSize(64, 64), CR_WHITE);
    CRasterDC dc(image);
    // A null third argument means no recording; m_rcExtent is then read straight off the renderer.
    renderer.Setup(&harness.View(), s, nullptr);
    renderer.Draw(&dc);
    EXPECT_EQ(renderer.m_rcExtent, CRect());
    // All 4096 pixels must stay white.
    EXPECT_TRUE(PixelsOfColor(image, CRect(0, 0, 64, 64), CR_WHITE).size() == 64u * 64u);
}

} // namespace
