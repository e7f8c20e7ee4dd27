/*
 * Answers lowest-and-highest queries by reading whole 16-sample buckets from a per-chunk cache and
 * scanning only the loose samples at each end of the range. Chunk fills a chunk's cache on first
 * use, and Extremes merges the cached extremes with those scans. A null sample never widens an
 * extreme.
 */
#include "mfer/CSampleSummary.h"

#include <algorithm>

// Only whole buckets get a chunk slot: 131092 samples make 8193 whole buckets and so two chunks,
// the second holding one bucket. A null pointer counts as no samples.
CSampleSummary::CSampleSummary(const int16_t* pSamples, int64_t nCount, CNullSample null)
    : m_pSamples(pSamples), m_nCount(pSamples != nullptr ? std::max<int64_t>(nCount, 0) : 0), m_null(null),
      m_aChunks(static_cast<size_t>((m_nCount / BUCKET_SAMPLES + CHUNK_BUCKETS - 1) / CHUNK_BUCKETS)) {}

bool CSampleSummary::Summarises(const int16_t* pSamples, int64_t nCount, CNullSample null) const {
    return pSamples == m_pSamples && nCount == m_nCount && null == m_null;
}

size_t CSampleSummary::HeldBytes() const {
    size_t nBytes = 0;
    for (const std::vector<SExtremes>& chunk : m_aChunks)
        nBytes += chunk.capacity() * sizeof(SExtremes);
    return nBytes;
}

void CSampleSummary::Merge(SExtremes& into, SExtremes from) {
    into.nLow = std::min(into.nLow, from.nLow);
    into.nHigh = std::max(into.nHigh, from.nHigh);
}

// Without a branch per sample: a null sample stands in as the empty range's bounds.
CSampleSummary::SExtremes CSampleSummary::Scan(int64_t nFrom, int64_t nTo) const {
    SExtremes extremes;
    for (int64_t i = nFrom; i < nTo; ++i) {
        const int16_t n = m_pSamples[i];
        const bool bNull = m_null.Is(n);
        extremes.nLow = std::min(extremes.nLow, bNull ? int16_t{INT16_MAX} : n);
        extremes.nHigh = std::max(extremes.nHigh, bNull ? int16_t{INT16_MIN} : n);
    }
    return extremes;
}

// The whole buckets of one chunk; a bucket cut short by the end of the samples is never asked for.
const std::vector<CSampleSummary::SExtremes>& CSampleSummary::Chunk(int64_t nChunk) const {
    // An empty vector marks a chunk not yet summarised; a summarised chunk always holds at least
    // one bucket.
    std::vector<SExtremes>& chunk = m_aChunks[static_cast<size_t>(nChunk)];
    if (chunk.empty()) {
        const int64_t nFirst = nChunk * CHUNK_BUCKETS;
        const int64_t nBuckets = std::min(CHUNK_BUCKETS, m_nCount / BUCKET_SAMPLES - nFirst);
        chunk.resize(static_cast<size_t>(nBuckets));
        for (int64_t b = 0; b < nBuckets; ++b)
            chunk[static_cast<size_t>(b)] =
                Scan((nFirst + b) * BUCKET_SAMPLES, (nFirst + b + 1) * BUCKET_SAMPLES);
    }
    return chunk;
}

std::optional<std::pair<int16_t, int16_t>> CSampleSummary::Extremes(int64_t nFrom, int64_t nTo) const {
    nFrom = std::clamp<int64_t>(nFrom, 0, m_nCount);
    nTo = std::clamp<int64_t>(nTo, nFrom, m_nCount);
    // The whole buckets inside the range; the samples before and after them are read one by one.
    const int64_t nFirstBucket = (nFrom + BUCKET_SAMPLES - 1) / BUCKET_SAMPLES;
    const int64_t nEndBucket = nTo / BUCKET_SAMPLES;
    SExtremes extremes;
    // With fewer than two whole buckets the range is scanned directly. A range inside one bucket
    // even gives nFirstBucket past nEndBucket: 5 to 10 gives buckets 1 and 0. From 5 to 100
    // instead reads samples 5 to 15, then buckets 1 to 5, then samples 96 to 99.
    if (nEndBucket - nFirstBucket < 2) {
        extremes = Scan(nFrom, nTo);
    } else {
        extremes = Scan(nFrom, nFirstBucket * BUCKET_SAMPLES);
        for (int64_t b = nFirstBucket; b < nEndBucket;) {
            const int64_t nChunk = b / CHUNK_BUCKETS;
            const std::vector<SExtremes>& chunk = Chunk(nChunk);
            const int64_t nChunkEnd = std::min(nEndBucket, (nChunk + 1) * CHUNK_BUCKETS);
            for (; b < nChunkEnd; ++b)
                Merge(extremes, chunk[static_cast<size_t>(b - nChunk * CHUNK_BUCKETS)]);
        }
        Merge(extremes, Scan(nEndBucket * BUCKET_SAMPLES, nTo));
    }
    // These are still the empty range's bounds, so every sample was null or the range was empty.
    if (extremes.nLow > extremes.nHigh)
        return std::nullopt;
    return std::make_pair(extremes.nLow, extremes.nHigh);
}
