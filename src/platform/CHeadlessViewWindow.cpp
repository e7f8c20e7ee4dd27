/*
 * Drives a view window that has no screen. Scroll changes and RedrawNow mark the window invalid,
 * and UpdateWindow then repaints it. A repaint clears the client image to the window background
 * and hands the paint handler a raster context whose window origin is the scroll position. A flag
 * that is held for the length of each paint keeps a paint from running inside another. Message
 * boxes and cursor changes are recorded, and each box answers with the set reply or with its first
 * button.
 */
#include "platform/CHeadlessViewWindow.h"

#include "platform/QtColor.h"

#include <QString>

#include <algorithm>

namespace {

// The window class's background, which every paint starts from.
constexpr COLORREF CR_WINDOW_BACKGROUND = RGB(255, 255, 255);
constexpr unsigned BUTTONS_MASK = 0x000F;

// Only a yes/no button set defaults to Yes; every other style in the low four bits answers OK.
int FirstButton(unsigned nStyle) {
    return (nStyle & BUTTONS_MASK) == MB_YESNO ? IDYES : IDOK;
}

CSize NonNegative(CSize size) {
    return {std::max(size.cx, 0), std::max(size.cy, 0)};
}

} // namespace

CHeadlessViewWindow::CHeadlessViewWindow(CSize sizeClient, int nLogPixelsX) : m_nLogPixelsX(nLogPixelsX) {
    SetClientSize(sizeClient);
}

void CHeadlessViewWindow::SetClientSize(CSize sizeClient) {
    // A negative width or height becomes 0. Each resize makes a new background-filled image, so
    // the window must be painted again.
    const CSize size = NonNegative(sizeClient);
    m_image = CRasterDC::CreateImage(size, CR_WINDOW_BACKGROUND);
    m_scroll.SetClientSize(size);
    m_bInvalid = true;
}

bool CHeadlessViewWindow::SavePng(const std::string& strPath) const {
    return m_image.save(QString::fromStdString(strPath), "PNG");
}

void CHeadlessViewWindow::InvalidateIf(bool bChanged) {
    m_bInvalid = m_bInvalid || bChanged;
}

void CHeadlessViewWindow::ScrollToPosition(CPoint pt) {
    InvalidateIf(m_scroll.ScrollToPosition(pt));
}

void CHeadlessViewWindow::SetScrollSizes(CSize sizeTotal, CSize sizePage, CSize sizeLine) {
    // New sizes can move the scroll position, and only such a move invalidates the window.
    const CPoint ptBefore = m_scroll.GetScrollPosition();
    m_scroll.SetScrollSizes(sizeTotal, sizePage, sizeLine);
    InvalidateIf(m_scroll.GetScrollPosition() != ptBefore);
}

void CHeadlessViewWindow::DefaultScroll(int nBar, int nScrollCode, int nPos) {
    InvalidateIf(m_scroll.Scroll(nBar, nScrollCode, nPos));
}

void CHeadlessViewWindow::SetCursor(ECursor eCursor) {
    m_eCursor = eCursor;
    m_aCursorHistory.push_back(eCursor);
}

void CHeadlessViewWindow::RedrawNow() {
    m_bInvalid = true;
    UpdateWindow();
}

// A paint that asks for another paint leaves the window invalid for the next update instead of
// painting inside itself.
void CHeadlessViewWindow::UpdateWindow() {
    if (m_bInvalid && !m_bPainting) {
        Paint();
    }
}

void CHeadlessViewWindow::Paint() {
    struct SPaintingScope {
        bool& bPainting;
        explicit SPaintingScope(bool& b) : bPainting(b) { bPainting = true; }
        ~SPaintingScope() { bPainting = false; }
    } scope(m_bPainting);
    // This is cleared before the handler runs, so an invalidation made by the handler survives the
    // paint.
    m_bInvalid = false;
    ++m_nPaintCount;
    m_image.fill(ToQRgb(CR_WINDOW_BACKGROUND));
    // The pixels per inch scale with the device pixel ratio; for example, 96 at ratio 2 gives 192.
    CRasterDC dc(m_image, m_nLogPixelsX * m_nDevicePixelRatio);
    dc.SetWindowOrg(m_scroll.GetScrollPosition());
    if (m_fnPaint) {
        m_fnPaint(dc);
    }
}

std::unique_ptr<CDC> CHeadlessViewWindow::GetClientDC() {
    // This context draws straight onto the client image outside any paint, and the next paint
    // clears what it drew.
    return std::make_unique<CRasterDC>(m_image, m_nLogPixelsX * m_nDevicePixelRatio);
}

int CHeadlessViewWindow::MessageBox(const std::string& strText, const std::string& strCaption,
                                    unsigned nStyle) {
    m_aMessageBoxes.push_back({strText, strCaption, nStyle});
    if (m_pEcho != nullptr) {
        *m_pEcho << strCaption << ": " << strText << '\n';
    }
    return m_nReply.value_or(FirstButton(nStyle));
}

void CHeadlessViewWindow::EndWaitCursor() {
    // An unmatched end keeps the depth at 0, so the next begin shows the wait cursor at once.
    m_nWaitDepth = std::max(m_nWaitDepth - 1, 0);
}
