/*
 * Builds the detail window's state from the frame's attributes and the opener's channels, sizes
 * the client area once the window exists, and answers paint, scroll, key, close and menu messages.
 * OnPaint turns the view sample into a scroll position and draws the paper with the logical origin
 * shifted by it. It then restores the origin and draws the measurement figures in client
 * coordinates. Scrolling keeps m_nViewSample between the range start and the range start plus the
 * scroll map's range samples. Every call on m_pWindow in this file is skipped while it is null, as
 * it is until Attach.
 */
#include "displays/longterm/CDetailWaveWnd.h"

#include "displays/longterm/DetailWaveMenu.h"
#include "displays/longterm/IDetailWindow.h"
#include "mfer/MferAttributes.h"
#include "mfer/MferVocabulary.h"
#include "platform/CDCStateSaver.h"
#include "platform/MouseKeys.h"
#include "platform/ScrollBar.h"

#include <algorithm>

namespace {

constexpr int DEFAULT_SCALE = 4;
// The client area: 125 mm of paper wide, two 40-mm bands and room for the labels high.
constexpr int CLIENT_WIDTH_MM = 125;
constexpr int CLIENT_HEIGHT_MM = 80;
// This size is in standard-scale pixels, unlike the two sizes in millimetres: at 4 pixels per mm
// the client is 500 by 320 + 55 = 375 pixels.
constexpr int CLIENT_EXTRA_HEIGHT = 55;

} // namespace

CDetailWaveWnd::CDetailWaveWnd(IDisplayHost* pHost, int64_t nViewSample, int64_t nRangeStart,
                               const MferAttributes& frameAttr, const std::array<SChannel, 2>& aChannels,
                               const CEventIndex* pEvents)
    : m_pHost(pHost), m_pEvents(pEvents), m_nViewSample(nViewSample), m_nRangeStart(nRangeStart),
      m_nBlockLength(frameAttr.m_nBlockLength), m_nSequences(frameAttr.m_nSequences),
      m_nSamplingInterval(frameAttr.m_nSamplingInterval), m_nResolution(frameAttr.m_nResolution),
      m_nChannels(std::clamp(frameAttr.m_nChannels, 0, 2)), m_apSamples(aChannels),
      m_nPixelsPerMm(DEFAULT_SCALE), m_scroll(frameAttr.m_nSamplingInterval, DEFAULT_SCALE),
      m_nScale(DEFAULT_SCALE) {
    // No channel reads beyond what the frame states, whatever its array holds.
    const int64_t nFrameSamples = MferSampleCount(frameAttr);
    // Each channel past the frame's channel count, or without samples, is emptied. Every count is
    // clamped to [0, the frame's sample count]: a channel claiming 20000 samples in a frame of
    // 15000 reads only 15000, and a negative count becomes 0.
    for (int c = 0; c < 2; ++c) {
        SChannel& channel = m_apSamples[static_cast<size_t>(c)];
        if (c >= m_nChannels || channel.pSamples == nullptr)
            channel = SChannel();
        channel.nCount = std::clamp<int64_t>(channel.nCount, 0, nFrameSamples);
    }
}

void CDetailWaveWnd::OnInitDialog() {
    // The paper keeps its size in millimetres on a high-density screen.
    const double dRatio = m_pWindow != nullptr ? m_pWindow->GetDevicePixelRatio() : 1.0;
    // Rounded to the nearest whole pixel and never below 1: scale 4 at ratio 1.375 gives 5.5 +
    // 0.5, truncated to 6, and a ratio of 0 still gives 1.
    m_nPixelsPerMm = std::max(static_cast<int>(m_nScale * dRatio + 0.5), 1);
    // The scroll map converts samples to pixels at a given density, so it is rebuilt for the final
    // pixels per millimetre; until then it uses the default scale.
    m_scroll = CDetailScrollMap(m_nSamplingInterval, m_nPixelsPerMm);
    if (m_pWindow != nullptr)
        m_pWindow->SetClientSize(
            CSize(CLIENT_WIDTH_MM * m_nPixelsPerMm,
                  CLIENT_HEIGHT_MM * m_nPixelsPerMm + DevicePixels(CLIENT_EXTRA_HEIGHT)));
}

// Integer arithmetic truncates: 55 standard pixels at 6 pixels per mm give 330 / 4 = 82.
int CDetailWaveWnd::DevicePixels(int nPixels) const {
    return nPixels * m_nPixelsPerMm / m_nScale;
}

