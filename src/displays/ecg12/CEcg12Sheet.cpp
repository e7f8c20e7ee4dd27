// Sheet layout: the four layouts, the millimetre grids, the label column and its calibration pulses.
#include "displays/ecg12/CEcg12Renderer.h"

#include "displays/ecg12/Ecg12Geometry.h"
#include "displays/ecg12/Ecg12Leads.h"
#include "mfer/MferAttributes.h"
#include "mfer/MferVocabulary.h"
#include "platform/CDC.h"
#include "platform/CDCStateSaver.h"
#include "view/IDisplayHost.h"
#include "view/ViewSettings.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// Calibration pulse: 1 mV is 5 mm per sensitivity step; it rises 1 mm into the column and falls
// at 3 mm, with 1-mm stubs on the baseline.
constexpr int PULSE_MM_PER_SENSITIVITY = 5;
constexpr int PULSE_RISE_MM = 1;
constexpr int PULSE_FALL_MM = 3;
constexpr int PULSE_END_MM = 4;
// Pen width of the pulse's horizontal strokes when smooth rendering is off; with smooth rendering
// they are 1 wide, and the two vertical edges always use a 1-wide pen.
constexpr int PULSE_LEVEL_WIDTH = 3;

// Colours of one grid paper: 1-mm lines, 5-mm lines and the outline. On paper GridLineWidth tells
// fine from coarse lines only by comparing colours, so the two colours must differ within a
// scheme, as they do in every entry below.
struct SGridScheme {
    COLORREF crFine;
    COLORREF crCoarse;
    COLORREF crBorder;
};

// Indexed directly by the stored m_nBackColor, so the order is part of the stored setting; entry 0
// is also the fallback for any out-of-range value.
constexpr SGridScheme GRID_SCHEMES[] = {
    {RGB(255, 220, 128), RGB(255, 192, 96), RGB(0, 0, 0)},  // orange
    {RGB(164, 255, 164), RGB(64, 220, 64), RGB(0, 0, 0)},   // green
    {RGB(192, 192, 192), RGB(128, 128, 128), RGB(0, 0, 0)}, // grey
    {RGB(0, 32, 0), RGB(0, 64, 0), RGB(0, 64, 0)},          // black
};

// On paper the 1-mm lines stay fine and the 5-mm lines print clearly heavier; on screen both
// are one pixel.
constexpr double PAPER_FINE_LINE_MM = 0.08;
// Paper widths are rounded to whole pixels with a minimum of one. At 40 px/mm the coarse line is
// 0.25 x 40 + 0.5 = 10.5, which gives 10 px, and the fine line is 0.08 x 40 + 0.5 = 3.7, which
// gives 3 px.
constexpr double PAPER_COARSE_LINE_MM = 0.25;

// An unknown stored scheme shows the default orange paper.
const SGridScheme& SchemeOf(int32_t nBackColor) {
    // Negative values and values past the table's end both count as unknown.
    const bool bKnown = nBackColor >= 0 && nBackColor < static_cast<int32_t>(std::size(GRID_SCHEMES));
    return GRID_SCHEMES[bKnown ? static_cast<size_t>(nBackColor) : 0];
}

// Clamps a 64-bit coordinate into int so that millimetre products for very long records pin at the
// limits instead of wrapping.
int Saturate(int64_t nValue) {
    return static_cast<int>(std::clamp<int64_t>(nValue, INT_MIN, INT_MAX));
}

// The pixels [first, end) a one-pixel line from nFrom toward nTo covers, its end point excluded.
std::pair<int, int> CoveredSpan(int nFrom, int nTo) {
    // Reversing the direction shifts the span by one, so the start pixel is always included and
    // the end pixel never is. For example, 5 to 10 gives [5, 10), and 10 to 5 gives [6, 11).
    return nFrom <= nTo ? std::pair(nFrom, nTo) : std::pair(nTo + 1, nFrom + 1);
}

