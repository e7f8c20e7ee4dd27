/*
 * Pixel and click tests of the long-term strip. At the default 4000 µs interval and a 1280-pixel
 * client, each pixel column holds 10 samples and each row 750 columns or 7500 samples (30 s), 80
 * pixels tall with channel 0 over a white upper half and channel 1 over a grey lower band. The
 * fixture opens the recording in a fresh harness and paints once. Click tests replace the modal
 * detail window with a runner that records what the window was opened on and returns IDCANCEL.
 */
#include "app/CHeadlessDetailWindow.h"
#include "displays/longterm/CDetailWaveWnd.h"
#include "displays/longterm/CLongTermRenderer.h"
#include "displays/longterm/DetailWaveMenu.h"
#include "platform/MouseKeys.h"

#include "CViewHarness.h"
#include "LongTermRecording.h"
#include "TestCaseName.h"
#include "TextProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

constexpr COLORREF BLACK = RGB(0, 0, 0);
constexpr COLORREF WHITE = RGB(255, 255, 255);
// Fill of each row's lower half, where the second channel is drawn.
constexpr COLORREF BAND = RGB(220, 220, 220);
constexpr COLORREF BLUE = RGB(0, 0, 255);
constexpr int STRIP_LEFT = 52; // 13 mm at 4 pixels per mm
// Ten minutes at 250 samples a second: 600 × 250 = 150,000.
constexpr size_t TEN_MINUTES = 150'000;

// RenderText draws the expected text with this font, so the label tests pass only when the strip
// draws in the same face and height.
LOGFONT StripFont() {
    return {.lfHeight = 14, .lfWeight = FW_NORMAL, .lfPitchAndFamily = FF_SWISS, .lfFaceName = "Arial"};
}

class LongTermStripTest : public testing::Test {
protected:
    // Each call replaces the harness, so a test can reopen at a new client size.
    void Open(const LongTermRecording& recording, CSize sizeClient = CSize(1280, 1024)) {
        m_pHarness = std::make_unique<CViewHarness>(sizeClient);
        ASSERT_TRUE(m_pHarness->Open(recording.Build()));
        // Category 2 is the long-term display; without it the pixels below would not come from the
        // strip.
        ASSERT_EQ(m_pHarness->View().GetCategory(), 2);
        m_pHarness->Paint();
    }
    CViewHarness& H() { return *m_pHarness; }
    // Scans the half-open rectangle and stops at the first matching pixel.
    bool AnyPixelIn(const CRect& rc, COLORREF cr) {
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                if (H().Pixel(x, y) == cr)
                    return true;
        return false;
    }

    std::unique_ptr<CViewHarness> m_pHarness;
};

LongTermRecording TenMinutes(int16_t nCh0 = 0, int16_t nCh1 = 0) {
    LongTermRecording recording;
    recording.aChannels = FlatChannels(TEN_MINUTES, {nCh0, nCh1});
    return recording;
}

TEST_F(LongTermStripTest, RowsAreEightyPixelsWithGreyLowerHalvesAndLinesUnderEachRow) {
    Open(TenMinutes());
    // 150,000 samples / 7500 per row = 20 rows of 80 pixels; the extent leaves out the 52-pixel
    // time column.
    EXPECT_EQ(H().View().GetExtent(), CRect(0, 0, 750, 20 * 80));
    // The row's upper 40 pixels are white and the band starts at y = 40; x = STRIP_LEFT + 750 lies
    // past the last column, so it stays white.
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 10, 39), WHITE);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 10, 40), BAND);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 749, 79), BAND);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 750, 60), WHITE);
    // The time column's line runs from 13 mm to the left edge, the row's line across the strip.
    EXPECT_EQ(H().Pixel(1, 80), BLACK);
    // The line under each row ends at column 750 inclusive and never reaches 751.
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 750, 80), BLACK);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 751, 80), WHITE);
}

struct LabelCase {
    const char* m_pszName;
    int nClientWidth;
    int nRow;
    const char* pszText;
};

class TimeLabelTest : public LongTermStripTest, public testing::WithParamInterface<LabelCase> {};

TEST_P(TimeLabelTest, WritesElapsedTimeInTheMiddleOfTheRow) {
    const LabelCase& c = GetParam();
    Open(TenMinutes(), CSize(c.nClientWidth, 1024));
    // The middle of the row less 5: row 1 gives 2 × 80 − 45 = 115.
    const int y = (c.nRow + 1) * 80 - 40 - 5;
    EXPECT_TRUE(ShowsAt(H().Image(), RenderText(c.pszText, StripFont(), BLACK, WHITE, CSize(46, 14)), 5, y));
}

