// The detail window's measurement: points, value marks, inverted cross-hair and caliper, the label,
// and the mouse that drives them. Figures and the label stand in client coordinates.
#include "displays/longterm/CDetailWaveWnd.h"

#include "displays/common/MeasureFigures.h"
#include "displays/common/ValueMeasureLabel.h"
#include "displays/longterm/IDetailWindow.h"
#include "mfer/MferAttributes.h"
#include "platform/CDC.h"
#include "platform/CDCStateSaver.h"
#include "platform/MouseKeys.h"
#include "view/IDisplayHost.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// A point at the left edge snaps to where the 12-lead sheet's traces start.
constexpr int SNAP_X_MM = 11;
// Client x to sample offset: 25 mm/s.
constexpr int64_t MICROSECONDS_PER_MM = 40'000;
// At 25 mm/s one millimetre of paper is 40 ms.
constexpr int MS_PER_MM = 40;
constexpr int MS_PER_MINUTE = 60'000;
// The band picked for a measurement counts 20-mm bands from 15 mm below the client's top.
constexpr int BAND_TOP_MM = 15;
constexpr int BAND_MM = 20;
constexpr int VALUE_LABEL_TOP_MM = 25;

} // namespace

const MferAttributes* CDetailWaveWnd::RootAttributes() const {
    return m_pHost != nullptr ? m_pHost->GetRootAttributes() : nullptr;
}

// The result is the number of samples from the view's first sample to client x: x × 40000 µs/mm
// over pixels per mm × interval. At 4 pixels per mm and 2000 µs, x = 400 gives 400 × 40000 / 8000
// = 2000. The root's interval is used when the host has root attributes; a non-positive interval
// gives 0.
int64_t CDetailWaveWnd::PointOffset(int x) const {
    const MferAttributes* pRoot = RootAttributes();
    const int nInterval = pRoot != nullptr ? pRoot->m_nSamplingInterval : m_nSamplingInterval;
    return nInterval > 0 ? x * MICROSECONDS_PER_MM / (static_cast<int64_t>(m_nPixelsPerMm) * nInterval) : 0;
}

// A point beyond either end of the recording measures the sample at that end. A null sample, or a
// channel without samples, has no value.
std::optional<int16_t> CDetailWaveWnd::SampleAt(int nChannel, int64_t nOffset) const {
    const SChannel& channel = m_apSamples[static_cast<size_t>(std::clamp(nChannel, 0, 1))];
    if (channel.pSamples == nullptr || channel.nCount <= 0)
        return std::nullopt;
    const int16_t nSample =
        channel.pSamples[std::clamp<int64_t>(m_nViewSample + nOffset, 0, channel.nCount - 1)];
    if (channel.null.Is(nSample))
        return std::nullopt;
    return nSample;
}

void CDetailWaveWnd::SetFirstPoint(int x, int y) {
    const int s = m_nPixelsPerMm;
    // Only a band that has a channel can be measured.
    const int nLastBand = std::max(std::min(m_nBands, m_nChannels) - 1, 0);
    // At 4 pixels per mm, y = 200 gives (200 − 60) / 4 = 35 mm, in the second 20-mm band, so
    // channel 1 when there are two. Points above the first band or below the last clamp to the
    // nearest band.
    m_nMeasureChannel = std::clamp(((y - BAND_TOP_MM * s) / s) / BAND_MM, 0, nLastBand);
    m_nFirstOffset = PointOffset(x);
    // An x that maps to offset 0, such as x = 0, is drawn at 11 mm while its offset stays 0; the
    // label's width in ms is taken from the drawn point.
    m_ptFirst = CPoint(m_nFirstOffset == 0 ? SNAP_X_MM * s : x, y);
}

void CDetailWaveWnd::SetSecondPoint(int x, int y) {
    m_nSecondOffset = PointOffset(x);
    m_ptSecond = CPoint(m_nSecondOffset == 0 ? SNAP_X_MM * m_nPixelsPerMm : x, y);
}

// ---- Figures ---------------------------------------------------------------------------------

void CDetailWaveWnd::DrawValueMark(CDC* pDC, int64_t nOffset, int x) const {
    // A point without data has no value to mark: only its time is marked.
    if (const std::optional<int16_t> nValue = SampleAt(m_nMeasureChannel, nOffset)) {
        // The mark's height uses the paint's baseline and vertical scale for the channel, so the
        // horizontal line crosses the trace at the measured sample.
        const int y = Baseline(m_nMeasureChannel) - VerticalPixels(m_nMeasureChannel, *nValue);
        pDC->MoveTo(m_rcClient.right, y);
        pDC->LineTo(0, y);
    }
    pDC->MoveTo(x, m_rcClient.bottom);
    pDC->LineTo(x, 0);
}

void CDetailWaveWnd::DrawValueMarks(CDC* pDC) const {
    const CDCStateSaver saver(*pDC);
    pDC->SelectPen(CPen(1, RGB(0, 0, 0)));
    DrawValueMark(pDC, m_nFirstOffset, m_ptFirst.x);
    if (m_nMeasureStep == 2)
        DrawValueMark(pDC, m_nSecondOffset, m_ptSecond.x);
}

