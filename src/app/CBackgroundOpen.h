#pragma once

#include "doc/COpenedRecording.h"
#include "mfer/IMferDecodeObserver.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>

// Reads and decodes a recording on a thread of its own, so the window stays alive meanwhile.
// The window asks how far it has come and may ask it to stop; onFinished runs on the worker
// thread once the recording is ready (or failed, or stopped) to be taken.
class CBackgroundOpen : public IMferDecodeObserver {
public:
    CBackgroundOpen(const std::string& strPath, std::function<void()> onFinished);
    // Stops the decode and waits for the thread.
    ~CBackgroundOpen() override;
    CBackgroundOpen(const CBackgroundOpen&) = delete;
    CBackgroundOpen& operator=(const CBackgroundOpen&) = delete;

    void Cancel() { m_bCancelled = true; }
    // Share of the file decoded so far, 0 to 1.
    double GetProgress() const;
    // Waits for the thread and hands over what it made; once.
    COpenedRecording TakeRecording();

private:
    bool OnDecodeProgress(uint64_t nDone, uint64_t nTotal) override;

    std::atomic<uint64_t> m_nDone{0};
    std::atomic<uint64_t> m_nTotal{0};
    std::atomic<bool> m_bCancelled{false};
    COpenedRecording m_recording;
    std::thread m_thread;
};
