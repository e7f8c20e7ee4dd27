/*
 * Hosts a view inside a Qt scroll area and turns Qt events into the view's message-style calls.
 * Mouse events become button flags and device-pixel points, navigation keys become virtual-key
 * codes, and scroll-bar actions become scroll codes. Scroll state lives in m_scroll, and the bars
 * are resynced after every change. Painting renders the view into an off-screen image in device
 * pixels, and only when m_bStale is set. That image is then drawn scaled back to logical pixels,
 * with an optional overlay on top. The widget also supplies the cursor, message boxes and a nested
 * wait cursor.
 */
#include "app/CZelvoViewWidget.h"

#include "app/CCursorSet.h"
#include "app/CMessageBox.h"
#include "app/CWindowClientDC.h"
#include "platform/CRasterDC.h"
#include "platform/MouseKeys.h"
#include "platform/QtColor.h"
#include "platform/ScrollBar.h"
#include "view/CZelvoView.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace {

// The window class's background, which every paint starts from.
constexpr COLORREF CR_WINDOW_BACKGROUND = RGB(255, 255, 255);

// Pairs a Qt key code with the virtual-key code that is passed to the view.
struct SKeyMapping {
    int nQtKey;
    unsigned nVirtualKey;
};

// Only these keys reach the view; every other key is ignored and left for the parent widget.
constexpr SKeyMapping NAVIGATION_KEYS[] = {
    {Qt::Key_PageUp, VK_PRIOR}, {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},    {Qt::Key_Left, VK_LEFT},     {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},  {Qt::Key_Down, VK_DOWN},
};

// The scroll message a scroll-bar action stands for; -1 for none.
int ScrollCodeOf(int nAction) {
    switch (nAction) {
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINEDOWN;
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINEUP;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGEDOWN;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGEUP;
    case QAbstractSlider::SliderToMinimum:
        return SB_TOP;
    case QAbstractSlider::SliderToMaximum:
        return SB_BOTTOM;
    case QAbstractSlider::SliderMove:
        return SB_THUMBTRACK;
    default:
        return -1;
    }
}

// Flags come from the buttons held during the event, plus Shift and Control. For example, a left
// press with Shift held gives MK_LBUTTON | MK_SHIFT.
unsigned MouseFlags(const QMouseEvent& event) {
    unsigned nFlags = 0;
    const Qt::MouseButtons buttons = event.buttons();
    if (buttons & Qt::LeftButton)
        nFlags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        nFlags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        nFlags |= MK_MBUTTON;
    if (event.modifiers() & Qt::ShiftModifier)
        nFlags |= MK_SHIFT;
    if (event.modifiers() & Qt::ControlModifier)
        nFlags |= MK_CONTROL;
    return nFlags;
}

// Positions are device pixels, the view's own unit on a high-density screen too.
CPoint ClientPoint(const QMouseEvent& event, double ratio) {
    // The logical position is scaled and then truncated; at ratio 2, the point (10.5, 3.2) becomes
    // (21, 6).
    const QPointF pt = event.position() * ratio;
    return {static_cast<int>(pt.x()), static_cast<int>(pt.y())};
}

} // namespace

CZelvoViewWidget::CZelvoViewWidget(QWidget* pParent) : QAbstractScrollArea(pParent) {
    // Mouse tracking lets moves with no button pressed reach the view as well.
    viewport()->setMouseTracking(true);
    // Each paint covers the whole viewport with the rendered image, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int nAction) { OnScrollAction(SB_HORZ, nAction); });
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int nAction) { OnScrollAction(SB_VERT, nAction); });
}

void CZelvoViewWidget::Invalidate() {
    m_bStale = true;
    viewport()->update();
}

// ---- Scrolling -------------------------------------------------------------------------------

void CZelvoViewWidget::OnScrollAction(int nBar, int nAction) {
    // Actions are ignored while SyncScrollBars is setting the bars.
    if (m_bSyncing)
        return;
    QScrollBar* pBar = nBar == SB_HORZ ? horizontalScrollBar() : verticalScrollBar();
    const int nCode = ScrollCodeOf(nAction);
    const int nPos = pBar->sliderPosition();
    // When a view is set, it handles the scroll itself; otherwise the widget scrolls its own
    // state. An action with no scroll code moves nothing, but the bar is still reset.
    if (nCode >= 0 && m_pView != nullptr)
        m_pView->OnScroll(nBar, nCode, nPos);
    else if (nCode >= 0)
        DefaultScroll(nBar, nCode, nPos);
    // The bar moves to where the view scrolled, not where Qt would have put it.
    const CPoint pt = m_scroll.GetScrollPosition();
    pBar->setSliderPosition(nBar == SB_HORZ ? pt.x : pt.y);
}

