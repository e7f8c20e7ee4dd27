#pragma once

#include "mfer/CFileCutWatch.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The bytes of a recording followed by the end mark FF 01 00, where the decoder finds them.
// A file is mapped, not read: its pages come straight from the page cache and the end mark is
// written just past its last byte, into the private last page (or a spare page after it), so no
// byte of the file is copied. Pages the decoder has passed can be given back as it goes.
class CMferImage {
public:
    CMferImage() = default;
    ~CMferImage();
    CMferImage(CMferImage&& other) noexcept;
    CMferImage& operator=(CMferImage&& other) noexcept;
    CMferImage(const CMferImage&) = delete;
    CMferImage& operator=(const CMferImage&) = delete;

    // A copy of bytes held in memory; invalid when there is no room for it.
    static CMferImage CopyOf(const uint8_t* pBytes, uint64_t nSize);
    // The file behind an open descriptor, mapped; on failure invalid, with errno set.
    static CMferImage MapDescriptor(int fd);

    bool IsValid() const { return m_pData != nullptr; }
    const uint8_t* Data() const { return m_pData; }
    // Bytes of the recording, without the end mark.
    uint64_t Size() const { return m_nSize; }
    // Gives back the memory of the whole pages before an offset. Only for bytes that are never
    // read again: a released page of a copy reads as zeros.
    void ReleaseBefore(uint64_t nOffset);
    // Gives back the memory of the whole pages between two offsets and returns the offset up to
    // which it did (nFrom when there was no whole page). Another thread may call it for bytes apart
    // from those before the offset given to ReleaseBefore.
    uint64_t ReleaseBetween(uint64_t nFrom, uint64_t nTo);
    // True once the decoder read where another program had cut the mapped file short; what it
    // read there were zeros.
    bool WasFileCut() const { return m_cutWatch.WasCut(); }

private:
    static CMferImage Reserve(uint64_t nSize);
    void WriteEndMark();
    void Unmap();

    void* m_pMapping = nullptr;
    size_t m_nMappedBytes = 0;
    uint8_t* m_pData = nullptr;
    uint64_t m_nSize = 0;
    uint64_t m_nReleased = 0;
    CFileCutWatch m_cutWatch;
};
