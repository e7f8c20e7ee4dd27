#pragma once

#include <cstddef>

// Keeps the pages of a mapped file readable when another program makes the file shorter while it
// is mapped. A read past the file's new end raises SIGBUS, which would end the program; instead,
// the pages from there on are replaced by zeros and the watch remembers that the file was cut, so
// that the reader can give up with a clear message. Signals for any other address take their
// course as before.
class CFileCutWatch {
public:
    CFileCutWatch() = default;
    // Watches nBytes of a file mapped at pBegin, until the watch ends; without a free slot among the
    // few a process has, the range stays unwatched.
    CFileCutWatch(void* pBegin, size_t nBytes);
    ~CFileCutWatch();
    CFileCutWatch(CFileCutWatch&& other) noexcept;
    CFileCutWatch& operator=(CFileCutWatch&& other) noexcept;
    CFileCutWatch(const CFileCutWatch&) = delete;
    CFileCutWatch& operator=(const CFileCutWatch&) = delete;

    // True once a read met a part of the file that was no longer there.
    bool WasCut() const;

private:
    void End();

    int m_nSlot = -1;
};
