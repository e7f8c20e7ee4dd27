// Measurement: the mouse on the sheet, the inverted cross-hair and caliper on the window, the value
// marks on the sheet and the measurement label.
#include "displays/ecg12/CEcg12Renderer.h"

#include "displays/common/MeasureFigures.h"
#include "displays/common/ValueMeasureLabel.h"
#include "displays/ecg12/Ecg12Geometry.h"
#include "displays/ecg12/Ecg12Leads.h"
#include "mfer/MferAttributes.h"
#include "mfer/MferVocabulary.h"
#include "platform/CDC.h"
#include "platform/CDCStateSaver.h"
#include "platform/MouseKeys.h"
#include "platform/ScrollBar.h"
#include "view/IDisplayHost.h"
#include "view/ViewSettings.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

// 25 mm/s per microsecond: a sampling interval in microseconds times pixels per mm times this is
// pixels per sample, e.g. 1,000 µs at 10 px/mm gives 0.25 px.
constexpr double MM_PER_US = 0.000025;
// Heart rate is this divided by the interval in ms: 800 ms reads 75.
constexpr int MS_PER_MINUTE = 60000;
constexpr COLORREF FIGURE_COLOR = RGB(0, 0, 0);

// m_nMeasureStep: a press sets STEP_FIRST, the release STEP_BOTH, and ResetMeasure returns to
// STEP_NONE; each mouse handler returns it.
enum : int { STEP_NONE = 0, STEP_FIRST = 1, STEP_BOTH = 2 };

// Sensitivity codes step x0.5 -> x1 -> x2 -> x0.5.
int32_t NextSensitivity(int32_t nSensitivity) {
    // Any code other than 1 or 2, 4 included, goes back to 1.
    return nSensitivity == 1 ? 2 : nSensitivity == 2 ? 4 : 1;
}

} // namespace

int CEcg12Renderer::ResetMeasure() {
    // Only the state is cleared; no inverted figure is drawn or erased here.
    m_nMeasureStep = STEP_NONE;
    m_bLabelShown = false;
    return m_nMeasureStep;
}

std::optional<CEcg12Renderer::SMeasureLabel> CEcg12Renderer::GetShownLabel() const {
    // Draw clears m_bLabelShown on each screen paint, so no label is reported after one until
    // ShowMeasurement draws it again.
    if (!m_bLabelShown)
        return std::nullopt;
    return SMeasureLabel{m_strMeasure, m_ptLabel};
}

CPoint CEcg12Renderer::ScrollPosition() const {
    // Adding this offset turns window coordinates into sheet coordinates throughout the handlers.
    return m_pHost->GetWindow()->GetScrollPosition();
}

// ---- Hit tests ---------------------------------------------------------------------------------

int CEcg12Renderer::LeadRowAt(int sx, int sy) const {
    // Rows are counted in whole row pitches below SHEET_TOP_MM + HALF_ROW_MM: a point 2.5 pitches
    // below that line is row 2, and a point above it row 0.
    const int r = std::max(0, ((sy - Mm(SHEET_TOP_MM + HALF_ROW_MM)) / m_nPixelsPerMm) / ROW_PITCH_MM);
    // The blood-pressure display's ECG view has no 6x2 or 3x4 sheet, but its page strips are found
    // as here.
    if (m_pHost->GetCategory() != CATEGORY_ECG12 && m_pSettings->m_nLayout != LAYOUT_PAGE)
        return r;
    const int64_t nWidthMm = Channel0WidthMm();
    switch (m_pSettings->m_nLayout) {
    case LAYOUT_6X2: {
        // The right half adds STANDARD_LEAD_ROWS to the row, which is first held to the last row
        // of a half.
        const bool bRight = sx >= Mm(TRACE_X_MM + nWidthMm / 2);
        return std::min(r, STANDARD_LEAD_ROWS - 1) + (bRight ? STANDARD_LEAD_ROWS : 0);
    }
    case LAYOUT_3X4: {
        if (r >= THREE_BY_FOUR_ROWS)
            return 1; // the rhythm strip shows lead II
        // c counts the quarter boundaries left of sx, and rows run down each column first: row r
        // of column c is lead r + THREE_BY_FOUR_ROWS * c.
        const int64_t nQuarterMm = nWidthMm / THREE_BY_FOUR_COLUMNS;
        int c = 0;
        for (int k = 1; k < THREE_BY_FOUR_COLUMNS; ++k)
            c += sx >= Mm(TRACE_X_MM + k * nQuarterMm) ? 1 : 0;
        return r + THREE_BY_FOUR_ROWS * c;
    }
    case LAYOUT_PAGE:
        return PageRowAt(sy, PageStripAt(sy));
    default:
        return std::max(0, std::min(r, m_nLeadCount - 1));
    }
}