// At 1280 pixels a row is 30 s, so row 11 starts at 330 s; at 1500 a row is one minute, so row 9
// starts at 540 s.
INSTANTIATE_TEST_SUITE_P(Rows, TimeLabelTest,
                         testing::Values(LabelCase{"FirstRow", 1280, 0, "00:00:00"},
                                         LabelCase{"SecondRowNarrow", 1280, 1, "00:00:30"},
                                         LabelCase{"LastRowNarrow", 1280, 11, "00:05:30"},
                                         LabelCase{"SecondRowWide", 1500, 1, "00:01:00"},
                                         LabelCase{"LastRowWide", 1500, 9, "00:09:00"}),
                         TestCaseName());

TEST_F(LongTermStripTest, WideClientShowsOneMinuteRowsTwiceAsWide) {
    Open(TenMinutes(), CSize(1600, 1024));
    // One-minute rows: 15,000 samples a row, 1500 columns, so the ten minutes fill 10 rows.
    EXPECT_EQ(H().View().GetExtent(), CRect(0, 0, 1500, 10 * 80));
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 1499, 70), BAND);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 1500, 80), BLACK);
}

// Baselines sit at a quarter and three quarters of the row: y = 20 and 60, then 100 in row 1;
// channel 1's −200 draws ten pixels below 60.
TEST_F(LongTermStripTest, OnePixelIsFiftyMicrovoltsInBothHalvesOfTheRow) {
    // 2500 nV per unit: 200 units are 0.5 mV, ten pixels.
    Open(TenMinutes(200, -200));
    for (const int x : {STRIP_LEFT, STRIP_LEFT + 400, STRIP_LEFT + 749}) {
        EXPECT_EQ(H().Pixel(x, 20 - 10), BLACK) << x;
        EXPECT_EQ(H().Pixel(x, 20 - 9), WHITE) << x;
        EXPECT_EQ(H().Pixel(x, 20 - 11), WHITE) << x;
        EXPECT_EQ(H().Pixel(x, 60 + 10), BLACK) << x;
        EXPECT_EQ(H().Pixel(x, 100 - 10), BLACK) << "second row, x " << x;
    }
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 750, 10), WHITE);
}

// 100,000 nV a unit is 100 µV, two pixels: 5 units are 0.5 mV, still ten pixels above y = 20, and
// the baseline itself stays white.
TEST_F(LongTermStripTest, ResolutionAboveFiftyMicrovoltsScalesUpInsteadOfDividingByZero) {
    LongTermRecording recording = TenMinutes(5, 0);
    recording.nResolutionNv = 100'000;
    Open(recording);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 100, 20 - 10), BLACK);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 100, 20), WHITE);
}

// Sample 500 at 10 samples a column starts column 50, which spans y = 11 to 20; column 51 stands
// only at y = 10. Row 1 holds 12,000 − 7500 = 4500 samples.
TEST_F(LongTermStripTest, ColumnsJoinTheirNeighboursAndStopWhereTheDataEnd) {
    LongTermRecording recording;
    recording.aChannels = FlatChannels(12'000, {0});
    // A 0.5 mV step where column 50 begins: that column reaches down to join column 49.
    for (size_t i = 500; i < 12'000; ++i)
        recording.aChannels[0][i] = 200;
    Open(recording);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 49, 20), BLACK);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 49, 19), WHITE);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 50, 20), BLACK);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 50, 11), BLACK);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 50, 10), WHITE);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 51, 10), BLACK);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 51, 11), WHITE);
    // Row 1 holds samples 7500 to 11,999: 450 columns, then nothing.
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 449, 90), BLACK);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 450, 90), WHITE);
}

