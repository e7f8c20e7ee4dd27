#pragma once

#include "mfer/MferVocabulary.h"

#include <array>
#include <cstdint>

// Where one channel's samples go while rounds of 16-bit blocks are copied.
struct SBlockTarget {
    int16_t* pOut;
    int32_t nBlockLength;
};

// Rounds of 16-bit blocks in one byte order: one round holds one block of every channel, in
// channel order. The targets say where each channel's samples from the first round on go.
struct SWordRounds {
    const uint8_t* pData = nullptr;
    int64_t nRoundBytes = 0;
    bool bBigEndian = true;
    int nChannels = 0;
    std::array<SBlockTarget, MFER_MAX_CHANNELS> targets{};
};

// Copies rounds nFrom to nTo - 1 into the channels' arrays. Different rounds may be copied on
// different threads at once.
void CopyWordRounds(const SWordRounds& rounds, int64_t nFrom, int64_t nTo);
