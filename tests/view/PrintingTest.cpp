#include "CViewHarness.h"
#include "TestCaseName.h"
#include "ViewTestFixtures.h"
#include "platform/CImagePrintPages.h"
#include "platform/CPrinterDC.h"
#include "view/CExtentProbeDC.h"
#include "view/CPrintLoop.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct ScaleCase {
    int nTimeScale;
    int nPrinterDpi;
    int nExpected;
};

// Paper is drawn in fortieths of a millimetre at any resolution and zoom; the printing surface
// maps them onto true millimetres.
TEST(PixelsPerMmTest, ScreenFollowsTheTimeScaleAndPaperIsDrawnInFortiethsOfAMillimetre) {
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(RecordingOfType(40)));
    harness.Paint();
    QImage screen(10, 10, QImage::Format_ARGB32);
    CRasterDC screenDC(screen);
    QImage paper(10, 10, QImage::Format_ARGB32);
    for (const ScaleCase& c : {ScaleCase{6, 600, 40}, ScaleCase{20, 600, 40}, ScaleCase{6, 300, 40}}) {
        harness.Settings().m_nTimeScale = c.nTimeScale;
        EXPECT_EQ(harness.View().CalcPixelsPerMm(&screenDC), c.nTimeScale - 2);
        paper.setDotsPerMeterX(static_cast<int>(c.nPrinterDpi / 0.0254 + 0.5));
        QPainter painter(&paper);
        CPrinterDC printerDC(painter);
        EXPECT_EQ(harness.View().CalcPixelsPerMm(&printerDC), c.nExpected)
            << c.nTimeScale << " " << c.nPrinterDpi;
    }
}

TEST(PixelsPerMmTest, HighDensityScreenKeepsTheSheetsSize) {
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(RecordingOfType(40)));
    QImage screen(10, 10, QImage::Format_ARGB32);
    CRasterDC doubleDensity(screen, 2 * harness.Window().GetScreenLogPixelsX());
    EXPECT_EQ(harness.View().CalcPixelsPerMm(&doubleDensity), 8);
    CRasterDC oneAndAHalf(screen, 3 * harness.Window().GetScreenLogPixelsX() / 2);
    harness.Settings().m_nTimeScale = 5;
    EXPECT_EQ(harness.View().CalcPixelsPerMm(&oneAndAHalf), 4);
}

TEST(PrintLoopTest, TilesTheDrawingAcrossThenDownAndEnds) {
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(RecordingOfType(5, 4)));
    harness.Paint();
    harness.Settings().m_nTimeScale = 9;
    const CSize sizePage(300, 200);
    QImage paper(sizePage.cx, sizePage.cy, QImage::Format_ARGB32);
    paper.setDotsPerMeterX(static_cast<int>(100 / 0.0254 + 0.5));
    CSize sizeExtent;
    {
        QPainter painter(&paper);
        CPrinterDC printerDC(painter);
        sizeExtent = harness.View().GetDocExtent(&printerDC);
    }
    // 300 x 200 pixels at 100 dpi: a 76 x 51 mm page, less its band, in fortieths of a millimetre.
    const CPrintPageLayout layout(CRect(CPoint(), sizePage), 100, 40.0, sizeExtent);
    ASSERT_GT(sizeExtent.cx, layout.GetTileSize().cx);
    const int nPages = layout.GetPageCount();
    ASSERT_GT(nPages, 2);

    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zelvo-print-tiles";
    std::filesystem::create_directories(folder);
    CImagePrintPages pages(folder.string(), sizePage, 100);
    CPrintInfo info;
    EXPECT_EQ(CPrintLoop::Run(harness.View(), pages, info), nPages);
    EXPECT_EQ(info.GetMaxPage(), nPages);
    EXPECT_EQ(pages.GetWrittenFiles().size(), static_cast<size_t>(nPages));
    EXPECT_EQ(harness.Settings().m_nTimeScale, 9)
        << "printing draws at the standard scale, then gives it back";
    std::filesystem::remove_all(folder);
}

} // namespace

