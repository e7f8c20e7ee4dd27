#include "mfer/MferWordRounds.h"

#include "mfer/MferVocabulary.h"

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr uintptr_t LINE_BYTES = 64;

// The samples from p to the start of the next cache line.
int64_t SamplesToLine(const int16_t* p) {
    return static_cast<int64_t>((LINE_BYTES - reinterpret_cast<uintptr_t>(p) % LINE_BYTES) % LINE_BYTES /
                                sizeof(int16_t));
}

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
// Vectors in one cache line.
constexpr int LINE_VECTORS = 4;

template <bool bBigEndian> __m128i InHostOrder(__m128i v) {
    return bBigEndian ? _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8)) : v;
}

__m128i LoadTwoQuads(const uint8_t* pLow, const uint8_t* pHigh) {
    return _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(pLow)),
                              _mm_loadl_epi64(reinterpret_cast<const __m128i*>(pHigh)));
}

// A streamed store goes to memory without first reading the line into the cache, which a copy
// far larger than the cache would only evict again; it needs a line-aligned run of whole lines.
template <bool bStream> void Store(int16_t* pOut, __m128i v) {
    if constexpr (bStream)
        _mm_stream_si128(reinterpret_cast<__m128i*>(pOut), v);
    else
        _mm_storeu_si128(reinterpret_cast<__m128i*>(pOut), v);
}

// The last step of a four-channel transpose. A pair of channels comes as two vectors, one of their
// first halves and one of their last halves, the lower channel's in the low half of each.
template <bool bBigEndian>
void SplitFourChannels(__m128i c01First, __m128i c01Last, __m128i c23First, __m128i c23Last, __m128i* aOut) {
    aOut[0] = InHostOrder<bBigEndian>(_mm_unpacklo_epi64(c01First, c01Last));
    aOut[1] = InHostOrder<bBigEndian>(_mm_unpackhi_epi64(c01First, c01Last));
    aOut[2] = InHostOrder<bBigEndian>(_mm_unpacklo_epi64(c23First, c23Last));
    aOut[3] = InHostOrder<bBigEndian>(_mm_unpackhi_epi64(c23First, c23Last));
}