int CEcg12Renderer::PageStripAt(int sy) const {
    return std::max(0, (sy - Mm(SHEET_TOP_MM)) / Mm(PagePitchMm(m_nLeadCount)));
}

int CEcg12Renderer::PageRowAt(int sy, int nStrip) const {
    // 64-bit so the strip index times the strip pitch in pixels cannot overflow before the row is
    // held to the lead count.
    const int64_t nInStrip = static_cast<int64_t>(sy) - Mm(SHEET_TOP_MM) -
                             static_cast<int64_t>(nStrip) * Mm(PagePitchMm(m_nLeadCount)) - Mm(HALF_ROW_MM);
    const int r = static_cast<int>((nInStrip / m_nPixelsPerMm) / ROW_PITCH_MM);
    return std::clamp(r, 0, std::max(0, m_nLeadCount - 1));
}

int CEcg12Renderer::SampleAt(int sx, int sy) const {
    const MferAttributes* pChannel = FrameChannel(0);
    if (pChannel == nullptr)
        return 0;
    // Channel 0's interval times the pixel density gives pixels per sample for every row.
    const double dPps = static_cast<double>(pChannel->m_nSamplingInterval) * m_nPixelsPerMm * MM_PER_US;
    const int64_t nLast = MferSampleCount(*pChannel) - 1;
    // The negated test also rejects a NaN, and an empty channel leaves nLast at -1.
    if (!(dPps > 0) || nLast < 0)
        return 0;
    int x0 = Mm(TRACE_X_MM);
    int64_t nFirst = 0;
    if (m_pSettings->m_nLayout == LAYOUT_PAGE) {
        // Strip 0 starts at TRACE_X_MM; a later strip starts at PAGE_LATER_X_MM and continues
        // after the first strip's samples and those of each full later strip before it.
        if (const int nStrip = PageStripAt(sy); nStrip > 0) {
            x0 = Mm(PAGE_LATER_X_MM);
            nFirst = PageStripSamples(PageStripWidthMm(true)) +
                     (nStrip - 1) * PageStripSamples(PageStripWidthMm(false));
        }
    }
    // Truncation picks the sample whose column holds sx: at 0.25 px per sample, 100 px right of x0
    // is sample nFirst + 400; a point left of x0 takes nFirst.
    const int64_t nSample = nFirst + (sx > x0 ? static_cast<int64_t>((sx - x0) / dPps) : 0);
    return static_cast<int>(std::min({nSample, nLast, int64_t{INT_MAX}}));
}

int CEcg12Renderer::RowBaseline() const {
    // The row comes from the first point, so the label and marks stay on the row where the
    // measurement began.
    const int r =
        std::max(0, ((m_ptFirst.y - Mm(SHEET_TOP_MM + HALF_ROW_MM)) / m_nPixelsPerMm) / ROW_PITCH_MM);
    switch (m_pSettings->m_nLayout) {
    case LAYOUT_6X2:
        return Mm(RowBaselineMm(std::min(r, STANDARD_LEAD_ROWS - 1)));
    case LAYOUT_3X4:
        return Mm(r >= THREE_BY_FOUR_ROWS ? RHYTHM_BASELINE_MM : RowBaselineMm(r));
    case LAYOUT_PAGE: {
        const int nStrip = PageStripAt(m_ptFirst.y);
        return Mm(static_cast<int64_t>(nStrip) * PagePitchMm(m_nLeadCount) +
                  RowBaselineMm(PageRowAt(m_ptFirst.y, nStrip)));
    }
    default:
        return Mm(RowBaselineMm(m_nMeasureRow));
    }
}

