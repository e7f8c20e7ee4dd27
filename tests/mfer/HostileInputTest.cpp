/*
 * Gives the decoder malformed images and checks that it either decodes or reports failure, keeps
 * within its arrays, and refuses or trims counts the data cannot back. TypicalImage is the base
 * for every truncation and random corruption. Other images built with the writer state
 * out-of-range channel counts, frame counts, channel numbers, sequence counts and block lengths.
 * DecodeImage returns the decoded file and passes the result back through an optional pointer.
 * ChannelSamples reads one channel of a frame, so looping over frames and channels touches each
 * stored sample.
 */
#include "MferTestHelpers.h"

#include "TestCaseName.h"
#include "mfer/MferVocabulary.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Samples = std::vector<int16_t>;

// Mixes stated and unstated channel blocks, a second encoding, events, and a switch to
// little-endian before the second waveform. Cuts and corruptions therefore land inside every kind
// of item.
std::vector<uint8_t> TypicalImage() {
    CMferWriter w;
    w.WaveformType(1).Channels(2).BlockLength(2).Sequences(3).SamplingRateHz(500).Text(MFER_TAG_MANUFACTURER,
                                                                                       "Maker^Model");
    w.ChannelBlock(0, [](CMferWriter& c) { c.LeadCode(1); });
    w.ChannelBlockUnstated(1, [](CMferWriter& c) { c.LeadCode(2).Encoding(1); });
    w.Event(136, 4).WaveformBytes({0, 1, 0, 2, 5, 6, 0, 3, 0, 4, 7, 8, 0, 5, 0, 6, 9, 10});
    w.ByteOrder(true).Event(860, 2).Waveform16({1, 2, 3, 4});
    return w.Bytes();
}

TEST(HostileInputTest, EveryTruncationDecodesOrFailsCleanly) {
    const std::vector<uint8_t> image = TypicalImage();
    // n runs from 0 to the full size inclusive, so the empty image and the whole image are both
    // decoded. The result must be 0 or 1, never the -1 it started at.
    for (size_t n = 0; n <= image.size(); ++n) {
        const std::vector<uint8_t> prefix(image.begin(), image.begin() + static_cast<long>(n));
        int nResult = -1;
        auto pFile = DecodeImage(prefix, &nResult);
        EXPECT_TRUE(nResult == 0 || nResult == 1) << n;
        // Reads channels 0 and 1, the two the image declares.
        for (int f = 0; f < pFile->GetFrameCount(); ++f)
            for (int c = 0; c < 2; ++c)
                ChannelSamples(*pFile, f, c);
    }
}

// The fixed seed makes each run repeatable. Each copy has 1 to 4 bytes overwritten, following 1 +
// i % 4. Reading up to MFER_MAX_CHANNELS also asks for channels the frame may not have.
TEST(HostileInputTest, RandomCorruptionsNeverReadOrWriteOutOfBounds) {
    const std::vector<uint8_t> image = TypicalImage();
    std::mt19937 random(12345);
    std::uniform_int_distribution<size_t> position(0, image.size() - 1);
    std::uniform_int_distribution<int> byteValue(0, 255);
    for (int i = 0; i < 3000; ++i) {
        std::vector<uint8_t> corrupt = image;
        for (int k = 0; k < 1 + i % 4; ++k)
            corrupt[position(random)] = static_cast<uint8_t>(byteValue(random));
        auto pFile = DecodeImage(corrupt);
        for (int f = 0; f < pFile->GetFrameCount(); ++f)
            for (int c = 0; c < MFER_MAX_CHANNELS; ++c)
                ChannelSamples(*pFile, f, c);
    }
}

// 129 channels is refused with a reason. So is 0xFFFFFFFF, which must not wrap into a small count.
TEST(HostileInputTest, ChannelCountAboveTheLimitIsRefused) {
    int nResult = -1;
    auto pFile = DecodeImage(CMferWriter().Channels(129).Waveform16({1}).Bytes(), &nResult);
    EXPECT_EQ(nResult, 0);
    EXPECT_NE(pFile->GetFailureReason().find("channel count"), std::string::npos);
    DecodeImage(CMferWriter().Channels(0xFFFFFFFF).Waveform16({1}).Bytes(), &nResult);
    EXPECT_EQ(nResult, 0);
}

// One waveform more than the limit makes the decode fail, yet the frames up to the limit are still
// kept.
TEST(HostileInputTest, MoreThan128FramesAreRefused) {
    CMferWriter w;
    for (int i = 0; i < MFER_MAX_FRAMES + 1; ++i)
        w.Waveform16({static_cast<int16_t>(i)});
    int nResult = -1;
    auto pFile = DecodeImage(w.Bytes(), &nResult);
    EXPECT_EQ(nResult, 0);
    EXPECT_EQ(pFile->GetFrameCount(), MFER_MAX_FRAMES);
    EXPECT_NE(pFile->GetFailureReason().find("128 frames"), std::string::npos);
}