// The bars are resynced on every call, since sizes may have changed without a move; the redraw
// happens only when the position actually moved.
void CZelvoViewWidget::MovedIf(bool bMoved) {
    SyncScrollBars();
    if (bMoved)
        Invalidate();
}

void CZelvoViewWidget::SyncScrollBars() {
    m_bSyncing = true;
    const CPoint pt = m_scroll.GetScrollPosition();
    const CSize sizePage = m_scroll.GetPageSize();
    const CSize sizeLine = m_scroll.GetLineSize();
    // Steps are kept at least 1 so that page and arrow clicks always move the bar; a page size of
    // 0 becomes a step of 1.
    auto sync = [](QScrollBar* pBar, int nLimit, int nPage, int nLine, int nPos) {
        pBar->setRange(0, nLimit);
        pBar->setPageStep(std::max(nPage, 1));
        pBar->setSingleStep(std::max(nLine, 1));
        pBar->setValue(nPos);
    };
    sync(horizontalScrollBar(), m_scroll.GetScrollLimit(SB_HORZ), sizePage.cx, sizeLine.cx, pt.x);
    sync(verticalScrollBar(), m_scroll.GetScrollLimit(SB_VERT), sizePage.cy, sizeLine.cy, pt.y);
    m_bSyncing = false;
}

void CZelvoViewWidget::ScrollToPosition(CPoint pt) {
    MovedIf(m_scroll.ScrollToPosition(pt));
}

void CZelvoViewWidget::SetScrollSizes(CSize sizeTotal, CSize sizePage, CSize sizeLine) {
    // New sizes can shift the scroll position, and a shift needs a redraw just as a scroll does.
    const CPoint ptBefore = m_scroll.GetScrollPosition();
    m_scroll.SetScrollSizes(sizeTotal, sizePage, sizeLine);
    MovedIf(m_scroll.GetScrollPosition() != ptBefore);
}

void CZelvoViewWidget::DefaultScroll(int nBar, int nScrollCode, int nPos) {
    MovedIf(m_scroll.Scroll(nBar, nScrollCode, nPos));
}

// ---- Painting --------------------------------------------------------------------------------

void CZelvoViewWidget::RedrawNow() {
    // Renders at once and repaints synchronously, rather than waiting for the event loop to
    // deliver a paint.
    m_bStale = true;
    RepaintImage();
    viewport()->repaint();
}

// A paint that asks for another paint leaves the picture stale for the next paint instead of
// painting inside itself.
void CZelvoViewWidget::RepaintImage() {
    // Does nothing when the image is current, or when a render is already running because the
    // view's drawing led back here.
    if (m_bPainting || !m_bStale)
        return;
    m_bPainting = true;
    m_bStale = false;
    // The image is recreated only when the client size changed; otherwise it is just cleared to
    // the background.
    const CSize sizeClient = m_scroll.GetClientSize();
    if (m_image.width() != sizeClient.cx || m_image.height() != sizeClient.cy)
        m_image = CRasterDC::CreateImage(sizeClient, CR_WINDOW_BACKGROUND);
    else
        m_image.fill(ToQRgb(CR_WINDOW_BACKGROUND));
    CRasterDC dc(m_image, DeviceLogPixelsX());
    // With the window origin at the scroll position, the view draws in document coordinates and
    // the visible part lands at the image's top left.
    dc.SetWindowOrg(m_scroll.GetScrollPosition());
    if (m_pView != nullptr)
        m_pView->OnDraw(&dc);
    m_bPainting = false;
    // If the view invalidated during its own drawing, m_bStale is set again, so another paint is
    // queued to render the newer picture.
    if (m_bStale)
        viewport()->update();
}

void CZelvoViewWidget::paintEvent(QPaintEvent*) {
    RepaintImage();
    QPainter painter(viewport());
    // The picture is drawn in device pixels and shown one to one, so it stays sharp at any
    // screen scale.
    const double ratio = DeviceRatio();
    // At ratio 2, a 200 by 100 pixel image exactly fills a 100 by 50 logical viewport.
    painter.scale(1.0 / ratio, 1.0 / ratio);
    painter.drawImage(0, 0, m_image);
    // The overlay is drawn under the same scale, in device pixels, and gets the scroll position so
    // it can place itself.
    if (m_fnOverlay)
        m_fnOverlay(painter, m_scroll.GetScrollPosition());
}

