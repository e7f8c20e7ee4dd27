/*
 * Hosts a CDetailWaveWnd in a Qt dialog made of a drawing area, a horizontal scroll bar with a
 * resize grip, and a menu bar built from resources. The window logic draws through CRasterDC into
 * a QImage sized in device pixels, and the paint event copies that image onto the paper scaled
 * back by the pixel ratio. The paper's events are filtered and turned into button and modifier
 * flags, device-pixel points, scroll codes and key codes before they go to m_wnd. The constructor
 * attaches the dialog to the window and the destructor detaches it; RunModal calls OnInitDialog
 * between construction and exec.
 */
#include "app/CDetailWaveDialog.h"

#include "displays/longterm/CDetailWaveWnd.h"
#include "displays/longterm/DetailWaveMenu.h"
#include "platform/CRasterDC.h"
#include "platform/MouseKeys.h"
#include "platform/QtColor.h"
#include "platform/ScrollBar.h"
#include "res/CResources.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSizeGrip>
#include <QVBoxLayout>

namespace {

constexpr COLORREF CR_DIALOG_BACKGROUND = RGB(240, 240, 240);
constexpr int DIALOG_FONT_POINTS = 9;

// For example, the left button with Shift held gives MK_LBUTTON | MK_SHIFT; other buttons and
// modifiers are dropped.
unsigned KeyStateOf(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    unsigned nFlags = 0;
    nFlags |= buttons & Qt::LeftButton ? MK_LBUTTON : 0U;
    nFlags |= buttons & Qt::RightButton ? MK_RBUTTON : 0U;
    nFlags |= buttons & Qt::MiddleButton ? MK_MBUTTON : 0U;
    nFlags |= modifiers & Qt::ShiftModifier ? MK_SHIFT : 0U;
    nFlags |= modifiers & Qt::ControlModifier ? MK_CONTROL : 0U;
    return nFlags;
}

// Positions are device pixels, the window's own unit on a high-density screen too.
CPoint PointOf(const QMouseEvent* pEvent, double dRatio) {
    // At a ratio of 2, a logical (10.6, 5) becomes (21, 10), since the coordinates are truncated.
    const QPointF pt = pEvent->position() * dRatio;
    return {static_cast<int>(pt.x()), static_cast<int>(pt.y())};
}

// Only standard shapes are used here, so the magnifier shows as a cross.
Qt::CursorShape ShapeOf(ECursor eCursor) {
    switch (eCursor) {
    case ECursor::None:
        return Qt::BlankCursor;
    case ECursor::Hand:
        return Qt::OpenHandCursor;
    case ECursor::Grab:
        return Qt::ClosedHandCursor;
    case ECursor::No:
        return Qt::ForbiddenCursor;
    case ECursor::Wait:
        return Qt::WaitCursor;
    case ECursor::Cross:
    case ECursor::Magnifier:
        return Qt::CrossCursor;
    case ECursor::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

// Any other action, such as SliderNoAction, maps to SB_ENDSCROLL.
int ScrollCodeOf(int nAction) {
    switch (nAction) {
    case QAbstractSlider::SliderSingleStepSub:
        return SB_LINELEFT;
    case QAbstractSlider::SliderSingleStepAdd:
        return SB_LINERIGHT;
    case QAbstractSlider::SliderPageStepSub:
        return SB_PAGELEFT;
    case QAbstractSlider::SliderPageStepAdd:
        return SB_PAGERIGHT;
    case QAbstractSlider::SliderMove:
        return SB_THUMBTRACK;
    case QAbstractSlider::SliderToMinimum:
        return SB_LEFT;
    case QAbstractSlider::SliderToMaximum:
        return SB_RIGHT;
    default:
        return SB_ENDSCROLL;
    }
}

} // namespace

CDetailWaveDialog::CDetailWaveDialog(CDetailWaveWnd& wnd, QWidget* pParent)
    : QDialog(pParent), m_wnd(wnd), m_pPaper(new QWidget(this)),
      m_pScrollBar(new QScrollBar(Qt::Horizontal, this)) {
    // The caption comes from the template when it is found; otherwise the title stays empty.
    if (const SDialogTemplate* pTemplate = CResources::LoadDialog(IDD_DETAIL_WAVE))
        setWindowTitle(QString::fromStdString(pTemplate->strCaption));
    setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), DIALOG_FONT_POINTS));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    // A stretch of 1 gives the paper all the spare height.
    pLayout->addWidget(m_pPaper, 1);
    // The resize grip sits beside the scroll bar, not over its right arrow.
    auto* pBottom = new QHBoxLayout;
    pBottom->setSpacing(0);
    pBottom->addWidget(m_pScrollBar, 1);
    pBottom->addWidget(new QSizeGrip(this), 0, Qt::AlignBottom | Qt::AlignRight);
    pLayout->addLayout(pBottom);
    BuildMenu();
    // Tracking lets moves with no button held reach OnMouseMove.
    m_pPaper->setMouseTracking(true);
    // Qt does not clear the paper before a paint, since the image covers all of it.
    m_pPaper->setAttribute(Qt::WA_OpaquePaintEvent);
    m_pPaper->installEventFilter(this);
    connect(m_pScrollBar, &QScrollBar::actionTriggered, this,
            [this](int nAction) { OnScrollAction(nAction); });
    // The window is attached only after the widgets exist, so its calls back into the dialog find
    // them.
    m_wnd.Attach(this);
}