// Four neighbouring channels of eight rounds: an 8 x 4 transpose of 16-bit words.
template <bool bBigEndian> void TransposeFourChannels(const uint8_t* p, int64_t nStride, __m128i* aOut) {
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
    SplitFourChannels<bBigEndian>(c01First, c01Last, c23First, c23Last, aOut);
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
void TransposeFourChannelsOfPairs(const uint8_t* p, int64_t nStride, __m128i* aOut) {
    const __m128i r0 = LoadVector(p);
    const __m128i r1 = LoadVector(p + nStride);
    const __m128i r2 = LoadVector(p + 2 * nStride);
    const __m128i r3 = LoadVector(p + 3 * nStride);
    const __m128i c01First = _mm_unpacklo_epi32(r0, r1);
    const __m128i c23First = _mm_unpackhi_epi32(r0, r1);
    const __m128i c01Last = _mm_unpacklo_epi32(r2, r3);
    const __m128i c23Last = _mm_unpackhi_epi32(r2, r3);
    SplitFourChannels<bBigEndian>(c01First, c01Last, c23First, c23Last, aOut);
}

// Two neighbouring channels of four rounds of two-sample blocks: the even and the odd blocks.
template <bool bBigEndian>
void TransposeTwoChannelsOfPairs(const uint8_t* p, int64_t nStride, __m128i* aOut) {
    constexpr int EVEN_THEN_ODD = _MM_SHUFFLE(3, 1, 2, 0);
    const __m128i first = _mm_shuffle_epi32(LoadTwoQuads(p, p + nStride), EVEN_THEN_ODD);
    const __m128i last = _mm_shuffle_epi32(LoadTwoQuads(p + 2 * nStride, p + 3 * nStride), EVEN_THEN_ODD);
    aOut[0] = InHostOrder<bBigEndian>(_mm_unpacklo_epi64(first, last));
    aOut[1] = InHostOrder<bBigEndian>(_mm_unpackhi_epi64(first, last));
}

// Two neighbouring channels of eight rounds: the even and the odd words of 32-bit pairs.
template <bool bBigEndian> void TransposeTwoChannels(const uint8_t* p, int64_t nStride, __m128i* aOut) {
    const __m128i first = InHostOrder<bBigEndian>(LoadFourPairs(p, nStride));
    const __m128i last = InHostOrder<bBigEndian>(LoadFourPairs(p + 4 * nStride, nStride));
    // Sign-extended to 32 bits, the words pack back to 16 bits without saturating.
    aOut[0] = _mm_packs_epi32(_mm_srai_epi32(_mm_slli_epi32(first, 16), 16),
                              _mm_srai_epi32(_mm_slli_epi32(last, 16), 16));
    aOut[1] = _mm_packs_epi32(_mm_srai_epi32(first, 16), _mm_srai_epi32(last, 16));
}

// One vector of each channel of the group, from VECTOR_WORDS / nWords rounds.
template <bool bBigEndian, int nGroup, int nWords>
void Transpose(const uint8_t* p, int64_t nStride, __m128i* aOut) {
    if constexpr (nGroup == 4 && nWords == 1)
        TransposeFourChannels<bBigEndian>(p, nStride, aOut);
    else if constexpr (nWords == 1)
        TransposeTwoChannels<bBigEndian>(p, nStride, aOut);
    else if constexpr (nGroup == 4)
        TransposeFourChannelsOfPairs<bBigEndian>(p, nStride, aOut);
    else
        TransposeTwoChannelsOfPairs<bBigEndian>(p, nStride, aOut);
}

// Channels c to c + nGroup - 1 of nRounds rounds of nWords-sample blocks, a vector of each
// channel's samples at a time, or when streamed a whole line of each in turn; returns the rounds
// done.
template <bool bBigEndian, int nGroup, int nWords, bool bStream>
int64_t CopyChannelGroup(const uint8_t* pIn, int64_t nStride, int64_t nRounds, int16_t* const* apOut) {
    constexpr int STEPS = bStream ? LINE_VECTORS : 1;
    constexpr int64_t STEP_ROUNDS = VECTOR_WORDS / nWords;
    constexpr int64_t RUN_ROUNDS = STEPS * STEP_ROUNDS;
    int64_t r = 0;
    for (; r + RUN_ROUNDS <= nRounds; r += RUN_ROUNDS) {
        // Unrolled, so that the vectors stay in registers.
        __m128i aaVectors[STEPS][nGroup];
#pragma GCC unroll 4
        for (int s = 0; s < STEPS; ++s)
            Transpose<bBigEndian, nGroup, nWords>(pIn + (r + s * STEP_ROUNDS) * nStride, nStride,
                                                  aaVectors[s]);
#pragma GCC unroll 4
        for (int i = 0; i < nGroup; ++i)
#pragma GCC unroll 4
            for (int s = 0; s < STEPS; ++s)
                Store<bStream>(apOut[i] + (r + s * STEP_ROUNDS) * nWords, aaVectors[s][i]);
    }
    return r;
}

// Words in whole lines into an array that starts a cache line, past the cache; returns the words
// done.
template <bool bBigEndian> int64_t StreamLines(const uint8_t* d, int64_t nWords, int16_t* pOut) {
    constexpr int64_t LINE_WORDS = LINE_VECTORS * VECTOR_WORDS;
    int64_t i = 0;
    for (; i + LINE_WORDS <= nWords; i += LINE_WORDS)
#pragma GCC unroll 4
        for (int s = 0; s < LINE_VECTORS; ++s)
            Store<true>(pOut + i + s * VECTOR_WORDS,
                        InHostOrder<bBigEndian>(LoadVector(d + 2 * (i + s * VECTOR_WORDS))));
    return i;
}

#endif

// Channels [c, c + nGroup) of rounds of nWords-sample blocks: as vectors where the machine has
// them (blocks of one or two samples), the rounds left over one by one.
template <bool bBigEndian, int nGroup, int nWords, bool bStream>
void CopyGroup(const uint8_t* pIn, int64_t nStride, int64_t nRounds, int16_t* const* apOut) {
    int64_t nDone = 0;
#if defined(__SSE2__)
    if constexpr (nGroup > 1 && nWords <= 2)
        nDone = CopyChannelGroup<bBigEndian, nGroup, nWords, bStream>(pIn, nStride, nRounds, apOut);
#endif
    for (int i = 0; i < nGroup; ++i)
        CopyChannel<bBigEndian, nWords>(pIn + 2 * nWords * i + nDone * nStride, nStride, nRounds - nDone,
                                        apOut[i] + nDone * nWords);
}

// Rounds nFrom to nTo - 1, in which every channel has a block of nWords samples. Thirty-two rounds
// at a time, a cache line of each channel's samples in blocks of one: the rounds stay in the cache
// while they are read once for each group of channels.
template <bool bBigEndian, int nWords, bool bStream>
void CopyEqualRounds(const uint8_t* d, int64_t nFrom, int64_t nTo, const SBlockTarget* pTargets,
                     int nChannels) {
    constexpr int64_t CHUNK_ROUNDS = 32;
    const int64_t nStride = 2 * nWords * static_cast<int64_t>(nChannels);
    for (int64_t r0 = nFrom; r0 < nTo; r0 += CHUNK_ROUNDS) {
        const int64_t nChunk = std::min(CHUNK_ROUNDS, nTo - r0);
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
                CopyGroup<bBigEndian, 4, nWords, bStream>(pGroup, nStride, nChunk, apOut.data());
            else if (nGroup == 2)
                CopyGroup<bBigEndian, 2, nWords, bStream>(pGroup, nStride, nChunk, apOut.data());
            else
                CopyGroup<bBigEndian, 1, nWords, bStream>(pGroup, nStride, nChunk, apOut.data());
            c += nGroup;
        }
    }
}

