/*
 * Lets a decoder keep reading a mapped file that another process shortens meanwhile. Each watch
 * claims one slot of a fixed table holding an address range, and the first watch installs a SIGBUS
 * handler once per process. When a fault's address lies in a claimed range, the handler maps zero
 * pages from the faulting page to the range's end and flags the slot, so the read resumes on zeros
 * and WasCut reports it. Faults elsewhere go to the handler installed before.
 */
#include "mfer/CFileCutWatch.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>

namespace {

// Files being decoded at once: one per open in progress.
constexpr int SLOTS = 32;

// A slot matches a fault only while nBegin <= address < nEnd, so with nEnd at 0 it matches
// nothing.
struct SWatched {
    std::atomic<bool> bTaken{false};
    std::atomic<uintptr_t> nBegin{0};
    std::atomic<uintptr_t> nEnd{0};
    std::atomic<bool> bCut{false};
};

SWatched g_aWatched[SLOTS];
struct sigaction g_previous {};
uintptr_t g_nPageSize = 0;

// Pages of zeros from the one that faulted to the end of the range: the file ends before all of
// them. Returns false when the address is no watched file's.
bool ZeroTheRest(uintptr_t nAddress) {
    for (SWatched& watched : g_aWatched) {
        const uintptr_t nEnd = watched.nEnd.load(std::memory_order_acquire);
        if (nAddress < watched.nBegin.load(std::memory_order_acquire) || nAddress >= nEnd)
            continue;
        // With 4096-byte pages, a fault at 0x10123 in a range ending at 0x15000 maps 0x5000 bytes
        // from 0x10000.
        const uintptr_t nPage = nAddress & ~(g_nPageSize - 1);
        // MAP_FIXED replaces the file's pages in place, so the faulting read, run again on return,
        // finds zeros there.
        if (mmap(reinterpret_cast<void*>(nPage), nEnd - nPage, PROT_READ | PROT_WRITE,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) == MAP_FAILED)
            return false;
        watched.bCut.store(true, std::memory_order_release);
        return true;
    }
    return false;
}

void OnBusError(int nSignal, siginfo_t* pInfo, void* pContext) {
    if (ZeroTheRest(reinterpret_cast<uintptr_t>(pInfo->si_addr)))
        return;
    // Chains to the earlier handler in whichever form it was installed.
    if ((g_previous.sa_flags & SA_SIGINFO) != 0 && g_previous.sa_sigaction != nullptr) {
        g_previous.sa_sigaction(nSignal, pInfo, pContext);
        return;
    }
    if (g_previous.sa_handler != SIG_DFL && g_previous.sa_handler != SIG_IGN) {
        g_previous.sa_handler(nSignal);
        return;
    }
    // The faulting read runs again and ends the program, as it would have without us.
    signal(SIGBUS, SIG_DFL);
}

void InstallHandler() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        // Set before the handler is installed, so the handler never sees it as 0.
        g_nPageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        struct sigaction action {};
        action.sa_sigaction = OnBusError;
        action.sa_flags = SA_SIGINFO;
        sigemptyset(&action.sa_mask);
        sigaction(SIGBUS, &action, &g_previous);
    });
}

} // namespace

CFileCutWatch::CFileCutWatch(void* pBegin, size_t nBytes) {
    if (nBytes == 0)
        return;
    InstallHandler();
    for (int i = 0; i < SLOTS; ++i) {
        SWatched& watched = g_aWatched[i];
        bool bFree = false;
        // Takes the first free slot; when every slot is taken, m_nSlot stays -1 and WasCut stays
        // false.
        if (!watched.bTaken.compare_exchange_strong(bFree, true))
            continue;
        // nEnd is stored last here and cleared first in End, so a slot being filled or freed
        // matches no fault address.
        watched.bCut.store(false);
        watched.nBegin.store(reinterpret_cast<uintptr_t>(pBegin), std::memory_order_release);
        watched.nEnd.store(reinterpret_cast<uintptr_t>(pBegin) + nBytes, std::memory_order_release);
        m_nSlot = i;
        return;
    }
}

CFileCutWatch::~CFileCutWatch() {
    End();
}

// The moved-from watch gets -1, so its destructor frees nothing.
CFileCutWatch::CFileCutWatch(CFileCutWatch&& other) noexcept : m_nSlot(std::exchange(other.m_nSlot, -1)) {}

CFileCutWatch& CFileCutWatch::operator=(CFileCutWatch&& other) noexcept {
    if (this != &other) {
        // Frees this watch's own slot before taking over the other's.
        End();
        m_nSlot = std::exchange(other.m_nSlot, -1);
    }
    return *this;
}

void CFileCutWatch::End() {
    if (m_nSlot < 0)
        return;
    SWatched& watched = g_aWatched[m_nSlot];
    watched.nEnd.store(0, std::memory_order_release);
    watched.nBegin.store(0, std::memory_order_release);
    watched.bTaken.store(false, std::memory_order_release);
    m_nSlot = -1;
}

bool CFileCutWatch::WasCut() const {
    return m_nSlot >= 0 && g_aWatched[m_nSlot].bCut.load(std::memory_order_acquire);
}
