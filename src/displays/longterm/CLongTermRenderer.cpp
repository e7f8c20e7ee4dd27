#include "displays/longterm/CLongTermRenderer.h"

#include "displays/longterm/CDetailWaveWnd.h"
#include "displays/longterm/CStripLayout.h"
#include "mfer/CSampleSummary.h"
#include "mfer/MferAttributes.h"
#include "mfer/MferEventLabels.h"
#include "mfer/MferVocabulary.h"
#include "platform/CDC.h"
#include "platform/CDCStateSaver.h"
#include "view/IDisplayHost.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>

namespace {

constexpr COLORREF CR_BLACK = RGB(0, 0, 0);
constexpr COLORREF CR_WHITE = RGB(255, 255, 255);
constexpr COLORREF CR_BAND = RGB(220, 220, 220);
constexpr COLORREF CR_EVENT_TEXT = RGB(0, 0, 255);
constexpr double FONT_HEIGHT_MM = 3.5;
// A printer's font runs wider than the screen's: at this height a time fits its 13-mm column.
constexpr double PAPER_TIME_FONT_HEIGHT_MM = 2.8;
constexpr int TIME_LABEL_X = 5;
constexpr int TIME_LABEL_RISE = 5;
// On paper the clock time stands under the elapsed time.
constexpr int CLOCK_LABEL_DROP = 12;
constexpr int EVENT_LABEL_RISE = 8;
// One pixel of the strip is 50 uV at 4 pixels per mm; the sizes in pixels here are for that scale
// too, and grow with a high-density screen's pixels per mm.
constexpr int64_t NANOVOLTS_PER_PIXEL = 50'000;
constexpr int SECONDS_PER_DAY = 24 * 60 * 60;
// Wider than any event label in the strip's font, in font heights.
constexpr int EVENT_LABEL_MAX_WIDTH_FONTS = 3;
// The detail window opens two seconds before the clicked moment; its range reaches 30 seconds back.
constexpr int64_t DETAIL_LEAD_SECONDS = 2;
constexpr int64_t MICROSECONDS_PER_SECOND = 1'000'000;
// The button-up cursor's limit is the narrow strip at 250 Hz, scaled by the rate.
constexpr double REFERENCE_INTERVAL = 4000.0;
// A press counts this far below the pointer: the next row's upper trace rises across the row
// line, and a press on its peaks opens that row.
constexpr int CLICK_ROW_SLACK = 12;

LOGFONT StripFont(int nPixelsPerMm, double dHeightMm = FONT_HEIGHT_MM) {
    return SwissFont(static_cast<int>(nPixelsPerMm * dHeightMm), "Arial");
}

// Row places [first, last] whose pixels meet the clip box, whether the strip has rows there or not.
std::pair<int, int> PlacesMeeting(const CRect& rcClip, int nRowHeight) {
    const int nFirst = std::max(0, (std::max(rcClip.top, 0) + nRowHeight - 1) / nRowHeight - 1);
    const int nLast = std::max(rcClip.bottom - 1, 0) / nRowHeight;
    return {nFirst, nLast};
}

// The strip's rows that meet the clip box.
std::pair<int, int> RowsMeeting(const CRect& rcClip, const CStripLayout& layout) {
    const auto [nFirst, nLast] = PlacesMeeting(rcClip, layout.m_nRowHeight);
    return {nFirst, std::min(layout.m_nRows - 1, nLast)};
}

std::string ElapsedTime(int64_t nSeconds) {
    char szText[16];
    const int64_t nDay = nSeconds % SECONDS_PER_DAY;
    std::snprintf(szText, sizeof szText, "%02d:%02d:%02d", static_cast<int>(nDay / 3600),
                  static_cast<int>(nDay / 60 % 60), static_cast<int>(nDay % 60));
    return szText;
}

} // namespace

void CLongTermRenderer::Setup(IDisplayHost* pHost, int nPixelsPerMm, const MferAttributes* pFrameAttr) {
    m_pHost = pHost;
    m_nPixelsPerMm = nPixelsPerMm;
    m_pFrameAttr = pFrameAttr;
}

// A 30-second row is 187.5 mm long, and one millimetre holds 4 pixels of 50 uV each: 5 mm/mV.
SPaperScale CLongTermRenderer::GetPaperScale() const {
    constexpr double dNanovoltsPerMv = 1e6;
    const double dMvPerMm = static_cast<double>(NANOVOLTS_PER_PIXEL * STANDARD_PIXELS_PER_MM) / dNanovoltsPerMv;
    return {.dMmPerSecond = CStripLayout::STRIP_WIDTH_MM / CStripLayout::ROW_SECONDS, .dGain = 1.0 / dMvPerMm};
}

