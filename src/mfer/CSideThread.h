#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// A second thread that does one job at a time beside the thread that owns it: the owner hands a
// job over, does its own share meanwhile, and then waits for the job. With a single core, or when
// no thread can be had, there is no side thread and the owner does all the work itself.
class CSideThread {
public:
    CSideThread();
    ~CSideThread();
    CSideThread(const CSideThread&) = delete;
    CSideThread& operator=(const CSideThread&) = delete;

    bool IsRunning() const { return m_thread.joinable(); }
    // Hands fnJob to the side thread, once the previous job has been waited for; without a side
    // thread, does the job at once.
    void Start(std::function<void()> fnJob);
    // Returns once the job handed over last has finished, or at once when there is none.
    void Wait();

private:
    void Serve();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::function<void()> m_fnJob;
    bool m_bBusy = false;
    bool m_bQuit = false;
    std::thread m_thread;
};