// Indexes 0..nLast of lines at nOrigin + i x nStep that fall inside [nLow, nHigh).
std::pair<int64_t, int64_t> VisibleLines(int64_t nOrigin, int64_t nStep, int64_t nLast, int64_t nLow,
                                         int64_t nHigh) {
    const int64_t nFirst = nLow > nOrigin ? (nLow - nOrigin + nStep - 1) / nStep : 0;
    const int64_t nEnd = nHigh > nOrigin ? (nHigh - 1 - nOrigin) / nStep : -1;
    return {nFirst, std::min(nEnd, nLast)};
}

} // namespace

// Millimetres to device pixels at m_nPixelsPerMm, saturated to int.
int CEcg12Renderer::Mm(int64_t nMm) const {
    return Saturate(nMm * m_nPixelsPerMm);
}

// Any layout value other than the three named ones, LAYOUT_FULL included, falls through to the
// full display.
void CEcg12Renderer::DrawLayout(CDC* pDC) {
    switch (m_pSettings->m_nLayout) {
    case LAYOUT_6X2:
        DrawSixByTwoLayout(pDC);
        break;
    case LAYOUT_3X4:
        DrawThreeByFourLayout(pDC);
        break;
    case LAYOUT_PAGE:
        DrawPageLayout(pDC);
        break;
    default:
        DrawFullLayout(pDC);
        break;
    }
}

void CEcg12Renderer::DrawFullLayout(CDC* pDC) {
    const int nWidthMm = static_cast<int>(m_nRecordWidthMm);
    // One row pitch more than the lead count, so the last lead's row has room below its baseline;
    // 12 leads give 13 pitches.
    const int nHeightMm = ROW_PITCH_MM * (m_nLeadCount + 1);
    DrawGrid(pDC, Mm(TRACE_X_MM), nWidthMm, Mm(SHEET_TOP_MM), nHeightMm);
    for (int r = 0; r < m_nLeadCount; ++r)
        DrawLead(pDC, LeadCodeOfRow(r), Mm(TRACE_X_MM), Mm(RowBaselineMm(r)), nWidthMm, 0);
    m_rcExtent =
        CRect(0, 0, Mm(m_nRecordWidthMm + TRACE_X_MM + RIGHT_MARGIN_MM), Mm(nHeightMm + BOTTOM_MARGIN_MM));
}

void CEcg12Renderer::DrawSixByTwoLayout(CDC* pDC) {
    const int nHalfMm = static_cast<int>(m_nRecordWidthMm / 2);
    // Each half loses 1 mm so the two grids stay apart. A 250-mm record gives 125-mm halves,
    // 124-mm cells, and the right grid starting 125 mm after TRACE_X_MM.
    const int nCellMm = nHalfMm - 1;
    const int xLeft = Mm(TRACE_X_MM);
    const int xRight = Mm(TRACE_X_MM + nHalfMm);
    DrawGrid(pDC, xLeft, nCellMm, Mm(SHEET_TOP_MM), SIX_BY_TWO_HEIGHT_MM);
    DrawGrid(pDC, xRight, nCellMm, Mm(SHEET_TOP_MM), SIX_BY_TWO_HEIGHT_MM);
    for (int r = 0; r < STANDARD_LEAD_ROWS; ++r) {
        const size_t nRow = static_cast<size_t>(r);
        const int nBaseline = Mm(RowBaselineMm(r));
        // In derive mode the lead codes come from the two row tables, and only the channel used to
        // find the right column's starting sample is shifted back by DERIVED_LIMB_LEADS.
        const bool bDerive = m_nDeriveMode != 0;
        DrawLead(pDC, bDerive ? g_anLimbLeads[nRow] : ChannelLeadCode(r), xLeft, nBaseline, nCellMm, 0);
        // The right column shows the second half of the record.
        const int nRightChannel = r + STANDARD_LEAD_ROWS - (bDerive ? DERIVED_LIMB_LEADS : 0);
        const MferAttributes* pChannel = FrameChannel(nRightChannel);
        // Without that channel the right column starts at sample 0 like the left one.
        const int64_t nFirst = pChannel != nullptr ? MferSampleCount(*pChannel) / 2 : 0;
        DrawLead(pDC, bDerive ? g_anChestLeads[nRow] : ChannelLeadCode(nRightChannel), xRight, nBaseline,
                 nCellMm, nFirst);
    }
    m_rcExtent = CRect(0, 0, Mm(m_nRecordWidthMm + TRACE_X_MM + RIGHT_MARGIN_MM), Mm(SIX_BY_TWO_BOTTOM_MM));
}