// Paints the whole strip at once, then shrinks the client to 300 and scrolls 700 down; the partial
// paint must equal that crop, event labels included.
TEST_F(LongTermStripTest, ScrolledPaintShowsWhatTheWholeStripShowsThere) {
    LongTermRecording recording;
    recording.aChannels = FlatChannels(TEN_MINUTES, {0, 0});
    for (size_t i = 0; i < TEN_MINUTES; ++i) {
        recording.aChannels[0][i] = static_cast<int16_t>(300 * std::sin(static_cast<double>(i) / 40.0));
        recording.aChannels[1][i] = static_cast<int16_t>((i * 7) % 301 - 150);
    }
    recording.aEvents = {{136, 60'000}, {860, 61'000}, {920, 90'000}};
    Open(recording, CSize(900, 20 * 80));
    const QImage whole = H().Image().copy();
    CViewHarness& h = H();
    h.Window().SetClientSize(CSize(900, 300));
    h.Window().ScrollToPosition(CPoint(0, 700));
    h.Paint();
    ASSERT_EQ(h.Window().GetScrollPosition(), CPoint(0, 700));
    EXPECT_EQ(h.Image(), whole.copy(0, 700, 900, 300));
}

// Sample 7600 is row 1, 100 samples in, so column 10; the label's top is 8 pixels above the middle
// line at y = 120.
TEST_F(LongTermStripTest, EventLabelStandsAboveTheRowsMiddleLine) {
    LongTermRecording recording = TenMinutes();
    recording.aEvents = {{844, 7600}};
    Open(recording);
    // Row 1, 100 samples in: ten pixels.
    EXPECT_TRUE(ShowsAt(H().Image(), RenderText("Vf", StripFont(), BLUE, WHITE, CSize(10, 14)),
                        STRIP_LEFT + 10, 80 + 40 - 8));
    // The band just left of the label stays untouched.
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 9, 122), BAND);
}

struct EventCase {
    const char* m_pszName;
    uint16_t wCode;
    const char* pszLabel;
};

class EventLabelTest : public LongTermStripTest, public testing::WithParamInterface<EventCase> {};

TEST_P(EventLabelTest, WritesTheLabelOfItsOwnCode) {
    const EventCase& c = GetParam();
    LongTermRecording recording = TenMinutes();
    // A labelled event first: an unlabelled one must not repeat its text.
    recording.aEvents = {{844, 100}, {c.wCode, 7600}};
    Open(recording);
    // 30 pixels from the label's left and 14 tall, starting at y = 112.
    const CRect rcLabel(STRIP_LEFT + 10, 112, STRIP_LEFT + 40, 126);
    if (c.pszLabel == nullptr) {
        EXPECT_FALSE(AnyPixelIn(rcLabel, BLUE));
    } else {
        EXPECT_TRUE(ShowsAt(H().Image(), RenderText(c.pszLabel, StripFont(), BLUE, WHITE, CSize(6, 14)),
                            STRIP_LEFT + 10, 112));
    }
}

// Codes 136 and 272 both read "N"; code 999 has no label here.
INSTANTIATE_TEST_SUITE_P(Codes, EventLabelTest,
                         testing::Values(EventCase{"Normal136", 136, "N"}, EventCase{"Normal272", 272, "N"},
                                         EventCase{"Ventricular", 19264, "V"},
                                         EventCase{"Supraventricular", 920, "S"},
                                         EventCase{"VentricularFibrillation", 18892, "Vf"},
                                         EventCase{"Unknown1536", 1536, "?"},
                                         EventCase{"Unlabelled", 999, nullptr}),
                         TestCaseName());

TEST_F(LongTermStripTest, StripAndDetailWindowScaleAndMeasureByTheChannelsOwnResolution) {
    // The frame states 2500 nV per unit, the channels 1250: 600 units are 0.75 mV.
    LongTermRecording recording = TenMinutes();
    recording.nChannelResolutionNv = 1250;
    // Row 3 starts at sample 22,500, so 23,375 is 875 samples in, halfway through column 87.
    for (size_t i = 23'375; i < TEN_MINUTES; ++i)
        recording.aChannels[0][i] = 600;
    Open(recording);
    // Row 3 from column 88 on: 15 pixels above the baseline at y = 260, not the 30 of 1.5 mV.
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 200, 245), BLACK);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 200, 244), WHITE);
    EXPECT_NE(H().Pixel(STRIP_LEFT + 200, 230), BLACK);
    std::string strMeasure;
    COLORREF crTrace = WHITE;
    // Runs in place of the modal window; the trace is read before measuring, and returning
    // IDCANCEL closes it.
    H().View().SetDetailWindowRunner([&](CDetailWaveWnd& wnd) {
        CHeadlessDetailWindow window(wnd);
        window.Open();
        // 10 mm per mV at 4 pixels per mm: 30 pixels above the baseline at y = 90.
        const QRgb rgb = window.GetImage().pixel(300, 60);
        crTrace = RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
        wnd.OnCommand(ID_DETAIL_MEASURE_VALUE);
        wnd.OnLButtonDown(MK_LBUTTON, CPoint(100, 60));
        wnd.OnLButtonUp(0, CPoint(150, 60));
        strMeasure = wnd.GetMeasureText();
        return IDCANCEL;
    });
    // Opens on sample 23,000: x = 100 and x = 150 are samples 23,250 and 23,375.
    H().View().OnLButtonDown(MK_LBUTTON, CPoint(STRIP_LEFT + 100, 300));
    EXPECT_EQ(crTrace, BLACK);
    // 23,375 − 23,250 = 125 samples at 4 ms each gives the 500 ms; the detail window shows 2.5
    // samples a pixel, so 50 pixels cover them.
    EXPECT_EQ(strMeasure, "[ch:1] 0.75mV 500 ms ");
}

