#pragma once

#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CSize.h"

// Where a print job's drawing lands on its pages: the identification band along the top of the
// printable area, the drawing below it in true millimetres, cut into page tiles that run across,
// then down. All pages of a job share one layout, measured once.
class CPrintPageLayout {
public:
    // rcPage: the printable area in device pixels; dUnitsPerMm: the drawing's logical units per
    // millimetre of paper; sizeExtent: the whole drawing in those units; nRowPitch: when above 0,
    // a tile's height is a whole number of such rows, so no row is cut at a page break.
    CPrintPageLayout(const CRect& rcPage, int nDeviceDpi, double dUnitsPerMm, CSize sizeExtent, int nRowPitch = 0);

    int GetPageCount() const;
    double GetUnitsPerMm() const { return m_dUnitsPerMm; }
    // Device pixels of the page.
    const CRect& GetBandArea() const { return m_rcBand; }
    const CRect& GetDrawingArea() const { return m_rcDrawing; }
    // The logical point at the drawing area's top-left corner on page nPage (from 1).
    CPoint GetTileOrigin(int nPage) const;
    CSize GetTileSize() const { return m_sizeTile; }

    static constexpr int BAND_HEIGHT_MM = 12;

private:
    double m_dUnitsPerMm;
    CRect m_rcBand;
    CRect m_rcDrawing;
    CSize m_sizeTile;
    int m_nColumns = 1;
    int m_nRows = 1;
};