void CEcg12Renderer::DrawThreeByFourLayout(CDC* pDC) {
    const int nQuarterMm = static_cast<int>(m_nRecordWidthMm / THREE_BY_FOUR_COLUMNS);
    const int nCellMm = nQuarterMm - 1;
    // The four columns share the sheet's own 5-mm raster however wide a column is.
    m_bGridFromLeft = false;
    for (int c = 0; c < THREE_BY_FOUR_COLUMNS; ++c)
        DrawGrid(pDC, Mm(TRACE_X_MM + c * nQuarterMm), nCellMm, Mm(SHEET_TOP_MM), THREE_BY_FOUR_HEIGHT_MM);
    // The rhythm strip spans all four columns with one millimetre taken off.
    DrawGrid(pDC, Mm(TRACE_X_MM), THREE_BY_FOUR_COLUMNS * nQuarterMm - 1, Mm(RHYTHM_TOP_MM),
             RHYTHM_HEIGHT_MM);
    for (int c = 0; c < THREE_BY_FOUR_COLUMNS; ++c) {
        const int x = Mm(TRACE_X_MM + c * nQuarterMm);
        for (int r = 0; r < THREE_BY_FOUR_ROWS; ++r) {
            // Leads fill the sheet column by column, three rows each: column 2, row 1 shows the
            // lead of row index 7.
            const int nIndex = THREE_BY_FOUR_ROWS * c + r;
            const int nBaseline = Mm(RowBaselineMm(r));
            // Each cell starts at the sample SampleAt gives for its left edge and baseline,
            // instead of at sample 0.
            DrawLead(pDC, LeadCodeOfRow(nIndex), x, nBaseline, nCellMm, SampleAt(x, nBaseline));
        }
    }
    // The rhythm strip is always lead II, drawn from the record's first sample.
    DrawLead(pDC, LEAD_II, Mm(TRACE_X_MM), Mm(RHYTHM_BASELINE_MM), THREE_BY_FOUR_COLUMNS * nQuarterMm - 1, 0);
    m_rcExtent =
        CRect(0, 0, Mm(m_nRecordWidthMm + TRACE_X_MM + RIGHT_MARGIN_MM), Mm(THREE_BY_FOUR_BOTTOM_MM));
}

// Width is in whole millimetres, never below MIN_PAGE_STRIP_MM. At 4 px/mm, a 1000-px client and a
// 20-mm margin give (1000 - 80) / 4 = 230 mm.
int CEcg12Renderer::PageStripWidthMm(bool bFirstStrip) const {
    // On paper the strips run as wide as the page.
    const int nClientWidth = m_bOnPaper ? static_cast<int>(m_pHost->GetPaperWidthMm() * m_nPixelsPerMm)
                                        : m_pHost->GetWindow()->GetClientSize().cx;
    const int nMarginMm = bFirstStrip ? PAGE_FIRST_MARGIN_MM : PAGE_LATER_MARGIN_MM;
    return std::max((nClientWidth - Mm(nMarginMm)) / m_nPixelsPerMm, MIN_PAGE_STRIP_MM);
}

int64_t CEcg12Renderer::PageStripSamples(int nWidthMm) const {
    const MferAttributes* pChannel = FrameChannel(0);
    if (pChannel == nullptr || pChannel->m_nSamplingInterval <= 0)
        return 0;
    // Strip width times microseconds per millimetre, divided by channel 0's sampling interval.
    // When there is no channel 0 or the interval is not positive the result is 0, and later strips
    // then start at the same sample.
    return nWidthMm * US_PER_MM / pChannel->m_nSamplingInterval;
}