TEST(LongTermHighDensityTest, StripKeepsItsSizeInMillimetresAtDevicePixelRatioTwo) {
    // Twice the 1280 × 1024 client, so at ratio two it is the same narrow layout.
    CViewHarness harness(CSize(2560, 2048));
    harness.Window().SetDevicePixelRatio(2);
    ASSERT_TRUE(harness.Open(TenMinutes(200, -200).Build()));
    harness.Paint();
    // 8 device pixels per mm: 375 mm wide would be wide mode, so 187.5 mm rows of 20 mm.
    EXPECT_EQ(harness.View().GetExtent(), CRect(0, 0, 1500, 20 * 160));
    // 0.5 mV is 5 mm: 20 device pixels above the baselines at 40 and 120; the strip starts at 13 mm.
    constexpr int LEFT = 104;
    EXPECT_EQ(harness.Pixel(LEFT + 10, 40 - 20), BLACK);
    EXPECT_EQ(harness.Pixel(LEFT + 10, 40 - 19), WHITE);
    EXPECT_EQ(harness.Pixel(LEFT + 1499, 120 + 20), BLACK);
    const LOGFONT lf{
        .lfHeight = 28, .lfWeight = FW_NORMAL, .lfPitchAndFamily = FF_SWISS, .lfFaceName = "Arial"};
    // Row 1's middle at y = 240 less 10, the 1× offset doubled, with text in a 28-pixel font.
    EXPECT_TRUE(ShowsAt(harness.Image(), RenderText("00:00:30", lf, BLACK, WHITE, CSize(92, 28)), 10,
                        2 * 160 - 80 - 10));
    // 200 device pixels are 25 mm, 4 seconds: 1000 samples into row 3.
    CLongTermRenderer::SClickTarget target{};
    ASSERT_TRUE(harness.Displays().LongTerm().ClickTarget(LEFT + 200, 3 * 160 + 60, target));
    // 3 × 7500 for the rows above plus 1000 samples into row 3.
    EXPECT_EQ(target.nClicked, 3 * 7500 + 1000);
}

// ---- Mouse ---------------------------------------------------------------------------------

struct ClickCase {
    const char* m_pszName;
    int x;
    int y;
    int64_t nStart;
    int64_t nRangeStart;
};

class StripClickTest : public LongTermStripTest, public testing::WithParamInterface<ClickCase> {};

// In each listed case the window opens 500 samples before the clicked sample, clamped at 0, and
// the range start lies 7500 samples before that, also clamped at 0.
TEST_P(StripClickTest, OpensTheDetailWindowTwoSecondsBeforeTheClickedSample) {
    const ClickCase& c = GetParam();
    Open(TenMinutes());
    std::optional<std::pair<int64_t, int64_t>> opened;
    H().View().SetDetailWindowRunner([&](CDetailWaveWnd& wnd) {
        opened = {wnd.GetViewSample(), wnd.GetRangeStart()};
        return IDCANCEL;
    });
    H().View().OnLButtonDown(MK_LBUTTON, CPoint(c.x, c.y));
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(opened->first, c.nStart);
    EXPECT_EQ(opened->second, c.nRangeStart);
    // The click leaves the magnifier cursor over the strip.
    EXPECT_EQ(H().Window().GetCursor(), ECursor::Magnifier);
}

INSTANTIATE_TEST_SUITE_P(Clicks, StripClickTest,
                         testing::Values(
                             // 100 pixels into row 3: sample 1000 + 3 x 7500.
                             ClickCase{"HundredPixelsIntoRowThree", STRIP_LEFT + 100, 300, 23'000, 15'500},
                             ClickCase{"FirstTwoSeconds", STRIP_LEFT + 30, 20, 0, 0},
                             ClickCase{"RightEdgeOfRowOne", STRIP_LEFT + 750, 100, 14'500, 7'000}),
                         TestCaseName());

TEST_F(LongTermStripTest, ClickCountsTheScrolledRows) {
    // 400 pixels tall, so scrolling to y = 800 is possible and puts row 10 at the client's top.
    Open(TenMinutes(), CSize(1280, 400));
    H().Window().ScrollToPosition(CPoint(0, 800));
    H().Paint();
    CLongTermRenderer::SClickTarget target{};
    ASSERT_TRUE(H().Displays().LongTerm().ClickTarget(STRIP_LEFT + 100, 60, target));
    // Row 10 from the scroll plus 100 columns of 10 samples.
    EXPECT_EQ(target.nClicked, 1000 + 10 * 7500);
}