void CEcg12Renderer::SetFirstPoint(int x, int y) {
    CPoint pt = CPoint(x, y) + (ScrollPosition() - CPoint());
    m_nMeasureRow = LeadRowAt(pt.x, pt.y);
    // SampleAt also returns 0 on the trace's very first sample or when channel 0 is unusable; each
    // of these snaps x to the trace start too.
    m_nFirstSample = SampleAt(pt.x, pt.y);
    // A point left of the traces measures from the trace's start.
    if (m_nFirstSample == 0)
        pt.x = Mm(TRACE_X_MM);
    m_ptFirst = pt;
}

void CEcg12Renderer::SetSecondPoint(int x, int y) {
    CPoint pt = CPoint(x, y) + (ScrollPosition() - CPoint());
    // The second point keeps the first point's row; only its sample and position are found.
    m_nSecondSample = SampleAt(pt.x, pt.y);
    if (m_nSecondSample == 0)
        pt.x = Mm(TRACE_X_MM);
    m_ptSecond = pt;
}

bool CEcg12Renderer::IsOnLabelColumn(int sx) const {
    return m_pSettings->m_bUniversal == 0 && sx >= 0 && sx < Mm(TRACE_X_MM);
}

// ---- Mouse handlers ----------------------------------------------------------------------------

int CEcg12Renderer::OnLButtonDown(unsigned, int x, int y) {
    if (!IsReady())
        return m_nMeasureStep;
    AnalyseLeadSet();
    // Sheet x for the label column test; the page layout takes only presses no lower than
    // m_nLeadCount row pitches in window y.
    const int sx = x + ScrollPosition().x;
    const bool bColumnRow = m_pSettings->m_nLayout != LAYOUT_PAGE || y <= Mm(ROW_PITCH_MM * m_nLeadCount);
    if (m_nMeasureStep == STEP_NONE && IsOnLabelColumn(sx) && bColumnRow) {
        // A press on the label column while no measurement is under way steps the sensitivity and
        // repaints at once instead of measuring.
        m_pSettings->m_nSensitivity = NextSensitivity(m_pSettings->m_nSensitivity);
        EraseCursor();
        m_pHost->RedrawNow();
        return m_nMeasureStep;
    }
    const int nMode = m_pSettings->m_nMouseMode;
    if (nMode == MOUSE_MODE_SCROLL) {
        m_pHost->GetWindow()->SetCursor(IDisplayHost::m_hCurGrab);
        // m_ptFirst doubles as the drag anchor, in window coordinates, which DragScroll reads and
        // moves.
        m_ptFirst = CPoint(x, y);
    } else if (nMode == MOUSE_MODE_VALUE || nMode == MOUSE_MODE_INTERVAL) {
        // With both points set a press starts no new measurement; in interval mode a press within
        // CALIPER_GRAB_PX of the level line grabs the caliper.
        if (m_nMeasureStep == STEP_BOTH) {
            const int yLevel = m_ptFirst.y - ScrollPosition().y;
            if (nMode == MOUSE_MODE_INTERVAL && std::abs(y - yLevel) < m_pHost->DevicePixels(CALIPER_GRAB_PX))
                m_bDragCaliper = true;
        } else {
            // The old inverted figure is erased while m_nMeasureStep still names it; m_nLabelWidth
            // restarts so the label frame fits the new text.
            EraseCursor();
            SetFirstPoint(x, y);
            m_nMeasureStep = STEP_FIRST;
            m_nLabelWidth = 0;
            m_pHost->RedrawNow();
        }
    }
    return m_nMeasureStep;
}

int CEcg12Renderer::OnLButtonUp(unsigned, int x, int y) {
    if (!IsReady())
        return m_nMeasureStep;
    AnalyseLeadSet();
    // The release that ends a press on the label column.
    if (IsOnLabelColumn(x + ScrollPosition().x))
        return m_nMeasureStep;
    const int nMode = m_pSettings->m_nMouseMode;
    if (nMode == MOUSE_MODE_SCROLL) {
        m_pHost->GetWindow()->SetCursor(IDisplayHost::m_hCurHand);
    } else if (nMode == MOUSE_MODE_VALUE || nMode == MOUSE_MODE_INTERVAL) {
        if (m_nMeasureStep == STEP_BOTH) {
            m_bDragCaliper = false;
        } else {
            EraseCursor();
            // RedrawNow comes before the label because a screen paint clears m_bLabelShown and
            // paints over the window; the label drawn after it stays shown.
            SetSecondPoint(x, y);
            m_nMeasureStep = STEP_BOTH;
            m_pHost->RedrawNow();
            ShowMeasurement(nMode, m_ptSecond.x, m_ptSecond.y);
        }
    }
    return m_nMeasureStep;
}