void CEcg12Renderer::DrawPageLayout(CDC* pDC) {
    const int nGridMm = ROW_PITCH_MM * (m_nLeadCount + 1);
    // y and the pitch are kept in 64 bits because many strips can run past int; only the values
    // handed to the drawing calls are saturated.
    const int64_t nPitch = Mm(PagePitchMm(m_nLeadCount));
    int x = Mm(TRACE_X_MM);
    int nWidthMm = PageStripWidthMm(true);
    int64_t y = Mm(SHEET_TOP_MM);
    int64_t nFirst = 0;
    // Traces may swing a row beyond their strip.
    const int64_t nReach = Mm(ROW_PITCH_MM);
    for (int64_t nLeft = m_nRecordWidthMm; nLeft > 0;) {
        // Every strip is stepped through to advance y, nFirst and nLeft, but only strips whose
        // band, widened by nReach on both sides, meets the clip rectangle are painted.
        if (y + nPitch + nReach > m_rcClip.top && y - nReach < m_rcClip.bottom) {
            const int yTop = Saturate(y);
            DrawGrid(pDC, x, nWidthMm, yTop, nGridMm);
            for (int r = 0; r < m_nLeadCount; ++r)
                DrawLead(pDC, LeadCodeOfRow(r), x, yTop + Mm(ROW_PITCH_MM * (r + 1)), nWidthMm, nFirst);
        }
        y += nPitch;
        nFirst += PageStripSamples(nWidthMm);
        // nLeft counts the record millimetres not yet shown; the loop stops once the strips
        // together are at least as wide as the record.
        nLeft -= nWidthMm;
        x = Mm(PAGE_LATER_X_MM);
        nWidthMm = PageStripWidthMm(false);
    }
    // On paper every strip ends where the first one does, inside the page.
    const int nExtentStripMm = m_bOnPaper ? PageStripWidthMm(true) : nWidthMm;
    // The extent's height is the y below the last strip.
    m_rcExtent = CRect(0, 0, Mm(nExtentStripMm + TRACE_X_MM + RIGHT_MARGIN_MM), Saturate(y));
}

void CEcg12Renderer::DrawLabelColumn(CDC* pDC) {
    const int x = Mm(LABEL_COLUMN_X_MM);
    const int yTop = Mm(SHEET_TOP_MM);
    switch (m_pSettings->m_nLayout) {
    case LAYOUT_6X2:
        DrawColumnGrid(pDC, x, LABEL_COLUMN_WIDTH_MM, yTop, SIX_BY_TWO_HEIGHT_MM);
        DrawCalibration(pDC, STANDARD_LEAD_ROWS, x, yTop);
        break;
    case LAYOUT_3X4:
        DrawColumnGrid(pDC, x, LABEL_COLUMN_WIDTH_MM, yTop, THREE_BY_FOUR_HEIGHT_MM);
        DrawColumnGrid(pDC, x, LABEL_COLUMN_WIDTH_MM, Mm(RHYTHM_TOP_MM), RHYTHM_HEIGHT_MM);
        DrawCalibration(pDC, THREE_BY_FOUR_ROWS, x, yTop);
        DrawCalibration(pDC, 1, x, Mm(RHYTHM_TOP_MM));
        break;
    // The full and page displays both get one column of lead count + 1 row pitches at the sheet
    // top; in the page display that is beside the first strip only.
    default:
        DrawColumnGrid(pDC, x, LABEL_COLUMN_WIDTH_MM, yTop, ROW_PITCH_MM * (m_nLeadCount + 1));
        DrawCalibration(pDC, m_nLeadCount, x, yTop);
        break;
    }
}

// The full display breaks between two leads' rows, the page display between two strips.
SRowBreaks CEcg12Renderer::GetPaperRowBreaks() const {
    if (m_pSettings == nullptr)
        return {};
    if (m_pSettings->m_nLayout == LAYOUT_FULL)
        return {.nFirst = Mm(RowBaselineMm(0) - HALF_ROW_MM), .nPitch = Mm(ROW_PITCH_MM)};
    if (m_pSettings->m_nLayout == LAYOUT_PAGE)
        return {.nFirst = Mm(SHEET_TOP_MM), .nPitch = Mm(PagePitchMm(m_nLeadCount))};
    return {};
}

