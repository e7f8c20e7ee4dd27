#pragma once

#include "doc/COpenedRecording.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>
#include <string>

class CBackgroundOpen;
class QMainWindow;
class QProgressBar;
class QShortcut;
class QToolButton;

// Opens recordings for the main window on a worker thread while the window lives on. An open
// that takes longer than a moment shows its progress in the status bar, with a button and Esc to
// stop it.
class COpenProgress {
public:
    explicit COpenProgress(QMainWindow& window);
    ~COpenProgress();
    COpenProgress(const COpenProgress&) = delete;
    COpenProgress& operator=(const COpenProgress&) = delete;

    // Reads and decodes the file, running the window's events meanwhile, and hands back the
    // recording whatever became of it.
    COpenedRecording Run(const std::string& strPath);
    bool IsRunning() const { return m_pOpen != nullptr; }
    void Cancel();

private:
    void ShowProgress();
    void HideProgress();

    std::unique_ptr<CBackgroundOpen> m_pOpen;
    QProgressBar* m_pBar;
    QToolButton* m_pCancelButton;
    QShortcut* m_pEscape;
    QTimer m_timer;
    QElapsedTimer m_clock;
};