int CEcg12Renderer::OnMouseMove(unsigned nFlags, int x, int y) {
    if (!IsReady())
        return m_nMeasureStep;
    AnalyseLeadSet();
    const bool bLeftDown = (nFlags & MK_LBUTTON) != 0;
    const CPoint ptSheet = CPoint(x, y) + (ScrollPosition() - CPoint());
    IViewWindow* pWindow = m_pHost->GetWindow();
    switch (m_pSettings->m_nMouseMode) {
    case MOUSE_MODE_SCROLL:
        pWindow->SetCursor(bLeftDown ? IDisplayHost::m_hCurGrab : IDisplayHost::m_hCurHand);
        if (bLeftDown)
            DragScroll(x, y);
        break;
    case MOUSE_MODE_INTERVAL:
        if (m_nMeasureStep == STEP_NONE) {
            DrawCrossCursor(x, y);
        } else if (m_nMeasureStep == STEP_FIRST) {
            // m_ptCursor then holds sheet coordinates for the caliper and window coordinates for
            // the cross-hair, and EraseCursor hands each back to the same figure.
            DrawCaliper(ptSheet.x, ptSheet.y);
            ShowMeasurement(MOUSE_MODE_INTERVAL, ptSheet.x, ptSheet.y);
        } else if (m_bDragCaliper && bLeftDown) {
            // The fixed caliper moves with the mouse and keeps its interval.
            EraseCursor();
            // The erase above ran before m_ptFirst moves, since it rebuilds the old caliper from
            // it; the second point is then placed right of the new first point and the level
            // follows the mouse's y.
            const int nInterval = std::abs(m_ptSecond.x - m_ptFirst.x);
            m_ptFirst = ptSheet;
            m_ptSecond = CPoint(ptSheet.x + nInterval, ptSheet.y);
            DrawCaliper(m_ptSecond.x, m_ptSecond.y);
        } else {
            pWindow->SetCursor(IDisplayHost::m_hCurArrow);
        }
        break;
    case MOUSE_MODE_VALUE:
        if (m_nMeasureStep == STEP_BOTH) {
            // With both points fixed the label is drawn again at the second point on each move and
            // no cross-hair is shown.
            ShowMeasurement(MOUSE_MODE_VALUE, m_ptSecond.x, m_ptSecond.y);
            pWindow->SetCursor(IDisplayHost::m_hCurArrow);
        } else {
            DrawCrossCursor(x, y);
            if (m_nMeasureStep == STEP_FIRST)
                ShowMeasurement(MOUSE_MODE_VALUE, ptSheet.x, ptSheet.y);
        }
        break;
    default:
        break;
    }
    return m_nMeasureStep;
}

void CEcg12Renderer::DragScroll(int x, int y) {
    // The move since the last drag point, held by ScrollDelta so the position stays within
    // 0..limit.
    const CSize sizeMove = CPoint(x, y) - m_ptFirst;
    m_ptFirst = CPoint(x, y);
    IViewWindow* pWindow = m_pHost->GetWindow();
    const CPoint ptPos = pWindow->GetScrollPosition();
    const int dx = ScrollDelta(sizeMove.cx, ptPos.x, pWindow->GetScrollLimit(SB_HORZ));
    const int dy = ScrollDelta(sizeMove.cy, ptPos.y, pWindow->GetScrollLimit(SB_VERT));
    // The sheet follows the hand.
    pWindow->ScrollToPosition(CPoint(ptPos.x - dx, ptPos.y - dy));
}

int CEcg12Renderer::ScrollDelta(int nDelta, int nPos, int nLimit) const {
    // Limits a move so pos - delta stays in 0..nLimit: at position 10 with limit 500, +30 becomes
    // 10 (position 0) and -600 becomes -490 (position 500).
    return std::max(std::min(nDelta, nPos), nPos - nLimit);
}

// ---- Figures -----------------------------------------------------------------------------------

