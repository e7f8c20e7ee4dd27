/*
 * Checks CPrinterDC drawing through a QPainter onto an image with a printer's resolution and onto
 * a PDF writer: it reports printing and the device's dots per inch, applies the window origin,
 * widens thin pens to a floor, antialiases only on request and writes text.
 */
#include "PixelArt.h"

#include "platform/CPrinterDC.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int PRINTER_DPI = 600;
// Dots per inch become the dots per metre QImage stores: 600 × 39.37 rounds to 23622, and the
// context must report 600 back from it.
constexpr double INCHES_PER_METRE = 39.37007874;

TEST(PrinterDCTest, DrawsVectorsAtTheDeviceResolution) {
    QImage image = BlankCanvas(40, 20);
    image.setDotsPerMeterX(static_cast<int>(std::lround(PRINTER_DPI * INCHES_PER_METRE)));
    QPainter painter(&image);
    CPrinterDC dc(painter);
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), PRINTER_DPI);

    // With the origin at x 10, logical x 12 to 15 becomes pixels 2 to 4, the right edge left out,
    // and only rows 12 and 13 fill.
    dc.SetWindowOrg(10, 0);
    dc.FillRect({12, 12, 15, 14}, RGB(255, 0, 0));
    painter.end();

    const std::string strFill = std::string(2, '.') + std::string(3, 'R') + std::string(35, '.');
    const std::string strEmpty(40, '.');
    const std::vector<std::string> aRows = PixelArt(image);
    EXPECT_EQ(aRows[11], strEmpty);
    EXPECT_EQ(aRows[12], strFill);
    EXPECT_EQ(aRows[13], strFill);
    EXPECT_EQ(aRows[14], strEmpty);
}

// However fine the printer, a line on paper is at least 0.2 mm wide: 4.7 pixels at 600 dpi.
TEST(PrinterDCTest, LinesAreAtLeastAFifthOfAMillimetreWide) {
    for (const int nPenWidth : {1, 3, 8}) {
        QImage image = BlankCanvas(40, 20);
        image.setDotsPerMeterX(static_cast<int>(std::lround(PRINTER_DPI * INCHES_PER_METRE)));
        QPainter painter(&image);
        CPrinterDC dc(painter);
        dc.SelectPen(CPen(nPenWidth, RGB(0, 0, 0)));
        dc.MoveTo(5, 10);
        dc.LineTo(35, 10);
        painter.end();
        const std::vector<std::string> aRows = PixelArt(image);
        const auto nInkRows = std::count_if(aRows.begin(), aRows.end(), [](const std::string& strRow) {
            return strRow[20] == '#';
        });
        // Aliased painting rounds the width to whole pixels.
        EXPECT_NEAR(static_cast<double>(nInkRows), std::max(nPenWidth, 5), 1.0) << nPenWidth;
    }
}

// Grey pixels along a slanted line appear only when a display asks for smooth drawing.
TEST(PrinterDCTest, SmoothsLinesOnlyOnRequest) {
    for (const bool bSmooth : {false, true}) {
        QImage image = BlankCanvas(20, 20);
        QPainter painter(&image);
        CPrinterDC dc(painter);
        dc.SetAntialiasing(bSmooth);
        dc.MoveTo(1, 2);
        dc.LineTo(18, 9);
        painter.end();
        const std::vector<std::string> aRows = PixelArt(image);
        const bool bGrey = std::any_of(aRows.begin(), aRows.end(), [](const std::string& strRow) {
            return strRow.find('?') != std::string::npos;
        });
        EXPECT_EQ(bGrey, bSmooth);
    }
}

TEST(PrinterDCTest, WritesTextToAPdf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strPath = dir.filePath("page.pdf");
    {
        QPdfWriter writer(strPath);
        writer.setResolution(PRINTER_DPI);
        QPainter painter(&writer);
        CPrinterDC dc(painter);
        EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), PRINTER_DPI);
        dc.SelectFont(CFont(LOGFONT{.lfHeight = 100, .lfPitchAndFamily = FF_SWISS, .lfFaceName = "Arial"}));
        const CSize size = dc.GetTextExtent("II");
        // A positive height of 100 is the cell height, so the extent's height must be 100 within
        // two units.
        EXPECT_NEAR(size.cy, 100, 2);
        dc.TextOut(100, 100, "II");
        dc.FrameRect(CRect(CPoint(100, 100), size), RGB(0, 0, 0));
    }
    EXPECT_GT(QFileInfo(strPath).size(), 0);
}

} // namespace
