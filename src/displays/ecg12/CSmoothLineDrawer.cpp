/*
 * Draws a trace column by column. DrawSmoothLine sends each step either to OnFlatStep, which holds
 * back a flat run, or to OnSlopedStep, which first releases any held run as a cross-fade and then
 * draws two fade strokes. Every drawing call fills m_acrRun with a row or column of shades taken
 * from the pens and hands it to DrawShadedRun. The pending fields carry state from step to step,
 * so CreateSmoothPens comes before a trace and FlushSmoothLine at its end or break.
 */
#include "displays/ecg12/CSmoothLineDrawer.h"

#include "platform/CDC.h"
#include "platform/CSize.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int SMOOTH_GREY_STEP = 16;
constexpr int DARKEST_LEVEL = 0;
constexpr int PALEST_LEVEL = SMOOTH_PEN_COUNT - 1;

constexpr SmoothRamp MakeGreyRamp() {
    SmoothRamp acr{};
    for (int k = 0; k < SMOOTH_PEN_COUNT; ++k)
        acr[static_cast<size_t>(k)] = RGB(SMOOTH_GREY_STEP * k, SMOOTH_GREY_STEP * k, SMOOTH_GREY_STEP * k);
    return acr;
}

// Zero counts as negative; callers pass only nonzero steps and offsets.
int Sign(int n) {
    return n > 0 ? 1 : -1;
}

} // namespace

const SmoothRamp g_acrSmoothGreys = MakeGreyRamp();

// Pens are one pixel wide; only their colours are read back, through Shade.
void CSmoothLineDrawer::CreateSmoothPens(const SmoothRamp& acrRamp) {
    for (size_t k = 0; k < m_aSmoothPens.size(); ++k)
        m_aSmoothPens[k].CreatePen(1, acrRamp[k]);
    m_ptPending = CPoint();
    m_nPendingCount = 0;
    m_nPendingDir = 0;
    m_nLastDy = 0;
}

void CSmoothLineDrawer::DrawSmoothLine(CDC* pDC, int x0, int y0, int x1, int y1) {
    if (y1 == y0)
        OnFlatStep(pDC, x1, y1);
    else
        OnSlopedStep(pDC, x0, y0, x1, y1);
}

// With y on the pending run's own row, the fade goes one row in the +1 direction.
void CSmoothLineDrawer::FlushSmoothLine(CDC* pDC, int x, int y) {
    if (m_nPendingCount > 0)
        CrossFade(pDC, m_nPendingCount, m_ptPending.y > y ? -1 : 1, x);
    m_nPendingCount = 0;
    m_nLastDy = 0;
}

// Replays the entry step at x - 32 and then 32 flat steps through x. Sixteen fill the held run,
// the 17th fades off the entry slope or paints full ink, and the rest each paint one full-ink
// pixel. Example: x 100 puts the entry step at column 68 and flat steps at 69..100.
void CSmoothLineDrawer::TakeUpLevelLine(CDC* pDC, int x, int y, int nEntryDy) {
    m_nPendingCount = 0;
    m_nLastDy = 0;
    const int xLevel = x - 2 * SMOOTH_PEN_COUNT;
    if (nEntryDy != 0)
        DrawSmoothLine(pDC, xLevel - 1, y - nEntryDy, xLevel, y);
    for (int xStep = xLevel + 1; xStep <= x; ++xStep)
        DrawSmoothLine(pDC, xStep - 1, y, xStep, y);
}

// A run's first step records its start and the slope that led into it. After 16 steps the run
// stays 16 long, and once any entry slope is faded off, each further step paints the run's oldest
// pixel in full ink and moves the start right. Example: a run from column 10 paints column 10 at
// its 17th step, column 26.
void CSmoothLineDrawer::OnFlatStep(CDC* pDC, int x1, int y1) {
    if (m_nPendingCount == 0) {
        m_ptPending = CPoint(x1, y1);
        m_nPendingCount = 1;
        m_nPendingDir = m_nLastDy;
    } else if (m_nPendingCount < SMOOTH_PEN_COUNT) {
        ++m_nPendingCount;
    } else if (m_nPendingDir != 0) {
        // The run is long enough to settle: fade from the slope's row onto the level.
        CrossFade(pDC, SMOOTH_PEN_COUNT, m_nPendingDir > 0 ? -1 : 1, x1);
        m_nPendingDir = 0;
    } else {
        m_acrRun.assign(1, Shade(DARKEST_LEVEL));
        pDC->DrawShadedRun(m_ptPending, CSize(1, 0), m_acrRun);
        ++m_ptPending.x;
    }
}

