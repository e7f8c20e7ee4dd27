// Copying rounds of 16-bit blocks into the channels' arrays: every sample of the range lands where
// it belongs in host order, and nothing beside the range changes, wherever the arrays start against
// the cache lines and wherever the range begins and ends.
#include "mfer/MferWordRounds.h"

#include "TestCaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int16_t UNTOUCHED = 0x5A5A;
// Room before and after each channel's samples, so that a write outside the range shows.
constexpr int64_t GUARD_SAMPLES = 64;
constexpr uintptr_t LINE_BYTES = 64;

struct RoundsCase {
    const char* m_pszName;
    int nChannels;
    int nBlockLength;
    // Where each channel's array starts, in samples past a cache line; the last one repeats.
    std::vector<int> startSamples;
    int64_t nFrom;
    int64_t nTo;
    bool bBigEndian = true;
};

int16_t SampleOf(int nChannel, int64_t nIndex) {
    return static_cast<int16_t>(nIndex * 37 - nChannel * 1000 - 20000);
}

// The rounds as a file holds them, in the case's byte order.
std::vector<uint8_t> InterleavedWords(const RoundsCase& rc, int64_t nRounds) {
    std::vector<uint8_t> bytes;
    for (int64_t r = 0; r < nRounds; ++r)
        for (int c = 0; c < rc.nChannels; ++c)
            for (int i = 0; i < rc.nBlockLength; ++i) {
                const auto word = static_cast<uint16_t>(SampleOf(c, r * rc.nBlockLength + i));
                const auto high = static_cast<uint8_t>(word >> 8);
                const auto low = static_cast<uint8_t>(word);
                bytes.push_back(rc.bBigEndian ? high : low);
                bytes.push_back(rc.bBigEndian ? low : high);
            }
    return bytes;
}

// One channel's array with guards on both sides, starting where the case says against a line.
class CGuardedArray {
public:
    CGuardedArray(int64_t nSamples, int nStartSample)
        : m_storage(static_cast<size_t>(nSamples + 2 * GUARD_SAMPLES) + LINE_BYTES, UNTOUCHED) {
        const auto nAddress = reinterpret_cast<uintptr_t>(m_storage.data() + GUARD_SAMPLES);
        const auto nToLine = static_cast<int64_t>((LINE_BYTES - nAddress % LINE_BYTES) % LINE_BYTES / 2);
        m_pSamples = m_storage.data() + GUARD_SAMPLES + nToLine + nStartSample;
        m_nSamples = nSamples;
    }

    int16_t* Samples() { return m_pSamples; }
    // The samples and the guards, from the first guard on.
    std::vector<int16_t> WithGuards() const {
        return {m_pSamples - GUARD_SAMPLES, m_pSamples + m_nSamples + GUARD_SAMPLES};
    }

private:
    std::vector<int16_t> m_storage;
    int16_t* m_pSamples = nullptr;
    int64_t m_nSamples = 0;
};

class WordRoundsTest : public testing::TestWithParam<RoundsCase> {};

TEST_P(WordRoundsTest, CopiesTheRangeAndNothingElse) {
    const RoundsCase& rc = GetParam();
    const std::vector<uint8_t> bytes = InterleavedWords(rc, rc.nTo);
    const int64_t nSamples = rc.nTo * rc.nBlockLength;
    std::vector<CGuardedArray> arrays;
    SWordRounds rounds;
    rounds.pData = bytes.data();
    rounds.nRoundBytes = 2 * static_cast<int64_t>(rc.nChannels) * rc.nBlockLength;
    rounds.bBigEndian = rc.bBigEndian;
    rounds.nChannels = rc.nChannels;
    for (int c = 0; c < rc.nChannels; ++c)
        arrays.emplace_back(nSamples, rc.startSamples[std::min<size_t>(c, rc.startSamples.size() - 1)]);
    for (int c = 0; c < rc.nChannels; ++c)
        rounds.targets[static_cast<size_t>(c)] = {arrays[static_cast<size_t>(c)].Samples(), rc.nBlockLength};

    CopyWordRounds(rounds, rc.nFrom, rc.nTo);

    for (int c = 0; c < rc.nChannels; ++c) {
        std::vector<int16_t> expected(static_cast<size_t>(nSamples + 2 * GUARD_SAMPLES), UNTOUCHED);
        for (int64_t i = rc.nFrom * rc.nBlockLength; i < nSamples; ++i)
            expected[static_cast<size_t>(GUARD_SAMPLES + i)] = SampleOf(c, i);
        EXPECT_TRUE(arrays[static_cast<size_t>(c)].WithGuards() == expected) << "channel " << c;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, WordRoundsTest,
    testing::Values(
        RoundsCase{"TwelveOnLinesFromAnOddRound", 12, 1, {0}, 5, 3001},
        RoundsCase{"TwelveOnLinesLittleEndian", 12, 1, {0}, 0, 2000, false},
        RoundsCase{"TwelveEachOffALineDifferently", 12, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0, 2000},
        RoundsCase{"TwoOffALineAlike", 2, 1, {3}, 0, 1500},
        RoundsCase{"TwoOneWordApart", 2, 1, {0, 1}, 7, 1500},
        RoundsCase{"SevenSingleSamplesFromAnOddRound", 7, 1, {0}, 33, 1234, false},
        RoundsCase{"ThreeShorterThanALine", 3, 1, {0}, 0, 20},
        RoundsCase{"SixPairsOffALineAlike", 6, 2, {2}, 1, 1100},
        RoundsCase{"SixPairsOddWordOffALine", 6, 2, {1}, 0, 1100, false},
        RoundsCase{"FiveBlocksOfFour", 5, 4, {0}, 3, 700},
        RoundsCase{"TwoBlocksOfTenLittleEndian", 2, 10, {3}, 0, 300, false},
        RoundsCase{"TwelveBlocksOfAHundredEachOffALineDifferently",
                   12,
                   100,
                   {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                   1,
                   50},
        RoundsCase{"ThreeBlocksOfFiveHundredFromTheSecond", 3, 500, {5}, 1, 20},
        RoundsCase{"OneChannel", 1, 1, {0}, 0, 999}),
    TestCaseName());

} // namespace
