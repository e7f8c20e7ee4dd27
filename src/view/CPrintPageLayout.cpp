/*
 * Computes the page geometry of a print job. The constructor splits the printable rectangle into a
 * band of BAND_HEIGHT_MM, never more than half the page, and the drawing area below it, converts
 * that area into the drawing's logical units to get the tile size, then counts the columns and
 * cuts the rows. m_anRowTops holds each row's top plus the end of the last row, so it has at least
 * two entries and the row count is its size minus one. The page queries number pages from 1,
 * across, then down.
 */
#include "view/CPrintPageLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

constexpr double MM_PER_INCH = 25.4;
// More rows than any page limit lets print; a drawing beyond them prints as its first rows.
constexpr size_t MAX_ROWS = 1'000'000;

// Ceiling division in 64 bits, never below one tile: extent 2500 with tile 1000 gives (2500 + 999)
// / 1000 = 3; an empty or negative extent gives 1.
int TilesFor(int nExtent, int nTile) {
    const int64_t n = (static_cast<int64_t>(std::max(nExtent, 0)) + nTile - 1) / nTile;
    return static_cast<int>(std::clamp<int64_t>(n, 1, INT_MAX));
}

} // namespace

CPrintPageLayout::CPrintPageLayout(const CRect& rcPage, int nDeviceDpi, double dUnitsPerMm, CSize sizeExtent,
                                   SRowBreaks breaks)
    : m_dUnitsPerMm(dUnitsPerMm > 0.0 ? dUnitsPerMm : 1.0) {
    const double dPixelsPerMm = std::max(nDeviceDpi, 1) / MM_PER_INCH;
    // At 600 dpi, 600 / 25.4 ≈ 23.62 pixels per mm, so the 12 mm band takes 283 pixels.
    const int nBand = std::min(static_cast<int>(std::lround(BAND_HEIGHT_MM * dPixelsPerMm)), rcPage.Height() / 2);
    m_rcBand = CRect(rcPage.left, rcPage.top, rcPage.right, rcPage.top + nBand);
    m_rcDrawing = CRect(rcPage.left, rcPage.top + nBand, rcPage.right, rcPage.bottom);
    // With 10 units per mm at 600 dpi this is 10 / 23.62 ≈ 0.423 units per pixel.
    m_dUnitsPerPixel = m_dUnitsPerMm / dPixelsPerMm;
    // Truncates, but at least 1, so no tile is zero units in size.
    const auto Units = [&](int nPixels) { return std::max(1, static_cast<int>(nPixels * m_dUnitsPerPixel)); };
    m_sizeTile = CSize(Units(m_rcDrawing.Width()), Units(m_rcDrawing.Height()));
    m_nColumns = TilesFor(sizeExtent.cx, m_sizeTile.cx);
    CutRows(sizeExtent.cy, breaks);
}

double CPrintPageLayout::DrawingWidthMm(const CRect& rcPage, int nDeviceDpi) {
    return rcPage.Width() * MM_PER_INCH / std::max(nDeviceDpi, 1);
}

// Each row of tiles is as high as a page allows, cut back to the last allowed break within it.
void CPrintPageLayout::CutRows(int nExtentHeight, SRowBreaks breaks) {
    int64_t y = 0;
    do {
        m_anRowTops.push_back(static_cast<int>(y));
        int64_t nNext = y + m_sizeTile.cy;
        if (breaks.nPitch > 0 && nNext > breaks.nFirst) {
            // The last break at or before the tile's bottom. Tile 1000, first 50, pitch 200, from
            // y = 0: 50 + 950 / 200 x 200 = 850, so the row ends at 850.
            const int64_t nBreak = breaks.nFirst + (nNext - breaks.nFirst) / breaks.nPitch * breaks.nPitch;
            // When no break lies below y, the full tile height is kept, so each row advances.
            if (nBreak > y)
                nNext = nBreak;
        }
        y = nNext;
    } while (y < nExtentHeight && m_anRowTops.size() < MAX_ROWS);
    // The end of the last row may lie past the drawing's height.
    m_anRowTops.push_back(static_cast<int>(std::min<int64_t>(y, INT_MAX)));
}

int CPrintPageLayout::GetPageCount() const {
    const auto nRows = static_cast<int64_t>(m_anRowTops.size() - 1);
    // Columns times rows, capped at INT_MAX.
    return static_cast<int>(std::min<int64_t>(m_nColumns * nRows, INT_MAX));
}

int CPrintPageLayout::RowOf(int nPage) const {
    const int64_t nRow = (std::max(nPage, 1) - 1) / m_nColumns;
    // A page past the count maps onto the last row, whose index is size minus 2.
    return static_cast<int>(std::min<int64_t>(nRow, static_cast<int64_t>(m_anRowTops.size()) - 2));
}

CPoint CPrintPageLayout::GetTileOrigin(int nPage) const {
    const int nIndex = std::max(nPage, 1) - 1;
    const int64_t x = static_cast<int64_t>(nIndex % m_nColumns) * m_sizeTile.cx;
    return {static_cast<int>(std::min<int64_t>(x, INT_MAX)), m_anRowTops[static_cast<size_t>(RowOf(nPage))]};
}

int CPrintPageLayout::PageAt(CPoint pt) const {
    // The final end entry is left out of the search, so a point below the drawing falls in the
    // last row and one above it, through the clamp, in row 0.
    const auto itRow = std::upper_bound(m_anRowTops.begin(), m_anRowTops.end() - 1, pt.y);
    const int64_t nRow = std::max<int64_t>(itRow - m_anRowTops.begin() - 1, 0);
    const int64_t nColumn = std::clamp<int64_t>(pt.x / std::max(m_sizeTile.cx, 1), 0, m_nColumns - 1);
    return static_cast<int>(std::min<int64_t>(nRow * m_nColumns + nColumn + 1, GetPageCount()));
}

// A row cut short at a break shows only its own height, not the top of the next row.
CRect CPrintPageLayout::GetDrawingArea(int nPage) const {
    const auto nRow = static_cast<size_t>(RowOf(nPage));
    const int nHeight = m_anRowTops[nRow + 1] - m_anRowTops[nRow];
    CRect rcArea = m_rcDrawing;
    if (nHeight < m_sizeTile.cy)
        rcArea.bottom = rcArea.top + static_cast<int>(std::lround(nHeight / m_dUnitsPerPixel));
    return rcArea;
}
