#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <thread>
#include <vector>

// Brings the fresh pages of memory areas in on a second core while this thread fills them. The
// kernel zeroes every new page at its first touch, which for the sample arrays of a long
// recording costs about as much as decoding into them; done ahead on a helper thread, it runs
// beside the decoding instead of in its way. The helper only asks the kernel for the pages and
// never writes to them itself. It stops when the object ends.
class CPagePrefault {
public:
    struct SArea {
        void* pBegin;
        size_t nBytes;
    };

    // Areas filled side by side from their beginnings in nSteps steps, each step the same share
    // of every area; the helper takes such shares in turn. Small areas, or a single core, get no
    // helper.
    CPagePrefault(std::vector<SArea> areas, int64_t nSteps);
    ~CPagePrefault();
    CPagePrefault(const CPagePrefault&) = delete;
    CPagePrefault& operator=(const CPagePrefault&) = delete;

    // The filling thread has done nDone steps. Where it is, its own first touches bring the pages
    // in; the helper goes on beyond it, so that the two share the work instead of meeting on the
    // same pages.
    void Reached(int64_t nDone) { m_nReached.store(nDone, std::memory_order_relaxed); }

private:
    void BringIn() const;
    // The helper's turn in which the filling thread is now.
    size_t TurnOfFiller(size_t nTurns) const;

    std::vector<SArea> m_areas;
    int64_t m_nSteps;
    std::atomic<int64_t> m_nReached{0};
    std::atomic<bool> m_bStop{false};
    std::thread m_helper;
};