// On paper the page's width, less the time column, decides between 30-s and one-minute rows, as the
// window's width does on screen.
int CLongTermRenderer::ClientWidth(bool bOnPaper) const {
    if (m_pHost == nullptr)
        return 0;
    return bOnPaper ? PaperStripWidth(m_pHost->GetPaperWidthMm(), m_nPixelsPerMm)
                      : m_pHost->GetWindow()->GetClientSize().cx;
}

int CLongTermRenderer::PaperStripWidth(double dPageWidthMm, int nPixelsPerMm) {
    return static_cast<int>((dPageWidthMm - CStripLayout::TIME_COLUMN_MM) * nPixelsPerMm);
}

// A page breaks between two rows, so that no row's lower channel runs on at the top of the next page.
SRowBreaks CLongTermRenderer::GetPaperRowBreaks() const {
    if (m_pFrameAttr == nullptr || m_nPixelsPerMm <= 0)
        return {};
    return {.nFirst = 0, .nPitch = Layout(true).m_nRowHeight};
}

double CLongTermRenderer::PaperWidthUsedMm(const MferAttributes& frameAttr, double dPageWidthMm) const {
    const CStripLayout layout(frameAttr, STANDARD_PIXELS_PER_MM, PaperStripWidth(dPageWidthMm, STANDARD_PIXELS_PER_MM));
    return static_cast<double>(layout.TimeColumnWidth() + layout.m_nWidth) / STANDARD_PIXELS_PER_MM;
}

CStripLayout CLongTermRenderer::Layout(bool bOnPaper) const {
    return CStripLayout(*m_pFrameAttr, m_nPixelsPerMm, ClientWidth(bOnPaper));
}

void CLongTermRenderer::Draw(CDC* pDC) {
    m_rcExtent = CRect();
    if (m_pHost == nullptr || m_pFrameAttr == nullptr || m_nPixelsPerMm <= 0)
        return;
    const CStripLayout layout = Layout(pDC->IsPrinting());
    m_ptOrigin = CPoint(0, 0);
    DrawTimeColumn(pDC, layout);
    m_ptOrigin.x = layout.TimeColumnWidth();
    DrawRowBands(pDC, layout);
    DrawTraces(pDC, layout);
    DrawEventMarks(pDC, layout);
    // On screen the width leaves out the time column; on paper a page must hold it too, or the
    // rows' ends would be cut off.
    const int nWidth = pDC->IsPrinting() ? m_ptOrigin.x + layout.m_nWidth : layout.m_nWidth;
    m_rcExtent = CRect(0, 0, nWidth, layout.Height());
    m_nShownChannels = layout.m_nChannels;
}

void CLongTermRenderer::DrawTimeColumn(CDC* pDC, const CStripLayout& layout) const {
    const CDCStateSaver saver(*pDC);
    pDC->SetTextColor(CR_BLACK);
    pDC->SelectFont(CFont(StripFont(m_nPixelsPerMm, pDC->IsPrinting() ? PAPER_TIME_FONT_HEIGHT_MM : FONT_HEIGHT_MM)));
    pDC->SelectPen(CPen(1, CR_BLACK));
    const int H = layout.m_nRowHeight;
    const auto [nFirst, nLast] = RowsMeeting(pDC->GetClipBox(), layout);
    const std::optional<int64_t> nStartSecond = pDC->IsPrinting() ? StartSecondOfDay() : std::nullopt;
    for (int r = nFirst; r <= nLast; ++r) {
        const int y = (r + 1) * H;
        const int x = m_ptOrigin.x + ScaledPixels(TIME_LABEL_X, m_nPixelsPerMm);
        const int64_t nElapsed = static_cast<int64_t>(r) * layout.m_nLabelStep;
        pDC->TextOut(x, y - H / 2 - ScaledPixels(TIME_LABEL_RISE, m_nPixelsPerMm), ElapsedTime(nElapsed));
        if (nStartSecond)
            pDC->TextOut(x, y - H / 2 + ScaledPixels(CLOCK_LABEL_DROP, m_nPixelsPerMm),
                         ElapsedTime(*nStartSecond + nElapsed));
        pDC->MoveTo(layout.TimeColumnWidth(), y);
        pDC->LineTo(0, y);
    }
}

