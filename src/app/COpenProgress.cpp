/*
 * Runs one background open of a recording while the window keeps working. Run starts a
 * CBackgroundOpen and spins a local event loop until its finish callback quits the loop, then
 * takes the recording out. A timer polls the progress every 50 ms into a status-bar bar with a
 * cancel button, shown only once the open has lasted 300 ms. The button and Escape both cancel the
 * open under way.
 */
#include "app/COpenProgress.h"

#include "app/CBackgroundOpen.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QMainWindow>
#include <QProgressBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>

namespace {

// Opens quicker than this show no progress at all.
constexpr qint64 SHOW_AFTER_MS = 300;
constexpr int UPDATE_MS = 50;
// The bar counts in thousandths, so a progress of 0.25 shows as 250 of 1000.
constexpr int BAR_STEPS = 1000;

} // namespace

COpenProgress::COpenProgress(QMainWindow& window)
    : m_pBar(new QProgressBar(window.statusBar())), m_pCancelButton(new QToolButton(window.statusBar())),
      m_pEscape(new QShortcut(QKeySequence(Qt::Key_Escape), &window)) {
    m_pBar->setRange(0, BAR_STEPS);
    m_pCancelButton->setIcon(window.style()->standardIcon(QStyle::SP_DialogCancelButton));
    m_pCancelButton->setToolTip(QKeySequence(Qt::Key_Escape).toString(QKeySequence::NativeText));
    m_pCancelButton->setAutoRaise(true);
    m_pCancelButton->setObjectName(QStringLiteral("CancelOpen"));
    // Permanent, so the status bar's message does not hide them.
    window.statusBar()->addPermanentWidget(m_pBar);
    window.statusBar()->addPermanentWidget(m_pCancelButton);
    // Escape is a window-wide shortcut, so it is enabled only while an open runs and does not take
    // the key at other times.
    m_pEscape->setEnabled(false);
    QObject::connect(m_pCancelButton, &QToolButton::clicked, [this] { Cancel(); });
    QObject::connect(m_pEscape, &QShortcut::activated, [this] { Cancel(); });
    QObject::connect(&m_timer, &QTimer::timeout, [this] { ShowProgress(); });
    HideProgress();
}

COpenProgress::~COpenProgress() = default;

void COpenProgress::Cancel() {
    if (m_pOpen)
        m_pOpen->Cancel();
}

COpenedRecording COpenProgress::Run(const std::string& strPath) {
    QEventLoop loop;
    m_pOpen = std::make_unique<CBackgroundOpen>(
        strPath, [&loop] { QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection); });
    m_pBar->setFormat(QFileInfo(QString::fromStdString(strPath)).fileName() + QStringLiteral("  %p%"));
    m_pEscape->setEnabled(true);
    m_clock.start();
    m_timer.start(UPDATE_MS);
    // The window keeps painting and taking input while this nested loop waits.
    loop.exec();
    m_timer.stop();
    HideProgress();
    m_pEscape->setEnabled(false);
    // The loop also ends when the application quits: then the open stops here. A finished open
    // no longer listens.
    m_pOpen->Cancel();
    COpenedRecording recording = m_pOpen->TakeRecording();
    m_pOpen.reset();
    return recording;
}

void COpenProgress::ShowProgress() {
    if (!m_pOpen || m_clock.elapsed() < SHOW_AFTER_MS)
        return;
    // Progress 0.42 sets value 420 of 1000, which shows as 42%.
    m_pBar->setValue(static_cast<int>(m_pOpen->GetProgress() * BAR_STEPS));
    m_pBar->show();
    m_pCancelButton->show();
}

void COpenProgress::HideProgress() {
    m_pBar->hide();
    m_pCancelButton->hide();
    // Reset so the next open's bar does not start at the last open's value.
    m_pBar->setValue(0);
}
