#include "mfer/MferWordRounds.h"

#include "mfer/MferVocabulary.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

template <bool bBigEndian> int16_t LoadWord(const uint8_t* p) {
    return static_cast<int16_t>(bBigEndian ? (p[0] << 8) | p[1] : p[0] | (p[1] << 8));
}

// One channel of rounds of nWords-sample blocks, sample by sample.
template <bool bBigEndian, int nWords>
void CopyChannel(const uint8_t* pIn, int64_t nStride, int64_t nRounds, int16_t* pOut) {
    for (int64_t r = 0; r < nRounds; ++r)
        for (int i = 0; i < nWords; ++i)
            pOut[r * nWords + i] = LoadWord<bBigEndian>(pIn + r * nStride + 2 * i);
}

#if defined(__SSE2__)

// A vector of samples at a time: de-interleaving is then a few shuffles per eight samples instead
// of a load, a swap and a store for each.
constexpr int64_t VECTOR_WORDS = 8;

template <bool bBigEndian> __m128i InHostOrder(__m128i v) {
    return bBigEndian ? _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8)) : v;
}

__m128i LoadTwoQuads(const uint8_t* pLow, const uint8_t* pHigh) {
    return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pLow)),
                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pHigh)));
}

void Store(int16_t* pOut, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pOut), v);
}

// The last step of a four-channel transpose. A pair of channels comes as two vectors, one of their
// first halves and one of their last halves, the lower channel's in the low half of each.
template <bool bBigEndian>
void StoreFourChannels(int16_t* const* apOut, __m128i c01First, __m128i c01Last, __m128i c23First,
                       __m128i c23Last) {
    Store(apOut[0], InHostOrder<bBigEndian>(_mm_unpacklo_epi64(c01First, c01Last)));
    Store(apOut[1], InHostOrder<bBigEndian>(_mm_unpackhi_epi64(c01First, c01Last)));
    Store(apOut[2], InHostOrder<bBigEndian>(_mm_unpacklo_epi64(c23First, c23Last)));
    Store(apOut[3], InHostOrder<bBigEndian>(_mm_unpackhi_epi64(c23First, c23Last)));
}

// Four neighbouring channels of eight rounds: an 8 x 4 transpose of 16-bit words.
template <bool bBigEndian> void CopyFourChannels(const uint8_t* p, int64_t nStride, int16_t* const* apOut) {
    const __m128i r01 = LoadTwoQuads(p, p + nStride);
    const __m128i r23 = LoadTwoQuads(p + 2 * nStride, p + 3 * nStride);
    const __m128i r45 = LoadTwoQuads(p + 4 * nStride, p + 5 * nStride);
    const __m128i r67 = LoadTwoQuads(p + 6 * nStride, p + 7 * nStride);
    const __m128i a0 = _mm_unpacklo_epi16(r01, r23);
    const __m128i b0 = _mm_unpackhi_epi16(r01, r23);
    const __m128i a1 = _mm_unpacklo_epi16(r45, r67);
    const __m128i b1 = _mm_unpackhi_epi16(r45, r67);
    const __m128i c01First = _mm_unpacklo_epi16(a0, b0);
    const __m128i c23First = _mm_unpackhi_epi16(a0, b0);
    const __m128i c01Last = _mm_unpacklo_epi16(a1, b1);
    const __m128i c23Last = _mm_unpackhi_epi16(a1, b1);
    StoreFourChannels<bBigEndian>(apOut, c01First, c01Last, c23First, c23Last);
}

__m128i LoadWord32(const uint8_t* p) {
    int32_t n = 0;
    std::memcpy(&n, p, sizeof(n));
    return _mm_cvtsi32_si128(n);
}

// Both channels' words of four rounds; in a recording of two channels they lie side by side.
__m128i LoadFourPairs(const uint8_t* p, int64_t nStride) {
    if (nStride == 4)
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    return _mm_unpacklo_epi64(_mm_unpacklo_epi32(LoadWord32(p), LoadWord32(p + nStride)),
                              _mm_unpacklo_epi32(LoadWord32(p + 2 * nStride), LoadWord32(p + 3 * nStride)));
}

