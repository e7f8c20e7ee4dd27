#pragma once

#include "platform/CPoint.h"
#include "platform/CRect.h"
#include "platform/CSize.h"

#include <vector>

// Where a drawing may be cut between two pages: at nFirst + k x nPitch logical units down. A
// pitch of 0 allows a cut anywhere.
struct SRowBreaks {
    int nFirst = 0;
    int nPitch = 0;
};

// Where a print job's drawing lands on its pages: the identification band along the top of the
// printable area, the drawing below it in true millimetres, cut into page tiles that run across,
// then down. All pages of a job share one layout, measured once.
class CPrintPageLayout {
public:
    // rcPage: the printable area in device pixels; dUnitsPerMm: the drawing's logical units per
    // millimetre of paper; sizeExtent: the whole drawing in those units.
    CPrintPageLayout(const CRect& rcPage, int nDeviceDpi, double dUnitsPerMm, CSize sizeExtent,
                     SRowBreaks breaks = {});

    int GetPageCount() const;
    double GetUnitsPerMm() const { return m_dUnitsPerMm; }
    // Device pixels of the page.
    const CRect& GetBandArea() const { return m_rcBand; }
    // The part of the page that shows page nPage's tile (from 1).
    CRect GetDrawingArea(int nPage) const;
    // The logical point at the drawing area's top-left corner on page nPage.
    CPoint GetTileOrigin(int nPage) const;
    // The page whose tile holds a logical point of the drawing, clamped to the pages there are.
    int PageAt(CPoint pt) const;
    CSize GetTileSize() const { return m_sizeTile; }

    static constexpr int BAND_HEIGHT_MM = 12;
    // The page's width for the drawing, in millimetres of paper.
    static double DrawingWidthMm(const CRect& rcPage, int nDeviceDpi);

private:
    void CutRows(int nExtentHeight, SRowBreaks breaks);
    int RowOf(int nPage) const;

    double m_dUnitsPerMm;
    double m_dUnitsPerPixel;
    CRect m_rcBand;
    CRect m_rcDrawing;
    CSize m_sizeTile;
    int m_nColumns = 1;
    // The top of each row of tiles, and the end of the last.
    std::vector<int> m_anRowTops;
};
