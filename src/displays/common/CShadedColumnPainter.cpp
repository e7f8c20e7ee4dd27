#include "displays/common/CShadedColumnPainter.h"

#include "platform/CDC.h"

namespace {

// A column of at most this many pixels is one stroke in ink.
constexpr int THIN_COLUMN_PX = 3;

} // namespace

CShadedColumnPainter::CShadedColumnPainter(COLORREF crInk, COLORREF crDark, COLORREF crMid, COLORREF crLight)
    : m_penInk(1, crInk), m_penDark(1, crDark), m_penMid(1, crMid), m_penLight(1, crLight) {}

void CShadedColumnPainter::Draw(CDC* pDC, int nBaseline, const SShadedColumn& col,
                                const SShadedColumn& prev) const {
    const int B = nBaseline;
    if (col.hi - col.lo <= THIN_COLUMN_PX) {
        pDC->SelectPen(m_penInk);
        pDC->MoveTo(col.x, B - col.lo);
        pDC->LineTo(col.x, B - col.hi);
    } else if (col.lo >= prev.hi - prev.third) {
        // Rising above the previous column: light joints on both sides, then the thirds upwards.
        pDC->SelectPen(m_penLight);
        pDC->MoveTo(prev.x, B - prev.hi);
        pDC->LineTo(prev.x, B - (col.lo + col.third));
        pDC->MoveTo(col.x, B - (prev.hi - prev.third));
        pDC->LineTo(col.x, B - prev.hi);
        DrawThirds(pDC, B, col, col.lo, col.hi, 1);
    } else if (col.hi <= prev.lo + prev.third) {
        // Dropping below it: the same, mirrored.
        pDC->SelectPen(m_penLight);
        pDC->MoveTo(prev.x, B - prev.lo);
        pDC->LineTo(prev.x, B - (col.hi - col.third));
        pDC->MoveTo(col.x, B - (prev.lo + prev.third));
        pDC->LineTo(col.x, B - prev.lo);
        DrawThirds(pDC, B, col, col.hi, col.lo, -1);
    } else {
        pDC->MoveTo(col.x, B - col.lo);
        DrawThirds(pDC, B, col, col.lo, col.hi, 1);
    }
}

// From the current point up (nDir 1) or down (nDir -1) the column: grey to the first third, dark
// to the last, grey to the far end.
void CShadedColumnPainter::DrawThirds(CDC* pDC, int nBaseline, const SShadedColumn& col, int nNear, int nFar,
                                      int nDir) const {
    pDC->SelectPen(m_penMid);
    pDC->LineTo(col.x, nBaseline - (nNear + nDir * col.third));
    pDC->SelectPen(m_penDark);
    pDC->LineTo(col.x, nBaseline - (nFar - nDir * col.third));
    pDC->SelectPen(m_penMid);
    pDC->LineTo(col.x, nBaseline - nFar);
}
