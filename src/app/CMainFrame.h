#pragma once

#include "app/COleItemList.h"
#include "app/COpenProgress.h"
#include "app/CPrintController.h"
#include "app/CRecentFileList.h"
#include "app/CViewDialogHost.h"
#include "displays/CDisplaySet.h"
#include "view/CCmdUI.h"
#include "view/CommandTable.h"

#include <QMainWindow>
#include <QTimer>

#include <memory>
#include <vector>

class CCommandActions;
class CSettingsProfile;
class CZelvoDoc;
class CZelvoView;
class CZelvoViewWidget;
class QAction;
class QLabel;
class QToolBar;

// The main window: the menus, toolbar 128 and status bar around the waveform view. It carries out
// the File, Edit and Help commands itself and hands every other command to the view; it keeps its
// placement, toolbar state and recent files in the profile and opens files dropped on it.
class CMainFrame : public QMainWindow {
public:
    CMainFrame(CZelvoDoc& doc, CSettingsProfile& profile);
    ~CMainFrame() override;

    // Builds the bars; false when a resource is missing.
    bool OnCreate();
    // Restores the saved placement, if any, and shows the window.
    void ActivateFrame();

    // Opens a recording into the one document, decoding it on a worker thread while the window
    // lives on; false when it cannot be read or decoded, or the user stopped it. Until the new
    // recording is ready, and after a failure, the window shows what it showed before.
    bool OpenDocumentFile(const QString& strPath);
    // Whether the last open ended because the user stopped it.
    bool WasOpenCancelled() const;
    void OnNewDocument();
    // The open dialog's choices: the recordings, then every file.
    static QString DocumentFilter();

    void OnCommand(int nId);
    bool OnUpdateCommand(CCmdUI& cmdUI);
    void UpdateToolBar();

    CZelvoView& GetView() { return *m_pView; }
    CZelvoViewWidget& GetViewWidget() { return *m_pViewWidget; }
    CCommandActions& GetCommands() { return *m_pCommands; }
    CPrintController& GetPrinting() { return m_printing; }
    CRecentFileList& GetRecentFiles() { return m_recentFiles; }
    COleItemList& GetItems() { return m_items; }
    CViewDialogHost& GetDialogHost() { return m_dialogHost; }

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    static const SCommandRow<CMainFrame>* FindCommand(int nId);
    void CreateStatusBar();
    void OnFileOpen();
    void OnOpenRecentFile(int nIndex);
    void ShowNewDocument();
    void OnAppAbout();
    void UpdateRecentFileItems();
    void UpdateTitle();
    void SavePlacement();
    void ShowIdleMessage();
    // The frame shown and the channels the display leaves out, as the view tells them.
    void UpdateRecordingStatus();
    static void ShowStatusText(QLabel* pLabel, const std::string& strText);
    void CreateRecentFileItems();

    CZelvoDoc& m_doc;
    CSettingsProfile& m_profile;
    CZelvoViewWidget* m_pViewWidget;
    std::unique_ptr<CDisplaySet> m_pDisplays;
    std::unique_ptr<CZelvoView> m_pView;
    COleItemList m_items;
    CPrintController m_printing;
    CViewDialogHost m_dialogHost;
    CRecentFileList m_recentFiles;
    CCommandActions* m_pCommands = nullptr;
    QToolBar* m_pToolBar = nullptr;
    QLabel* m_pReadingStatus = nullptr;
    QLabel* m_pRecordingStatus = nullptr;
    QTimer m_idleTimer;
    QString m_strRecentPlaceholder;
    std::vector<QAction*> m_apRecentActions;
    std::unique_ptr<COpenProgress> m_pOpenProgress;
};