// Draws with the raster mode the caller set: inverting for the live caliper, which vanishes when
// drawn twice. Example: first x 100 and x 160 give d = 60. Ticks then stand at 160, 220, … while
// left of the right edge, and at 40 on the left, each side at most CALIPER_MAX_REPEATS. A d of 0
// leaves only the first tick.
void CDetailWaveWnd::DrawCaliperOn(CDC* pDC, int x) {
    const CDCStateSaver saver(*pDC);
    pDC->SelectPen(CPen(DevicePixels(CALIPER_LEVEL_WIDTH), RGB(0, 0, 0)));
    pDC->MoveTo(0, m_ptFirst.y);
    pDC->LineTo(m_rcClient.right, m_ptFirst.y);
    pDC->SelectPen(CPen(1, RGB(0, 0, 0)));
    const int nTick = DevicePixels(CALIPER_TICK_PX);
    auto tick = [&](int xTick) {
        pDC->MoveTo(xTick, m_ptFirst.y + nTick);
        pDC->LineTo(xTick, m_ptFirst.y - nTick);
    };
    tick(m_ptFirst.x);
    // Repeated ticks show whether later beats fall on multiples of the interval.
    const int d = std::abs(x - m_ptFirst.x);
    if (d > 0) {
        for (int k = 1; k <= CALIPER_MAX_REPEATS && m_ptFirst.x + k * d < m_rcClient.right; ++k)
            tick(m_ptFirst.x + k * d);
        for (int k = 1; k <= CALIPER_MAX_REPEATS && m_ptFirst.x - k * d >= 0; ++k)
            tick(m_ptFirst.x - k * d);
    }
}

// Only one inverted figure is kept on screen: the old one is erased first, then a cross spanning
// the client is inverted through the pointer and recorded for the next erase. Without a window
// nothing is drawn or recorded.
void CDetailWaveWnd::DrawCrossCursor(int x, int y) {
    EraseCursor();
    if (m_pWindow == nullptr)
        return;
    const std::unique_ptr<CDC> pDC = m_pWindow->GetClientDC();
    const CSize sizeClient = m_pWindow->GetClientSize();
    pDC->SetROP2(R2_NOT);
    pDC->MoveTo(sizeClient.cx, y);
    pDC->LineTo(0, y);
    pDC->MoveTo(x, sizeClient.cy);
    pDC->LineTo(x, 0);
    m_ptCursor = CPoint(x, y);
    m_bCursorShown = true;
}

void CDetailWaveWnd::DrawCaliper(int x, int y) {
    EraseCursor();
    if (m_pWindow == nullptr)
        return;
    const std::unique_ptr<CDC> pDC = m_pWindow->GetClientDC();
    pDC->SetROP2(R2_NOT);
    DrawCaliperOn(pDC.get(), x);
    m_ptCursor = CPoint(x, y);
    m_bCursorShown = true;
}

void CDetailWaveWnd::EraseCursor() {
    if (!m_bCursorShown || m_pWindow == nullptr)
        return;
    m_pWindow->SetCursor(ECursor::None);
    // Drawing the figure again in inverting mode removes it.
    m_bCursorShown = false;
    const CPoint pt = m_ptCursor;
    // The figure kind is chosen from the current mode and step, which must still be those it was
    // drawn with: a caliper in interval mode after the first point, otherwise a cross. The flag
    // was cleared first so that the redraw's own EraseCursor call returns at once.
    if (m_nMeasureMode == 2 && m_nMeasureStep > 0) {
        DrawCaliper(pt.x, pt.y);
    } else {
        DrawCrossCursor(pt.x, pt.y);
    }
    // The redraw marked the figure as shown again, so the flag is cleared once more.
    m_bCursorShown = false;
}

// ---- Label -----------------------------------------------------------------------------------

