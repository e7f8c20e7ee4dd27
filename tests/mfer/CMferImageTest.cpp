// A mapped file decodes exactly as the same bytes copied into memory, wherever the file ends
// against its last page, and a decode can be followed and stopped.
#include "mfer/CMferImage.h"
#include "mfer/IMferDecodeObserver.h"
#include "mfer/MferHugePages.h"

#include "MferTestHelpers.h"
#include "TestCaseName.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr uint8_t SKIPPED_TAG = 0x50;
constexpr uint8_t COMMENT_TAG = 22;

size_t PageSize() {
    return static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// The bytes in an anonymous file, mapped as a recording file is.
CMferImage MapBytes(const std::vector<uint8_t>& bytes) {
    const int fd = memfd_create("zelvo-image-test", MFD_CLOEXEC);
    EXPECT_GE(fd, 0);
    if (!bytes.empty()) {
        EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }
    CMferImage image = CMferImage::MapDescriptor(fd);
    close(fd);
    return image;
}

// Everything a decode gives the displays, in words, so two decodes compare whole.
std::string Describe(const CMferFile& file, int nResult) {
    std::ostringstream out;
    out << "result " << nResult << " frames " << file.GetFrameCount();
    if (nResult == 0)
        out << " failed: " << file.GetFailureReason() << " at " << file.GetFailureOffset();
    out << " comment '" << MferFieldText(file.GetRootAttributes()->m_szComment) << "'";
    for (int f = 0; f < file.GetFrameCount(); ++f)
        for (int c = 0; c < file.GetFrameAttributes(f)->m_nChannels; ++c) {
            out << "\nframe " << f << " channel " << c << ":";
            for (const int16_t sample : ChannelSamples(file, f, c))
                out << ' ' << sample;
        }
    return out.str();
}

// A recording with a skipped item grown so the file is nTotal bytes long and ends with the tail.
std::vector<uint8_t> RecordingOfSize(size_t nTotal, const std::vector<uint8_t>& tail) {
    CMferWriter w;
    w.Channels(2).Sequences(3).Waveform16({10, 20, 11, 21, 12, 22});
    constexpr size_t FILLER_HEADER = 4; // tag, 0x82 and two length bytes
    const size_t nFiller = nTotal - w.Size() - tail.size() - FILLER_HEADER;
    w.ItemLongForm(SKIPPED_TAG, std::vector<uint8_t>(nFiller, 0x55), 2).Raw(tail);
    return w.Bytes();
}

struct EndCase {
    const char* m_pszName;
    std::vector<uint8_t> bytes;
};

class MappedImageTest : public testing::TestWithParam<EndCase> {};

TEST_P(MappedImageTest, DecodesAsTheCopiedBytes) {
    const std::vector<uint8_t>& bytes = GetParam().bytes;
    int nCopied = 0;
    const auto pCopied = DecodeImage(bytes, &nCopied);
    CMferFile mapped;
    CMferImage image = MapBytes(bytes);
    ASSERT_TRUE(image.IsValid());
    ASSERT_EQ(image.Size(), bytes.size());
    mapped.Load(std::move(image));
    const int nMapped = mapped.Decode();
    EXPECT_EQ(Describe(mapped, nMapped), Describe(*pCopied, nCopied));
}

INSTANTIATE_TEST_SUITE_P(
    FileEnds, MappedImageTest,
    testing::Values(
        EndCase{"Empty", {}},
        EndCase{"MidPage", RecordingOfSize(300, {})},
        // An item cut short at the file's end reads on into the end mark, which here lies in
        // the page after the file's last one.
        EndCase{"CommentIntoTheEndMarkOnAPageEdge", RecordingOfSize(PageSize(), {COMMENT_TAG, 0x02})},
        EndCase{"LoneEndTagOnePastAPageEdge", RecordingOfSize(PageSize() + 1, {0xFF})},
        EndCase{"EndOfContentsTwoBytesShortOfAPage", RecordingOfSize(2 * PageSize() - 2, {0x80})},
        EndCase{"EndMarkOnAPageEdge", RecordingOfSize(PageSize(), {0xFF, 0x01, 0x00})}),
    TestCaseName());

constexpr uint64_t HUGE_PAGE = HUGE_PAGE_BYTES;

struct ReleaseCase {
    const char* m_pszName;
    uint64_t nFrom;
    uint64_t nTo;
    // The bytes given back, as the call answers; none when nReleasedFrom == nReleasedTo.
    uint64_t nReleasedFrom;
    uint64_t nReleasedTo;
};

class ReleaseBetweenTest : public testing::TestWithParam<ReleaseCase> {};

// Only the whole huge pages of a range are given back (a released page of a copy reads as
// zeros), and the answer says where a thread walking forward goes on from.
TEST_P(ReleaseBetweenTest, GivesBackTheWholePagesInTheRange) {
    const ReleaseCase& range = GetParam();
    const std::vector<uint8_t> bytes(4 * HUGE_PAGE + 100, 0x5A);
    CMferImage image = CMferImage::CopyOf(bytes.data(), bytes.size());
    ASSERT_TRUE(image.IsValid());
    const bool bReleased = range.nReleasedFrom != range.nReleasedTo;
    EXPECT_EQ(image.ReleaseBetween(range.nFrom, range.nTo), bReleased ? range.nReleasedTo : range.nFrom);
    for (uint64_t nOffset = 0; nOffset < bytes.size(); nOffset += HUGE_PAGE / 4) {
        const bool bGone = nOffset >= range.nReleasedFrom && nOffset < range.nReleasedTo;
        EXPECT_EQ(image.Data()[nOffset], bGone ? 0 : 0x5A) << "offset " << nOffset;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ReleaseBetweenTest,
    testing::Values(ReleaseCase{"WholePages", HUGE_PAGE, 3 * HUGE_PAGE, HUGE_PAGE, 3 * HUGE_PAGE},
                    ReleaseCase{"PartPagesAtBothEnds", HUGE_PAGE / 2, 3 * HUGE_PAGE + 5, HUGE_PAGE, 3 * HUGE_PAGE},
                    ReleaseCase{"InsideOnePage", HUGE_PAGE + 10, 2 * HUGE_PAGE - 10, 0, 0},
                    ReleaseCase{"AcrossOnePageEdge", HUGE_PAGE / 2, HUGE_PAGE + 10, 0, 0},
                    ReleaseCase{"PastTheEnd", 2 * HUGE_PAGE, 6 * HUGE_PAGE, 0, 0}),
    TestCaseName());

// Says yes a given number of times, then asks to stop; keeps what it was told.
class CCountingObserver : public IMferDecodeObserver {
public:
    explicit CCountingObserver(int nAnswersBeforeStop) : m_nAnswersLeft(nAnswersBeforeStop) {}
    bool OnDecodeProgress(uint64_t nDone, uint64_t nTotal) override {
        adone.push_back(nDone);
        nLastTotal = nTotal;
        return m_nAnswersLeft-- > 0;
    }

    std::vector<uint64_t> adone;
    uint64_t nLastTotal = 0;

private:
    int m_nAnswersLeft;
};

constexpr size_t LONG_RECORDING_WORDS = size_t{16} << 20;

// 32 MB of one 16-bit channel. The decoding thread's own half alone is several progress steps
// long, so it is told of progress a few times however far ahead the other thread runs.
std::vector<uint8_t> LongRecording() {
    std::vector<int16_t> words(LONG_RECORDING_WORDS);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<int16_t>(i % 1000);
    return CMferWriter().Sequences(static_cast<uint32_t>(words.size())).Waveform16(words).Bytes();
}

TEST(DecodeObserverTest, IsToldHowFarTheDecodeHasCome) {
    const std::vector<uint8_t> bytes = LongRecording();
    CCountingObserver observer(1000);
    CMferFile file;
    file.Load(MapBytes(bytes));
    ASSERT_EQ(file.Decode(&observer), 1);
    EXPECT_EQ(observer.nLastTotal, bytes.size());
    ASSERT_GE(observer.adone.size(), 3u);
    EXPECT_TRUE(std::is_sorted(observer.adone.begin(), observer.adone.end()));
    // The second half, copied mostly on another thread, counts too.
    EXPECT_GT(observer.adone.back(), bytes.size() / 2);
    EXPECT_LE(observer.adone.back(), bytes.size());
    EXPECT_EQ(ChannelSamples(file, 0, 0).back(), static_cast<int16_t>((LONG_RECORDING_WORDS - 1) % 1000));
}

TEST(DecodeObserverTest, StopsTheDecodeWhenAsked) {
    CCountingObserver observer(1);
    CMferFile file;
    file.Load(MapBytes(LongRecording()));
    EXPECT_EQ(file.Decode(&observer), 0);
    EXPECT_EQ(file.GetFailure(), MferDecodeFailure::Cancelled);
    EXPECT_EQ(file.GetFailureReason(), "the open was cancelled");
    EXPECT_EQ(observer.adone.size(), 2u);
}


struct LongLayout {
    const char* m_pszName;
    std::vector<int> blockLengths;
    bool bLittleEndian;
    int nMegaSamples = 5;
};

class LongRecordingTest : public testing::TestWithParam<LongLayout> {};

// Megabytes of samples, copied by two threads a half each and, for blocks of one, two or four
// samples in every channel, in groups of four and two channels and one alone (as vectors for blocks
// of one and two): every sample still comes out as written, in either byte order, with any number
// of channels and any block length.
TEST_P(LongRecordingTest, DecodesEverySampleAsWritten) {
    const LongLayout& layout = GetParam();
    int nRoundSamples = 0;
    for (const int nBlockLength : layout.blockLengths)
        nRoundSamples += nBlockLength;
    const int nSequences = (layout.nMegaSamples << 20) / nRoundSamples;
    std::vector<std::vector<int16_t>> channels(layout.blockLengths.size());
    std::vector<const std::vector<int16_t>*> pointers;
    CMferWriter w;
    w.ByteOrder(layout.bLittleEndian).Channels(static_cast<uint32_t>(channels.size())).Sequences(nSequences);
    for (size_t c = 0; c < channels.size(); ++c) {
        channels[c].resize(static_cast<size_t>(nSequences) * layout.blockLengths[c]);
        for (size_t i = 0; i < channels[c].size(); ++i)
            channels[c][i] = static_cast<int16_t>(i * 7 + c * 1000 + 1);
        pointers.push_back(&channels[c]);
        w.ChannelBlock(static_cast<uint8_t>(c), [&](CMferWriter& b) { b.BlockLength(layout.blockLengths[c]); });
    }
    w.Waveform16Interleaved(pointers, layout.blockLengths).EndMark();
    CMferFile file;
    file.Load(MapBytes(w.Bytes()));
    ASSERT_EQ(file.Decode(), 1);
    for (size_t c = 0; c < channels.size(); ++c)
        EXPECT_TRUE(ChannelSamples(file, 0, static_cast<int>(c)) == channels[c]) << "channel " << c;
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LongRecordingTest,
    testing::Values(LongLayout{"TwelveSingleSamplesBigEndian", std::vector<int>(12, 1), false},
                    LongLayout{"TwelveSingleSamplesSixtyMegabytes", std::vector<int>(12, 1), false, 30},
                    LongLayout{"TwoSingleSamplesLittleEndian", {1, 1}, true},
                    LongLayout{"TwoSingleSamplesBigEndian", {1, 1}, false},
                    LongLayout{"OneChannelBigEndian", {1}, false},
                    LongLayout{"ThreeSingleSamplesBigEndian", {1, 1, 1}, false},
                    LongLayout{"SevenSingleSamplesLittleEndian", std::vector<int>(7, 1), true},
                    LongLayout{"TwoBlocksOfTwoBigEndian", {2, 2}, false},
                    LongLayout{"SevenBlocksOfTwoLittleEndian", std::vector<int>(7, 2), true},
                    LongLayout{"FiveBlocksOfFourBigEndian", std::vector<int>(5, 4), false},
                    LongLayout{"MixedBlockLengthsBigEndian", {500, 125, 250}, false}),
    TestCaseName());

} // namespace
