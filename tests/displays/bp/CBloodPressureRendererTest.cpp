/*
 * Paints blood-pressure recordings built with CWaveRecording into a 1280 by 800 CViewHarness and
 * checks pixels through CPixelScan. The expectations use 4 pixels per millimetre, 25 mm per second
 * and rows 20 mm apart. So a baseline lies every 80 pixels, and ten seconds take 250 mm plus a 5
 * mm margin. Layout 0 gives each channel a row, layout 1 puts three ECG leads above a pressure row
 * 8, and layout 2 stacks lead 262 under lead II. The ECG view flag hands drawing to the 12-lead
 * display. Further cases cover the mmHg scale, millivolt heights, clipping, the sheet's extent,
 * mixed rates, scrolling, page tiles and a channel without samples.
 */
#include "CPixelScan.h"
#include "CViewHarness.h"
#include "CWaveRecording.h"
#include "TestCaseName.h"

#include "displays/ecg12/CEcg12Renderer.h"
#include "mfer/MferVocabulary.h"
#include "platform/CRasterDC.h"
#include "platform/MouseKeys.h"

#include <gtest/gtest.h>

namespace {

constexpr uint16_t LEAD_II = 2;
constexpr uint16_t LEAD_V1 = 3;
constexpr uint16_t LEAD_V5 = 7;
constexpr uint16_t PRESSURE = 143;
constexpr uint16_t ELECTROPHYSIOLOGY = 262;
// 2000 µs is 500 Hz, so 5000 samples last ten seconds. At 1000 nV per unit, a sample of 1000 is 1
// mV.
constexpr uint32_t INTERVAL_500_HZ = 2000;
constexpr int TEN_SECONDS_AT_500_HZ = 5000;
constexpr uint32_t RESOLUTION_1000_NV = 1000;

// Colours as the tests expect them: green ECG, red pressure, yellow lead 262, then the scale, the
// grid and the page.
constexpr COLORREF CR_GREEN = RGB(0, 255, 0);
constexpr COLORREF CR_RED = RGB(255, 0, 0);
constexpr COLORREF CR_YELLOW = RGB(255, 255, 0);
constexpr COLORREF CR_SCALE = RGB(208, 208, 0);
constexpr COLORREF CR_GRID = RGB(0, 128, 0);
constexpr COLORREF CR_BLACK = RGB(0, 0, 0);

// The colour families of the ramps: one hue at any intensity.
bool IsRedFamily(COLORREF cr) {
    return GetRValue(cr) > 0 && GetGValue(cr) == 0 && GetBValue(cr) == 0;
}
bool IsGreenFamily(COLORREF cr) {
    // The grid is itself pure green at 128, so it is excluded; otherwise every grid line would
    // count as trace.
    return GetGValue(cr) > 0 && GetRValue(cr) == 0 && GetBValue(cr) == 0 && cr != CR_GRID;
}
bool IsGreyFamily(COLORREF cr) {
    return GetRValue(cr) > 0 && GetRValue(cr) == GetGValue(cr) && GetGValue(cr) == GetBValue(cr);
}
bool IsCyanFamily(COLORREF cr) {
    return GetGValue(cr) > 0 && GetGValue(cr) == GetBValue(cr) && GetRValue(cr) == 0;
}
bool IsScale(COLORREF cr) {
    return cr == CR_SCALE;
}
bool IsWhiteText(COLORREF cr) {
    // Light pixels on all three channels, as the labels' text leaves them.
    return GetRValue(cr) > 128 && GetGValue(cr) > 128 && GetBValue(cr) > 128;
}

int Baseline(int nRow) {
    // Row r's baseline lies one 80-pixel row below its top: row 0 at 80, row 8 at 720.
    return 80 * (nRow + 1);
}

SWaveChannel Flat(uint16_t wLead) {
    // A zero trace ten seconds long on the given lead.
    return {.m_wLead = wLead, .m_anSamples = Constant(0, TEN_SECONDS_AT_500_HZ)};
}

class BloodPressureRendererTest : public testing::Test {
protected:
    BloodPressureRendererTest() : m_harness(CSize(1280, 800)) {}

