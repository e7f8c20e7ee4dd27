// The detail window's paper: grid, traces and event marks, in logical coordinates scrolled by
// m_nScrollX.
#include "displays/longterm/CDetailWaveWnd.h"

#include "displays/common/CSampleColumnMap.h"
#include "displays/common/CShadedColumnPainter.h"
#include "displays/common/DrawingLimits.h"
#include "displays/longterm/CEventIndex.h"
#include "displays/longterm/IDetailWindow.h"
#include "mfer/MferEventLabels.h"
#include "platform/CDC.h"
#include "platform/CDCStateSaver.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

constexpr int MINUTE_MM = 1500; // one minute at 25 mm/s
// Each channel's band on this paper is 40 mm high.
constexpr int BAND_MM = 40;
// This size is in standard-scale pixels, through DevicePixels: 10 pixels, 2.5 mm, at 4 pixels per
// mm.
constexpr int GRID_TOP = 10;
constexpr int COARSE_STEP_MM = 5;
constexpr COLORREF CR_FINE_GRID = RGB(255, 220, 128);
constexpr COLORREF CR_COARSE_GRID = RGB(255, 192, 96);
constexpr COLORREF CR_BLACK = RGB(0, 0, 0);
constexpr COLORREF CR_DARK_GREY = RGB(64, 64, 64);
constexpr COLORREF CR_GREY = RGB(128, 128, 128);
constexpr COLORREF CR_LIGHT_GREY = RGB(220, 220, 220);
constexpr COLORREF CR_EVENT_TEXT = RGB(0, 0, 255);
constexpr int EVENT_FONT_HEIGHT = 20;
// Wider than any event label in the event font.
constexpr int EVENT_LABEL_MAX_WIDTH = 3 * EVENT_FONT_HEIGHT;
// This gives 10 mm per millivolt: 1 mV is 1,000,000 nV, times 0.00001 mm.
constexpr double PAPER_MM_PER_NANOVOLT = 0.00001;
constexpr int64_t MICROSECONDS_PER_SECOND = 1'000'000;
constexpr int64_t MM_PER_SECOND = 25;

// Trace heights and event positions, held where sums and differences of them stay ints.
int ToInt(double value) {
    return static_cast<int>(std::clamp(value, static_cast<double>(-MAX_TRACE_OFFSET_PX),
                                       static_cast<double>(MAX_TRACE_OFFSET_PX)));
}

} // namespace

// The baseline is a band's middle below the grid top. At 4 pixels per mm channel 0's baseline is
// 20 × 4 + 10 = 90 and channel 1's is 60 × 4 + 10 = 250.
int CDetailWaveWnd::Baseline(int nChannel) const {
    return (BAND_MM * nChannel + BAND_MM / 2) * m_nPixelsPerMm + DevicePixels(GRID_TOP);
}

int CDetailWaveWnd::Resolution(int nChannel) const {
    const int32_t nOwn = m_apSamples[static_cast<size_t>(std::clamp(nChannel, 0, 1))].nResolution;
    return nOwn > 0 ? nOwn : m_nResolution;
}

// The result is pixels per sample unit. At 1000 nV per unit and 4 pixels per mm it is 0.04, so a
// value of 500 (0.5 mV) stands 20 pixels, 5 mm, above the baseline.
double CDetailWaveWnd::VerticalScale(int nChannel) const {
    return static_cast<double>(Resolution(nChannel)) * m_nPixelsPerMm * PAPER_MM_PER_NANOVOLT;
}

int CDetailWaveWnd::VerticalPixels(int nChannel, int nValue) const {
    return ToInt(nValue * VerticalScale(nChannel));
}

// Held as a 16-bit value and wrapping beyond it, as every display's pixel offsets are.
int CDetailWaveWnd::VerticalPixels16(int nChannel, int nValue) const {
    return static_cast<int16_t>(VerticalPixels(nChannel, nValue));
}

CSampleColumnMap CDetailWaveWnd::Columns() const {
    // The map pairs sample intervals in microseconds with 25 mm/s in pixels: 100 pixels per second
    // at 4 pixels per mm.
    return CSampleColumnMap(m_nSamplingInterval, MICROSECONDS_PER_SECOND, MM_PER_SECOND * m_nPixelsPerMm);
}

void CDetailWaveWnd::DrawContents(CDC* pDC) {
    const int z = m_nPixelsPerMm;
    const int nClientHeight = m_pWindow != nullptr ? m_pWindow->GetClientSize().cy : 0;
    // White paper covers the whole minute and the client's height; grid, traces and event marks
    // then go on top in that order.
    pDC->FillRect(CRect(0, 0, MINUTE_MM * z, nClientHeight), RGB(255, 255, 255));
    DrawGrid(pDC);
    DrawTrace(pDC, 0);
    if (m_nChannels > 1)
        DrawTrace(pDC, 1);
    DrawEventMarks(pDC);
}

