// A recording beyond 2 GB opens whole: a 2.3 GB 12-lead file at 1 kHz (26.6 hours), written at
// test time into the temporary directory and removed afterwards. It needs 2.3 GB of disk, about
// 2.4 GB of memory and some tens of seconds, so it runs only when asked for:
//   ZELVO_LARGE_TESTS=1 ctest --preset dev -R LargeRecording
#include "doc/CZelvoDoc.h"

#include "CLongRecordingWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int CHANNELS = 12;
constexpr int64_t SAMPLES_PER_CHANNEL = 95'834'000; // 2.3 GB of 16-bit samples in all

TEST(LargeRecordingTest, OpensAFileBeyondTwoGigabytes) {
    if (std::getenv("ZELVO_LARGE_TESTS") == nullptr)
        GTEST_SKIP() << "set ZELVO_LARGE_TESTS=1 to write and open a 2.3 GB recording";
    const CLongRecordingWriter::Layout layout{CHANNELS, 1000, SAMPLES_PER_CHANNEL, 1};
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("zelvo-large-" + std::to_string(::getpid()) + ".mwf");
    ASSERT_TRUE(CLongRecordingWriter::Write(path.string(), layout));
    CZelvoDoc doc;
    const int nOpened = doc.OnOpenDocument(path.string());
    std::filesystem::remove(path);
    ASSERT_EQ(nOpened, 1) << doc.GetOpenErrorDetail();
    EXPECT_EQ(doc.GetFileSize(), CLongRecordingWriter::FileSize(layout));
    EXPECT_GT(doc.GetFileSize(), uint64_t{1} << 31);
    for (int c = 0; c < CHANNELS; ++c) {
        const MferAttributes* pAttr = doc.GetFrameChannelAttributes(0, c);
        ASSERT_NE(pAttr, nullptr);
        EXPECT_EQ(pAttr->m_nSequences, SAMPLES_PER_CHANNEL);
        const int16_t* pSamples = doc.GetFrameSamples(0, 0, static_cast<int16_t>(c));
        ASSERT_NE(pSamples, nullptr);
        for (const int64_t i : {int64_t{0}, SAMPLES_PER_CHANNEL / 2, SAMPLES_PER_CHANNEL - 1})
            EXPECT_EQ(pSamples[i], CLongRecordingWriter::SampleAt(c, i)) << "channel " << c << " sample " << i;
    }
}

} // namespace