namespace {

// Beyond the page limit nothing prints without someone to ask, and the job says what it needed.
TEST(PrintLoopTest, AJobOverThePageLimitPrintsNothing) {
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(RecordingOfType(5, 4)));
    harness.Paint();
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zelvo-print-limit";
    std::filesystem::create_directories(folder);
    for (const int nLimit : {0, 2}) {
        CImagePrintPages pages(folder.string(), CSize(300, 200), 100);
        CPrintInfo info;
        info.m_nPageLimit = nLimit;
        const int nPrinted = CPrintLoop::Run(harness.View(), pages, info);
        if (nLimit == 0) {
            EXPECT_GT(nPrinted, 2);
            EXPECT_EQ(info.m_nPagesNeeded, 0);
        } else {
            EXPECT_EQ(nPrinted, -1);
            EXPECT_EQ(info.m_nPagesNeeded, info.GetMaxPage());
            EXPECT_TRUE(pages.GetWrittenFiles().empty());
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace

namespace {

// "Current page" prints the pages that show the window: a half-hour strip scrolled to 12.5 min
// prints its pages 3 and 4 of an A4 landscape job at 100 dpi, not all eight.
TEST(PrintLoopTest, CurrentScreenPrintsOnlyThePagesTheWindowShows) {
    CViewHarness harness(CSize(800, 600));
    CMferWriter w;
    w.WaveformType(2).Channels(2).SamplingRateHz(250).Resolution(0, -6, 1).Sequences(250 * 1800);
    w.Waveform16(std::vector<int16_t>(2 * 250 * 1800, 0));
    ASSERT_TRUE(harness.Open(w));
    harness.Paint();
    harness.Window().ScrollToPosition(CPoint(0, 2000));
    harness.Paint();
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zelvo-print-screen";
    std::filesystem::create_directories(folder);
    for (const bool bCurrentScreen : {true, false}) {
        CImagePrintPages pages(folder.string(), CSize(1169, 827), 100);
        CPrintInfo info;
        info.m_bCurrentScreen = bCurrentScreen;
        const int nPrinted = CPrintLoop::Run(harness.View(), pages, info);
        if (bCurrentScreen) {
            EXPECT_EQ(nPrinted, 2);
            EXPECT_EQ(info.m_nFromPage, 3);
            EXPECT_EQ(info.m_nToPage, 4);
        } else {
            EXPECT_EQ(nPrinted, info.GetMaxPage());
            EXPECT_GT(nPrinted, 4);
        }
    }
    std::filesystem::remove_all(folder);
}

// Full-disclosure pages break between rows: a page 2.65 rows high below its band holds two whole
// rows, and the next page begins with the third row, not with what is left of one cut in two.
TEST(PrintLoopTest, LongTermPagesBreakBetweenRows) {
    CViewHarness harness(CSize(800, 600));
    CMferWriter w;
    constexpr int nSeconds = 10 * 30;
    w.WaveformType(2).Channels(2).SamplingRateHz(250).Resolution(0, -6, 1).Sequences(250 * nSeconds);
    w.Waveform16(std::vector<int16_t>(2 * 250 * nSeconds, 0));
    ASSERT_TRUE(harness.Open(w));
    harness.Paint();
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "zelvo-print-rows";
    std::filesystem::create_directories(folder);
    // 210 x 65 mm at 100 dpi: 53 mm below the 12-mm band, for rows of 20 mm.
    CImagePrintPages pages(folder.string(), CSize(827, 256), 100);
    CPrintInfo info;
    EXPECT_EQ(CPrintLoop::Run(harness.View(), pages, info), 5);
    std::filesystem::remove_all(folder);
}

// A page 880 units high below its band; the drawing may only be cut at 150 + k x 200.
TEST(PrintPageLayoutTest, RowsOfTilesEndOnlyWhereTheDrawingAllowsABreak) {
    const CRect rcPage(0, 0, 1000, 1000);
    constexpr int nTenPixelsPerMm = 254;
    struct Case {
        SRowBreaks breaks;
        std::vector<int> anTops;
    };
    for (const Case& c : {Case{{}, {0, 880}}, Case{{150, 200}, {0, 750, 1550}}}) {
        const CPrintPageLayout layout(rcPage, nTenPixelsPerMm, 10.0, CSize(500, 1700), c.breaks);
        ASSERT_EQ(layout.GetPageCount(), static_cast<int>(c.anTops.size()));
        for (size_t i = 0; i < c.anTops.size(); ++i)
            EXPECT_EQ(layout.GetTileOrigin(static_cast<int>(i) + 1), CPoint(0, c.anTops[i]));
        if (c.breaks.nPitch > 0) {
            EXPECT_EQ(layout.GetDrawingArea(1).Height(), 750) << "the page shows no part of the next row";
        }
    }
}

// The extent probe, counting what a display hands it to paint.
class CCountingProbeDC : public CExtentProbeDC {
public:
    using CExtentProbeDC::CExtentProbeDC;
    long long m_nPainted = 0;

protected:
    void DrawDeviceLine(CPoint, CPoint) override { ++m_nPainted; }
    void FillDeviceRect(const CRect&, COLORREF) override { ++m_nPainted; }
    void DrawDeviceText(CPoint, const std::string&) override { ++m_nPainted; }
};

struct SMeasureCase {
    const char* m_pszName;
    uint16_t wType;
};

class PrintMeasureTest : public testing::TestWithParam<SMeasureCase> {};

// 200 samples 2^31 - 1 us apart: about 119 hours, thousands of pages wherever the sheet follows
// the recording.
CMferWriter VeryLongSheet(uint16_t wType) {
    std::vector<int16_t> anWords;
    for (int i = 0; i < 400; ++i)
        anWords.push_back(static_cast<int16_t>((i % 20) * 50));
    CMferWriter w;
    w.WaveformType(wType).Channels(2).SamplingInterval(1, -6, 0x7FFFFFFF, 4).Resolution(0, -7, 25);
    // An EEG shows electrodes Fp1 and A1; the other displays, leads I and II.
    const bool bEeg = wType == 40;
    w.ChannelBlock(0, [=](CMferWriter& c) { c.LeadCode(bEeg ? 0x4000 | 12 : 1); });
    w.ChannelBlock(1, [=](CMferWriter& c) { c.LeadCode(bEeg ? 0x4000 | 74 : 2); });
    return w.BlockLength(1).Sequences(200).Waveform16(anWords);
}

// Measuring a printout learns the extent without painting the sheet: its cost does not grow with
// how far the sheet reaches, and the extent is the one a page's drawing states.
TEST_P(PrintMeasureTest, MeasuringTheSheetPaintsNothingAndFindsTheDrawnExtent) {
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(VeryLongSheet(GetParam().wType)));
    harness.Paint();
    QImage paper(300, 200, QImage::Format_ARGB32);
    paper.setDotsPerMeterX(static_cast<int>(100 / 0.0254 + 0.5));
    QPainter painter(&paper);
    CPrinterDC printerDC(painter);
    harness.View().OnDraw(&printerDC);
    const CRect rcDrawn = harness.View().GetExtent();
    CCountingProbeDC probe(printerDC);
    harness.View().OnDraw(&probe);
    EXPECT_EQ(harness.View().GetExtent(), rcDrawn);
    EXPECT_LT(probe.m_nPainted, 10000);
}

INSTANTIATE_TEST_SUITE_P(Displays, PrintMeasureTest,
                         testing::Values(SMeasureCase{"Ecg12", 1}, SMeasureCase{"LongTerm", 2},
                                         SMeasureCase{"BloodPressure", 20}, SMeasureCase{"Type30", 30},
                                         SMeasureCase{"Eeg", 40}, SMeasureCase{"Universal", 50}),
                         TestCaseName());

} // namespace
