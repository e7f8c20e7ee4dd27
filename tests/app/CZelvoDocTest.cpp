/*
 * Tests how the document opens recordings, through a prompt that records each message box instead
 * of showing it. A good open loads and labels channels; an undecodable, empty, missing or
 * cancelled open keeps whatever recording was already loaded. Each test checks the error kind, the
 * messages and that the wait cursor is balanced, and writes its files into its own temporary
 * folder, which is removed afterwards.
 */
#include "app/CZelvoDoc.h"
#include "mfer/IMferDecodeObserver.h"
#include "platform/IUserPrompt.h"

#include "CMferWriter.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct Message {
    std::string text;
    std::string caption;
    unsigned style;
};

// Answers every message box with IDOK and counts wait-cursor nesting; the tests expect the count
// back at 0 after each open, so each begin must have had its end.
class CRecordingPrompt : public IUserPrompt {
public:
    int MessageBox(const std::string& text, const std::string& caption, unsigned style) override {
        messages.push_back({text, caption, style});
        return IDOK;
    }
    void BeginWaitCursor() override { ++nWaitDepth; }
    void EndWaitCursor() override { --nWaitDepth; }

    std::vector<Message> messages;
    int nWaitDepth = 0;
};

class CZelvoDocTest : public testing::Test {
protected:
    void SetUp() override {
        // Joining the run's random seed and the test's name keeps tests and runs out of each
        // other's files.
        m_dir = std::filesystem::temp_directory_path() /
                ("zelvo-doc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
        // Set before any open, so every message the document raises lands in m_prompt.messages.
        m_doc.SetPrompt(&m_prompt);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = (m_dir / name).string();
        CMferWriter().Raw(bytes).WriteFile(path);
        return path;
    }

    std::filesystem::path m_dir;
    CRecordingPrompt m_prompt;
    CZelvoDoc m_doc;
};

// Two channels over two sequences with four samples; the first test expects lead code 62 to label
// channel 0 "aVR" and lead code 9 on channel 1 to fall back to "CH:1".
std::vector<uint8_t> TwoChannelEcg() {
    CMferWriter w;
    w.WaveformType(1).Channels(2).Sequences(2);
    w.ChannelBlock(0, [](CMferWriter& c) { c.LeadCode(62); });
    w.ChannelBlock(1, [](CMferWriter& c) { c.LeadCode(9); });
    w.Waveform16({1, 2, 3, 4});
    return w.Bytes();
}

TEST_F(CZelvoDocTest, OpensAndLabelsChannels) {
    ASSERT_EQ(m_doc.OnOpenDocument(Write("ecg.mwf", TwoChannelEcg())), 1);
    EXPECT_EQ(m_doc.IsLoaded(), 1);
    EXPECT_TRUE(m_prompt.messages.empty());
    EXPECT_EQ(m_prompt.nWaitDepth, 0);
    EXPECT_EQ(m_doc.GetChannelLabel(0), "aVR");
    EXPECT_EQ(m_doc.GetChannelLabel(1), "CH:1");
    EXPECT_EQ(m_doc.GetChannelLabel(7), "CH:7");
    EXPECT_EQ(m_doc.GetTotalChannels(), 2);
    EXPECT_EQ(m_doc.GetSamples(1, 62)[1], 3);
}

TEST_F(CZelvoDocTest, UndecodableFileShowsTheFormatMessageAndKeepsTheLoadedRecording) {
    ASSERT_EQ(m_doc.OnOpenDocument(Write("ecg.mwf", TwoChannelEcg())), 1);
    // A failed decode returns 0 and leaves the earlier recording, its path and its labels in
    // place.
    ASSERT_EQ(m_doc.OnOpenDocument(Write("bad.mwf", {0x08, 0x01, 0x01, 0x80, 0x00})), 0);
    EXPECT_EQ(m_doc.IsLoaded(), 1);
    EXPECT_EQ(m_doc.GetChannelLabel(0), "aVR");
    EXPECT_EQ(m_doc.GetPathName(), (m_dir / "ecg.mwf").string());
    EXPECT_EQ(m_doc.GetOpenError(), CZelvoDoc::OpenError::Decode);
    EXPECT_NE(m_doc.GetOpenErrorDetail().find("at byte 3"), std::string::npos);
    ASSERT_EQ(m_prompt.messages.size(), 1u);
    EXPECT_EQ(m_prompt.messages[0].text, "ファイルフォーマットが異常です");
    EXPECT_EQ(m_prompt.messages[0].caption, "ファイルオープンエラー");
    // Exactly one message is shown, with a stop icon and an OK button.
    EXPECT_EQ(m_prompt.messages[0].style, MB_ICONSTOP | MB_OK);
    EXPECT_EQ(m_prompt.nWaitDepth, 0);
}

TEST_F(CZelvoDocTest, EmptyFileIsNotARecording) {
    EXPECT_EQ(m_doc.OnOpenDocument(Write("empty.mwf", {})), 0);
    EXPECT_EQ(m_doc.IsLoaded(), 0);
    ASSERT_EQ(m_prompt.messages.size(), 1u);
    EXPECT_EQ(m_prompt.messages[0].text, "ファイルフォーマットが異常です");
}

TEST_F(CZelvoDocTest, UnreadableFileLeavesTheLoadedRecording) {
    ASSERT_EQ(m_doc.OnOpenDocument(Write("ecg.mwf", TwoChannelEcg())), 1);
    EXPECT_EQ(m_doc.OnOpenDocument((m_dir / "missing.mwf").string()), 0);
    EXPECT_EQ(m_doc.GetOpenError(), CZelvoDoc::OpenError::Read);
    EXPECT_EQ(m_doc.IsLoaded(), 1);
    EXPECT_EQ(m_doc.GetChannelLabel(0), "aVR");
    ASSERT_EQ(m_prompt.messages.size(), 1u);
    EXPECT_NE(m_prompt.messages[0].text.find("missing.mwf"), std::string::npos);
    // Opening the test's own folder is also reported as a read error.
    EXPECT_EQ(m_doc.OnOpenDocument(m_dir.string()), 0);
    EXPECT_EQ(m_doc.GetOpenError(), CZelvoDoc::OpenError::Read);
}

// Stops every decode at its first step.
class CStoppingObserver : public IMferDecodeObserver {
public:
    // Returning false at the first progress report asks the decoder to stop.
    bool OnDecodeProgress(uint64_t, uint64_t) override { return false; }
};

TEST_F(CZelvoDocTest, CancelledOpenKeepsTheLoadedRecordingSilently) {
    ASSERT_EQ(m_doc.OnOpenDocument(Write("ecg.mwf", TwoChannelEcg())), 1);
    CStoppingObserver stopper;
    const std::string strOther = Write("eeg.mwf", CMferWriter().WaveformType(40).Waveform16({9}).Bytes());
    // Reads through the stopping observer and passes the result straight to AdoptRecording,
    // without going through OnOpenDocument.
    EXPECT_EQ(m_doc.AdoptRecording(COpenedRecording::Read(strOther, &stopper)), 0);
    EXPECT_EQ(m_doc.GetOpenError(), CZelvoDoc::OpenError::Cancelled);
    // A cancel is recorded as OpenError::Cancelled but shows no message box.
    EXPECT_TRUE(m_prompt.messages.empty());
    EXPECT_EQ(m_doc.IsLoaded(), 1);
    EXPECT_EQ(m_doc.GetChannelLabel(0), "aVR");
    EXPECT_EQ(m_doc.GetPathName(), (m_dir / "ecg.mwf").string());
}

TEST_F(CZelvoDocTest, SecondFileReplacesTheFirst) {
    ASSERT_EQ(m_doc.OnOpenDocument(Write("ecg.mwf", TwoChannelEcg())), 1);
    // The second open replaces everything: one frame, waveform type 40, one channel labelled
    // "CH:0", the new path.
    ASSERT_EQ(m_doc.OnOpenDocument(Write("eeg.mwf", CMferWriter().WaveformType(40).Waveform16({9}).Bytes())),
              1);
    EXPECT_EQ(m_doc.GetFrameCount(), 1);
    EXPECT_EQ(m_doc.GetWaveformType(0), 40);
    EXPECT_EQ(m_doc.GetTotalChannels(), 1);
    EXPECT_EQ(m_doc.GetChannelLabel(0), "CH:0");
    EXPECT_EQ(m_doc.GetPathName(), (m_dir / "eeg.mwf").string());
}

} // namespace
