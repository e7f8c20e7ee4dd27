/*
 * Runs handed-over jobs on one waiting thread. Start stores a job and sets m_bBusy under the
 * mutex, Serve runs the job with the mutex released and then clears the flag, and Wait sleeps
 * until it is clear.
 */
#include "mfer/CSideThread.h"

#include <system_error>
#include <utility>

CSideThread::CSideThread() {
    if (std::thread::hardware_concurrency() < 2)
        return;
    try {
        m_thread = std::thread([this] { Serve(); });
    } catch (const std::system_error&) {
        // No thread to be had: the owner works alone.
    }
}

CSideThread::~CSideThread() {
    if (!IsRunning())
        return;
    {
        const std::lock_guard lock(m_mutex);
        // Serve checks m_bQuit before m_bBusy, so a job not yet picked up is not run; a running
        // job finishes before join returns.
        m_bQuit = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void CSideThread::Start(std::function<void()> fnJob) {
    if (!IsRunning()) {
        fnJob();
        return;
    }
    {
        const std::lock_guard lock(m_mutex);
        m_fnJob = std::move(fnJob);
        m_bBusy = true;
    }
    m_changed.notify_all();
}

void CSideThread::Wait() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_bBusy; });
}

void CSideThread::Serve() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_bBusy || m_bQuit; });
        if (m_bQuit)
            return;
        std::function<void()> fnJob = std::move(m_fnJob);
        lock.unlock();
        fnJob();
        lock.lock();
        m_bBusy = false;
        m_changed.notify_all();
    }
}
