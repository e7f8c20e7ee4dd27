/*
 * Starts a worker thread in the constructor that decodes the file; the decoder reports to
 * OnDecodeProgress, which keeps the counts for GetProgress and returns false once Cancel has been
 * called. TakeRecording and the destructor join the thread before the result is read or the object
 * goes away.
 */
#include "app/CBackgroundOpen.h"

#include <utility>

// m_thread is declared last, so every other member exists before the thread starts.
CBackgroundOpen::CBackgroundOpen(const std::string& strPath, std::function<void()> onFinished)
    : m_thread([this, strPath, onFinished = std::move(onFinished)] {
          m_recording = COpenedRecording::Read(strPath, this);
          onFinished();
      }) {}

CBackgroundOpen::~CBackgroundOpen() {
    Cancel();
    if (m_thread.joinable())
        m_thread.join();
}

bool CBackgroundOpen::OnDecodeProgress(uint64_t nDone, uint64_t nTotal) {
    m_nTotal = nTotal;
    m_nDone = nDone;
    return !m_bCancelled;
}

double CBackgroundOpen::GetProgress() const {
    const uint64_t nTotal = m_nTotal;
    return nTotal == 0 ? 0.0 : static_cast<double>(m_nDone) / static_cast<double>(nTotal);
}

COpenedRecording CBackgroundOpen::TakeRecording() {
    if (m_thread.joinable())
        m_thread.join();
    return std::move(m_recording);
}
