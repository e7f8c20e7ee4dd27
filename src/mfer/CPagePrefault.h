#pragma once

#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

// Brings the fresh pages of memory areas in on a second core while this thread fills them. The
// kernel zeroes every new page at its first touch, which for the sample arrays of a long
// recording costs about as much as decoding into them; done ahead on a helper thread, it runs
// beside the decoding instead of in its way. The helper only asks the kernel for the pages and
// never writes to them itself. It stops when the object ends.
class CPagePrefault {
public:
    struct Area {
        void* pBegin;
        size_t nBytes;
    };

    // Areas filled side by side, each from its beginning at its own pace: the helper takes an
    // equal share of every area in turn. Small areas, or a single core, get no helper.
    explicit CPagePrefault(std::vector<Area> areas);
    ~CPagePrefault();
    CPagePrefault(const CPagePrefault&) = delete;
    CPagePrefault& operator=(const CPagePrefault&) = delete;

private:
    void BringIn() const;

    std::vector<Area> m_areas;
    std::atomic<bool> m_bStop{false};
    std::thread m_helper;
};
