/*
 * Checks CDC::DrawShadedRun, which paints one pixel per colour, stepping from a start point, on a
 * raster surface, on a printer surface, and under inverting drawing. DrawRuns is shared by the
 * raster and inverting tests, and PixelArt turns the image into one letter per pixel.
 */
#include "PixelArt.h"

#include "platform/CPrinterDC.h"
#include "platform/CRasterDC.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

constexpr COLORREF CR_RED = RGB(255, 0, 0);
constexpr COLORREF CR_GREEN = RGB(0, 255, 0);
constexpr COLORREF CR_BLUE = RGB(0, 0, 255);

// Runs along both axes in both directions, with repeated shades, some cut by the image's edges.
void DrawRuns(CDC& dc) {
    // With the window origin at (-1, -1), each logical point lands one pixel right and one pixel
    // down, so the run at logical (1, 7) starts at device (2, 8).
    dc.SetWindowOrg(-1, -1);
    const std::vector<COLORREF> acrFade{CR_RED, CR_RED, CR_GREEN, CR_BLUE, CR_BLUE, CR_BLUE};
    dc.DrawShadedRun(CPoint(1, 7), CSize(0, -1), acrFade);
    dc.DrawShadedRun(CPoint(3, 1), CSize(0, 1), acrFade);
    dc.DrawShadedRun(CPoint(8, 8), CSize(-1, 0), acrFade);
    // The last two pixels of this run fall past the right edge, and its green at device (8, 3) is
    // later overwritten by the blue end of the run from (7, -3).
    dc.DrawShadedRun(CPoint(5, 2), CSize(1, 0), acrFade);
    // Runs entering the image from above and from the right, and one beside it.
    dc.DrawShadedRun(CPoint(7, -3), CSize(0, 1), acrFade);
    // From device (12, 6) going left, red, red and green fall outside the image, leaving blue at
    // columns 9, 8 and 7 of row 6.
    dc.DrawShadedRun(CPoint(11, 5), CSize(-1, 0), acrFade);
    dc.DrawShadedRun(CPoint(-2, 0), CSize(0, 1), acrFade);
    // A diagonal step is no run.
    dc.DrawShadedRun(CPoint(4, 4), CSize(1, 1), acrFade);
}

TEST(ShadedRunTest, RunsOfOneColourPerPixelAlongRowsAndColumns) {
    QImage image = BlankCanvas(10, 10);
    CRasterDC dc(image);
    const CPen penSelected(1, CR_GREEN);
    dc.SelectPen(penSelected);
    dc.MoveTo(3, 3);
    DrawRuns(dc);
    // Row 9 traces the run from (8, 8): device (9, 9) and (8, 9) are red, (7, 9) is green, then
    // blue runs back to column 4.
    EXPECT_EQ(PixelArt(image), (std::vector<std::string>{
                                   "........G.",
                                   "........B.",
                                   "....R...B.",
                                   "..B.R.RRBB",
                                   "..B.G.....",
                                   "..B.B.....",
                                   "..G.B..BBB",
                                   "..R.B.....",
                                   "..R.......",
                                   "....BBBGRR",
                               }));
    EXPECT_EQ(dc.GetCurrentPen(), penSelected);
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(3, 3));
}

// Surfaces without their own runs draw each run as the lines of one colour it is made of.
TEST(ShadedRunTest, PrinterDrawsARunAsItsLinesOfOneColour) {
    const auto Printed = [](const std::function<void(CDC&)>& fnDraw) {
        QImage image = BlankCanvas(10, 10);
        QPainter painter(&image);
        CPrinterDC dc(painter);
        fnDraw(dc);
        painter.end();
        return image;
    };
    const QImage runs = Printed([](CDC& dc) {
        dc.DrawShadedRun(CPoint(2, 8), CSize(0, -1),
                         std::vector<COLORREF>{CR_RED, CR_RED, CR_GREEN, CR_BLUE});
    });
    // The repeated red becomes one line from y 8 to 6, and each later colour continues from where
    // the last line ended.
    const QImage lines = Printed([](CDC& dc) {
        dc.MoveTo(2, 8);
        for (const auto& [cr, y] : {std::pair{CR_RED, 6}, std::pair{CR_GREEN, 5}, std::pair{CR_BLUE, 4}}) {
            dc.SelectPen(CPen(1, cr));
            dc.LineTo(2, y);
        }
    });
    EXPECT_EQ(runs, lines);
    // Without this check, two blank images would pass the equality above.
    EXPECT_NE(runs, BlankCanvas(10, 10));
}

TEST(ShadedRunTest, InvertingRunsEraseThemselves) {
    QImage image = BlankCanvas(10, 10);
    CRasterDC dc(image);
    // Under R2_NOT each pass flips the pixels it touches, so drawing the same runs twice restores
    // the blank canvas.
    dc.SetROP2(R2_NOT);
    DrawRuns(dc);
    EXPECT_NE(image, BlankCanvas(10, 10));
    DrawRuns(dc);
    EXPECT_EQ(image, BlankCanvas(10, 10));
}

} // namespace
