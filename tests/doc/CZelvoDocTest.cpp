/*
 * Tests the document's open path. Each test writes a recording into its own temporary folder with
 * CMferWriter, opens it through OnOpenDocument or AdoptRecording, and checks the loaded state, the
 * error kind and detail, and the messages a recording prompt collected in place of dialogs. Most
 * failing opens follow a good open of the two-channel ECG, so the test can check that the earlier
 * recording, its path and its samples are still there. Observers passed to COpenedRecording::Read
 * either stop the decode or cut the file short at the first progress report.
 */
#include "doc/CZelvoDoc.h"
#include "mfer/IMferDecodeObserver.h"
#include "platform/IUserPrompt.h"

#include "CMferWriter.h"
#include "TestCaseName.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The user id the child process switches to when it runs as root, so that file permissions apply
// to it.
constexpr uid_t NOBODY_UID = 65534;

// One recorded MessageBox call, kept with its text, caption and style so tests can compare all
// three.
struct Message {
    std::string text;
    std::string caption;
    unsigned style;
};

// Keeps every MessageBox call instead of showing it and always answers IDOK. The wait-cursor calls
// move a depth counter, so a depth of 0 after an open shows that each Begin was matched by an End,
// on failure as well as on success.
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
        // A table's case names its test "Test/Case": one folder all the same.
        std::string strName = testing::UnitTest::GetInstance()->current_test_info()->name();
        // The random seed in the folder name keeps runs with different seeds apart. For example,
        // seed 5 and the test name "SaysWhyAndKeepsTheLoadedRecording/Missing" give the folder
        // zelvo-doc-5-SaysWhyAndKeepsTheLoadedRecording-Missing.
        std::replace(strName.begin(), strName.end(), '/', '-');
        m_dir = std::filesystem::temp_directory_path() /
                ("zelvo-doc-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 strName);
        std::filesystem::create_directories(m_dir);
        // The prompt is set before any open, so every message the document raises lands in
        // m_prompt rather than a dialog.
        m_doc.SetPrompt(&m_prompt);
    }
    // remove_all also deletes the folders and files that parameterised cases create inside m_dir.
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Writes the bytes unchanged under the test folder and returns the full path, which tests pass
    // to the open and compare with GetPathName.
    std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        const std::string path = (m_dir / name).string();
        CMferWriter().Raw(bytes).WriteFile(path);
        return path;
    }

    std::filesystem::path m_dir;
    // m_prompt is declared before m_doc, so it is built first and destroyed after the document
    // that holds a pointer to it.
    CRecordingPrompt m_prompt;
    CZelvoDoc m_doc;
};

// A waveform-type-1 recording with two channels and two sequences. Channel 0 carries lead code 62
// and channel 1 carries lead code 9, followed by four 16-bit samples. Later tests reuse it as the
// recording that must survive a failed open.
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
    // Lead code 62 gives channel 0 a named label. Lead code 9, and an index such as 7 past the two
    // channels, both fall back to "CH:" followed by the index.
    EXPECT_EQ(m_doc.GetChannelLabel(0), "aVR");
    EXPECT_EQ(m_doc.GetChannelLabel(1), "CH:1");
    EXPECT_EQ(m_doc.GetChannelLabel(7), "CH:7");
    EXPECT_EQ(m_doc.GetTotalChannels(), 2);
    // The same sample value is checked after each failed open to show that the first recording's
    // data is untouched.
    EXPECT_EQ(m_doc.GetSamples(1, 62)[1], 3);
}

// The headline stays the first line; the file, the reason and the byte offset follow.
TEST_F(CZelvoDocTest, UndecodableFileSaysWhereAndKeepsTheLoadedRecording) {
    ASSERT_EQ(m_doc.OnOpenDocument(Write("ecg.mwf", TwoChannelEcg())), 1);
    // Five bytes the decoder rejects; the detail below names the byte position where it stopped.
    const std::string strBad = Write("bad.mwf", {0x08, 0x01, 0x01, 0x80, 0x00});
    // The failed open returns 0 and reports Decode, yet IsLoaded, the path and the samples all
    // still belong to ecg.mwf.
    ASSERT_EQ(m_doc.OnOpenDocument(strBad), 0);
    EXPECT_EQ(m_doc.GetOpenError(), CZelvoDoc::OpenError::Decode);
    EXPECT_EQ(m_doc.IsLoaded(), 1);
    EXPECT_EQ(m_doc.GetPathName(), (m_dir / "ecg.mwf").string());
    EXPECT_EQ(m_doc.GetSamples(1, 62)[1], 3);
    const std::string strDetail =
        strBad + ": 不正な項目 (長さが 0、またはファイルの終わりを越える長さ) (3 バイト目)";
    EXPECT_EQ(m_doc.GetOpenErrorDetail(), strDetail);
    ASSERT_EQ(m_prompt.messages.size(), 1u);
    // The dialog text is the headline, a newline, then exactly the detail string that
    // GetOpenErrorDetail returns.
    EXPECT_EQ(m_prompt.messages[0].text, "ファイルフォーマットが異常です\n" + strDetail);
    EXPECT_EQ(m_prompt.messages[0].caption, "ファイルオープンエラー");
    EXPECT_EQ(m_prompt.messages[0].style, MB_ICONSTOP | MB_OK);
    // The wait cursor is balanced even when decoding fails.
    EXPECT_EQ(m_prompt.nWaitDepth, 0);
}