TEST_F(LongTermStripTest, ClickLeftOfTheStripOpensNothing) {
    Open(TenMinutes());
    bool bOpened = false;
    H().View().SetDetailWindowRunner([&](CDetailWaveWnd&) { return bOpened = true, IDCANCEL; });
    // x = 51 is in the time column, so no sample is hit.
    H().View().OnLButtonDown(MK_LBUTTON, CPoint(STRIP_LEFT - 1, 100));
    EXPECT_FALSE(bOpened);
    EXPECT_EQ(H().Window().GetCursor(), ECursor::No);
}

struct CursorCase {
    const char* m_pszName;
    int nClientWidth;
    int x;
    ECursor eCursor;
};

class StripCursorTest : public LongTermStripTest, public testing::WithParamInterface<CursorCase> {};

TEST_P(StripCursorTest, MagnifierOnlyOverTheStrip) {
    const CursorCase& c = GetParam();
    Open(TenMinutes(), CSize(c.nClientWidth, 600));
    H().View().OnMouseMove(0, CPoint(c.x, 100));
    EXPECT_EQ(H().Window().GetCursor(), c.eCursor);
}

// The strip's right edge is inclusive: column 750 in narrow rows, 1500 in one-minute rows, shows
// the magnifier, one pixel more does not.
INSTANTIATE_TEST_SUITE_P(Positions, StripCursorTest,
                         testing::Values(CursorCase{"TimeColumn", 1280, STRIP_LEFT - 1, ECursor::No},
                                         CursorCase{"StripStart", 1280, STRIP_LEFT, ECursor::Magnifier},
                                         CursorCase{"StripEnd", 1280, STRIP_LEFT + 750, ECursor::Magnifier},
                                         CursorCase{"PastNarrowStrip", 1280, STRIP_LEFT + 751, ECursor::No},
                                         CursorCase{"WideStripEnd", 1500, STRIP_LEFT + 1500,
                                                    ECursor::Magnifier},
                                         CursorCase{"PastWideStrip", 1500, STRIP_LEFT + 1501, ECursor::No}),
                         TestCaseName());

TEST_F(LongTermStripTest, RecordingWithoutSamplingIntervalDrawsNoRowsAndOpensNothing) {
    LongTermRecording recording = TenMinutes(100, 100);
    // With no interval, samples have no time: no rows, a zero-height extent, no trace and no click
    // target, even though an event is present.
    recording.nIntervalUs = 0;
    recording.aEvents = {{136, 10}};
    Open(recording);
    EXPECT_EQ(H().View().GetExtent(), CRect(0, 0, 750, 0));
    EXPECT_FALSE(AnyPixelIn(CRect(0, 0, 900, 200), BLACK));
    bool bOpened = false;
    H().View().SetDetailWindowRunner([&](CDetailWaveWnd&) { return bOpened = true, IDCANCEL; });
    H().View().OnLButtonDown(MK_LBUTTON, CPoint(STRIP_LEFT + 10, 10));
    EXPECT_FALSE(bOpened);
}

// 2500 samples are 10 s, so one row of 250 drawn columns; the event at sample 100 labels column 10
// at y = 40 − 8.
TEST_F(LongTermStripTest, ShortRecordingIsOneRowDrawnAsFarAsItsDataGo) {
    LongTermRecording recording;
    recording.aChannels = FlatChannels(2500, {0});
    recording.aEvents = {{860, 100}};
    Open(recording);
    EXPECT_EQ(H().View().GetExtent(), CRect(0, 0, 750, 80));
    // Ten seconds: 250 columns of trace, then nothing.
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 249, 20), BLACK);
    EXPECT_EQ(H().Pixel(STRIP_LEFT + 250, 20), WHITE);
    EXPECT_TRUE(
        ShowsAt(H().Image(), RenderText("V", StripFont(), BLUE, WHITE, CSize(6, 14)), STRIP_LEFT + 10, 32));
    bool bOpened = false;
    H().View().SetDetailWindowRunner([&](CDetailWaveWnd&) { return bOpened = true, IDCANCEL; });
    // Column 10 holds data, so this click opens the window.
    H().View().OnLButtonDown(MK_LBUTTON, CPoint(STRIP_LEFT + 10, 10));
    EXPECT_TRUE(bOpened);
}

} // namespace