// The time of day the recording began, when the file states it.
std::optional<int64_t> CLongTermRenderer::StartSecondOfDay() const {
    const MferAttributes* pRoot = m_pHost->GetRootAttributes();
    if (pRoot == nullptr)
        return std::nullopt;
    const MferTime& t = pRoot->m_tmMeasured;
    if (!IsTimeStated(t))
        return std::nullopt;
    return int64_t{t.wHour} * 3600 + int64_t{t.wMinute} * 60 + t.wSecond;
}

void CLongTermRenderer::DrawRowBands(CDC* pDC, const CStripLayout& layout) const {
    const CDCStateSaver saver(*pDC);
    pDC->SelectPen(CPen(1, CR_BLACK));
    const int H = layout.m_nRowHeight;
    const int x0 = m_ptOrigin.x;
    const int x1 = x0 + layout.m_nWidth;
    const auto [nFirst, nLast] = RowsMeeting(pDC->GetClipBox(), layout);
    // The lower half of every row is grey; the upper half keeps the background.
    for (int r = nFirst; r <= nLast; ++r) {
        pDC->FillRect(CRect(x0, r * H + H / 2, x1, (r + 1) * H), CR_BAND);
        pDC->MoveTo(x1, (r + 1) * H);
        pDC->LineTo(x0, (r + 1) * H);
    }
}

// 50 uV per pixel at 4 pixels per mm whatever the resolution: a resolution above the nanovolts of a
// pixel scales up instead of dividing by zero.
int CLongTermRenderer::Amplitude(int nValue, int64_t nResolution) const {
    const int64_t nPerPixel = NANOVOLTS_PER_PIXEL * STANDARD_PIXELS_PER_MM / m_nPixelsPerMm;
    const int64_t k = nPerPixel / nResolution;
    return static_cast<int>(k > 0 ? nValue / k : nValue * nResolution / nPerPixel);
}

void CLongTermRenderer::DrawTraces(CDC* pDC, const CStripLayout& layout) const {
    if (!layout.HasTimeBase() || layout.m_nRows <= 0)
        return;
    // The rows near the top of what is shown: twice as many as fit, and one more.
    const CRect rcClip = pDC->GetClipBox();
    const int nFirst = std::max(rcClip.top, 0) / layout.m_nRowHeight;
    const int nLast = std::min(layout.m_nRows - 1, nFirst + rcClip.Height() / (layout.m_nRowHeight / 2) + 1);
    for (int r = nFirst; r <= nLast; ++r)
        for (int c = 0; c < layout.m_nChannels; ++c)
            DrawChannelRow(pDC, layout, c, r);
}

CDetailWaveWnd::SChannel CLongTermRenderer::ChannelSamples(int nChannel, const CStripLayout& layout) const {
    const int nFrame = m_pHost->GetFrame();
    CDetailWaveWnd::SChannel channel;
    channel.pSamples = m_pHost->GetFrameSamples(nFrame, nChannel);
    if (channel.pSamples == nullptr)
        return channel;
    // A channel of its own block length holds fewer samples than the frame states.
    channel.nCount = layout.m_nTotalSamples;
    channel.nResolution = m_pFrameAttr->m_nResolution;
    if (const MferAttributes* pChannel = m_pHost->GetFrameChannel(nFrame, nChannel)) {
        channel.nResolution = pChannel->m_nResolution;
        channel.null = CNullSample(*pChannel);
        channel.nCount = std::min(channel.nCount, MferSampleCount(*pChannel));
    }
    return channel;
}