TEST_F(CZelvoDocTest, EmptyFileIsNotARecording) {
    // A zero-byte file is treated as a format error with its own reason. With nothing opened
    // before it, IsLoaded stays 0.
    EXPECT_EQ(m_doc.OnOpenDocument(Write("empty.mwf", {})), 0);
    EXPECT_EQ(m_doc.IsLoaded(), 0);
    ASSERT_EQ(m_prompt.messages.size(), 1u);
    EXPECT_EQ(m_prompt.messages[0].text, "ファイルフォーマットが異常です\n" + (m_dir / "empty.mwf").string() +
                                             ": 波形の記録がありません");
}

// One way a path can be unreadable. m_pszName names the case through TestCaseName, makePath builds
// the path inside the test folder and may create things there first, and pszReason is the text
// expected after the path.
struct UnreadableCase {
    const char* m_pszName;
    std::function<std::string(const std::filesystem::path& dir)> makePath;
    const char* pszReason;
};

class CZelvoDocUnreadableTest : public CZelvoDocTest, public testing::WithParamInterface<UnreadableCase> {};

// Each reason a file cannot be read has its own words, and the loaded recording stays.
TEST_P(CZelvoDocUnreadableTest, SaysWhyAndKeepsTheLoadedRecording) {
    ASSERT_EQ(m_doc.OnOpenDocument(Write("ecg.mwf", TwoChannelEcg())), 1);
    // makePath runs after SetUp, so m_dir already exists when a case creates a folder or file in
    // it.
    const std::string strPath = GetParam().makePath(m_dir);
    EXPECT_EQ(m_doc.OnOpenDocument(strPath), 0);
    // Every unreadable case reports Read, never Decode, and the earlier recording keeps its label.
    EXPECT_EQ(m_doc.GetOpenError(), CZelvoDoc::OpenError::Read);
    EXPECT_EQ(m_doc.IsLoaded(), 1);
    EXPECT_EQ(m_doc.GetChannelLabel(0), "aVR");
    ASSERT_EQ(m_prompt.messages.size(), 1u);
    EXPECT_EQ(m_prompt.messages[0].text,
              std::string("ファイルを読み込めません\n") + strPath + ": " + GetParam().pszReason);
}

INSTANTIATE_TEST_SUITE_P(Reasons, CZelvoDocUnreadableTest,
                         testing::Values(UnreadableCase{"Missing",
                                                        [](const std::filesystem::path& dir) {
                                                            // Nothing is created, so the path does not exist.
                                                            return (dir / "gone.mwf").string();
                                                        },
                                                        "見つかりません"},
                                         UnreadableCase{"Folder",
                                                        [](const std::filesystem::path& dir) {
                                                            // A folder whose name ends in .mwf, opened as if it
                                                            // were a recording.
                                                            std::filesystem::create_directory(dir /
                                                                                              "exports.mwf");
                                                            return (dir / "exports.mwf").string();
                                                        },
                                                        "フォルダであり、記録ファイルではありません"},
                                         UnreadableCase{"InsideAFile",
                                                        [](const std::filesystem::path& dir) {
                                                            // A plain file is used as if it were a parent
                                                            // folder. The test expects the same reason as a path
                                                            // that does not exist.
                                                            CMferWriter().Raw({1}).WriteFile(
                                                                (dir / "plain").string());
                                                            return (dir / "plain" / "rec.mwf").string();
                                                        },
                                                        "見つかりません"}),
                         TestCaseName());

