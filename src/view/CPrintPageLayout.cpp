#include "view/CPrintPageLayout.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace {

constexpr double MM_PER_INCH = 25.4;

int TilesFor(int nExtent, int nTile) {
    const int64_t n = (static_cast<int64_t>(std::max(nExtent, 0)) + nTile - 1) / nTile;
    return static_cast<int>(std::clamp<int64_t>(n, 1, INT_MAX));
}

} // namespace

CPrintPageLayout::CPrintPageLayout(const CRect& rcPage, int nDeviceDpi, double dUnitsPerMm, CSize sizeExtent,
                                   int nRowPitch)
    : m_dUnitsPerMm(dUnitsPerMm > 0.0 ? dUnitsPerMm : 1.0) {
    const double dPixelsPerMm = std::max(nDeviceDpi, 1) / MM_PER_INCH;
    const int nBand = std::min(static_cast<int>(std::lround(BAND_HEIGHT_MM * dPixelsPerMm)), rcPage.Height() / 2);
    m_rcBand = CRect(rcPage.left, rcPage.top, rcPage.right, rcPage.top + nBand);
    m_rcDrawing = CRect(rcPage.left, rcPage.top + nBand, rcPage.right, rcPage.bottom);
    const double dUnitsPerPixel = m_dUnitsPerMm / dPixelsPerMm;
    const auto Units = [&](int nPixels) { return std::max(1, static_cast<int>(nPixels * dUnitsPerPixel)); };
    m_sizeTile = CSize(Units(m_rcDrawing.Width()), Units(m_rcDrawing.Height()));
    if (nRowPitch > 0 && m_sizeTile.cy >= nRowPitch) {
        m_sizeTile.cy -= m_sizeTile.cy % nRowPitch;
        // The page shows the whole rows only, not the top of the next one.
        m_rcDrawing.bottom = m_rcDrawing.top + static_cast<int>(std::lround(m_sizeTile.cy / dUnitsPerPixel));
    }
    m_nColumns = TilesFor(sizeExtent.cx, m_sizeTile.cx);
    m_nRows = TilesFor(sizeExtent.cy, m_sizeTile.cy);
}

int CPrintPageLayout::GetPageCount() const {
    return static_cast<int>(std::min<int64_t>(static_cast<int64_t>(m_nColumns) * m_nRows, INT_MAX));
}

CPoint CPrintPageLayout::GetTileOrigin(int nPage) const {
    const int nIndex = std::max(nPage, 1) - 1;
    const int64_t x = static_cast<int64_t>(nIndex % m_nColumns) * m_sizeTile.cx;
    const int64_t y = static_cast<int64_t>(nIndex / m_nColumns) * m_sizeTile.cy;
    return {static_cast<int>(std::min<int64_t>(x, INT_MAX)), static_cast<int>(std::min<int64_t>(y, INT_MAX))};
}
