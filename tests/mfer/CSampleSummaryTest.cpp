// The summary must answer every range exactly as reading each of its samples would: with and
// without a null value, at the lowest and highest sample values, over the ends of buckets and of
// the chunks it summarises at a time.
#include "mfer/CSampleSummary.h"
#include "mfer/MferAttributes.h"

#include "TestCaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <utility>
#include <vector>

namespace {

using Extremes = std::optional<std::pair<int16_t, int16_t>>;

// Builds the null rule for a case. With a value, the null is marked as stated and holds that
// value. Without one, it is marked unstated and the value is left at 0.
CNullSample NullOf(std::optional<int32_t> nValue) {
    MferAttributes attr{};
    attr.m_bNullValueStated = nValue.has_value();
    attr.m_nNullValue = nValue.value_or(0);
    return CNullSample(attr);
}

// Reference answer that the summary must match. It walks every sample in [nFrom, nTo), skips those
// the null rule accepts, and keeps the lowest and highest. An empty range, or one made entirely of
// nulls, gives nullopt. It indexes the vector directly, so the caller must first clamp the range
// to [0, size].
Extremes ReadEach(const std::vector<int16_t>& samples, int64_t nFrom, int64_t nTo, CNullSample null) {
    Extremes extremes;
    for (int64_t i = nFrom; i < nTo; ++i) {
        const int16_t n = samples[static_cast<size_t>(i)];
        if (null.Is(n))
            continue;
        // The first non-null sample seeds both ends, so the min and max below always compare
        // against a real sample.
        if (!extremes)
            extremes.emplace(n, n);
        extremes->first = std::min(extremes->first, n);
        extremes->second = std::max(extremes->second, n);
    }
    return extremes;
}

struct SummaryCase {
    const char* m_pszName;
    std::optional<int32_t> nNull;
};

class CSampleSummaryTest : public testing::TestWithParam<SummaryCase> {};

// Two chunks and a part, the samples drawn from the whole 16-bit range and from long null runs.
TEST_P(CSampleSummaryTest, EveryRangeAsReadingEachSample) {
    const CNullSample null = NullOf(GetParam().nNull);
    // Two full chunks plus 1237 samples, so the last chunk is only partly filled.
    const int64_t nCount = 2 * CSampleSummary::CHUNK_BUCKETS * CSampleSummary::BUCKET_SAMPLES + 1237;
    std::mt19937 random(14);
    std::vector<int16_t> samples(static_cast<size_t>(nCount));
    // With no null value, the runs are filled with -32768, which then count as ordinary samples at
    // the bottom of the range.
    const int16_t nNullSample = static_cast<int16_t>(GetParam().nNull.value_or(-32768));
    for (size_t i = 0; i < samples.size(); ++i) {
        // In every 50,000 samples the first 700 form a run of the null sample (100,000 to 100,699
        // is checked whole below). About one sample in 7 is also null, and about one in 11 of the
        // rest is INT16_MAX or INT16_MIN.
        const bool bInRun = i % 50'000 < 700;
        const uint32_t r = static_cast<uint32_t>(random());
        samples[i] = bInRun || r % 7 == 0 ? nNullSample
                     : r % 11 == 0        ? static_cast<int16_t>(r % 2 == 0 ? INT16_MAX : INT16_MIN)
                                          : static_cast<int16_t>(r >> 16);
    }
    const CSampleSummary summary(samples.data(), nCount, null);
    // Ranges may start up to 5 before the data and end up to 5 past it. One query in ten draws nTo
    // independently, so it can fall before nFrom. The reference clamps nFrom to [0, nCount] and
    // nTo to [nClampedFrom, nCount]. For example, [-3, 40) reads 0 to 40, and a reversed range
    // becomes empty and must give nullopt.
    std::uniform_int_distribution<int64_t> anywhere(-5, nCount + 5);
    std::uniform_int_distribution<int64_t> length(0, 200);
    for (int n = 0; n < 20'000; ++n) {
        const int64_t nFrom = anywhere(random);
        const int64_t nTo = n % 10 == 0 ? anywhere(random) : nFrom + length(random);
        const int64_t nClampedFrom = std::clamp<int64_t>(nFrom, 0, nCount);
        const int64_t nClampedTo = std::clamp<int64_t>(nTo, nClampedFrom, nCount);
        ASSERT_EQ(summary.Extremes(nFrom, nTo), ReadEach(samples, nClampedFrom, nClampedTo, null))
            << "[" << nFrom << ", " << nTo << ")";
    }
    // Whole null runs, and ranges that end on bucket and chunk edges.
    EXPECT_EQ(summary.Extremes(100'000, 100'700), ReadEach(samples, 100'000, 100'700, null));
    // Ranges straddle the chunk edges. Their widths sit one below, at, and one above 8, 16 and 64
    // samples on each side, and the end is clamped to nCount.
    const int64_t nChunk = CSampleSummary::CHUNK_BUCKETS * CSampleSummary::BUCKET_SAMPLES;
    for (const int64_t nEdge : {nChunk, 2 * nChunk, nCount - 1237})
        for (const int64_t nWidth : {1, 7, 8, 9, 16, 17, 64, 65})
            EXPECT_EQ(summary.Extremes(nEdge - nWidth, nEdge + nWidth),
                      ReadEach(samples, nEdge - nWidth, std::min(nCount, nEdge + nWidth), null));
}

INSTANTIATE_TEST_SUITE_P(Nulls, CSampleSummaryTest,
                         testing::Values(SummaryCase{"NoNullValue", std::nullopt},
                                         SummaryCase{"NullAtTheBottom", -32768},
                                         SummaryCase{"NullAtTheTop", 32767},
                                         SummaryCase{"NullInTheMiddle", 0}),
                         TestCaseName());

// Building the summary allocates nothing. One query in the middle must create exactly one chunk,
// nothing for the rest.
TEST(CSampleSummaryMemoryTest, HoldsOnlyTheChunksAskedFor) {
    const std::vector<int16_t> samples(1'000'000, 5);
    const CSampleSummary summary(samples.data(), static_cast<int64_t>(samples.size()), CNullSample());
    EXPECT_EQ(summary.HeldBytes(), 0U);
    EXPECT_EQ(summary.Extremes(500'000, 500'040), std::make_pair(int16_t{5}, int16_t{5}));
    // The expected size counts two int16 values, a low and a high, for each of the chunk's
    // CHUNK_BUCKETS buckets.
    const size_t nChunkBytes = CSampleSummary::CHUNK_BUCKETS * 2 * sizeof(int16_t);
    EXPECT_EQ(summary.HeldBytes(), nChunkBytes);
}

} // namespace
