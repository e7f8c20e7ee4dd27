#pragma once

#include "platform/CPen.h"
#include "platform/ColorRef.h"

class CDC;

// One pixel column of a trace: its highest and lowest pixel above the baseline, and a third of the
// range between them, where the shades change.
struct SShadedColumn {
    int x;
    int hi;
    int lo;
    int third;
};

// Draws a trace column by column the way the sheets and the detail window shade it: a short column
// is one stroke in ink; a taller one is grey at both ends and dark in its middle third, and where it
// climbs above or drops below its neighbour, light strokes on both sides join the two.
class CShadedColumnPainter {
public:
    CShadedColumnPainter(COLORREF crInk, COLORREF crDark, COLORREF crMid, COLORREF crLight);

    static SShadedColumn Column(int x, int hi, int lo) { return {x, hi, lo, (hi - lo) / 3}; }

    // prev is the column drawn before, or col itself when col follows a gap.
    void Draw(CDC* pDC, int nBaseline, const SShadedColumn& col, const SShadedColumn& prev) const;

private:
    void DrawThirds(CDC* pDC, int nBaseline, const SShadedColumn& col, int nNear, int nFar, int nDir) const;

    CPen m_penInk;
    CPen m_penDark;
    CPen m_penMid;
    CPen m_penLight;
};