// Root reads every file, so the check drops to an ordinary user in a child process.
TEST_F(CZelvoDocTest, FileWithoutReadPermissionIsDenied) {
    const std::string strPath = Write("locked.mwf", TwoChannelEcg());
    // The file gets no permissions, and the folder gets all of them, so a non-root child can reach
    // the file and is refused by the file's own permissions.
    std::filesystem::permissions(strPath, std::filesystem::perms::none);
    std::filesystem::permissions(m_dir, std::filesystem::perms::all);
    // EXPECT_EXIT runs the body in a child process, so m_prompt there is the child's copy and the
    // result has to come back through the exit code: 0 means the denial message was shown, 1 means
    // anything else, and 2 means dropping root failed.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && setuid(NOBODY_UID) != 0)
                std::_Exit(2);
            CZelvoDoc doc;
            doc.SetPrompt(&m_prompt);
            doc.OnOpenDocument(strPath);
            const bool bDenied = m_prompt.messages.size() == 1 &&
                                 m_prompt.messages[0].text ==
                                     "ファイルを読み込めません\n" + strPath + ": アクセスが拒否されました";
            std::_Exit(bDenied ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// Stops every decode at its first step.
class CStoppingObserver : public IMferDecodeObserver {
public:
    // Returning false at the first progress report cancels the decode.
    bool OnDecodeProgress(uint64_t, uint64_t) override { return false; }
};

TEST_F(CZelvoDocTest, CancelledOpenKeepsTheLoadedRecordingSilently) {
    ASSERT_EQ(m_doc.OnOpenDocument(Write("ecg.mwf", TwoChannelEcg())), 1);
    CStoppingObserver stopper;
    const std::string strOther = Write("eeg.mwf", CMferWriter().WaveformType(40).Waveform16({9}).Bytes());
    // The opened-but-cancelled recording goes through AdoptRecording. It reports Cancelled, raises
    // no message, and leaves ecg.mwf loaded under its path.
    EXPECT_EQ(m_doc.AdoptRecording(COpenedRecording::Read(strOther, &stopper)), 0);
    EXPECT_EQ(m_doc.GetOpenError(), CZelvoDoc::OpenError::Cancelled);
    EXPECT_TRUE(m_prompt.messages.empty());
    EXPECT_EQ(m_doc.IsLoaded(), 1);
    EXPECT_EQ(m_doc.GetChannelLabel(0), "aVR");
    EXPECT_EQ(m_doc.GetPathName(), (m_dir / "ecg.mwf").string());
}

// Cuts the file short the first time the decode reports, as another program might.
class CCuttingObserver : public IMferDecodeObserver {
public:
    // Truncates the file to nKeptBytes once, on the first progress report, then returns true so
    // the decode carries on and runs into the shorter file.
    CCuttingObserver(std::string strPath, uint64_t nKeptBytes)
        : m_strPath(std::move(strPath)), m_nKept(nKeptBytes) {}
    bool OnDecodeProgress(uint64_t, uint64_t) override {
        if (!m_bCut)
            std::filesystem::resize_file(m_strPath, m_nKept);
        // The flag is set after the first report, so later reports never resize the file again.
        m_bCut = true;
        return true;
    }

private:
    std::string m_strPath;
    uint64_t m_nKept;
    bool m_bCut = false;
};

// The test parameter is the file length kept after the cut.
class CZelvoDocCutTest : public CZelvoDocTest, public testing::WithParamInterface<uint64_t> {};

// The mapped file's pages past the new end are gone: a read there must not end the program.
TEST_P(CZelvoDocCutTest, FileCutShortWhileDecodedFailsWithItsNameAndKeepsTheLoadedRecording) {
    ASSERT_EQ(m_doc.OnOpenDocument(Write("ecg.mwf", TwoChannelEcg())), 1);
    // 12 MB of two channels at 1 kHz, longer than a few of the decoder's steps.
    const std::vector<int16_t> samples(3'000'000, 7);
    CMferWriter w;
    w.WaveformType(2).Channels(2).BlockLength(1000).Sequences(3000).SamplingRateHz(1000);
    // Both channels share the one sample vector and are written interleaved in blocks of 1000,
    // then closed with the end mark.
    w.Waveform16Interleaved({&samples, &samples}, 1000).EndMark();
    const std::string strPath = Write("holter.mwf", w.Bytes());
    CCuttingObserver cutter(strPath, GetParam());
    EXPECT_EQ(m_doc.AdoptRecording(COpenedRecording::Read(strPath, &cutter)), 0);
    // A file that shrinks during decoding reports Read with its own reason rather than Decode, and
    // the earlier recording stays loaded.
    EXPECT_EQ(m_doc.GetOpenError(), CZelvoDoc::OpenError::Read);
    ASSERT_EQ(m_prompt.messages.size(), 1u);
    EXPECT_EQ(m_prompt.messages[0].text,
              "ファイルを読み込めません\n" + strPath + ": 読み込み中にファイルが短くなりました");
    EXPECT_EQ(m_doc.IsLoaded(), 1);
    EXPECT_EQ(m_doc.GetPathName(), (m_dir / "ecg.mwf").string());
    EXPECT_EQ(m_doc.GetSamples(1, 62)[1], 3);
}

// Cut to nothing, inside the first page, and ahead of the decoder in the middle of the samples.
INSTANTIATE_TEST_SUITE_P(Lengths, CZelvoDocCutTest, testing::Values(0, 5000, 6'000'001));

// A second successful open replaces the first completely. The type-40 recording has one frame and
// one channel, and since it has no lead code, channel 0 is labelled "CH:0".
TEST_F(CZelvoDocTest, SecondFileReplacesTheFirst) {
    ASSERT_EQ(m_doc.OnOpenDocument(Write("ecg.mwf", TwoChannelEcg())), 1);
    ASSERT_EQ(m_doc.OnOpenDocument(Write("eeg.mwf", CMferWriter().WaveformType(40).Waveform16({9}).Bytes())),
              1);
    EXPECT_EQ(m_doc.GetFrameCount(), 1);
    EXPECT_EQ(m_doc.GetWaveformType(0), 40);
    EXPECT_EQ(m_doc.GetTotalChannels(), 1);
    EXPECT_EQ(m_doc.GetChannelLabel(0), "CH:0");
    EXPECT_EQ(m_doc.GetPathName(), (m_dir / "eeg.mwf").string());
}

} // namespace