int CEcg12Renderer::GridLineWidth(COLORREF cr) const {
    if (!m_bOnPaper)
        return 1;
    // Any colour other than the coarse one, the border included, gets the fine width.
    const double dMm = cr == SchemeOf(m_nBackColor).crCoarse ? PAPER_COARSE_LINE_MM : PAPER_FINE_LINE_MM;
    return std::max(1, static_cast<int>(dMm * m_nPixelsPerMm + 0.5));
}

// Grid lines are solid, so each is painted as the strip a line from its start toward its end
// covers, one pixel wide on screen: one fill instead of a span per pixel, and only what is visible.
void CEcg12Renderer::HorzLine(CDC* pDC, int xFrom, int xTo, int y, COLORREF cr) const {
    const int nWidth = GridLineWidth(cr);
    // The band is centred on y: a width of 3 covers y-1..y+1 and a width of 2 covers y-1..y. A
    // band wholly above or below the clip is skipped.
    const int yTop = y - nWidth / 2;
    if (yTop + nWidth <= m_rcClip.top || yTop >= m_rcClip.bottom)
        return;
    const auto [xFirst, xEnd] = CoveredSpan(xFrom, xTo);
    pDC->FillRect(CRect(std::max(xFirst, m_rcClip.left), yTop, std::min(xEnd, m_rcClip.right), yTop + nWidth), cr);
}

void CEcg12Renderer::VertLine(CDC* pDC, int x, int yFrom, int yTo, COLORREF cr) const {
    const int nWidth = GridLineWidth(cr);
    const int xLeft = x - nWidth / 2;
    if (xLeft + nWidth <= m_rcClip.left || xLeft >= m_rcClip.right)
        return;
    const auto [yFirst, yEnd] = CoveredSpan(yFrom, yTo);
    pDC->FillRect(CRect(xLeft, std::max(yFirst, m_rcClip.top), xLeft + nWidth, std::min(yEnd, m_rcClip.bottom)), cr);
}

void CEcg12Renderer::DrawGrid(CDC* pDC, int x, int nWidthMm, int y, int nHeightMm) {
    nWidthMm = std::max(nWidthMm, 0);
    nHeightMm = std::max(nHeightMm, 0);
    const SGridScheme& scheme = SchemeOf(m_nBackColor);
    // The right edge is saturated because x plus a long strip's width can pass int.
    const int xRight = Saturate(static_cast<int64_t>(x) + Mm(nWidthMm));
    const int yBottom = y + Mm(nHeightMm);
    const int64_t p = m_nPixelsPerMm;
    for (int i = 0; i <= nHeightMm; ++i)
        HorzLine(pDC, x, xRight, y + Mm(i), scheme.crFine);
    // Only fine verticals inside the clip's columns are visited; fine horizontals are all passed
    // to HorzLine, which drops those outside the clip.
    const auto [nFineFirst, nFineLast] = VisibleLines(x, p, nWidthMm, m_rcClip.left, m_rcClip.right);
    for (int64_t i = nFineFirst; i <= nFineLast; ++i)
        VertLine(pDC, Saturate(x + i * p), y, yBottom, scheme.crFine);
    // Coarse lines are painted after the fine ones, so they cover them where both fall.
    for (int i = 0; i <= nHeightMm / COARSE_MM; ++i)
        HorzLine(pDC, x, xRight, y + Mm(COARSE_MM * i), scheme.crCoarse);
    // From the left, coarse verticals sit every 5 mm from the grid's own left edge.
    if (m_bGridFromLeft) {
        const auto [nFirst, nLast] =
            VisibleLines(x, COARSE_MM * p, nWidthMm / COARSE_MM, m_rcClip.left, m_rcClip.right);
        for (int64_t i = nFirst; i <= nLast; ++i)
            VertLine(pDC, Saturate(x + i * COARSE_MM * p), y, yBottom, scheme.crCoarse);
    } else {
        // On the sheet's absolute raster: 1 mm plus a multiple of 5 mm.
        for (int64_t i = nFineFirst; i <= nFineLast; ++i)
            if ((x + (i - 1) * p) % (COARSE_MM * p) == 0)
                VertLine(pDC, Saturate(x + i * p), y, yBottom, scheme.crCoarse);
    }
    DrawGridBorder(pDC, x, xRight, y, yBottom, scheme.crBorder);
}