// The rounds, at most nRounds, before every channel's array reaches the start of a cache line at
// the same round; nRounds when the arrays never do.
template <int nWords>
int64_t RoundsBeforeLines(const SBlockTarget* pTargets, int nChannels, int64_t nRounds) {
    const int64_t nToLine = SamplesToLine(pTargets[0].pOut);
    const int64_t nHead = nToLine / nWords;
    const auto startsALineThere = [nHead](const SBlockTarget& target) {
        return SamplesToLine(target.pOut + nHead * nWords) == 0;
    };
    if (nToLine % nWords != 0 || nHead >= nRounds ||
        !std::all_of(pTargets, pTargets + nChannels, startsALineThere))
        return nRounds;
    return nHead;
}

// Equal blocks: up to the first line of the arrays as they come, from there on a line at a time
// past the cache.
template <bool bBigEndian, int nWords>
void CopyEqualBlocks(const uint8_t* d, int64_t nRounds, const SBlockTarget* pTargets, int nChannels) {
    const int64_t nHead = RoundsBeforeLines<nWords>(pTargets, nChannels, nRounds);
    CopyEqualRounds<bBigEndian, nWords, false>(d, 0, nHead, pTargets, nChannels);
    CopyEqualRounds<bBigEndian, nWords, true>(d, nHead, nRounds, pTargets, nChannels);
}

// Words a vector at a time where the machine has vectors, the last few one by one.
template <bool bBigEndian> void CopyWords(const uint8_t* d, int64_t nWords, int16_t* pOut) {
    int64_t i = 0;
#if defined(__SSE2__)
    for (; i + VECTOR_WORDS <= nWords; i += VECTOR_WORDS)
        Store<false>(pOut + i, InHostOrder<bBigEndian>(LoadVector(d + 2 * i)));
#endif
    for (; i < nWords; ++i)
        pOut[i] = LoadWord<bBigEndian>(d + 2 * i);
}

// One channel's block. A block that fills a cache line of its array goes whole lines at a time past
// the cache, with the words before and after the lines as they come.
template <bool bBigEndian> void CopyBlock(const uint8_t* d, int64_t nWords, int16_t* pOut) {
    int64_t nDone = 0;
#if defined(__SSE2__)
    const int64_t nHead = SamplesToLine(pOut);
    if (nWords - nHead >= LINE_VECTORS * VECTOR_WORDS) {
        CopyWords<bBigEndian>(d, nHead, pOut);
        nDone = nHead + StreamLines<bBigEndian>(d + 2 * nHead, nWords - nHead, pOut + nHead);
    }
#endif
    CopyWords<bBigEndian>(d + 2 * nDone, nWords - nDone, pOut + nDone);
}

template <bool bBigEndian>
void CopyBlocks(const uint8_t* d, int64_t nRounds, const SBlockTarget* pTargets, int nChannels) {
    std::array<int16_t*, MFER_MAX_CHANNELS> apOut{};
    for (int c = 0; c < nChannels; ++c)
        apOut[static_cast<size_t>(c)] = pTargets[c].pOut;
    for (int64_t r = 0; r < nRounds; ++r) {
        for (int c = 0; c < nChannels; ++c) {
            const int32_t nBlockLength = pTargets[c].nBlockLength;
            CopyBlock<bBigEndian>(d, nBlockLength, apOut[static_cast<size_t>(c)]);
            apOut[static_cast<size_t>(c)] += nBlockLength;
            d += 2 * static_cast<int64_t>(nBlockLength);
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
    // One channel's rounds are a single run of words.
    if (nChannels == 1)
        CopyBlock<bBigEndian>(d, nRounds * nBlockLength, pTargets[0].pOut);
    else if (bEqualBlocks && nBlockLength == 1)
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
#if defined(__SSE2__)
    // Streamed stores are weakly ordered: they must reach memory before the caller tells another
    // thread that these rounds are done.
    _mm_sfence();
#endif
}