    void OpenAndPaint(const CWaveRecording& recording, int32_t nLayout) {
        // An ASSERT in this helper returns only from the helper. The layout is set after opening
        // and before painting.
        ASSERT_TRUE(m_harness.Open(recording.Build()));
        m_harness.Settings().m_nLayout = nLayout;
        m_harness.Paint();
    }
    CPixelScan Scan() const { return CPixelScan(m_harness.Image()); }

    CViewHarness m_harness;
};

// ---- Page, grid and sub-displays -------------------------------------------------------------

TEST_F(BloodPressureRendererTest, BlackPageWithDarkGreenMillimetreGrid) {
    CWaveRecording recording(MFER_WAVE_BLOOD_PRESSURE, INTERVAL_500_HZ, RESOLUTION_1000_NV);
    recording.Add(Flat(LEAD_II));
    OpenAndPaint(recording, 0);
    const CPixelScan scan = Scan();
    // Grid lines every 5 mm over (1 + 1) x 20 mm; the page beyond them stays black.
    EXPECT_EQ(scan.At(20, 50), CR_GRID);
    EXPECT_EQ(scan.At(50, 20), CR_GRID);
    EXPECT_EQ(scan.At(22, 50), CR_BLACK);
    // One channel gives a sheet 160 pixels high, so (300, 700) lies below it.
    EXPECT_EQ(scan.At(300, 700), CR_BLACK);
    // Millimetre ticks: hanging from the top edge, across a row boundary, on a ticked vertical line.
    EXPECT_EQ(scan.At(4, 1), CR_GRID);
    // The tick from the top covers rows 0 to 2. The tick across the row boundary at 80 runs from
    // 78 to 82, and the one on the vertical line at x 40 runs from 38 to 42.
    EXPECT_EQ(scan.At(4, 3), CR_BLACK);
    EXPECT_EQ(scan.At(44, 78), CR_GRID);
    EXPECT_EQ(scan.At(44, 82), CR_GRID);
    EXPECT_EQ(scan.At(44, 83), CR_BLACK);
    EXPECT_EQ(scan.At(38, 44), CR_GRID);
    EXPECT_EQ(scan.At(42, 44), CR_GRID);
    EXPECT_EQ(scan.At(43, 44), CR_BLACK);
}

TEST_F(BloodPressureRendererTest, PressureLayoutPlacesLeadsAndPressureOnTheirRows) {
    CWaveRecording recording(MFER_WAVE_BLOOD_PRESSURE, INTERVAL_500_HZ, RESOLUTION_1000_NV);
    // Channel order differs from row order, and lead code 99 belongs to no row.
    recording.Add(Flat(LEAD_V5))
        .Add(Flat(PRESSURE))
        .Add(Flat(LEAD_II))
        .Add(Flat(LEAD_V1))
        .Add(Flat(99));
    OpenAndPaint(recording, 1);
    const CPixelScan scan = Scan();
    // Rows 0 to 2 take the three leads and row 8 the pressure, at baselines 80, 160, 240 and 720.
    EXPECT_EQ(scan.At(600, Baseline(0)), CR_GREEN);
    EXPECT_EQ(scan.At(600, Baseline(1)), CR_GREEN);
    EXPECT_EQ(scan.At(600, Baseline(2)), CR_GREEN);
    EXPECT_EQ(scan.At(600, Baseline(8)), CR_RED);
    // Each trace carries its channel's label 15 mm above its baseline.
    EXPECT_GT(scan.Count(CRect(20, Baseline(0) - 60, 60, Baseline(0) - 44), IsWhiteText), 5);
    EXPECT_GT(scan.Count(CRect(20, Baseline(8) - 60, 70, Baseline(8) - 44), IsWhiteText), 5);
    // The channel with another lead code is not drawn: nothing cyan anywhere.
    EXPECT_EQ(scan.Count(CRect(0, 0, 1280, 800), IsCyanFamily), 0);
    // The sheet reaches one row below the pressure row's baseline, so it can be scrolled to.
    EXPECT_EQ(m_harness.View().GetExtent(), CRect(0, 0, (250 + 5) * 4, (8 + 2) * 20 * 4));
}

TEST_F(BloodPressureRendererTest, FullLayoutDrawsEveryChannelInItsOwnRow) {
    CWaveRecording recording(MFER_WAVE_BLOOD_PRESSURE, INTERVAL_500_HZ, RESOLUTION_1000_NV);
    // In layout 0 rows follow channel order, so the pressure channel is row 3, and no scale colour
    // is drawn.
    recording.Add(Flat(LEAD_II)).Add(Flat(LEAD_V1)).Add(Flat(LEAD_V5)).Add(Flat(PRESSURE));
    OpenAndPaint(recording, 0);
    EXPECT_EQ(Scan().At(600, Baseline(2)), CR_GREEN);
    EXPECT_EQ(Scan().At(600, Baseline(3)), CR_RED);
    EXPECT_EQ(Scan().Count(CRect(0, 0, 1280, 800), IsScale), 0);
}

TEST_F(BloodPressureRendererTest, ElectrophysiologyLayoutStacksLead262UnderLeadII) {
    CWaveRecording recording(MFER_WAVE_BLOOD_PRESSURE, INTERVAL_500_HZ, RESOLUTION_1000_NV);
    recording.Add(Flat(ELECTROPHYSIOLOGY))
        .Add(Flat(LEAD_V1))
        .Add(Flat(ELECTROPHYSIOLOGY))
        .Add(Flat(LEAD_II))
        .Add(Flat(ELECTROPHYSIOLOGY));
    OpenAndPaint(recording, 2);
    const CPixelScan scan = Scan();
    EXPECT_EQ(scan.At(600, Baseline(0)), CR_GREEN);
    // The three lead-262 channels fill rows 1 to 3 in yellow, and no fourth yellow row follows.
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(scan.At(600, Baseline(r)), CR_YELLOW) << r;
    EXPECT_NE(scan.At(600, Baseline(4)), CR_YELLOW);
}

TEST_F(BloodPressureRendererTest, EcgViewHandsTheDrawingToTheTwelveLeadDisplay) {
    CWaveRecording recording(MFER_WAVE_BLOOD_PRESSURE, INTERVAL_500_HZ, RESOLUTION_1000_NV);
    recording.Add(Flat(LEAD_II));
    OpenAndPaint(recording, 0);
    // One channel in the pressure display gives 255 mm by two rows, 1020 by 160 pixels.
    EXPECT_EQ(m_harness.View().GetExtent(), CRect(0, 0, 1020, 160));

    m_harness.Settings().m_bEcgView = 1;
    m_harness.Paint();
    // The view then takes the 12-lead display's extent, and the green trace on row 0's baseline is
    // gone.
    EXPECT_EQ(m_harness.View().GetExtent(), m_harness.Displays().Ecg12().m_rcExtent);
    EXPECT_NE(Scan().At(600, Baseline(0)), CR_GREEN);
}

TEST_F(BloodPressureRendererTest, EcgViewPageStripsMeasureTheLeadOfTheirRow) {
    // 30 seconds: 750 mm of record in three page strips of 81 mm pitch.
    CWaveRecording recording(MFER_WAVE_BLOOD_PRESSURE, INTERVAL_500_HZ, RESOLUTION_1000_NV);
    for (const uint16_t wLead : {LEAD_II, LEAD_V1, LEAD_V5})
        recording.Add({.m_wLead = wLead, .m_anSamples = Constant(0, 3 * TEN_SECONDS_AT_500_HZ)});
    // The ECG view is set before opening, and layout 3 must still hold afterwards.
    m_harness.Settings().m_bEcgView = 1;
    OpenAndPaint(recording, 3);
    ASSERT_EQ(m_harness.Settings().m_nLayout, 3);
    m_harness.Settings().m_nMouseMode = 1;
    // Drags 50 pixels right at height y in measuring mode and keeps the measure text up to its
    // first space, the lead label. It presses the right button before returning.
    auto labelAt = [&](int y) {
        m_harness.View().OnLButtonDown(MK_LBUTTON, CPoint(400, y));
        m_harness.View().OnLButtonUp(0, CPoint(450, y));
        const std::string strLabel = m_harness.Displays().Ecg12().GetMeasureText();
        m_harness.View().OnRButtonDown(MK_RBUTTON, CPoint(450, y));
        return strLabel.substr(0, strLabel.find(' '));
    };
    // Row 1 of the first strip and of the second.
    EXPECT_EQ(labelAt(4 * (5 + 40)), "[V1]");
    EXPECT_EQ(labelAt(4 * (5 + 81 + 40)), "[V1]");
}

TEST_F(BloodPressureRendererTest, HighDensityScreenKeepsTheDisplaysSize) {
    CWaveRecording recording(MFER_WAVE_BLOOD_PRESSURE, INTERVAL_500_HZ, RESOLUTION_1000_NV);
    recording.Add(Flat(LEAD_II));
    // A ratio of 2 doubles every pixel figure. The extent grows from 1020 by 160 to 2040 by 320,
    // and the baseline point (600, 80) becomes (1200, 160).
    m_harness.Window().SetDevicePixelRatio(2);
    OpenAndPaint(recording, 0);
    EXPECT_EQ(m_harness.View().GetExtent(), CRect(0, 0, 2040, 320));
    EXPECT_EQ(Scan().At(1200, 2 * Baseline(0)), CR_GREEN);
}

// ---- Scales ----------------------------------------------------------------------------------

struct MmHgCase {
    const char* m_pszName;
    uint32_t m_nResolution;
    int32_t m_nSensitivity;
    // The expected pixel rows of the 100 and 200 mmHg lines.
    int m_y100;
    int m_y200;
};

class MmHgScaleTest : public BloodPressureRendererTest, public testing::WithParamInterface<MmHgCase> {};

TEST_P(MmHgScaleTest, LinesLieAtSampleValues800And1600) {
    const MmHgCase& c = GetParam();
    // 8000 µs is 125 Hz, so 1250 samples last ten seconds. The trace alternates between samples
    // 800 and 1600, which must lie on the 100 and 200 mmHg lines.
    CWaveRecording recording(MFER_WAVE_BLOOD_PRESSURE, 8000, c.m_nResolution);
    recording.Add({.m_wLead = PRESSURE, .m_anSamples = SquareWave(800, 1600, 60, 1250)});
    m_harness.Settings().m_nSensitivity = c.m_nSensitivity;
    OpenAndPaint(recording, 1);
    const CPixelScan scan = Scan();
    // Past the rise from the baseline, whose flat run is drawn a row below its level, and clear of
    // the flush at the trace's end, which fades a row beside it.
    const CRect rcTrace(60, 0, 900, 800);
    // For R125 at sensitivity 2, 100 mmHg lies 125 × 4 × 2 / 5 = 200 pixels above 720, at 520, and
    // 200 mmHg lies at 320. The trace's lowest and highest rows must match them.
    EXPECT_GT(scan.Count(CRect(0, c.m_y100, 1000, c.m_y100 + 1), IsScale), 0);
    EXPECT_GT(scan.Count(CRect(0, c.m_y200, 1000, c.m_y200 + 1), IsScale), 0);
    // The scale also rules row 8's baseline across more than 900 pixels.
    EXPECT_GT(scan.Count(CRect(0, Baseline(8), 1000, Baseline(8) + 1), IsScale), 900);
    EXPECT_EQ(scan.TopRow(rcTrace, IsRedFamily), c.m_y200);
    EXPECT_EQ(scan.BottomRow(rcTrace, IsRedFamily), c.m_y100);
    // The scale's texts stand 20 pixels above their lines.
    EXPECT_GT(scan.Count(CRect(10, c.m_y100 - 20, 80, c.m_y100 - 4), IsScale), 5);
}

// Row 8's baseline is 720; 100 mmHg lies R x 4 x code / 5 pixels above it.
INSTANTIATE_TEST_SUITE_P(Resolutions, MmHgScaleTest,
                         testing::Values(MmHgCase{"R125AtOne", 125, 2, 520, 320},
                                         MmHgCase{"R100AtHalf", 100, 1, 640, 560},
                                         MmHgCase{"R60AtTwo", 60, 4, 528, 336}),
                         TestCaseName());

struct MillivoltCase {
    const char* m_pszName;
    int32_t m_nSensitivity;
    int m_nPixels;
};

class BpMillivoltTest : public BloodPressureRendererTest,
                        public testing::WithParamInterface<MillivoltCase> {};

TEST_P(BpMillivoltTest, OneMillivoltOfEcgLandsOnePixelShortOfTheExactHeight) {
    CWaveRecording recording(MFER_WAVE_BLOOD_PRESSURE, INTERVAL_500_HZ, RESOLUTION_1000_NV);
    // 1000 units at 1000 nV is 1 mV. For sensitivity codes 1, 2 and 4 the exact heights are 20, 40
    // and 80 pixels, and the trace reaches 19, 39 and 79.
    recording.Add({.m_wLead = LEAD_II, .m_anSamples = SquareWave(0, 1000, 100, TEN_SECONDS_AT_500_HZ)});
    m_harness.Settings().m_nSensitivity = GetParam().m_nSensitivity;
    OpenAndPaint(recording, 0);
    const CRect rcTrace(5, 0, 1000, 160);
    EXPECT_EQ(Scan().TopRow(rcTrace, IsGreenFamily), Baseline(0) - GetParam().m_nPixels);
    EXPECT_EQ(Scan().BottomRow(rcTrace, IsGreenFamily), Baseline(0));
}

INSTANTIATE_TEST_SUITE_P(Sensitivities, BpMillivoltTest,
                         testing::Values(MillivoltCase{"Half", 1, 19}, MillivoltCase{"One", 2, 39},
                                         MillivoltCase{"Two", 4, 79}),
                         TestCaseName());

struct ClipCase {
    const char* m_pszName;
    uint16_t m_wLead;
    bool (*m_pfnFamily)(COLORREF);
};

class BpClipTest : public BloodPressureRendererTest, public testing::WithParamInterface<ClipCase> {};

TEST_P(BpClipTest, ChannelsOfOtherKindsAreClippedAt40Pixels) {
    CWaveRecording recording(MFER_WAVE_BLOOD_PRESSURE, INTERVAL_500_HZ, RESOLUTION_1000_NV);
    // Samples of ±30000 units are ±30 mV, far past the row, so only the 40-pixel clip, 10 mm
    // either side, bounds the trace.
    recording.Add(
        {.m_wLead = GetParam().m_wLead, .m_anSamples = SquareWave(-30000, 30000, 100, TEN_SECONDS_AT_500_HZ)});
    OpenAndPaint(recording, 0);
    const CRect rcTrace(100, 0, 1000, 200);
    EXPECT_EQ(Scan().TopRow(rcTrace, GetParam().m_pfnFamily), Baseline(0) - 40);
    EXPECT_EQ(Scan().BottomRow(rcTrace, GetParam().m_pfnFamily), Baseline(0) + 40);
}

// Lead code 0 is drawn in grey and code 300 in cyan.
INSTANTIATE_TEST_SUITE_P(Kinds, BpClipTest,
                         testing::Values(ClipCase{"NoLeadCodeInGrey", 0, IsGreyFamily},
                                         ClipCase{"OtherCodeInCyan", 300, IsCyanFamily}),
                         TestCaseName());

// ---- Extent and time base --------------------------------------------------------------------

struct ExtentCase {
    const char* m_pszName;
    int m_nSamples;
    int m_nRight;
};

class BpExtentTest : public BloodPressureRendererTest, public testing::WithParamInterface<ExtentCase> {};

TEST_P(BpExtentTest, OneColumnPerFortyMillisecondsPlusMargin) {
    // 1000 µs is 1 kHz, and the last argument is the block length, 10.
    CWaveRecording recording(MFER_WAVE_BLOOD_PRESSURE, 1000, RESOLUTION_1000_NV, 10);
    recording.Add({.m_wLead = LEAD_II, .m_anSamples = Constant(0, GetParam().m_nSamples)});
    OpenAndPaint(recording, 0);
    // 10000 samples are ten seconds: 250 columns of 40 ms plus 5 of margin, 1020 pixels. Ten
    // samples more widen the sheet to 1040.
    EXPECT_EQ(m_harness.View().GetExtent(), CRect(0, 0, GetParam().m_nRight, 160));
}

INSTANTIATE_TEST_SUITE_P(Durations, BpExtentTest,
                         testing::Values(ExtentCase{"TenSeconds", 10000, 1020},
                                         ExtentCase{"TenSecondsTenMilliseconds", 10010, 1040}),
                         TestCaseName());

TEST_F(BloodPressureRendererTest, DayLongRecordingKeepsItsFullWidth) {
    constexpr int nSeconds = 86400;
    // One sample a second for a day gives 86400 samples.
    CWaveRecording recording(MFER_WAVE_BLOOD_PRESSURE, 1000000, RESOLUTION_1000_NV);
    recording.Add({.m_wLead = LEAD_II, .m_anSamples = SquareWave(0, 1000, 4, nSeconds)});
    OpenAndPaint(recording, 0);
    // 86 400 000 ms is 2 160 000 columns of a millimetre.
    EXPECT_EQ(m_harness.View().GetExtent(), CRect(0, 0, (2160000 + 5) * 4, 160));

    // Scrolls to one window width before the last column, over 8.6 million pixels in, where the
    // trace must still be drawn.
    m_harness.Window().ScrollToPosition(CPoint(2160000 * 4 - 1280, 0));
    m_harness.Paint();
    EXPECT_GT(Scan().Count(CRect(0, 0, 1200, 160), IsGreenFamily), 100);
}

TEST_F(BloodPressureRendererTest, ChannelsAtDifferentRatesShareOneTimeAxis) {
    // As a bedside monitor writes it: ECG at 500 Hz in blocks of 100, pressure at 125 Hz in blocks
    // of 25, each with its own resolution; one beat-like spike 5 seconds in on both.
    std::vector<int16_t> anEcg = Constant(0, 15000);
    anEcg[2500] = 300;
    // 15000 samples at 500 Hz and 3750 at 125 Hz both last 30 seconds, 750 mm. Samples 2500 and
    // 625 are each 5 seconds in.
    std::vector<int16_t> anPressure = Constant(800, 3750);
    anPressure[625] = 1600;
    CWaveRecording recording(MFER_WAVE_BLOOD_PRESSURE, INTERVAL_500_HZ, 2500, 100);
    recording.Add({.m_wLead = LEAD_II, .m_anSamples = anEcg})
        .Add({.m_wLead = PRESSURE,
              .m_anSamples = anPressure,
              .m_nIntervalUs = 8000,
              .m_nResolutionNv = 125,
              .m_nBlockLength = 25});
    OpenAndPaint(recording, 1);
    EXPECT_EQ(m_harness.View().GetExtent(), CRect(0, 0, (750 + 5) * 4, (8 + 2) * 20 * 4));
    // 100 pixels per second: the spikes lie 500 pixels in, whatever each channel's rate.
    const std::optional<int> xEcg = Scan().ColumnOfTop(CRect(5, 0, 1280, Baseline(0) + 1), IsGreenFamily);
    const std::optional<int> xPressure = Scan().ColumnOfTop(CRect(5, 250, 1280, 800), IsRedFamily);
    ASSERT_TRUE(xEcg && xPressure);
    EXPECT_NEAR(*xEcg, 500, 2);
    EXPECT_NEAR(*xPressure, 500, 2);
}

struct WindowCase {
    const char* m_pszName;
    bool m_bPageTile;
};

class BpWindowTest : public BloodPressureRendererTest, public testing::WithParamInterface<WindowCase> {};

TEST_P(BpWindowTest, ShowsTheSamplesUnderTheVisiblePart) {
    std::vector<int16_t> anEcg = Constant(0, 15000);
    anEcg[10000] = 1000; // 20 seconds in: 2000 pixels
    CWaveRecording recording(MFER_WAVE_BLOOD_PRESSURE, INTERVAL_500_HZ, RESOLUTION_1000_NV);
    recording.Add({.m_wLead = LEAD_II, .m_anSamples = anEcg});
    OpenAndPaint(recording, 0);
    const CRect rcRow(5, 0, 1280, Baseline(0) + 1);
    // The page tile draws into a separate white image whose window origin is moved 1500 pixels
    // right, instead of scrolling.
    if (GetParam().m_bPageTile) {
        QImage image = CRasterDC::CreateImage(CSize(1280, 800), RGB(255, 255, 255));
        CRasterDC dc(image);
        dc.SetWindowOrg(1500, 0);
        m_harness.View().OnDraw(&dc);
        const std::optional<int> x = CPixelScan(dc.GetImage()).ColumnOfTop(rcRow, IsGreenFamily);
        ASSERT_TRUE(x);
        EXPECT_NEAR(*x, 500, 2);
        // The page is painted black across the whole tile, even below the 160-pixel sheet.
        EXPECT_EQ(CPixelScan(dc.GetImage()).At(300, 700), CR_BLACK);
        return;
    }
    // Scrolled by 1500, the spike at 2000 shows 500 pixels into the window.
    m_harness.Window().ScrollToPosition(CPoint(1500, 0));
    m_harness.Paint();
    const std::optional<int> x = Scan().ColumnOfTop(rcRow, IsGreenFamily);
    ASSERT_TRUE(x);
    EXPECT_NEAR(*x, 500, 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, BpWindowTest,
                         testing::Values(WindowCase{"Scrolled", false}, WindowCase{"PageTile", true}),
                         TestCaseName());

TEST_F(BloodPressureRendererTest, ChannelWithoutSamplesIsSkipped) {
    // Channel 1 has no block length of its own data, so it has no sample array.
    CMferWriter w;
    w.WaveformType(MFER_WAVE_BLOOD_PRESSURE).Channels(2).BlockLength(1).Sequences(5000);
    w.SamplingInterval(1, -6, INTERVAL_500_HZ, 4).Resolution(0, -9, RESOLUTION_1000_NV, 4);
    w.ChannelBlock(0, [](CMferWriter& block) { block.LeadCode(LEAD_II); });
    // Channel 1's block gives it block length 0, so it carries no samples. Channel 0 keeps block
    // length 1 over 5000 sequences, ten seconds.
    w.ChannelBlock(1, [](CMferWriter& block) { block.LeadCode(PRESSURE).BlockLength(0); });
    w.Waveform16(Constant(0, 5000));
    ASSERT_TRUE(m_harness.Open(w));
    m_harness.Settings().m_nLayout = 0;
    m_harness.Paint();
    EXPECT_EQ(Scan().At(600, Baseline(0)), CR_GREEN);
    // Row 1, where channel 1 would lie in layout 0, holds neither a red trace nor its label.
    EXPECT_EQ(Scan().Count(CRect(0, Baseline(1) - 60, 1280, Baseline(1) + 40), IsRedFamily), 0);
    EXPECT_EQ(Scan().Count(CRect(0, Baseline(1) - 60, 200, Baseline(1) - 40), IsWhiteText), 0);
}

} // namespace