void CSmoothLineDrawer::OnSlopedStep(CDC* pDC, int x0, int y0, int x1, int y1) {
    const int dy = y1 - y0;
    m_nLastDy = dy;
    // A pending run is released toward the new row first, so its cross-fade meets the slope.
    if (m_nPendingCount > 0) {
        CrossFade(pDC, m_nPendingCount, m_ptPending.y > y1 ? -1 : 1, x1);
        m_nPendingCount = 0;
    }
    const int nDir = Sign(dy);
    const int nSteep = std::abs(dy);
    // A steep step uses all 15 pale shades, each nSteep / 16 rows tall: dy 40 gives strokes of
    // 2-row shades followed by 11 rows of full ink.
    if (nSteep >= SMOOTH_PEN_COUNT) {
        const int nOffset = nSteep / SMOOTH_PEN_COUNT;
        // Each column's stroke starts at the other column's row, pale, and darkens toward its own
        // point.
        FadeStroke(pDC, x0, y1, y0, -nDir * nOffset, 1, PALEST_LEVEL);
        FadeStroke(pDC, x1, y0, y1, nDir * nOffset, 1, PALEST_LEVEL);
        return;
    }
    // Shallow steps use fewer, coarser shades: as many rows as the step is high.
    const int nLevelStep = (nSteep + SMOOTH_PEN_COUNT + 1) / (nSteep + 1);
    // Examples: dy 1 gives level step 9 and one shade, level 6; dy 3 gives step 5 and shades 10,
    // 5, 0; dy 15 gives step 2 and seven shades.
    const int nCount = PALEST_LEVEL / nLevelStep;
    FadeStroke(pDC, x0, y1, y0, -nDir, nLevelStep, nCount);
    FadeStroke(pDC, x1, y0, y1, nDir, nLevelStep, nCount);
}

// The first run goes right from the run's start on its own row; the second, after the row move,
// goes left from xEnd, so each row is darkest at its own end. Example: a run of 4 ending at xEnd
// 13 shades columns 10..13 as 0..3 on the old row and 13..10 as 0..3 on the new one. m_ptPending
// stays on the new row.
void CSmoothLineDrawer::CrossFade(CDC* pDC, int nCount, int nRowStep, int xEnd) {
    m_acrRun.clear();
    for (int j = 0; j < nCount; ++j)
        m_acrRun.push_back(Shade(j));
    pDC->DrawShadedRun(m_ptPending, CSize(1, 0), m_acrRun);
    m_ptPending.y += nRowStep;
    pDC->DrawShadedRun(CPoint(xEnd, m_ptPending.y), CSize(-1, 0), m_acrRun);
}

// The stroke covers yFrom through yTo inclusive: nCount times |nOffset| shaded rows, then enough
// full-ink rows to reach yTo. Example: yFrom 0, yTo 3, offset 1, level step 5 and count 3 give
// shades 10, 5, 0 on rows 0..2 and full ink on row 3.
void CSmoothLineDrawer::FadeStroke(CDC* pDC, int x, int yFrom, int yTo, int nOffset, int nLevelStep,
                                   int nCount) {
    const int nDir = Sign(nOffset);
    const auto nShadeRows = static_cast<size_t>(std::abs(nOffset));
    const auto nFadeRows = static_cast<size_t>(nCount) * nShadeRows;
    const auto nDarkRows = static_cast<size_t>(std::abs(yTo + nDir - (yFrom + nCount * nOffset)));
    m_acrRun.resize(nFadeRows + nDarkRows);
    auto itRow = m_acrRun.begin();
    for (int m = 1; m <= nCount; ++m)
        itRow = std::fill_n(itRow, nShadeRows, Shade(PALEST_LEVEL - m * nLevelStep));
    std::fill_n(itRow, nDarkRows, Shade(DARKEST_LEVEL));
    pDC->DrawShadedRun(CPoint(x, yFrom), CSize(0, nDir), m_acrRun);
}

// nLevel must lie in 0..15, as it indexes the pens directly.
COLORREF CSmoothLineDrawer::Shade(int nLevel) const {
    return m_aSmoothPens[static_cast<size_t>(nLevel)].GetColor();
}