void CZelvoViewWidget::resizeEvent(QResizeEvent* pEvent) {
    QAbstractScrollArea::resizeEvent(pEvent);
    // The client size is kept in device pixels, matching both the image and the points sent to the
    // view.
    const QSize size = viewport()->size() * DeviceRatio();
    m_scroll.SetClientSize(CSize(size.width(), size.height()));
    SyncScrollBars();
    Invalidate();
}

std::unique_ptr<CDC> CZelvoViewWidget::GetClientDC() {
    // Gives a DC that draws straight into the current image, with a callback that schedules a
    // viewport update.
    return std::make_unique<CWindowClientDC>(m_image, DeviceLogPixelsX(), [this] { viewport()->update(); });
}

int CZelvoViewWidget::GetScreenLogPixelsX() const {
    return logicalDpiX();
}

double CZelvoViewWidget::DeviceRatio() const {
    return viewport()->devicePixelRatioF();
}

int CZelvoViewWidget::DeviceLogPixelsX() const {
    // Logical DPI times the device ratio, rounded to the nearest integer; 96 at ratio 1.5 gives
    // 144.
    return static_cast<int>(logicalDpiX() * DeviceRatio() + 0.5);
}

// ---- Input -----------------------------------------------------------------------------------

void CZelvoViewWidget::mouseMoveEvent(QMouseEvent* pEvent) {
    if (m_pView != nullptr)
        m_pView->OnMouseMove(MouseFlags(*pEvent), ClientPoint(*pEvent, DeviceRatio()));
}

void CZelvoViewWidget::mousePressEvent(QMouseEvent* pEvent) {
    if (m_pView == nullptr)
        return;
    // Only left and right presses reach the view; other buttons are dropped.
    if (pEvent->button() == Qt::LeftButton)
        m_pView->OnLButtonDown(MouseFlags(*pEvent), ClientPoint(*pEvent, DeviceRatio()));
    else if (pEvent->button() == Qt::RightButton)
        m_pView->OnRButtonDown(MouseFlags(*pEvent), ClientPoint(*pEvent, DeviceRatio()));
}

void CZelvoViewWidget::mouseReleaseEvent(QMouseEvent* pEvent) {
    if (m_pView == nullptr)
        return;
    if (pEvent->button() == Qt::LeftButton)
        m_pView->OnLButtonUp(MouseFlags(*pEvent), ClientPoint(*pEvent, DeviceRatio()));
    else if (pEvent->button() == Qt::RightButton)
        m_pView->OnRButtonUp(MouseFlags(*pEvent), ClientPoint(*pEvent, DeviceRatio()));
}

void CZelvoViewWidget::keyPressEvent(QKeyEvent* pEvent) {
    const auto it = std::find_if(std::begin(NAVIGATION_KEYS), std::end(NAVIGATION_KEYS),
                                 [&](const SKeyMapping& key) { return key.nQtKey == pEvent->key(); });
    // An ignored key event goes on to the parent widget, which may handle it.
    if (it == std::end(NAVIGATION_KEYS) || m_pView == nullptr) {
        pEvent->ignore();
        return;
    }
    m_pView->OnKeyDown(it->nVirtualKey);
}

// The view shows no context menu.
void CZelvoViewWidget::contextMenuEvent(QContextMenuEvent* pEvent) {
    // Accepting the event keeps it from reaching parent widgets.
    pEvent->accept();
}

// ---- Cursors and prompts -----------------------------------------------------------------------

void CZelvoViewWidget::SetCursor(ECursor eCursor) {
    // The chosen cursor is remembered in m_eCursor as well as being set on the viewport.
    m_eCursor = eCursor;
    viewport()->setCursor(CCursorSet::Get(eCursor));
}

int CZelvoViewWidget::MessageBox(const std::string& strText, const std::string& strCaption, unsigned nStyle) {
    return CMessageBox::Show(window(), strText, strCaption, nStyle);
}

void CZelvoViewWidget::BeginWaitCursor() {
    // Calls nest: only the outermost Begin sets the wait cursor and only the matching End restores
    // it, so two Begins need two Ends.
    if (m_nWaitDepth++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CZelvoViewWidget::EndWaitCursor() {
    // An End with no open Begin does nothing, so the depth never goes below zero.
    if (m_nWaitDepth > 0 && --m_nWaitDepth == 0)
        QApplication::restoreOverrideCursor();
}
