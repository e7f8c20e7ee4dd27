#include "mfer/CMferImage.h"

#include "mfer/MferHugePages.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

constexpr uint8_t END_MARK[] = {0xFF, 0x01, 0x00};

size_t PageSize() {
    static const size_t nPage = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    return nPage;
}

size_t RoundUpToPages(uint64_t nBytes) {
    const size_t nPage = PageSize();
    return static_cast<size_t>((nBytes + nPage - 1) / nPage * nPage);
}

} // namespace

CMferImage::~CMferImage() {
    Unmap();
}

CMferImage::CMferImage(CMferImage&& other) noexcept
    : m_pMapping(std::exchange(other.m_pMapping, nullptr)),
      m_nMappedBytes(std::exchange(other.m_nMappedBytes, 0)), m_pData(std::exchange(other.m_pData, nullptr)),
      m_nSize(std::exchange(other.m_nSize, 0)), m_nReleased(std::exchange(other.m_nReleased, 0)),
      m_cutWatch(std::move(other.m_cutWatch)) {}

CMferImage& CMferImage::operator=(CMferImage&& other) noexcept {
    if (this != &other) {
        Unmap();
        m_pMapping = std::exchange(other.m_pMapping, nullptr);
        m_nMappedBytes = std::exchange(other.m_nMappedBytes, 0);
        m_pData = std::exchange(other.m_pData, nullptr);
        m_nSize = std::exchange(other.m_nSize, 0);
        m_nReleased = std::exchange(other.m_nReleased, 0);
        m_cutWatch = std::move(other.m_cutWatch);
    }
    return *this;
}

void CMferImage::Unmap() {
    // No longer watched once the pages are gone: the addresses may soon be someone else's.
    m_cutWatch = CFileCutWatch();
    if (m_pMapping)
        munmap(m_pMapping, m_nMappedBytes);
    m_pMapping = nullptr;
    m_nMappedBytes = 0;
    m_pData = nullptr;
    m_nSize = 0;
    m_nReleased = 0;
}

// Address space for the bytes and the end mark, zero-filled and private.
CMferImage CMferImage::Reserve(uint64_t nSize) {
    CMferImage image;
    if (nSize > SIZE_MAX - sizeof(END_MARK) - PageSize()) {
        errno = ENOMEM;
        return image;
    }
    const size_t nData = RoundUpToPages(nSize + sizeof(END_MARK));
    const bool bHuge = nData >= HUGE_PAGE_BYTES && nData <= SIZE_MAX - HUGE_PAGE_BYTES;
    const size_t nMapped = bHuge ? nData + HUGE_PAGE_BYTES : nData;
    void* pMapping = mmap(nullptr, nMapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pMapping == MAP_FAILED)
        return image;
    image.m_pMapping = pMapping;
    image.m_nMappedBytes = nMapped;
    // A file's pages the page cache holds as huge pages can be mapped a huge page at a time, as the
    // system does for a mapping it places itself, when the mapping starts on a huge-page boundary.
    const auto nStart = reinterpret_cast<uintptr_t>(pMapping);
    image.m_pData = reinterpret_cast<uint8_t*>(bHuge ? HugePageCeiling(nStart) : nStart);
    image.m_nSize = nSize;
    return image;
}

void CMferImage::WriteEndMark() {
    std::memcpy(m_pData + m_nSize, END_MARK, sizeof(END_MARK));
}

CMferImage CMferImage::CopyOf(const uint8_t* pBytes, uint64_t nSize) {
    CMferImage image = Reserve(nSize);
    if (!image.IsValid())
        return image;
    if (nSize > 0)
        std::memcpy(image.m_pData, pBytes, nSize);
    image.WriteEndMark();
    return image;
}

CMferImage CMferImage::MapDescriptor(int fd) {
    struct stat st {};
    if (fstat(fd, &st) != 0)
        return {};
    if (!S_ISREG(st.st_mode)) {
        errno = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return {};
    }
    const auto nSize = static_cast<uint64_t>(st.st_size);
    CMferImage image = Reserve(nSize);
    // The file's pages go over the start of the reserved space; a write to them stays private.
    if (image.IsValid() && nSize > 0 &&
        mmap(image.m_pData, static_cast<size_t>(nSize), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, fd,
             0) == MAP_FAILED) {
        const int nError = errno;
        image.Unmap();
        errno = nError;
        return image;
    }
    if (image.IsValid()) {
        image.m_cutWatch = CFileCutWatch(image.m_pData, RoundUpToPages(nSize));
        image.WriteEndMark();
    }
    return image;
}

void CMferImage::ReleaseBefore(uint64_t nOffset) {
    m_nReleased = std::max(m_nReleased, ReleaseBetween(m_nReleased, nOffset));
}

uint64_t CMferImage::ReleaseBetween(uint64_t nFrom, uint64_t nTo) {
    // Whole huge pages only: giving back part of one would break up its mapping ahead.
    const uint64_t nStart = HugePageCeiling(nFrom);
    const uint64_t nEnd = HugePageFloor(nTo);
    if (m_pData == nullptr || nEnd <= nStart || nEnd > m_nSize)
        return nFrom;
    madvise(m_pData + nStart, static_cast<size_t>(nEnd - nStart), MADV_DONTNEED);
    return nEnd;
}