CDetailWaveDialog::~CDetailWaveDialog() {
    m_wnd.Attach(nullptr);
}

int CDetailWaveDialog::RunModal(CDetailWaveWnd& wnd, QWidget* pParent) {
    CDetailWaveDialog dialog(wnd, pParent);
    // OnInitDialog runs once the window is attached and before exec shows the dialog, so sizing
    // and scroll setup happen before the first paint.
    wnd.OnInitDialog();
    return dialog.exec();
}

void CDetailWaveDialog::BuildMenu() {
    auto* pMenuBar = new QMenuBar(this);
    // Set on the layout, the menu bar sits above the paper.
    layout()->setMenuBar(pMenuBar);
    const SMenuResource* pMenuResource = CResources::LoadMenu(IDR_DETAIL_WAVE);
    // Without the menu resource, the bar stays empty.
    if (pMenuResource == nullptr)
        return;
    for (const SMenuItem& popup : pMenuResource->items) {
        QMenu* pMenu = pMenuBar->addMenu(QString::fromStdString(popup.strText));
        for (const SMenuItem& item : popup.items) {
            if (item.eKind == EMenuItemKind::Separator) {
                pMenu->addSeparator();
                continue;
            }
            QAction* pAction = pMenu->addAction(QString::fromStdString(item.strText));
            const int nId = item.nId;
            // Items call m_wnd directly; this dialog adds no accelerators.
            connect(pAction, &QAction::triggered, this, [this, nId] { m_wnd.OnCommand(nId); });
            m_actions[nId] = pAction;
        }
        // A dialog gets no idle update: the items are brought up to date as their popup opens.
        connect(pMenu, &QMenu::aboutToShow, this, [this, pMenu] { UpdatePopup(pMenu); });
    }
}

void CDetailWaveDialog::UpdatePopup(QMenu* pMenu) {
    for (QAction* pAction : pMenu->actions()) {
        // Finds the action's id by a linear search of m_actions; an item whose command the window
        // does not handle keeps its state.
        for (const auto& [nId, pItem] : m_actions) {
            if (pItem != pAction)
                continue;
            CCmdUI cmdUI(nId);
            if (!m_wnd.OnUpdateCommand(cmdUI))
                continue;
            pAction->setEnabled(cmdUI.m_bEnabled);
            // Once checkable, an item stays checkable when it is unchecked later.
            pAction->setCheckable(cmdUI.m_bChecked || pAction->isCheckable());
            pAction->setChecked(cmdUI.m_bChecked);
        }
    }
}

QAction* CDetailWaveDialog::GetCommandAction(int nId) const {
    const auto it = m_actions.find(nId);
    return it != m_actions.end() ? it->second : nullptr;
}

// ---- The window the detail logic draws on ----------------------------------------------------

double CDetailWaveDialog::GetDevicePixelRatio() const {
    return m_pPaper->devicePixelRatioF();
}

CSize CDetailWaveDialog::GetClientSize() const {
    // In device pixels: 400 × 300 at a ratio of 1.5 becomes 600 × 450.
    const QSize size = m_pPaper->size() * GetDevicePixelRatio();
    return {size.width(), size.height()};
}

void CDetailWaveDialog::SetClientSize(CSize sizeClient) {
    // The dialog grows around a paper area of exactly this size, and may be resized afterwards.
    const double dRatio = GetDevicePixelRatio();
    // The minimum size makes adjustSize grow the dialog around the paper; resetting it to 1 × 1
    // afterwards lets the user shrink it again.
    m_pPaper->setMinimumSize(static_cast<int>(sizeClient.cx / dRatio),
                             static_cast<int>(sizeClient.cy / dRatio));
    adjustSize();
    m_pPaper->setMinimumSize(1, 1);
    SyncImageSize();
}

void CDetailWaveDialog::SetScrollRange(int nMin, int nMax, bool) {
    // The blocker keeps this programmatic change from emitting scroll bar signals.
    const QSignalBlocker blocker(m_pScrollBar);
    m_pScrollBar->setRange(nMin, nMax);
}

