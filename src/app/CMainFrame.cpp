/*
 * Builds and runs the main window around the waveform view. The constructor wires the document,
 * view, display set, dialog host and detail-window runner together. OnCreate then builds the
 * menus, toolbar, accelerators, recent-file items and status bar from the IDR_MAINFRAME resources,
 * and ActivateFrame places and shows the window. Commands from CCommandActions run from the
 * frame's own table or pass to the view, and a 250 ms timer polls the update rules and refreshes
 * the status labels. A successful open resets the embedded items, the view and the title; closing
 * saves the placement and toolbar state.
 */
#include "app/CMainFrame.h"

#include "app/CCommandActions.h"
#include "app/CDetailWaveDialog.h"
#include "app/CSettingsProfile.h"
#include "app/CWindowPlacement.h"
#include "app/CZelvoCntrItem.h"
#include "doc/CZelvoDoc.h"
#include "app/CZelvoViewWidget.h"
#include "app/dialogs/CAboutDlg.h"
#include "res/CResources.h"
#include "res/Resource.h"
#include "view/CRecordingCaption.h"
#include "view/CZelvoView.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

namespace {

// How often the toolbar takes its commands' state while the program is idle.
constexpr int IDLE_UPDATE_MS = 250;
// A first start, with no saved placement, takes this share of the screen.
constexpr double FIRST_SIZE_SHARE = 0.8;
const QString TOOL_BAR_STATE = QStringLiteral("ToolBar/State");

// These labels appear in this order at the right end of the status bar, each one's text loaded
// from its string id.
constexpr int INDICATORS[] = {ID_INDICATOR_KANA, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

QString Text(unsigned nId) {
    return QString::fromStdString(CResources::LoadString(nId));
}

// Qt gives width and height, and CRect wants right and bottom edges: a screen at 0,0 sized
// 1920x1040 becomes 0,0,1920,1040.
std::vector<CRect> ScreenRectangles() {
    std::vector<CRect> arcScreens;
    for (const QScreen* pScreen : QGuiApplication::screens()) {
        const QRect rc = pScreen->availableGeometry();
        arcScreens.emplace_back(rc.left(), rc.top(), rc.left() + rc.width(), rc.top() + rc.height());
    }
    return arcScreens;
}

// Index 0 with a/rec.mwf gives "&1 a/rec.mwf" with native separators; the ampersand makes the
// digit the menu mnemonic.
QString RecentFileText(int nIndex, const QString& strPath) {
    return QStringLiteral("&%1 %2").arg(nIndex + 1).arg(QDir::toNativeSeparators(strPath));
}

} // namespace

CMainFrame::CMainFrame(CZelvoDoc& doc, CSettingsProfile& profile)
    : m_doc(doc), m_profile(profile), m_pViewWidget(new CZelvoViewWidget(this)), m_printing(this, profile),
      m_dialogHost(*m_pViewWidget, m_items, m_printing), m_recentFiles(profile.GetSettings()) {
    setObjectName(QStringLiteral("CMainFrame"));
    setCentralWidget(m_pViewWidget);
    // The display set and the view both need the widget, and the widget is given the view only
    // after the view exists.
    m_pDisplays = std::make_unique<CDisplaySet>(*m_pViewWidget);
    m_pView = std::make_unique<CZelvoView>(m_doc, *m_pViewWidget, m_profile, *m_pDisplays);
    m_pView->SetDialogHost(&m_dialogHost);
    // Detail windows that the view opens run as modal dialogs parented to this frame.
    m_pView->SetDetailWindowRunner(
        [this](CDetailWaveWnd& wnd) { return CDetailWaveDialog::RunModal(wnd, this); });
    m_pViewWidget->SetView(m_pView.get());
    m_pViewWidget->SetOverlayPainter(
        [this](QPainter& painter, CPoint ptScroll) { m_items.Draw(painter, ptScroll); });
    // Filtering the viewport lets eventFilter take double clicks on embedded objects before the
    // view gets them.
    m_pViewWidget->viewport()->installEventFilter(this);
    m_doc.SetPrompt(m_pViewWidget);
    m_pOpenProgress = std::make_unique<COpenProgress>(*this);
    setAcceptDrops(true);
    connect(&m_idleTimer, &QTimer::timeout, this, [this] { UpdateToolBar(); });
}

// The document outlives the frame, and the view widget is deleted by QWidget's destructor only
// after m_pView is gone. Both pointers into this frame's objects are therefore cleared here.
CMainFrame::~CMainFrame() {
    m_doc.SetPrompt(nullptr);
    m_pViewWidget->SetView(nullptr);
}

// ---- Creation ----------------------------------------------------------------------------------

bool CMainFrame::OnCreate() {
    const SMenuResource* pMenu = CResources::LoadMenu(IDR_MAINFRAME);
    const SToolBarResource* pToolBar = CResources::LoadToolBar(IDR_MAINFRAME);
    const SAcceleratorTable* pAccelerators = CResources::LoadAccelerators(IDR_MAINFRAME);
    // Nothing is built unless all three resources exist, so a false return leaves the bars empty.
    if (pMenu == nullptr || pToolBar == nullptr || pAccelerators == nullptr)
        return false;
    // The two callbacks send triggered commands and update queries back to OnCommand and
    // OnUpdateCommand.
    m_pCommands = new CCommandActions(
        this, [this](int nId) { OnCommand(nId); }, [this](CCmdUI& cmdUI) { return OnUpdateCommand(cmdUI); });
    m_pCommands->BuildMenuBar(*pMenu, menuBar());
    m_pToolBar = addToolBar(QString());
    // saveState and restoreState find the toolbar by this object name, "ToolBar128" here, so the
    // name must stay the same between runs.
    m_pToolBar->setObjectName(QStringLiteral("ToolBar%1").arg(IDR_MAINFRAME));
    m_pCommands->BuildToolBar(*pToolBar, m_pToolBar);
    m_pCommands->AddAccelerators(*pAccelerators);
    CreateRecentFileItems();
    CreateStatusBar();
    UpdateTitle();
    // The navigation keys go to the view from the start.
    m_pViewWidget->setFocus();
    // The timer starts only here, once the commands exist to be updated.
    m_idleTimer.start(IDLE_UPDATE_MS);
    return true;
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* pStatusBar = statusBar();
    // How the recording is drawn, as a reader must know it to measure: speed, gain, filter, time.
    m_pReadingStatus = new QLabel(pStatusBar);
    m_pReadingStatus->setObjectName(QStringLiteral("ReadingStatus"));
    pStatusBar->addPermanentWidget(m_pReadingStatus);
    m_pRecordingStatus = new QLabel(pStatusBar);
    m_pRecordingStatus->setObjectName(QStringLiteral("RecordingStatus"));
    pStatusBar->addPermanentWidget(m_pRecordingStatus);
    for (const int nId : INDICATORS) {
        // The lock keys' state is not readable here, so the indicators stay in their off colour.
        auto* pIndicator = new QLabel(Text(static_cast<unsigned>(nId)), pStatusBar);
        pIndicator->setEnabled(false);
        pIndicator->setFrameShape(QFrame::Panel);
        pIndicator->setFrameShadow(QFrame::Sunken);
        pStatusBar->addPermanentWidget(pIndicator);
    }
    // When a temporary message expires or is cleared, the idle message comes back, so the message
    // area is never left blank.
    connect(pStatusBar, &QStatusBar::messageChanged, this, [this](const QString& strMessage) {
        if (strMessage.isEmpty())
            ShowIdleMessage();
    });
    ShowIdleMessage();
}

void CMainFrame::ShowIdleMessage() {
    statusBar()->showMessage(Text(AFX_IDS_IDLEMESSAGE));
}

// The first recent-file item of the menu resource stands for the whole list.
void CMainFrame::CreateRecentFileItems() {
    QAction* pFirst = m_pCommands->FindAction(ID_FILE_MRU_FILE1);
    QMenu* pMenu = m_pCommands->FindPopupOf(ID_FILE_MRU_FILE1);
    if (pFirst == nullptr || pMenu == nullptr)
        return;
    m_strRecentPlaceholder = pFirst->text();
    m_apRecentActions.push_back(pFirst);
    const QList<QAction*> apMenuActions = pMenu->actions();
    // value() gives null when the first item is the menu's last, and insertAction with null
    // appends, so in both cases the new items follow the first in order.
    QAction* pBefore = apMenuActions.value(apMenuActions.indexOf(pFirst) + 1);
    // With a maximum of four, items 1 to 3 are created here and open entries 1 to 3. Item 0 keeps
    // its resource command, which reaches OnOpenRecentFile(0) through the command table.
    for (int i = 1; i < CRecentFileList::m_nMaxEntries; ++i) {
        auto* pAction = new QAction(this);
        connect(pAction, &QAction::triggered, this, [this, i] { OnOpenRecentFile(i); });
        pMenu->insertAction(pBefore, pAction);
        m_apRecentActions.push_back(pAction);
    }
    // The texts are refreshed each time the menu opens, so a list changed by an open shows at
    // once.
    connect(pMenu, &QMenu::aboutToShow, this, [this] { UpdateRecentFileItems(); });
    UpdateRecentFileItems();
}

void CMainFrame::UpdateRecentFileItems() {
    const QStringList& astrFiles = m_recentFiles.GetEntries();
    for (int i = 0; i < static_cast<int>(m_apRecentActions.size()); ++i) {
        QAction* pAction = m_apRecentActions[static_cast<size_t>(i)];
        // With two entries, items 0 and 1 show them and the rest are hidden. Item 0 is never
        // hidden: with no entries it shows the resource's placeholder text, disabled.
        if (i < astrFiles.size()) {
            pAction->setText(RecentFileText(i, astrFiles[i]));
            pAction->setEnabled(true);
            pAction->setVisible(true);
        } else if (i == 0) {
            pAction->setText(m_strRecentPlaceholder);
            pAction->setEnabled(false);
        } else {
            pAction->setVisible(false);
        }
    }
}

// ---- Placement -------------------------------------------------------------------------------

void CMainFrame::ActivateFrame() {
    std::optional<CWindowPlacement> placement = CWindowPlacement::Load(m_profile);
    if (!placement) {
        // Where the window system puts a new window, at a size that shows a sheet.
        if (const QScreen* pScreen = screen())
            resize(pScreen->availableSize() * FIRST_SIZE_SHARE);
        show();
        return;
    }
    // Toolbar state is restored only with a saved placement. It needs the toolbar that OnCreate
    // named, so OnCreate must run first.
    restoreState(m_profile.GetSettings().value(TOOL_BAR_STATE).toByteArray());
    // The saved rectangle is adjusted against the screens now available before it is applied.
    placement->MoveOntoScreens(ScreenRectangles());
    const CRect& rc = placement->m_rcNormalPosition;
    setGeometry(rc.left, rc.top, rc.Width(), rc.Height());
    // Any other saved show command shows the window normal.
    switch (placement->m_nShowCmd) {
    case CWindowPlacement::SW_SHOWMAXIMIZED:
        showMaximized();
        break;
    case CWindowPlacement::SW_SHOWMINIMIZED:
        showMinimized();
        break;
    default:
        showNormal();
        break;
    }
}

void CMainFrame::SavePlacement() {
    // While the window is maximised or minimised, geometry() is not the normal rectangle, so
    // normalGeometry is used, falling back to geometry() when it is empty.
    const bool bRestored = !isMaximized() && !isMinimized();
    const QRect rc = bRestored || normalGeometry().isEmpty() ? geometry() : normalGeometry();
    CWindowPlacement placement;
    // A rectangle at 100,50 sized 800x600 is stored as 100,50,900,650.
    placement.m_rcNormalPosition = CRect(rc.left(), rc.top(), rc.left() + rc.width(), rc.top() + rc.height());
    // Minimised is tested first, so a window that reports both states is saved minimised.
    placement.m_nShowCmd = isMinimized()   ? CWindowPlacement::SW_SHOWMINIMIZED
                           : isMaximized() ? CWindowPlacement::SW_SHOWMAXIMIZED
                                           : CWindowPlacement::SW_SHOWNORMAL;
    placement.Save(m_profile);
    m_profile.GetSettings().setValue(TOOL_BAR_STATE, saveState());
    // Written to storage now rather than at some later point.
    m_profile.GetSettings().sync();
}

void CMainFrame::closeEvent(QCloseEvent* pEvent) {
    // Any open under way is asked to stop before the placement is saved.
    m_pOpenProgress->Cancel();
    SavePlacement();
    QMainWindow::closeEvent(pEvent);
}

// ---- Documents -------------------------------------------------------------------------------

// Device exports often carry an upper-case .MWF; any other name can still be chosen.
QString CMainFrame::DocumentFilter() {
    // ";;" separates the filters for QFileDialog.
    return Text(IDS_OPEN_FILTER_RECORDINGS) + QStringLiteral(";;") + Text(IDS_OPEN_FILTER_ALL);
}

void CMainFrame::OnFileOpen() {
    const QString strPath = QFileDialog::getOpenFileName(this, QString(), QString(), DocumentFilter());
    // An empty path means the dialog was cancelled.
    if (!strPath.isEmpty())
        OpenDocumentFile(strPath);
}

// A file that does not open has told the user why and leaves the window as it was.
bool CMainFrame::OpenDocumentFile(const QString& strPath) {
    // One open at a time: Esc stops the one under way.
    if (m_pOpenProgress->IsRunning())
        return false;
    // A zero from AdoptRecording means the document kept its previous recording, so the recent
    // list, view and title stay unchanged.
    if (m_doc.AdoptRecording(m_pOpenProgress->Run(strPath.toStdString())) == 0)
        return false;
    m_recentFiles.Add(strPath);
    ShowNewDocument();
    return true;
}

bool CMainFrame::WasOpenCancelled() const {
    return m_doc.GetOpenError() == CZelvoDoc::OpenError::Cancelled;
}

void CMainFrame::OnNewDocument() {
    m_doc.OnNewDocument();
    ShowNewDocument();
}

void CMainFrame::ShowNewDocument() {
    // Embedded items belong to the recording just replaced, so they are dropped before the view
    // re-initialises; RedrawNow paints at once.
    m_items.RemoveAll();
    m_pView->OnInitialUpdate();
    UpdateTitle();
    m_pViewWidget->RedrawNow();
}

void CMainFrame::OnOpenRecentFile(int nIndex) {
    // value() gives an empty path for an index past the list, so a stale item does nothing.
    const QString strPath = m_recentFiles.GetEntries().value(nIndex);
    // A recent file that no longer opens leaves the list, as it would after any failed open.
    if (!strPath.isEmpty() && !OpenDocumentFile(strPath) && !WasOpenCancelled())
        m_recentFiles.Remove(
            static_cast<int>(m_recentFiles.GetEntries().indexOf(QFileInfo(strPath).absoluteFilePath())));
}

void CMainFrame::UpdateTitle() {
    const QString strApp = Text(AFX_IDS_APP_TITLE);
    if (!m_doc.IsLoaded()) {
        setWindowTitle(strApp);
        return;
    }
    // A path ending in rec.mwf with application title T shows "rec.mwf - T".
    setWindowTitle(QFileInfo(QString::fromStdString(m_doc.GetPathName())).fileName() + " - " + strApp);
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* pEvent) {
    // Any URL drag is accepted here; dropEvent then ignores URLs that are not local files.
    if (pEvent->mimeData()->hasUrls())
        pEvent->acceptProposedAction();
}

// One document at a time: of several dropped files the first is opened.
void CMainFrame::dropEvent(QDropEvent* pEvent) {
    for (const QUrl& url : pEvent->mimeData()->urls()) {
        if (url.isLocalFile()) {
            pEvent->acceptProposedAction();
            OpenDocumentFile(url.toLocalFile());
            return;
        }
    }
}

// A double click on an embedded object opens it in place.
bool CMainFrame::eventFilter(QObject* pObject, QEvent* pEvent) {
    // The position is in viewport coordinates, and adding the scroll position gives sheet
    // coordinates: a click at 10,20 scrolled to 0,300 tests sheet point 10,320.
    if (pObject == m_pViewWidget->viewport() && pEvent->type() == QEvent::MouseButtonDblClick) {
        const QPoint pt = static_cast<QMouseEvent*>(pEvent)->position().toPoint();
        const CPoint ptScroll = m_pViewWidget->GetScrollPosition();
        if (CZelvoCntrItem* pItem = m_items.HitTest(CPoint(pt.x() + ptScroll.x, pt.y() + ptScroll.y))) {
            m_items.SetSelection(pItem);
            m_items.Activate(pItem);
            m_pViewWidget->Invalidate();
            // Returning true keeps the double click from the view.
            return true;
        }
    }
    return QMainWindow::eventFilter(pObject, pEvent);
}

// ---- Commands --------------------------------------------------------------------------------

// The commands the frame carries out itself, with their update rules; every other command goes to
// the view.
const SCommandRow<CMainFrame>* CMainFrame::FindCommand(int nId) {
    using F = CMainFrame;
    constexpr auto enabled = [](F&) { return Enabled(true); };
    // The table is built once on the first call. Each row takes the frame as an argument, so no
    // frame is captured.
    static const SCommandRow<F> s_aCommands[] = {
        {ID_FILE_NEW, [](F& f) { f.OnNewDocument(); }, enabled},
        {ID_FILE_OPEN, [](F& f) { f.OnFileOpen(); }, enabled},
        {ID_FILE_PRINT,
         [](F& f) {
             // The view is repainted after printing.
             f.m_printing.Print(*f.m_pView);
             f.m_pViewWidget->Invalidate();
         },
         enabled},
        {ID_FILE_PRINT_PREVIEW,
         [](F& f) {
             f.m_printing.Preview(*f.m_pView);
             f.m_pViewWidget->Invalidate();
         },
         enabled},
        {ID_FILE_PRINT_SETUP, [](F& f) { f.m_printing.PageSetup(*f.m_pView); }, enabled},
        {ID_APP_EXIT, [](F& f) { f.close(); }, enabled},
        {ID_APP_ABOUT, [](F& f) { f.OnAppAbout(); }, enabled},
        // The view inserts the object; the item is offered with or without a recording.
        {ID_OLE_INSERT_NEW, nullptr, enabled},
        {ID_VIEW_TOOLBAR, [](F& f) { f.m_pToolBar->setHidden(!f.m_pToolBar->isHidden()); },
         [](F& f) { return Checked(!f.m_pToolBar->isHidden()); }},
        {ID_VIEW_STATUS_BAR, [](F& f) { f.statusBar()->setHidden(!f.statusBar()->isHidden()); },
         [](F& f) { return Checked(!f.statusBar()->isHidden()); }},
        {ID_FILE_MRU_FILE1, [](F& f) { f.OnOpenRecentFile(0); },
         [](F& f) { return Enabled(!f.m_recentFiles.GetEntries().isEmpty()); }},
    };
    // Null when the id is not in the table.
    return FindCommandRow(s_aCommands, nId);
}

void CMainFrame::OnCommand(int nId) {
    const SCommandRow<CMainFrame>* pRow = FindCommand(nId);
    // A row without a run action, such as ID_OLE_INSERT_NEW, still sends the command to the view,
    // while its update rule stays the frame's.
    if (pRow != nullptr && pRow->pRun != nullptr)
        pRow->pRun(*this);
    else
        m_pView->OnCommand(nId);
    // Refreshed right after each command, so the toolbar and status labels do not wait for the
    // next timer tick.
    UpdateToolBar();
}

bool CMainFrame::OnUpdateCommand(CCmdUI& cmdUI) {
    const SCommandRow<CMainFrame>* pRow = FindCommand(cmdUI.m_nID);
    // An id with no row, or a row without an update rule, is left for the view to answer.
    if (pRow == nullptr || pRow->pUpdate == nullptr)
        return m_pView->OnUpdateCommand(cmdUI);
    pRow->pUpdate(*this).ApplyTo(cmdUI);
    return true;
}

void CMainFrame::UpdateToolBar() {
    // Null until OnCreate builds the commands.
    if (m_pCommands != nullptr)
        m_pCommands->UpdateToolBar();
    UpdateRecordingStatus();
}

void CMainFrame::UpdateRecordingStatus() {
    // Null until the status bar is built, so earlier updates do nothing.
    if (m_pRecordingStatus == nullptr)
        return;
    ShowStatusText(m_pRecordingStatus, m_pView->GetStatusText());
    ShowStatusText(m_pReadingStatus, m_doc.IsLoaded() ? CRecordingCaption(*m_pView).GetReadingLine() : std::string());
}

void CMainFrame::ShowStatusText(QLabel* pLabel, const std::string& strText) {
    const QString strShown = QString::fromStdString(strText);
    // This runs on every timer tick, so the text is set only when it changes.
    if (strShown != pLabel->text())
        pLabel->setText(strShown);
    // An empty label is hidden, so no empty sunken frame is left in the bar.
    pLabel->setVisible(!strShown.isEmpty());
}

void CMainFrame::OnAppAbout() {
    CAboutDlg::Run(this);
}