void CDetailWaveWnd::OnPaint(CDC* pDC) {
    // A paint starts from clean paper: no inverted figure is left on it.
    m_bCursorShown = false;
    // The view's first sample, counted from the range start, becomes the scroll position in
    // pixels, so the bar and the paper follow m_nViewSample.
    m_nScrollX = m_scroll.PixelsOf(m_nViewSample - m_nRangeStart);
    // Shifting the logical origin puts paper column m_nScrollX at the client's left edge; the old
    // origin is kept for restoring.
    const CPoint ptOrigin = pDC->SetWindowOrg(m_nScrollX, 0);
    const COLORREF crBk = pDC->SetBkColor(RGB(255, 255, 255));
    if (m_pWindow != nullptr) {
        m_pWindow->SetScrollRange(0, m_scroll.GetScrollMax(), false);
        m_pWindow->SetScrollPos(m_nScrollX, true);
    }
    DrawContents(pDC);
    // The figures stand in client coordinates.
    pDC->SetWindowOrg(ptOrigin);
    m_rcClient = m_pWindow != nullptr ? CRect(CPoint(), m_pWindow->GetClientSize()) : CRect();
    if (m_nMeasureMode == 1 && m_nMeasureStep >= 1)
        DrawValueMarks(pDC);
    // A finished interval is drawn again inverted at the second point and recorded as the shown
    // cursor, so a later EraseCursor inverts it away instead of adding a second copy.
    if (m_nMeasureMode == 2 && m_nMeasureStep == 2) {
        const CDCStateSaver saver(*pDC);
        pDC->SetROP2(R2_NOT);
        DrawCaliperOn(pDC, m_ptSecond.x);
        m_ptCursor = m_ptSecond;
        m_bCursorShown = true;
    }
    pDC->SetBkColor(crBk);
}

void CDetailWaveWnd::OnHScroll(int nScrollCode, int nPos) {
    EraseCursor();
    int64_t nSample = m_nViewSample;
    switch (nScrollCode) {
    case SB_LINELEFT:
        nSample -= m_scroll.GetLineSamples();
        break;
    case SB_LINERIGHT:
        nSample += m_scroll.GetLineSamples();
        break;
    case SB_PAGELEFT:
        nSample -= m_scroll.GetPageSamples();
        break;
    case SB_PAGERIGHT:
        nSample += m_scroll.GetPageSamples();
        break;
    case SB_THUMBTRACK:
        nSample = m_nRangeStart + m_scroll.SamplesOf(nPos);
        break;
    default:
        break;
    }
    // Example: range start 1000 and 7500 range samples keep the view within [1000, 8500], whatever
    // the step.
    nSample = std::clamp(nSample, m_nRangeStart, m_nRangeStart + m_scroll.GetRangeSamples());
    const bool bChanged = nSample != m_nViewSample;
    m_nViewSample = nSample;
    // A line or page step cancelled by the clamp redraws nothing; thumb tracking always redraws.
    if ((bChanged || nScrollCode == SB_THUMBTRACK) && m_pWindow != nullptr)
        m_pWindow->RedrawNow();
}

void CDetailWaveWnd::OnKeyDown(unsigned nChar) {
    if (m_pWindow == nullptr)
        return;
    if (nChar == VK_RETURN)
        m_pWindow->EndDialog(IDOK);
    else if (nChar == VK_ESCAPE)
        m_pWindow->EndDialog(IDCANCEL);
}

void CDetailWaveWnd::OnClose() {
    if (m_pWindow != nullptr)
        m_pWindow->EndDialog(IDCANCEL);
}

bool CDetailWaveWnd::OnUpdateCommand(CCmdUI& cmdUI) const {
    switch (cmdUI.m_nID) {
    case ID_DETAIL_CLOSE:
        cmdUI.Enable(true);
        return true;
    case ID_DETAIL_MEASURE_VALUE:
        cmdUI.Enable(true);
        cmdUI.SetCheck(m_nMeasureMode == 1);
        return true;
    case ID_DETAIL_MEASURE_INTERVAL:
        cmdUI.Enable(true);
        cmdUI.SetCheck(m_nMeasureMode == 2);
        return true;
    default:
        return false;
    }
}

bool CDetailWaveWnd::OnCommand(int nId) {
    switch (nId) {
    case ID_DETAIL_MEASURE_VALUE:
        ToggleMode(1);
        return true;
    case ID_DETAIL_MEASURE_INTERVAL:
        ToggleMode(2);
        return true;
    case ID_DETAIL_CLOSE:
        // The close command ends the dialog with DETAIL_CLOSE_RESULT, while the close message and
        // Escape end it with IDCANCEL.
        if (m_pWindow != nullptr)
            m_pWindow->EndDialog(DETAIL_CLOSE_RESULT);
        return true;
    default:
        return false;
    }
}

void CDetailWaveWnd::ToggleMode(int nMode) {
    // Choosing the active mode again turns measurement off; any choice restarts at step 0 with the
    // points cleared.
    m_nMeasureMode = m_nMeasureMode == nMode ? 0 : nMode;
    m_nMeasureStep = 0;
    ClearPoints();
    if (m_pWindow != nullptr)
        m_pWindow->RedrawNow();
}

void CDetailWaveWnd::ClearPoints() {
    m_ptCursor = CPoint(-1, -1);
    m_ptFirst = CPoint(-1, -1);
}
