/*
 * Pixel helpers for display tests. They compare painted QImages by exact COLORREF, by region and
 * by a one-row line position, and draw a band label the way a display is expected to, so it can be
 * compared with what the display paints.
 */
#include "BandPixels.h"

#include "platform/CRasterDC.h"

PixelSet PixelsOfColor(const QImage& image, const CRect& rcRegion, COLORREF cr) {
    PixelSet pixels;
    for (int y = rcRegion.top; y < rcRegion.bottom; ++y)
        for (int x = rcRegion.left; x < rcRegion.right; ++x) {
            const QRgb rgb = image.pixel(x, y);
            // Alpha is dropped; only red, green and blue are compared with cr.
            if (RGB(qRed(rgb), qGreen(rgb), qBlue(rgb)) == cr)
                pixels.insert({x, y});
        }
    return pixels;
}

void DrawExpectedLabel(QImage& image, const std::string& strText, int x, int y, int nPixelsPerMm,
                       COLORREF cr) {
    CRasterDC dc(image);
    // The cell height is 4 mm in pixels, for example 16 at 4 pixels per mm.
    dc.SelectFont(CFont(LOGFONT{.lfHeight = 4 * nPixelsPerMm,
                                .lfWeight = FW_NORMAL,
                                .lfCharSet = ANSI_CHARSET,
                                .lfPitchAndFamily = FF_SWISS,
                                .lfFaceName = "Times New Roman"}));
    dc.SetTextColor(cr);
    // Transparent mode leaves the pixels under the glyphs as they are, so no background box is
    // drawn.
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(x, y, strText);
}

bool SameRegion(const QImage& image1, const QImage& image2, const CRect& rcRegion) {
    const QRect rect(rcRegion.left, rcRegion.top, rcRegion.Width(), rcRegion.Height());
    // The two copies of the rectangle are compared whole, size and pixels.
    return image1.copy(rect) == image2.copy(rect);
}

bool IsLineAt(const QImage& image, int x, int y, COLORREF cr) {
    const auto PixelAt = [&](int nRow) {
        const QRgb rgb = image.pixel(x, nRow);
        return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
    };
    // A line two or more rows thick fails, because a neighbouring row also holds cr.
    return PixelAt(y) == cr && PixelAt(y - 1) != cr && PixelAt(y + 1) != cr;
}

bool IsLineAt(const CViewHarness& harness, int x, int y, COLORREF cr) {
    return IsLineAt(harness.Image(), x, y, cr);
}
