/*
 * Polls every 10 ms for the active modal widget. Each time it finds one, it records the title and,
 * for a message box, the text, runs the optional action on it, then rejects it if it is still a
 * visible dialog, so modal loops in the code under test return.
 */
#include "CModalRecorder.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace {

constexpr int POLL_MS = 10;

} // namespace

CModalRecorder::CModalRecorder(Action fnAction) : m_fnAction(std::move(fnAction)) {
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start(POLL_MS);
}

void CModalRecorder::Poll() {
    QWidget* pModal = QApplication::activeModalWidget();
    if (pModal == nullptr)
        return;
    const auto* pBox = qobject_cast<QMessageBox*>(pModal);
    m_aModals.push_back({pModal->windowTitle(), pBox != nullptr ? pBox->text() : QString()});
    if (m_fnAction)
        m_fnAction(pModal);
    // The action may already have closed the dialog, so it is rejected only while it is still
    // visible.
    if (auto* pDialog = qobject_cast<QDialog*>(pModal); pDialog != nullptr && pDialog->isVisible())
        pDialog->reject();
}