void CDetailWaveWnd::DrawGrid(CDC* pDC) const {
    const int z = m_nPixelsPerMm;
    const int nRight = MINUTE_MM * z;
    const int nTop = DevicePixels(GRID_TOP);
    const int nBottom = BAND_MM * m_nBands * z + nTop;
    const CRect rcClip = pDC->GetClipBox();
    auto vertical = [&](int x) {
        // Only the columns the device shows: the minute is far wider than the window.
        if (x >= rcClip.left && x < rcClip.right) {
            pDC->MoveTo(x, nTop);
            pDC->LineTo(x, nBottom);
        }
    };
    auto horizontal = [&](int y) {
        pDC->MoveTo(0, y);
        pDC->LineTo(nRight, y);
    };
    const CDCStateSaver saver(*pDC);
    pDC->SelectPen(CPen(1, CR_FINE_GRID));
    // Fine lines stand every millimetre: 81 horizontal across two 40-mm bands and 1501 vertical
    // across the minute, the vertical ones skipped outside the clip box.
    for (int i = 0; i <= BAND_MM * m_nBands; ++i)
        horizontal(z * i + nTop);
    for (int i = 0; i <= MINUTE_MM; ++i)
        vertical(z * i);
    pDC->SelectPen(CPen(1, CR_COARSE_GRID));
    // Coarse lines stand every 5 mm: 17 horizontal across two bands and 301 vertical.
    for (int i = 0; i <= BAND_MM / COARSE_STEP_MM * m_nBands; ++i)
        horizontal(COARSE_STEP_MM * (z * i + nTop / COARSE_STEP_MM));
    for (int i = 0; i <= MINUTE_MM / COARSE_STEP_MM; ++i)
        vertical(COARSE_STEP_MM * z * i);
    pDC->FrameRect(CRect(0, nTop, nRight + 1, nBottom + 1), CR_BLACK);
}

void CDetailWaveWnd::DrawTrace(CDC* pDC, int nChannel) const {
    const SChannel& channel = m_apSamples[static_cast<size_t>(nChannel)];
    const int64_t s0 = m_nRangeStart;
    const CSampleColumnMap columns = Columns();
    // Nothing is drawn for a channel without samples, a range start outside its samples or an
    // unusable column map. DrawContents passes only channels 0 and 1.
    if (channel.pSamples == nullptr || s0 < 0 || s0 >= channel.nCount || !columns.IsValid())
        return;
    const int base = Baseline(nChannel);
    const CRect rcClip = pDC->GetClipBox();
    const CShadedColumnPainter painter(CR_BLACK, CR_DARK_GREY, CR_GREY, CR_LIGHT_GREY);
    const CDCStateSaver saver(*pDC);

    const int u = VerticalPixels(nChannel, channel.pSamples[s0]);
    // The column before the first seeds the joint at the first sample's height; a null first
    // sample starts the trace as if after a gap.
    SShadedColumn prev{-1, u, u, 0};
    bool bAfterGap = channel.null.Is(channel.pSamples[s0]);
    // Samples run one minute past the range start, plus one, or to the channel's end if that comes
    // first.
    const int64_t nEnd = std::min(channel.nCount, s0 + 1 + m_scroll.GetMinuteSamples());
    // The minute is far wider than the window: start one column left of what is shown, for the joint.
    const int x0 = std::max(rcClip.left - 1, 0);
    int64_t nFirst = s0 + columns.FirstSampleOf(x0);
    for (int x = x0; x <= rcClip.right && nFirst < nEnd; ++x) {
        // The column's samples and the one that opens the next column, so that columns join.
        const int64_t nNext = columns.FirstSampleOf(x + 1) + s0;
        if (nNext >= nEnd)
            break;
        bool bData = false;
        int nMax = 0;
        int nMin = 0;
        for (int64_t s = nFirst; s <= nNext; ++s) {
            if (channel.null.Is(channel.pSamples[s]))
                continue;
            const int v = VerticalPixels16(nChannel, channel.pSamples[s]);
            nMax = bData ? std::max(nMax, v) : v;
            nMin = bData ? std::min(nMin, v) : v;
            bData = true;
        }
        // nFirst never moves back, even where the map gives the next column no new sample.
        nFirst = std::max(nFirst, nNext);
        if (!bData) {
            // Samples without data: a gap, and the column after it joins nothing.
            bAfterGap = true;
            continue;
        }
        // The stroke is widened by a pixel at each end.
        const SShadedColumn col = CShadedColumnPainter::Column(x, nMax + 1, nMin - 1);
        // The column left of the clip box is measured only to give the first shown column its
        // joint.
        if (x >= rcClip.left)
            painter.Draw(pDC, base, col, bAfterGap ? col : prev);
        bAfterGap = false;
        prev = col;
    }
}

void CDetailWaveWnd::DrawEventMarks(CDC* pDC) const {
    if (m_pEvents == nullptr || !m_scroll.HasTimeBase())
        return;
    const CSampleColumnMap columns = Columns();
    const CRect rcClip = pDC->GetClipBox();
    const CDCStateSaver saver(*pDC);
    pDC->SelectFont(CFont(SwissFont(DevicePixels(EVENT_FONT_HEIGHT), "Arial", FW_BOLD)));
    pDC->SetTextColor(CR_EVENT_TEXT);
    // Event labels stand on the boundary between the two bands: 40 × 4 + 10 = 170 at 4 pixels per
    // mm.
    const int y = BAND_MM * m_nPixelsPerMm + DevicePixels(GRID_TOP);
    for (const CEventIndex::SEntry& event :
         m_pEvents->InRange(m_nRangeStart, m_nRangeStart + m_scroll.GetMinuteSamples())) {
        const char* pszLabel = GetMferEventLabel(event.wCode);
        // Columns count from the range start, as the trace's do; the clamp keeps far-off events
        // inside an int.
        const int x = static_cast<int>(
            std::clamp<int64_t>(columns.ColumnOf(event.nPosition - m_nRangeStart), INT_MIN, INT_MAX));
        // A label is written only for a code that has one, and only when part of its widest
        // possible extent meets the clip box.
        if (pszLabel != nullptr && x + DevicePixels(EVENT_LABEL_MAX_WIDTH) >= rcClip.left && x < rcClip.right)
            pDC->TextOut(x, y, pszLabel);
    }
}