void CEcg12Renderer::EraseCursor() {
    // R2_NOT drawing undoes itself, so erasing redraws the same figure at m_ptCursor; the mode and
    // step choose it as the drawing did.
    if (!m_bCursorShown || m_pHost == nullptr || m_pSettings == nullptr)
        return;
    IViewWindow* pWindow = m_pHost->GetWindow();
    pWindow->SetCursor(ECursor::None);
    const std::unique_ptr<CDC> pDC = pWindow->GetClientDC();
    const int nMode = m_pSettings->m_nMouseMode;
    if (nMode == MOUSE_MODE_VALUE || (nMode == MOUSE_MODE_INTERVAL && m_nMeasureStep == STEP_NONE))
        DrawCrossFigure(pDC.get(), m_ptCursor.x, m_ptCursor.y);
    else if (nMode == MOUSE_MODE_INTERVAL)
        DrawCaliperFigure(pDC.get(), m_ptCursor.x);
    m_bCursorShown = false;
}

void CEcg12Renderer::DrawCrossCursor(int x, int y) {
    EraseCursor();
    DrawCrossFigure(m_pHost->GetWindow()->GetClientDC().get(), x, y);
    m_bCursorShown = true;
    m_ptCursor = CPoint(x, y);
}

void CEcg12Renderer::DrawCrossFigure(CDC* pDC, int x, int y) const {
    const CRect rcClient = m_pHost->GetWindow()->GetClientRect();
    const CPen pen(1, FIGURE_COLOR);
    const CDCStateSaver saver(*pDC);
    pDC->SelectPen(pen);
    // Each line spans the whole client area; drawn again at the same point with R2_NOT it restores
    // the pixels.
    pDC->SetROP2(R2_NOT);
    pDC->MoveTo(rcClient.right, y);
    pDC->LineTo(0, y);
    pDC->MoveTo(x, rcClient.bottom);
    pDC->LineTo(x, 0);
}

void CEcg12Renderer::DrawCaliper(int x, int y) {
    EraseCursor();
    DrawCaliperFigure(m_pHost->GetWindow()->GetClientDC().get(), x);
    m_ptCursor = CPoint(x, y);
    m_bCursorShown = true;
}

void CEcg12Renderer::DrawCaliperFigure(CDC* pDC, int x) const {
    const CPoint ptScroll = ScrollPosition();
    // The level line and first tick sit at the first point, turned from sheet to window
    // coordinates.
    const int fx = m_ptFirst.x - ptScroll.x;
    const int fy = m_ptFirst.y - ptScroll.y;
    const CPen penLevel(m_pHost->DevicePixels(CALIPER_LEVEL_WIDTH), FIGURE_COLOR);
    const int nTick = m_pHost->DevicePixels(CALIPER_TICK_PX);
    const CPen penTick(1, FIGURE_COLOR);
    const CDCStateSaver saver(*pDC);
    pDC->SetROP2(R2_NOT);
    pDC->SelectPen(penLevel);
    pDC->MoveTo(0, fy);
    pDC->LineTo(m_rcExtent.right, fy);
    pDC->SelectPen(penTick);
    const auto drawTick = [&](int64_t xTick) {
        pDC->MoveTo(static_cast<int>(xTick), fy + nTick);
        pDC->LineTo(static_cast<int>(xTick), fy - nTick);
    };
    drawTick(fx);
    // Repeats of the interval show whether later beats fall on its multiples.
    const int64_t nInterval = std::abs(static_cast<int64_t>(x) - m_ptFirst.x);
    for (int j = 1; nInterval > 0 && j <= CALIPER_MAX_REPEATS && fx + j * nInterval < m_rcExtent.right; ++j)
        drawTick(fx + j * nInterval);
    for (int j = 1; nInterval > 0 && j <= CALIPER_MAX_REPEATS && fx - j * nInterval >= 0; ++j)
        drawTick(fx - j * nInterval);
}

void CEcg12Renderer::DrawValueMarks(CDC* pDC) {
    // Drawn straight onto the paint context, not inverted, so they also appear when Draw prints.
    if (m_nMeasureStep == STEP_NONE)
        return;
    DrawValueMark(pDC, m_nFirstSample, m_ptFirst.x);
    if (m_nMeasureStep == STEP_BOTH)
        DrawValueMark(pDC, m_nSecondSample, m_ptSecond.x);
}

