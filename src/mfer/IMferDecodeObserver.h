#pragma once

#include <cstdint>

// Told how far a decode has come, on the decoding thread, and asked whether it should go on.
class IMferDecodeObserver {
public:
    virtual ~IMferDecodeObserver() = default;
    // nDone of nTotal bytes of the image are decoded; false stops the decode.
    virtual bool OnDecodeProgress(uint64_t nDone, uint64_t nTotal) = 0;
};
