#include "displays/general/CUniversalRenderer.h"

#include "displays/general/BandLines.h"
#include "platform/CDC.h"
#include "platform/IProfile.h"
#include "view/IDisplayHost.h"

namespace {

constexpr SBandLayout UNIVERSAL_LAYOUT = {.nBandMm = 20, .nMsPerMm = 40, .dMmPerMs = 0.025};

constexpr char SECTION[] = "Universal";
constexpr int DEFAULT_BACK_COLOR = BAND_SCHEME_BLACK;
// Without a chosen colour the traces and labels stand out from the paper: white on black, black
// on the light papers.
constexpr COLORREF CR_DEFAULT_WAVE_ON_BLACK = RGB(255, 255, 255);
constexpr COLORREF CR_DEFAULT_WAVE_ON_LIGHT = RGB(0, 0, 0);
// No COLORREF has this value: it tells that the profile holds no colour.
constexpr int NO_STORED_COLOR = -1;

// The grid counts a partly filled last millimetre as one, the ruler as five.
constexpr int GRID_PARTIAL_COLUMNS = 1;
constexpr int RULER_PARTIAL_COLUMNS = 5;
constexpr int EXTENT_MARGIN_MM = 5;
constexpr int RULER_EVERY_MM = 5;
// Ticks sit on every fourth ruler row (every band's baseline) and on every second ruler column.
constexpr int TICKED_ROW_EVERY = 4;
constexpr int TICKED_COLUMN_EVERY = 2;
// A tick covers its line and two pixels on either side; the first line is ticked on its inner
// side only (below a row, right of a column), the last on its line and its inner side.
constexpr int TICK_BEFORE = 2;
constexpr int TICK_AFTER = 2;

// The pixels a tick covers, as offsets from its line: [nFrom, nTo).
struct STickSpan {
    int nFrom;
    int nTo;
};

STickSpan TickSpanOf(int64_t nLine, int64_t nLastLine) {
    if (nLine == 0)
        return {1, TICK_AFTER + 1};
    if (nLine == nLastLine)
        return {-TICK_BEFORE, 1};
    return {-TICK_BEFORE, TICK_AFTER + 1};
}

} // namespace

CUniversalRenderer::CUniversalRenderer() : CChannelBandRenderer(UNIVERSAL_LAYOUT) {}

void CUniversalRenderer::LoadColors() {
    const IProfile* pProfile = m_pHost->GetProfile();
    m_nBackColor = pProfile->GetProfileInt(SECTION, "BackColor", DEFAULT_BACK_COLOR);
    const int nWave = pProfile->GetProfileInt(SECTION, "WaveColor", NO_STORED_COLOR);
    const bool bBlackPaper = GetBandScheme(m_nBackColor).bBlackPaper;
    m_crWave = nWave != NO_STORED_COLOR ? static_cast<COLORREF>(nWave)
               : bBlackPaper            ? CR_DEFAULT_WAVE_ON_BLACK
                                        : CR_DEFAULT_WAVE_ON_LIGHT;
    m_nScaleWidth = pProfile->GetProfileInt(SECTION, "ScaleWidth", 0);
}

std::string CUniversalRenderer::BandLabel(int nChannel, const MferAttributes*) const {
    return m_pHost->GetChannelLabel(nChannel);
}