void CEcg12Renderer::DrawGridBorder(CDC* pDC, int x, int xRight, int y, int yBottom, COLORREF cr) const {
    // Drawn from the far corner back, so the outline covers x+1..xRight and y+1..yBottom, which
    // includes the right and bottom edge pixels.
    HorzLine(pDC, xRight, x, y, cr);
    HorzLine(pDC, xRight, x, yBottom, cr);
    VertLine(pDC, x, yBottom, y, cr);
    VertLine(pDC, xRight, yBottom, y, cr);
}

void CEcg12Renderer::DrawColumnGrid(CDC* pDC, int x, int nWidthMm, int y, int nHeightMm) {
    const SGridScheme& scheme = SchemeOf(m_nBackColor);
    const int xRight = x + Mm(nWidthMm);
    const int yBottom = y + Mm(nHeightMm);
    // Horizontal lines are measured upward from each band's bottom, so each baseline (k = 0) and
    // every 5 mm above it are coarse. A remainder shorter than a row pitch gets no horizontals,
    // and nothing here is culled to the clip in advance.
    for (int b = 0; b < nHeightMm / ROW_PITCH_MM; ++b) {
        const int yBand = y + Mm(ROW_PITCH_MM * (b + 1));
        for (int k = 0; k <= ROW_PITCH_MM; ++k)
            HorzLine(pDC, x, xRight, yBand - Mm(k), k % COARSE_MM == 0 ? scheme.crCoarse : scheme.crFine);
    }
    for (int i = 0; i <= nWidthMm; ++i)
        VertLine(pDC, x + Mm(i), y, yBottom, scheme.crFine);
    for (int i = 0; i <= nWidthMm / COARSE_MM; ++i)
        VertLine(pDC, x + Mm(COARSE_MM * i), y, yBottom, scheme.crCoarse);
    DrawGridBorder(pDC, x, xRight, y, yBottom, scheme.crBorder);
}

void CEcg12Renderer::DrawCalibration(CDC* pDC, int nRows, int x, int y) {
    const CPen penEdge(1, m_crWave);
    const CPen penLevel(m_pSettings->m_bSmooth ? 1 : PULSE_LEVEL_WIDTH, m_crWave);
    // Height grows with sensitivity: at sensitivity 2 it is 10 mm, which is 40 px at 4 px/mm.
    const int nHeight = Mm(static_cast<int64_t>(m_pSettings->m_nSensitivity) * PULSE_MM_PER_SENSITIVITY);
    const int xRise = x + Mm(PULSE_RISE_MM);
    const int xFall = x + Mm(PULSE_FALL_MM);
    // Restores the pen that was selected when this call began, once all pulses are drawn.
    const CDCStateSaver saver(*pDC);
    pDC->SelectPen(penLevel);
    for (int r = 0; r < nRows; ++r) {
        // One pulse per row, on the same baselines the lead rows use, one row pitch apart below y.
        const int yBase = y + Mm(ROW_PITCH_MM * (r + 1));
        const int yTop = yBase - nHeight;
        // Selected again on every row because the edge pen replaces it at the end of each pass.
        pDC->SelectPen(penLevel);
        pDC->MoveTo(xRise, yBase);
        pDC->LineTo(x, yBase);
        pDC->MoveTo(x + Mm(PULSE_END_MM), yBase);
        pDC->LineTo(xFall, yBase);
        pDC->MoveTo(xFall, yTop);
        pDC->LineTo(xRise, yTop);
        pDC->SelectPen(penEdge);
        pDC->MoveTo(xRise, yTop);
        pDC->LineTo(xRise, yBase);
        pDC->MoveTo(xFall, yTop);
        pDC->LineTo(xFall, yBase);
    }
}