// One channel of one row as a min/max envelope, one stroke per pixel column. The row starts at its
// own first sample, so what a row shows does not depend on which rows are drawn with it.
void CLongTermRenderer::DrawChannelRow(CDC* pDC, const CStripLayout& layout, int nChannel, int nRow) const {
    const CDetailWaveWnd::SChannel channel = ChannelSamples(nChannel, layout);
    const int16_t* pSamples = channel.pSamples;
    const int64_t nTotal = channel.nCount;
    int64_t nCursor = layout.FirstSampleOf(nRow);
    if (pSamples == nullptr || nCursor >= nTotal || channel.nResolution <= 0)
        return;
    const int H = layout.m_nRowHeight;
    const int nBase = nChannel == 0 ? nRow * H + H / 4 : (nRow + 1) * H - H / 4;
    const CRect rcClip = pDC->GetClipBox();
    const CSampleSummary& summary = m_pHost->GetSampleSummary(pSamples, nTotal, channel.null);
    // A column whose samples are all null is a gap: nothing is drawn, and the next column joins
    // nothing.
    bool bJoined = !channel.null.Is(pSamples[nCursor]);
    int nPrevMin = pSamples[nCursor];
    int nPrevMax = nPrevMin;
    for (int j = 0; j < layout.m_nWidth && nCursor < nTotal; ++j) {
        const int x = m_ptOrigin.x + j;
        // The samples taken while the column's share of the row lasts; a column that no sample
        // starts in, at a rate below one sample per column, holds the sample still in effect.
        const int64_t nNext = std::max(layout.FirstSampleOf(nRow, j + 1), nCursor);
        const int64_t nFrom = nNext > nCursor ? nCursor : std::max<int64_t>(nCursor - 1, 0);
        const int64_t nTo = std::min(nTotal, std::max(nNext, nFrom + 1));
        const std::optional<std::pair<int16_t, int16_t>> extremes = summary.Extremes(nFrom, nTo);
        nCursor = nNext;
        if (!extremes) {
            bJoined = false;
            continue;
        }
        const int nMin = extremes->first;
        const int nMax = extremes->second;
        if (!bJoined)
            nPrevMin = nPrevMax = nMin;
        // Joined to the previous column, so that steep edges stay unbroken.
        const int nLow = nPrevMax < nMin ? nPrevMax : nMin;
        const int nHigh = nPrevMin > nMax ? nPrevMin : nMax;
        nPrevMin = nMin;
        nPrevMax = nMax;
        bJoined = true;
        if (x < rcClip.left || x >= rcClip.right)
            continue;
        // The stroke runs up from the low end to just below the high end, or is the one pixel of a
        // flat column.
        const int yFrom = nBase - Amplitude(nLow, channel.nResolution);
        const int yTo = nBase - Amplitude(nHigh, channel.nResolution);
        const CRect rcStroke(x, yFrom == yTo ? yTo : yTo + 1, x + 1, yFrom + 1);
        // Filled as the rectangle it is: the same pixels as the line, without rasterising one.
        if (rcStroke.bottom > rcClip.top && rcStroke.top < rcClip.bottom)
            pDC->FillRect(rcStroke, CR_BLACK);
    }
}

void CLongTermRenderer::DrawEventMarks(CDC* pDC, const CStripLayout& layout) {
    if (!layout.HasTimeBase() || m_pFrameAttr->m_pFirstEvent == nullptr)
        return;
    m_frameEvents.Refresh(m_pFrameAttr->m_pFirstEvent, m_pFrameAttr->m_pLastEvent);
    // Events are written wherever their row would stand, also past the strip's last row.
    const CRect rcClip = pDC->GetClipBox();
    const auto [nFirst, nLast] = PlacesMeeting(rcClip, layout.m_nRowHeight);
    const int H = layout.m_nRowHeight;
    const CSampleColumnMap columns = layout.Columns();
    // Row 0 also holds the positions before the first sample, at its first column.
    const int64_t nFrom = nFirst == 0 ? std::numeric_limits<int64_t>::min() : layout.FirstSampleOf(nFirst);
    const int64_t nTo = layout.FirstSampleOf(static_cast<int64_t>(nLast) + 1) - 1;
    const LOGFONT lf = StripFont(m_nPixelsPerMm);
    const int nMaxLabelWidth = EVENT_LABEL_MAX_WIDTH_FONTS * lf.lfHeight;

    const CDCStateSaver saver(*pDC);
    pDC->SelectFont(CFont(lf));
    pDC->SetBkColor(CR_WHITE);
    pDC->SetTextColor(CR_EVENT_TEXT);
    pDC->SetBkMode(OPAQUE);
    for (const CEventIndex::SEntry& event : m_frameEvents.InRange(nFrom, nTo)) {
        // A code without a label writes nothing rather than repeating another event's label.
        const char* pszLabel = GetMferEventLabel(event.wCode);
        if (pszLabel == nullptr)
            continue;
        const int64_t nColumn = std::max<int64_t>(columns.ColumnOf(event.nPosition), 0);
        const int64_t nRow = nColumn / layout.m_nWidth;
        const int x = m_ptOrigin.x + static_cast<int>(nColumn - nRow * layout.m_nWidth);
        const int y = static_cast<int>(nRow) * H + H / 2 + m_ptOrigin.y -
                      ScaledPixels(EVENT_LABEL_RISE, m_nPixelsPerMm);
        const bool bShows = x + nMaxLabelWidth >= rcClip.left && x < rcClip.right &&
                            y + lf.lfHeight >= rcClip.top && y < rcClip.bottom;
        if (bShows)
            pDC->TextOut(x, y, pszLabel);
    }
}

// ---- Mouse -----------------------------------------------------------------------------------

