#include "mfer/CPagePrefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <system_error>

namespace {

// A huge page per area and turn: the helper's turns cost one call each.
constexpr size_t TURN_BYTES = size_t{2} << 20;
// Below this, starting a thread costs more than it saves.
constexpr size_t MIN_HELPED_BYTES = size_t{4} << 20;

uintptr_t PageSize() {
    static const auto nPage = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
    return nPage;
}

// Asks for the pages of [nBegin, nEnd) as if written; false when the kernel cannot do that.
bool Populate(uintptr_t nBegin, uintptr_t nEnd) {
#ifdef MADV_POPULATE_WRITE
    const uintptr_t nPageBegin = nBegin & ~(PageSize() - 1);
    return nEnd <= nPageBegin ||
           madvise(reinterpret_cast<void*>(nPageBegin), nEnd - nPageBegin, MADV_POPULATE_WRITE) == 0;
#else
    (void)nBegin;
    (void)nEnd;
    return false;
#endif
}

} // namespace

CPagePrefault::CPagePrefault(std::vector<SArea> areas, int64_t nSteps)
    : m_areas(std::move(areas)), m_nSteps(std::max<int64_t>(1, nSteps)) {
    size_t nTotal = 0;
    for (const SArea& area : m_areas)
        nTotal += area.nBytes;
    if (nTotal < MIN_HELPED_BYTES || std::thread::hardware_concurrency() < 2)
        return;
    try {
        m_helper = std::thread([this] { BringIn(); });
    } catch (const std::system_error&) {
        // No thread to be had: the pages come in as they are first written, as without a helper.
    }
}

CPagePrefault::~CPagePrefault() {
    m_bStop = true;
    if (m_helper.joinable())
        m_helper.join();
}

void CPagePrefault::BringIn() const {
    size_t nLargest = 0;
    for (const SArea& area : m_areas)
        nLargest = std::max(nLargest, area.nBytes);
    const size_t nTurns = (nLargest + TURN_BYTES - 1) / TURN_BYTES;
    for (size_t nTurn = 0;; ++nTurn) {
        // Never the filler's own turn: there its first touches bring the pages in.
        nTurn = std::max(nTurn, TurnOfFiller(nTurns) + 1);
        if (nTurn >= nTurns)
            return;
        for (const SArea& area : m_areas) {
            if (m_bStop)
                return;
            // The same share of every area per turn, as the areas fill at their own rates.
            const auto nBegin = reinterpret_cast<uintptr_t>(area.pBegin);
            const uintptr_t nFrom = nBegin + area.nBytes * nTurn / nTurns;
            const uintptr_t nTo = nBegin + area.nBytes * (nTurn + 1) / nTurns;
            if (!Populate(nFrom, nTo))
                return;
        }
    }
}

size_t CPagePrefault::TurnOfFiller(size_t nTurns) const {
    const auto nDone = static_cast<uint64_t>(m_nReached.load(std::memory_order_relaxed));
    return static_cast<size_t>(nDone * nTurns / static_cast<uint64_t>(m_nSteps));
}