__m128i LoadVector(const uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Four neighbouring channels of four rounds of two-sample blocks: a 4 x 4 transpose of the blocks.
template <bool bBigEndian>
void CopyFourChannelsOfPairs(const uint8_t* p, int64_t nStride, int16_t* const* apOut) {
    const __m128i r0 = LoadVector(p);
    const __m128i r1 = LoadVector(p + nStride);
    const __m128i r2 = LoadVector(p + 2 * nStride);
    const __m128i r3 = LoadVector(p + 3 * nStride);
    const __m128i c01First = _mm_unpacklo_epi32(r0, r1);
    const __m128i c23First = _mm_unpackhi_epi32(r0, r1);
    const __m128i c01Last = _mm_unpacklo_epi32(r2, r3);
    const __m128i c23Last = _mm_unpackhi_epi32(r2, r3);
    StoreFourChannels<bBigEndian>(apOut, c01First, c01Last, c23First, c23Last);
}

// Two neighbouring channels of four rounds of two-sample blocks: the even and the odd blocks.
template <bool bBigEndian>
void CopyTwoChannelsOfPairs(const uint8_t* p, int64_t nStride, int16_t* const* apOut) {
    constexpr int EVEN_THEN_ODD = _MM_SHUFFLE(3, 1, 2, 0);
    const __m128i first = _mm_shuffle_epi32(LoadTwoQuads(p, p + nStride), EVEN_THEN_ODD);
    const __m128i last = _mm_shuffle_epi32(LoadTwoQuads(p + 2 * nStride, p + 3 * nStride), EVEN_THEN_ODD);
    Store(apOut[0], InHostOrder<bBigEndian>(_mm_unpacklo_epi64(first, last)));
    Store(apOut[1], InHostOrder<bBigEndian>(_mm_unpackhi_epi64(first, last)));
}

// Two neighbouring channels of eight rounds: the even and the odd words of 32-bit pairs.
template <bool bBigEndian> void CopyTwoChannels(const uint8_t* p, int64_t nStride, int16_t* const* apOut) {
    const __m128i first = InHostOrder<bBigEndian>(LoadFourPairs(p, nStride));
    const __m128i last = InHostOrder<bBigEndian>(LoadFourPairs(p + 4 * nStride, nStride));
    // Sign-extended to 32 bits, the words pack back to 16 bits without saturating.
    Store(apOut[0], _mm_packs_epi32(_mm_srai_epi32(_mm_slli_epi32(first, 16), 16),
                                    _mm_srai_epi32(_mm_slli_epi32(last, 16), 16)));
    Store(apOut[1], _mm_packs_epi32(_mm_srai_epi32(first, 16), _mm_srai_epi32(last, 16)));
}

// Channels c to c + nGroup - 1 of nRounds rounds of nWords-sample blocks, a vector of each
// channel's samples at a time; returns the rounds done.
template <bool bBigEndian, int nGroup, int nWords>
int64_t CopyChannelGroup(const uint8_t* pIn, int64_t nStride, int64_t nRounds, int16_t* const* apOut) {
    constexpr int64_t VECTOR_ROUNDS = VECTOR_WORDS / nWords;
    int64_t r = 0;
    for (; r + VECTOR_ROUNDS <= nRounds; r += VECTOR_ROUNDS) {
        int16_t* apAt[nGroup];
        for (int i = 0; i < nGroup; ++i)
            apAt[i] = apOut[i] + r * nWords;
        const uint8_t* p = pIn + r * nStride;
        if constexpr (nGroup == 4 && nWords == 1)
            CopyFourChannels<bBigEndian>(p, nStride, apAt);
        else if constexpr (nWords == 1)
            CopyTwoChannels<bBigEndian>(p, nStride, apAt);
        else if constexpr (nGroup == 4)
            CopyFourChannelsOfPairs<bBigEndian>(p, nStride, apAt);
        else
            CopyTwoChannelsOfPairs<bBigEndian>(p, nStride, apAt);
    }
    return r;
}

#endif

// Channels [c, c + nGroup) of rounds of nWords-sample blocks: as vectors where the machine has
// them (blocks of one or two samples), the rounds left over one by one.
template <bool bBigEndian, int nGroup, int nWords>
void CopyGroup(const uint8_t* pIn, int64_t nStride, int64_t nRounds, int16_t* const* apOut) {
    int64_t nDone = 0;
#if defined(__SSE2__)
    if constexpr (nGroup > 1 && nWords <= 2)
        nDone = CopyChannelGroup<bBigEndian, nGroup, nWords>(pIn, nStride, nRounds, apOut);
#endif
    for (int i = 0; i < nGroup; ++i)
        CopyChannel<bBigEndian, nWords>(pIn + 2 * nWords * i + nDone * nStride, nStride, nRounds - nDone,
                                        apOut[i] + nDone * nWords);
}

// Rounds in which every channel has a block of nWords samples. A few hundred rounds at a time: the
// data stays in cache while each channel's array is written in one run.
template <bool bBigEndian, int nWords>
void CopyEqualBlocks(const uint8_t* d, int64_t nRounds, const SBlockTarget* pTargets, int nChannels) {
    constexpr int64_t CHUNK_ROUNDS = 512;
    const int64_t nStride = 2 * nWords * static_cast<int64_t>(nChannels);
    for (int64_t r0 = 0; r0 < nRounds; r0 += CHUNK_ROUNDS) {
        const int64_t nChunk = std::min(CHUNK_ROUNDS, nRounds - r0);
        const uint8_t* pChunk = d + r0 * nStride;
        // Channels four at a time, then a pair, then one alone.
        int c = 0;
        while (c < nChannels) {
            const int nLeft = nChannels - c;
            const int nGroup = nLeft >= 4 ? 4 : nLeft >= 2 ? 2 : 1;
            std::array<int16_t*, 4> apOut{};
            for (int i = 0; i < nGroup; ++i)
                apOut[static_cast<size_t>(i)] = pTargets[c + i].pOut + r0 * nWords;
            const uint8_t* pGroup = pChunk + 2 * nWords * c;
            if (nGroup == 4)
                CopyGroup<bBigEndian, 4, nWords>(pGroup, nStride, nChunk, apOut.data());
            else if (nGroup == 2)
                CopyGroup<bBigEndian, 2, nWords>(pGroup, nStride, nChunk, apOut.data());
            else
                CopyGroup<bBigEndian, 1, nWords>(pGroup, nStride, nChunk, apOut.data());
            c += nGroup;
        }
    }
}

template <bool bBigEndian>
void CopyBlocks(const uint8_t* d, int64_t nRounds, const SBlockTarget* pTargets, int nChannels) {
    std::array<int16_t*, MFER_MAX_CHANNELS> apOut{};
    for (int c = 0; c < nChannels; ++c)
        apOut[static_cast<size_t>(c)] = pTargets[c].pOut;
    for (int64_t r = 0; r < nRounds; ++r) {
        for (int c = 0; c < nChannels; ++c) {
            const int32_t nBlockLength = pTargets[c].nBlockLength;
            for (int32_t i = 0; i < nBlockLength; ++i, d += 2)
                *apOut[static_cast<size_t>(c)]++ = LoadWord<bBigEndian>(d);
        }
    }
}

// Short blocks of the same length in every channel take the de-interleaving path; a loop per block
// would cost more than the copy itself.
template <bool bBigEndian>
void CopyInOrder(const uint8_t* d, int64_t nRounds, const SBlockTarget* pTargets, int nChannels) {
    const int32_t nBlockLength = pTargets[0].nBlockLength;
    const auto hasTheFirstLength = [nBlockLength](const SBlockTarget& target) {
        return target.nBlockLength == nBlockLength;
    };
    const bool bEqualBlocks = std::all_of(pTargets, pTargets + nChannels, hasTheFirstLength);
    if (bEqualBlocks && nBlockLength == 1)
        CopyEqualBlocks<bBigEndian, 1>(d, nRounds, pTargets, nChannels);
    else if (bEqualBlocks && nBlockLength == 2)
        CopyEqualBlocks<bBigEndian, 2>(d, nRounds, pTargets, nChannels);
    else if (bEqualBlocks && nBlockLength == 4)
        CopyEqualBlocks<bBigEndian, 4>(d, nRounds, pTargets, nChannels);
    else
        CopyBlocks<bBigEndian>(d, nRounds, pTargets, nChannels);
}

} // namespace

void CopyWordRounds(const SWordRounds& rounds, int64_t nFrom, int64_t nTo) {
    std::array<SBlockTarget, MFER_MAX_CHANNELS> targets = rounds.targets;
    for (int c = 0; c < rounds.nChannels; ++c)
        targets[static_cast<size_t>(c)].pOut += nFrom * targets[static_cast<size_t>(c)].nBlockLength;
    const uint8_t* d = rounds.pData + nFrom * rounds.nRoundBytes;
    if (rounds.bBigEndian)
        CopyInOrder<true>(d, nTo - nFrom, targets.data(), rounds.nChannels);
    else
        CopyInOrder<false>(d, nTo - nFrom, targets.data(), rounds.nChannels);
}