// Channel blocks 0x85 and 100 both lie outside a one-channel frame. Neither may land on channel 0,
// so its lead code stays 0. Queries for unknown channels or frames, or for a negative index,
// return null.
TEST(HostileInputTest, ChannelNumbersOutsideTheFrameAreNotTrusted) {
    CMferWriter w;
    w.Channels(1)
        .Sequences(1)
        .ChannelBlock(0x85, [](CMferWriter& c) { c.LeadCode(7); })
        .ChannelBlock(100, [](CMferWriter& c) { c.LeadCode(8); })
        .Waveform16({42});
    int nResult = -1;
    auto pFile = DecodeImage(w.Bytes(), &nResult);
    ASSERT_EQ(nResult, 1);
    EXPECT_EQ(pFile->GetFrameChannelAttributes(0, 0)->m_wLeadCode, 0);
    EXPECT_EQ(pFile->GetChannelAttributes(100), nullptr);
    EXPECT_EQ(pFile->GetSamples(1, 8), nullptr);
    EXPECT_EQ(ChannelSamples(*pFile, 0, 0), (Samples{42}));
    EXPECT_EQ(pFile->GetFrameSamples(0, 0, -1), nullptr);
}

// A channel block stated before the channel count is kept and applied once the count arrives.
TEST(HostileInputTest, ChannelBlocksStatedBeforeTheirCountApply) {
    CMferWriter w;
    w.ChannelBlock(1, [](CMferWriter& c) { c.LeadCode(2); }).Channels(2).Sequences(1).Waveform16({5, 6});
    auto pFile = DecodeImage(w.Bytes());
    EXPECT_EQ(pFile->GetFrameChannelAttributes(0, 1)->m_wLeadCode, 2);
    EXPECT_EQ(ChannelSamples(*pFile, 0, 1), (Samples{6}));
}

struct CountCase {
    const char* m_pszName;
    uint32_t nBlockLength;
    uint32_t nSequences;
    Samples expected;
};

class HugeCountTest : public testing::TestWithParam<CountCase> {};

// Sample arrays are sized by the data actually present, four samples here. A huge sequence count
// still yields 4, and a block longer than the data yields none. Block length 3 with zero sequences
// yields one whole block, {1, 2, 3}, and drops the trailing sample.
TEST_P(HugeCountTest, ArraysNeverOutgrowTheirData) {
    const CountCase& c = GetParam();
    CMferWriter w;
    w.BlockLength(c.nBlockLength).Sequences(c.nSequences).Waveform16({1, 2, 3, 4});
    int nResult = -1;
    auto pFile = DecodeImage(w.Bytes(), &nResult);
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(ChannelSamples(*pFile, 0, 0), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, HugeCountTest,
                         testing::Values(CountCase{"HugeSequenceCount", 1, 0x7FFFFFFF, {1, 2, 3, 4}},
                                         CountCase{"SequencesBeyond32Bits", 1, 0xFFFFFFFF, {1, 2, 3, 4}},
                                         CountCase{"HugeBlockLength", 0x7FFFFFFF, 1, {}},
                                         CountCase{"NegativeBlockLength", 0xFFFFFFFF, 1, {}},
                                         CountCase{"BlocksLongerThanTheData", 3, 0, {1, 2, 3}}),
                         TestCaseName());

// Channel 0 states one sequence, so only its first block is stored. Channel 1 keeps all three.
TEST(HostileInputTest, ExtraBlocksOfAShorterChannelAreNotStored) {
    CMferWriter w;
    w.Channels(2).Sequences(3).ChannelBlock(0, [](CMferWriter& c) { c.Sequences(1); });
    w.Waveform16({1, 10, 2, 20, 3, 30});
    auto pFile = DecodeImage(w.Bytes());
    EXPECT_EQ(ChannelSamples(*pFile, 0, 0), (Samples{1}));
    EXPECT_EQ(ChannelSamples(*pFile, 0, 1), (Samples{10, 20, 30}));
}

// Six interleaved samples over two channels give three to each, despite the huge stated sequence
// count.
TEST(HostileInputTest, ChannelsStateOnlyTheSequencesTheirDataHeld) {
    CMferWriter w;
    w.Channels(2).Sequences(0x7FFFFFFF).Waveform16({1, 10, 2, 20, 3, 30});
    auto pFile = DecodeImage(w.Bytes());
    EXPECT_EQ(ChannelSamples(*pFile, 0, 0), (Samples{1, 2, 3}));
    EXPECT_EQ(ChannelSamples(*pFile, 0, 1), (Samples{10, 20, 30}));
}

// Zero channels still decodes, but with no samples. An interval of 5×10^-7 s truncates to 0 µs and
// stays 0 even with a channel rate stated. An unknown encoding yields four zero samples from four
// bytes of data, not a million.
TEST(HostileInputTest, DegenerateFramesDecodeWithoutSamples) {
    int nResult = -1;
    auto noChannels = DecodeImage(CMferWriter().Channels(0).Waveform16({1, 2}).Bytes(), &nResult);
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(noChannels->GetFrameSamples(0, 0, 0), nullptr);
    auto zeroInterval = DecodeImage(CMferWriter()
                                        .SamplingInterval(1, -7, 5)
                                        .ChannelBlock(0, [](CMferWriter& c) { c.SamplingRateHz(100); })
                                        .Waveform16({1})
                                        .Bytes(),
                                    &nResult);
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(zeroInterval->GetFrameAttributes(0)->m_nSamplingInterval, 0);
    auto unknownEncoding =
        DecodeImage(CMferWriter().Encoding(7).Sequences(1000000).Waveform16({1, 2}).Bytes(), &nResult);
    EXPECT_EQ(nResult, 1);
    EXPECT_EQ(ChannelSamples(*unknownEncoding, 0, 0), (Samples{0, 0, 0, 0}));
}

} // namespace
