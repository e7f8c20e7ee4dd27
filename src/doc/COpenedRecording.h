#pragma once

#include "mfer/CMferFile.h"

#include <cstdint>
#include <memory>
#include <string>

class IMferDecodeObserver;

// A recording read from its file and decoded into a file object of its own, apart from any
// document: a worker thread can make one while the window goes on showing what is open.
struct COpenedRecording {
    // Cut: another program made the file shorter while it was decoded.
    enum class Outcome { Decoded, Unreadable, Undecodable, Cancelled, Cut };

    // Maps the file and decodes it in one pass; the observer follows the decode and can stop it.
    static COpenedRecording Read(const std::string& strPath, IMferDecodeObserver* pObserver);

    std::string strPath;
    Outcome outcome = Outcome::Unreadable;
    int nReadError = 0; // errno of an unreadable file
    uint64_t nFileSize = 0;
    std::unique_ptr<CMferFile> pFile;
};