void CUniversalRenderer::DrawBackground(CDC* pDC) {
    const SBandScheme& scheme = pDC->IsPrinting() ? GetPrintedBandScheme(m_nBackColor) : GetBandScheme(m_nBackColor);
    // A wave colour meant for black paper would fade on the white page.
    if (GetBandScheme(m_nBackColor).bBlackPaper && !scheme.bBlackPaper)
        m_crWave = CR_DEFAULT_WAVE_ON_LIGHT;
    const int64_t s = m_nPixelsPerMm;
    const int64_t nHeight = int64_t{GetPaperHeightMm()} * s;
    const bool bGrid = m_nScaleWidth == 0;
    const int64_t nColumns = GetPaperColumns(bGrid ? GRID_PARTIAL_COLUMNS : RULER_PARTIAL_COLUMNS);
    const int64_t nWidth = (nColumns + EXTENT_MARGIN_MM) * s;
    m_rcExtent = bGrid ? ClampedExtent(nWidth, nHeight)
                       : ClampedExtent(nWidth + m_ptOrigin.x, nHeight + 2 * int64_t{m_ptOrigin.y});
    if (scheme.bBlackPaper)
        FillBlackPaper(pDC);
    if (bGrid)
        DrawGrid(pDC, nColumns, scheme);
    else
        DrawRuler(pDC, nColumns, scheme.crRuler);
}

void CUniversalRenderer::FillBlackPaper(CDC* pDC) const {
    CRect rcPaper = m_pHost->GetWindow()->GetClientRect();
    rcPaper.right = std::max(rcPaper.right, m_rcExtent.right);
    rcPaper.bottom = std::max(rcPaper.bottom, m_rcExtent.bottom);
    CRect rcFill;
    if (rcFill.IntersectRect(rcPaper, pDC->GetClipBox()))
        pDC->FillRect(rcFill, RGB(0, 0, 0));
}

void CUniversalRenderer::DrawRuler(CDC* pDC, int64_t nColumns, COLORREF crRuler) const {
    DrawRulerRows(pDC, nColumns, crRuler);
    DrawRulerColumns(pDC, nColumns, crRuler);
}

void CUniversalRenderer::DrawRulerRows(CDC* pDC, int64_t nColumns, COLORREF crRuler) const {
    const int64_t s = m_nPixelsPerMm;
    const int64_t ox = m_ptOrigin.x;
    const int64_t xRight = ox + nColumns * s;
    const int64_t nLastRow = GetPaperHeightMm() / RULER_EVERY_MM;
    const CRect rcClip = pDC->GetClipBox();
    ForEachVisibleStep(m_ptOrigin.y, RULER_EVERY_MM * s, nLastRow, rcClip.top - TICK_BEFORE,
                       rcClip.bottom + TICK_AFTER, [&](int64_t nRow, int64_t y) {
                           FillHorizontalLine(pDC, ox, xRight, y, crRuler);
                           if (nRow % TICKED_ROW_EVERY != 0)
                               return;
                           const STickSpan tick = TickSpanOf(nRow, nLastRow);
                           ForEachVisibleStep(
                               ox, s, nColumns, rcClip.left, rcClip.right, [&](int64_t, int64_t x) {
                                   FillVerticalLine(pDC, x, y + tick.nFrom, y + tick.nTo, crRuler);
                               });
                       });
}

void CUniversalRenderer::DrawRulerColumns(CDC* pDC, int64_t nColumns, COLORREF crRuler) const {
    const int64_t s = m_nPixelsPerMm;
    const int64_t oy = m_ptOrigin.y;
    const int64_t nRows = GetPaperHeightMm();
    const int64_t yBottom = oy + nRows * s;
    const int64_t nLastColumn = nColumns / RULER_EVERY_MM;
    const CRect rcClip = pDC->GetClipBox();
    ForEachVisibleStep(m_ptOrigin.x, RULER_EVERY_MM * s, nLastColumn, rcClip.left - TICK_BEFORE,
                       rcClip.right + TICK_AFTER, [&](int64_t nColumn, int64_t x) {
                           FillVerticalLine(pDC, x, oy, yBottom, crRuler);
                           if (nColumn % TICKED_COLUMN_EVERY != 0)
                               return;
                           const STickSpan tick = TickSpanOf(nColumn, nLastColumn);
                           ForEachVisibleStep(
                               oy, s, nRows, rcClip.top, rcClip.bottom, [&](int64_t, int64_t y) {
                                   FillHorizontalLine(pDC, x + tick.nFrom, x + tick.nTo, y, crRuler);
                               });
                       });
}