void CDetailWaveWnd::ShowMeasurement(int nMode, int x, int) {
    const int s = m_nPixelsPerMm;
    const int nWidth = std::abs(x - m_ptFirst.x);
    // Width in ms at 40 ms per mm: 100 pixels at 4 pixels per mm give 1000 ms, and in interval
    // mode HR 60000 / 1000 = 60.
    const int ms = nWidth * MS_PER_MM / s;
    int nTop = 0;
    if (nMode == 1) {
        m_strMeasure = ValueMeasureLabel(
            "ch:" + std::to_string(m_nMeasureChannel + 1), SampleAt(m_nMeasureChannel, m_nFirstOffset),
            SampleAt(m_nMeasureChannel, PointOffset(x)), Resolution(m_nMeasureChannel), ms);
        // Mode 1's label stands in the measured 20-mm band: for channel 0 at 4 pixels per mm it
        // starts at 25 × 4 = 100 pixels plus the gap.
        nTop = (BAND_MM * m_nMeasureChannel + VALUE_LABEL_TOP_MM) * s + DevicePixels(LABEL_GAP_PX);
    } else if (nMode == 2 && ms > 0) {
        // Reached only when ms > 0, so the heart rate never divides by zero.
        char szText[64] = {};
        std::snprintf(szText, sizeof szText, "HR:%3.1d  %4.1d ms ", MS_PER_MINUTE / ms, ms);
        m_strMeasure = szText;
        nTop = m_ptFirst.y + DevicePixels(INTERVAL_LABEL_DROP_PX);
    } else {
        // No mode, or an interval of zero width: nothing to show.
        return;
    }
    if (m_pWindow == nullptr)
        return;
    // The label is written straight onto the client, outside a paint, so the next paint covers it.
    const std::unique_ptr<CDC> pDC = m_pWindow->GetClientDC();
    pDC->SelectFont(CFont(SwissFont(DevicePixels(LABEL_FONT_HEIGHT), "Times New Roman")));
    pDC->SetBkColor(CR_LABEL_BACKGROUND);
    const CSize sizeText = pDC->GetTextExtent(m_strMeasure);
    // The frame keeps the widest text measured since OnLButtonDown last reset the width to 0.
    m_nLabelWidth = std::max(m_nLabelWidth, sizeText.cx);
    // Left of the first point, but never cut by the window's left edge.
    const int nLeft = std::max(m_ptFirst.x - m_nLabelWidth - DevicePixels(LABEL_GAP_PX), 0);
    pDC->TextOut(nLeft, nTop, m_strMeasure);
    pDC->FrameRect(CRect(nLeft, nTop, nLeft + m_nLabelWidth, nTop + sizeText.cy), RGB(0, 0, 0));
}

// ---- Mouse -----------------------------------------------------------------------------------

void CDetailWaveWnd::OnLButtonDown(unsigned, CPoint point) {
    // Without a measurement mode a click measures nothing.
    if (m_nMeasureMode == 0)
        return;
    // After both interval points are set, a press within grab distance of the level line starts a
    // drag, and a press elsewhere does nothing. A new interval then needs a right click or a mode
    // toggle first.
    if (m_nMeasureMode == 2 && m_nMeasureStep >= 2) {
        if (std::abs(point.y - m_ptFirst.y) < DevicePixels(CALIPER_GRAB_PX))
            m_bDragCaliper = true;
        return;
    }
    // The inverted figure is erased before the first point moves; the redraw then drops the old
    // marks.
    EraseCursor();
    SetFirstPoint(point.x, point.y);
    m_nMeasureStep = 1;
    m_nLabelWidth = 0;
    if (m_pWindow != nullptr)
        m_pWindow->RedrawNow();
}

void CDetailWaveWnd::OnLButtonUp(unsigned, CPoint point) {
    if (m_nMeasureMode == 0)
        return;
    // A release after both points only ends a drag.
    if (m_nMeasureStep >= 2) {
        m_bDragCaliper = false;
        return;
    }
    EraseCursor();
    SetSecondPoint(point.x, point.y);
    m_nMeasureStep = 2;
    if (m_pWindow != nullptr)
        m_pWindow->RedrawNow();
    // The label is drawn after the redraw, which would otherwise paint over it.
    ShowMeasurement(m_nMeasureMode, m_ptSecond.x, m_ptSecond.y);
}

void CDetailWaveWnd::OnRButtonDown(unsigned, CPoint) {
    ClearPoints();
    m_nMeasureStep = 0;
    if (m_pWindow != nullptr)
        m_pWindow->RedrawNow();
}

void CDetailWaveWnd::OnMouseMove(unsigned nFlags, CPoint point) {
    const int x = point.x;
    const int y = point.y;
    auto arrow = [&] {
        if (m_pWindow != nullptr)
            m_pWindow->SetCursor(IDisplayHost::m_hCurArrow);
    };
    if (m_nMeasureMode == 1) {
        // With both value points set the cross no longer follows the pointer, and the label for
        // the second point is written again on each move.
        if (m_nMeasureStep == 2) {
            ShowMeasurement(1, m_ptSecond.x, m_ptSecond.y);
            arrow();
            return;
        }
        DrawCrossCursor(x, y);
        if (m_nMeasureStep == 1)
            ShowMeasurement(1, x, y);
    } else if (m_nMeasureMode == 2) {
        if (m_nMeasureStep == 0) {
            DrawCrossCursor(x, y);
        } else if (m_nMeasureStep == 1) {
            DrawCaliper(x, y);
            ShowMeasurement(2, x, y);
        } else if (m_bDragCaliper && (nFlags & MK_LBUTTON) != 0) {
            // The caliper moves with its width kept; its label stays until the next release.
            EraseCursor();
            // Example: first point at 100 and second at 60 give d = 40. Dragging to x = 200 puts
            // the first point at 200 and the second at 240, always to its right.
            const int d = std::abs(m_ptSecond.x - m_ptFirst.x);
            m_ptFirst = CPoint(x, y);
            m_ptSecond = CPoint(x + d, y);
            DrawCaliper(x + d, y);
        } else {
            arrow();
        }
    }
}