void CEcg12Renderer::DrawValueMark(CDC* pDC, int nSample, int x) {
    const uint16_t wLeadCode = LeadCodeOfRow(m_nMeasureRow);
    const int32_t nResolution = ScalingAttributes(wLeadCode)->m_nResolution;
    // A point without data has no value to mark: only its time is marked.
    if (const std::optional<int16_t> nValue = LeadValue(wLeadCode, nSample)) {
        // Screen y grows downward, so the scaled offset is subtracted from the row's baseline.
        const int y = RowBaseline() - ScaleSample(*nValue, nResolution);
        pDC->MoveTo(m_rcExtent.right, y);
        pDC->LineTo(0, y);
    }
    pDC->MoveTo(x, m_rcExtent.bottom);
    pDC->LineTo(x, 0);
}

// ---- Label -------------------------------------------------------------------------------------

std::string CEcg12Renderer::ValueLabel(int sx, int sy) const {
    const uint16_t wLeadCode = LeadCodeOfRow(m_nMeasureRow);
    // Time from the pixel distance in 64 bits, divided by pixels per mm; the second value is read
    // at the mouse's sample, so the label follows it before the release.
    const int nMs =
        static_cast<int>(std::abs(static_cast<int64_t>(sx) - m_ptFirst.x) * MS_PER_MM / m_nPixelsPerMm);
    // The lead's own resolution, as its trace and the value marks are scaled.
    return ValueMeasureLabel(LeadName(wLeadCode), LeadValue(wLeadCode, m_nFirstSample),
                             LeadValue(wLeadCode, SampleAt(sx, sy)),
                             ScalingAttributes(wLeadCode)->m_nResolution, nMs);
}

std::string CEcg12Renderer::IntervalLabel(int nDistance) const {
    const int nMs = static_cast<int>(nDistance * MS_PER_MM / m_nPixelsPerMm);
    // Under 1 ms there is no label, which also keeps the heart rate from dividing by zero;
    // ShowMeasurement leaves the old label for an empty text.
    if (nMs == 0)
        return {};
    char szText[64];
    std::snprintf(szText, sizeof szText, "HR:%3.1d  %4.1d ms ", MS_PER_MINUTE / nMs, nMs);
    return szText;
}

void CEcg12Renderer::ShowMeasurement(int nMode, int sx, int sy) {
    std::string strText;
    int yTop = 0;
    if (nMode == MOUSE_MODE_VALUE) {
        strText = ValueLabel(sx, sy);
        // The value label sits a gap below the row's baseline, the interval label a drop below the
        // first point.
        yTop = RowBaseline() + m_pHost->DevicePixels(LABEL_GAP_PX);
    } else {
        strText = IntervalLabel(std::abs(sx - m_ptFirst.x));
        yTop = m_ptFirst.y + m_pHost->DevicePixels(INTERVAL_LABEL_DROP_PX);
    }
    if (strText.empty())
        return;
    m_strMeasure = strText;
    const std::unique_ptr<CDC> pDC = m_pHost->GetWindow()->GetClientDC();
    const LOGFONT lf = SwissFont(m_pHost->DevicePixels(LABEL_FONT_HEIGHT), "Times New Roman");
    const CDCStateSaver saver(*pDC);
    pDC->SelectFont(CFont(lf));
    pDC->SetBkColor(CR_LABEL_BACKGROUND);
    const CSize sizeText = pDC->GetTextExtent(m_strMeasure);
    // The width only grows from the first point on, so the frame keeps the widest text of this
    // measurement.
    m_nLabelWidth = std::max(m_nLabelWidth, sizeText.cx);
    // Example: with the first point at sheet x 30, a 100-pixel width, a 5-pixel gap and no scroll,
    // the label's x is max(-75, 0) = 0.
    const CPoint ptScroll = ScrollPosition();
    // Left of the first point, but never cut by the window's left edge.
    const CPoint ptText(
        std::max(m_ptFirst.x - m_nLabelWidth - m_pHost->DevicePixels(LABEL_GAP_PX) - ptScroll.x, 0),
        yTop - ptScroll.y);
    pDC->TextOut(ptText.x, ptText.y, m_strMeasure);
    m_ptLabel = ptText;
    m_bLabelShown = true;
    pDC->FrameRect(CRect(ptText, CSize(m_nLabelWidth, sizeText.cy)), FIGURE_COLOR);
}
