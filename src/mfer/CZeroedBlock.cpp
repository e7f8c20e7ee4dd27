/*
 * Maps anonymous private memory, which the kernel hands out zeroed, and unmaps it when the block
 * ends or is replaced by a move.
 */
#include "mfer/CZeroedBlock.h"

#include "mfer/MferHugePages.h"

#include <sys/mman.h>

#include <cstdint>
#include <utility>

CZeroedBlock::CZeroedBlock(size_t nBytes) {
    if (nBytes == 0)
        return;
    // Large blocks get room to start on a huge-page boundary.
    const bool bHuge = nBytes >= HUGE_PAGE_BYTES;
    // One huge page extra: the first boundary at or past the mapping's start lies less than a huge
    // page in, so nBytes from there still fit.
    const size_t nMapped = bHuge ? nBytes + HUGE_PAGE_BYTES : nBytes;
    void* pMapping =
        mmap(nullptr, nMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (pMapping == MAP_FAILED)
        return;
    m_pMapping = pMapping;
    m_nMappedBytes = nMapped;
    m_pData = pMapping;
    if (bHuge) {
        m_pData = reinterpret_cast<void*>(HugePageCeiling(reinterpret_cast<uintptr_t>(pMapping)));
        madvise(m_pData, nBytes, MADV_HUGEPAGE);
    }
}

CZeroedBlock::~CZeroedBlock() {
    Release();
}

// The source is left without a mapping, so its destructor unmaps nothing.
CZeroedBlock::CZeroedBlock(CZeroedBlock&& other) noexcept
    : m_pMapping(std::exchange(other.m_pMapping, nullptr)),
      m_nMappedBytes(std::exchange(other.m_nMappedBytes, 0)), m_pData(std::exchange(other.m_pData, nullptr)) {
}

CZeroedBlock& CZeroedBlock::operator=(CZeroedBlock&& other) noexcept {
    if (this != &other) {
        Release();
        m_pMapping = std::exchange(other.m_pMapping, nullptr);
        m_nMappedBytes = std::exchange(other.m_nMappedBytes, 0);
        m_pData = std::exchange(other.m_pData, nullptr);
    }
    return *this;
}

void CZeroedBlock::Release() {
    if (m_pMapping)
        munmap(m_pMapping, m_nMappedBytes);
    m_pMapping = nullptr;
    m_nMappedBytes = 0;
    m_pData = nullptr;
}