void CDetailWaveDialog::SetScrollPos(int nPos, bool) {
    const QSignalBlocker blocker(m_pScrollBar);
    // Both are set because the slider position and the value can differ while the user drags.
    m_pScrollBar->setSliderPosition(nPos);
    m_pScrollBar->setValue(nPos);
}

void CDetailWaveDialog::SetCursor(ECursor eCursor) {
    m_pPaper->setCursor(ShapeOf(eCursor));
}

// The image is recreated only when the size changes, so what was drawn otherwise survives.
void CDetailWaveDialog::SyncImageSize() {
    const QSize size = m_pPaper->size() * GetDevicePixelRatio();
    if (m_image.size() != size)
        m_image = CRasterDC::CreateImage(CSize(size.width(), size.height()), CR_DIALOG_BACKGROUND);
}

void CDetailWaveDialog::RedrawNow() {
    SyncImageSize();
    // Each redraw starts from the background colour; the CRasterDC is scoped so that it ends
    // before the paper repaints.
    m_image.fill(ToQRgb(CR_DIALOG_BACKGROUND));
    {
        CRasterDC dc(m_image);
        m_wnd.OnPaint(&dc);
    }
    // repaint paints at once, unlike update, which waits for the event loop.
    m_pPaper->repaint();
}

std::unique_ptr<CDC> CDetailWaveDialog::GetClientDC() {
    SyncImageSize();
    // What the context draws reaches the screen at the next expose of the paper.
    m_pPaper->update();
    // The context draws into m_image, which outlives it; because the paint is deferred, drawing
    // done after update() still shows.
    return std::make_unique<CRasterDC>(m_image);
}

void CDetailWaveDialog::EndDialog(int nResult) {
    done(nResult);
}

// ---- Events ----------------------------------------------------------------------------------

void CDetailWaveDialog::OnScrollAction(int nAction) {
    // For SliderMove, sliderPosition is where the user dragged the thumb, passed as the new
    // position.
    m_wnd.OnHScroll(ScrollCodeOf(nAction), m_pScrollBar->sliderPosition());
    // The bar shows where the window is, not where Qt's own step would have put it.
    m_pScrollBar->setSliderPosition(m_wnd.GetScrollX());
}

bool CDetailWaveDialog::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Only the paper's events are handled here; everything else goes to the base class.
    if (pWatched == m_pPaper && OnPaperEvent(pEvent))
        return true;
    return QDialog::eventFilter(pWatched, pEvent);
}

bool CDetailWaveDialog::OnPaperEvent(QEvent* pEvent) {
    switch (pEvent->type()) {
    case QEvent::Paint: {
        // The image holds device pixels: drawn one to one, sharp on a high-density screen.
        QPainter painter(m_pPaper);
        const double dRatio = GetDevicePixelRatio();
        painter.scale(1.0 / dRatio, 1.0 / dRatio);
        painter.drawImage(0, 0, m_image);
        return true;
    }
    case QEvent::Resize:
        // Returns false so that the paper still handles the resize itself.
        RedrawNow();
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        const unsigned nFlags = KeyStateOf(pMouse->buttons(), pMouse->modifiers());
        // A middle-button press is consumed but not passed on.
        if (pMouse->button() == Qt::LeftButton)
            m_wnd.OnLButtonDown(nFlags, PointOf(pMouse, GetDevicePixelRatio()));
        else if (pMouse->button() == Qt::RightButton)
            m_wnd.OnRButtonDown(nFlags, PointOf(pMouse, GetDevicePixelRatio()));
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        // Only the left button's release is passed on.
        if (pMouse->button() == Qt::LeftButton)
            m_wnd.OnLButtonUp(KeyStateOf(pMouse->buttons(), pMouse->modifiers()),
                              PointOf(pMouse, GetDevicePixelRatio()));
        return true;
    }
    case QEvent::MouseMove: {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        m_wnd.OnMouseMove(KeyStateOf(pMouse->buttons(), pMouse->modifiers()),
                          PointOf(pMouse, GetDevicePixelRatio()));
        return true;
    }
    default:
        return false;
    }
}

void CDetailWaveDialog::keyPressEvent(QKeyEvent* pEvent) {
    // Enter and Escape go to the window instead of QDialog's own handling, which would accept or
    // reject the dialog.
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_wnd.OnKeyDown(VK_RETURN);
        return;
    case Qt::Key_Escape:
        m_wnd.OnKeyDown(VK_ESCAPE);
        return;
    default:
        QDialog::keyPressEvent(pEvent);
    }
}

void CDetailWaveDialog::closeEvent(QCloseEvent* pEvent) {
    // The close box ends the window through its own logic, which sets the result.
    if (result() == 0 && isVisible())
        m_wnd.OnClose();
    // The event is always accepted.
    pEvent->accept();
}