int CLongTermRenderer::OnMouseMove(unsigned, int x, int) {
    if (m_pHost == nullptr)
        return 0;
    const int nNarrow = CStripLayout::NarrowWidth(m_nPixelsPerMm);
    const int nLimit = ClientWidth() >= 2 * nNarrow ? 2 * nNarrow : nNarrow;
    const int dx = x - CStripLayout::TIME_COLUMN_MM * m_nPixelsPerMm;
    m_pHost->GetWindow()->SetCursor(dx >= 0 && dx <= nLimit ? IDisplayHost::m_hCurZoom : IDisplayHost::m_hCurNo);
    return 0;
}

int CLongTermRenderer::OnLButtonUp(unsigned, int x, int) {
    if (m_pHost == nullptr)
        return 0;
    const int nInterval = m_pFrameAttr != nullptr ? m_pFrameAttr->m_nSamplingInterval : 0;
    const int dx = x - CStripLayout::TIME_COLUMN_MM * m_nPixelsPerMm;
    bool bInside = false;
    if (nInterval > 0) {
        const double limit = (REFERENCE_INTERVAL / nInterval) * m_nPixelsPerMm * CStripLayout::STRIP_WIDTH_MM;
        bInside = dx >= 0 && dx <= static_cast<int64_t>(limit);
    }
    m_pHost->GetWindow()->SetCursor(bInside ? IDisplayHost::m_hCurZoom : IDisplayHost::m_hCurNo);
    return 0;
}

bool CLongTermRenderer::ClickTarget(int x, int y, SClickTarget& target) const {
    if (m_pHost == nullptr || m_pFrameAttr == nullptr || m_pFrameAttr->m_nSamplingInterval <= 0 ||
        m_nPixelsPerMm <= 0)
        return false;
    const CStripLayout layout = Layout();
    const int64_t nInterval = m_pFrameAttr->m_nSamplingInterval;
    const int64_t nPerSecond = MICROSECONDS_PER_SECOND / nInterval;
    const int64_t nRowSamples30 = CStripLayout::ROW_MICROSECONDS / nInterval;
    const int dx = x - m_ptOrigin.x;
    if (dx < 0 || dx > layout.m_nWidth)
        return false;
    const int nRow =
        (m_pHost->GetWindow()->GetScrollPosition().y + y + ScaledPixels(CLICK_ROW_SLACK, m_nPixelsPerMm)) /
        layout.m_nRowHeight;
    // The first sample drawn in the clicked column.
    target.nClicked = layout.FirstSampleOf(nRow, dx);
    target.nStart = std::max<int64_t>(target.nClicked - DETAIL_LEAD_SECONDS * nPerSecond, 0);
    target.nRangeStart = std::max<int64_t>(target.nStart - nRowSamples30, 0);
    return true;
}

int CLongTermRenderer::OnLButtonDown(unsigned, int x, int y) {
    if (m_pHost == nullptr)
        return 0;
    SClickTarget target;
    if (!ClickTarget(x, y, target)) {
        m_pHost->GetWindow()->SetCursor(IDisplayHost::m_hCurNo);
        return 0;
    }
    OpenDetailWindow(target);
    m_pHost->GetWindow()->SetCursor(IDisplayHost::m_hCurZoom);
    return 0;
}

const CEventIndex* CLongTermRenderer::RootEvents() {
    const MferAttributes* pRoot = m_pHost->GetRootAttributes();
    if (pRoot == nullptr)
        return nullptr;
    if (pRoot->m_pFirstEvent == m_pFrameAttr->m_pFirstEvent &&
        pRoot->m_pLastEvent == m_pFrameAttr->m_pLastEvent) {
        m_frameEvents.Refresh(m_pFrameAttr->m_pFirstEvent, m_pFrameAttr->m_pLastEvent);
        return &m_frameEvents;
    }
    m_rootEvents.Refresh(pRoot->m_pFirstEvent, pRoot->m_pLastEvent);
    return &m_rootEvents;
}

void CLongTermRenderer::OpenDetailWindow(const SClickTarget& target) {
    const CStripLayout layout = Layout();
    std::array<CDetailWaveWnd::SChannel, 2> aChannels;
    for (int c = 0; c < layout.m_nChannels; ++c)
        aChannels[static_cast<size_t>(c)] = ChannelSamples(c, layout);
    CDetailWaveWnd wnd(m_pHost, target.nStart, target.nRangeStart, *m_pFrameAttr, aChannels, RootEvents());
    if (const DetailWindowRunner& runner = m_pHost->GetDetailWindowRunner())
        runner(wnd);
}
