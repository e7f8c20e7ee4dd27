/*
 * Tests CWaveInfoDlg, which fills read-only boxes with a recording's version and six
 * caret-separated manufacturer fields and titles itself with the file name. WaveInfoFixture writes
 * a one-channel recording with the requested items, opens it in a CViewHarness, points the dialog
 * at that view and runs OnInitDialog. Fields gathers the six values in file order. The cases cover
 * splitting, the caption, path handling, signed version bytes, decoding before splitting, long
 * values, the version length check on read-back, and read-only boxes.
 */
#include "CViewHarness.h"
#include "TestCaseName.h"
#include "app/dialogs/CWaveInfoDlg.h"
#include "mfer/MferVocabulary.h"
#include "res/CResources.h"
#include "res/Resource.h"

#include <gtest/gtest.h>

#include <QLineEdit>

#include <array>
#include <filesystem>

#include <unistd.h>

namespace {

// Opens a one-channel recording with the given manufacturer text and version under the name
// rec01.mwf, and initialises the dialog on it.
class WaveInfoFixture {
public:
    // An empty character code or manufacturer leaves that item out of the file. bWithVersion false
    // omits the version, so abyVersion is then ignored.
    explicit WaveInfoFixture(const std::string& strManufacturer, std::array<int8_t, 3> abyVersion = {1, 2, 3},
                             bool bWithVersion = true, const std::string& strCharCode = "") {
        CMferWriter writer;
        if (!strCharCode.empty()) {
            writer.Text(MFER_TAG_CHAR_CODE, strCharCode);
        }
        if (bWithVersion) {
            writer.Version(abyVersion[0], abyVersion[1], abyVersion[2]);
        }
        writer.WaveformType(1).Channels(1).BlockLength(2).Sequences(1).SamplingRateHz(500);
        if (!strManufacturer.empty()) {
            writer.Text(MFER_TAG_MANUFACTURER, strManufacturer);
        }
        // Two zero samples fill the one sequence of block length 2.
        writer.Waveform16({0, 0}).EndMark();
        // One folder per test process: the tests run in parallel and each writes its own rec01.mwf.
        const std::filesystem::path dir =
            std::filesystem::path(testing::TempDir()) / ("zelvo-wave-info-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        m_strPath = (dir / "rec01.mwf").string();
        EXPECT_TRUE(writer.WriteFile(m_strPath));
        EXPECT_TRUE(m_harness.Open(m_strPath));
        // The view must be set before OnInitDialog, which reads the recording from it.
        m_dialog.m_pView = &m_harness.View();
        m_dialog.OnInitDialog();
    }
    // Removes the per-process folder. When two fixtures in one test share it, the second removal
    // finds nothing left to remove.
    ~WaveInfoFixture() { std::filesystem::remove_all(std::filesystem::path(m_strPath).parent_path()); }

    // The order matches the caret fields: maker, model, model version, serial, filter, comment.
    std::vector<std::string> Fields() const {
        return {m_dialog.m_strMaker,  m_dialog.m_strModel,  m_dialog.m_strModelVersion,
                m_dialog.m_strSerial, m_dialog.m_strFilter, m_dialog.m_strComment};
    }

    CViewHarness m_harness;
    CWaveInfoDlg m_dialog{nullptr};
    std::string m_strPath;
};

struct SplitCase {
    const char* m_pszName;
    const char* m_pszManufacturer;
    std::vector<std::string> m_astrFields;
};

class WaveInfoSplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(WaveInfoSplitTest, ManufacturerTextFillsTheSixFields) {
    WaveInfoFixture fixture(GetParam().m_pszManufacturer);
    EXPECT_EQ(fixture.Fields(), GetParam().m_astrFields);
    // Two of the fields are read back from their controls, to show the values reach the dialog.
    EXPECT_EQ(fixture.m_dialog.GetDlgItemText(IDC_INFO_MODEL_VERSION), GetParam().m_astrFields[2]);
    EXPECT_EQ(fixture.m_dialog.GetDlgItemText(IDC_INFO_COMMENT), GetParam().m_astrFields[5]);
}

// Fields past the sixth are dropped, and empty fields stay empty. Text without a caret is all
// maker. The empty case writes no manufacturer item at all, since the fixture skips empty text.
INSTANTIATE_TEST_SUITE_P(
    Manufacturer, WaveInfoSplitTest,
    testing::Values(SplitCase{"SixFields",
                              "Maker^Model^2.1^SN42^0.05-150Hz^Resting",
                              {"Maker", "Model", "2.1", "SN42", "0.05-150Hz", "Resting"}},
                    SplitCase{"SeventhDropped", "A^B^C^D^E^F^G^H", {"A", "B", "C", "D", "E", "F"}},
                    SplitCase{"EmptyBetweenTwoSeparators", "maker^^3.1", {"maker", "", "3.1", "", "", ""}},
                    SplitCase{"NoSeparator", "Maker only", {"Maker only", "", "", "", "", ""}},
                    SplitCase{"Empty", "", {"", "", "", "", "", ""}}),
    TestCaseName());

TEST(WaveInfoDlg, CaptionIsTheFileNameWithTheDetailText) {
    // Built-in resources are loaded so the caption does not depend on a language an earlier test
    // left behind.
    CResources::UseBuiltIn();
    WaveInfoFixture fixture("Maker");
    EXPECT_EQ(fixture.m_dialog.windowTitle().toStdString(), "rec01.mwf の詳細情報");
}

TEST(WaveInfoDlg, FileNameOfAPath) {
    // Both slash kinds separate folders, and a bare name comes back as it is.
    EXPECT_EQ(CWaveInfoDlg::FileNameOf("/data/ecg/rec01.mwf"), "rec01.mwf");
    EXPECT_EQ(CWaveInfoDlg::FileNameOf("C:\\ecg\\rec01.mwf"), "rec01.mwf");
    EXPECT_EQ(CWaveInfoDlg::FileNameOf("rec01.mwf"), "rec01.mwf");
}

TEST(WaveInfoDlg, VersionBytesAreSigned) {
    WaveInfoFixture fixture("Maker", {-1, 2, 127});
    // The bytes print as signed values, so the first is -1, not 255.
    EXPECT_EQ(fixture.m_dialog.m_strVersion, "-1.2.127");
    EXPECT_EQ(fixture.m_dialog.GetDlgItemText(IDC_INFO_VERSION), "-1.2.127");
}

TEST(WaveInfoDlg, FileWithoutVersionShowsZeros) {
    // A file with no version item at all shows 0.0.0.
    WaveInfoFixture fixture("Maker", {}, false);
    EXPECT_EQ(fixture.m_dialog.m_strVersion, "0.0.0");
}

TEST(WaveInfoDlg, ShiftJisManufacturerIsDecodedBeforeItIsSplit) {
    // "データ" in Shift-JIS: the second byte of "タ" is 0x5E, the code of '^'.
    WaveInfoFixture fixture("\x83\x66\x81\x5b\x83\x5e^ECG", {1, 2, 3}, true, "SJIS");
    EXPECT_EQ(fixture.m_dialog.m_strMaker, "データ");
    EXPECT_EQ(fixture.m_dialog.m_strModel, "ECG");
}

// Exports label Shift-JIS text "ASCII" or not at all; the bytes decide, as in zelvo-cli info.
TEST(WaveInfoDlg, ShiftJisMakerUnderAnAsciiCodeIsDecoded) {
    WaveInfoFixture fixture("\x93\xfa\x96\x7b\x8c\xf5\x93\x64^ECG-9", {1, 2, 3}, true, "ASCII");
    EXPECT_EQ(fixture.m_dialog.m_strMaker, "日本光電");
    // With no character code item the same bytes are decoded too, read here from the control.
    WaveInfoFixture untagged("\x93\xfa\x96\x7b\x8c\xf5\x93\x64^ECG-9");
    EXPECT_EQ(untagged.m_dialog.GetDlgItemText(IDC_INFO_MAKER), "日本光電");
}

TEST(WaveInfoDlg, ValuesLongerThanTheirBoxShowFromTheirStart) {
    WaveInfoFixture fixture(
        "Maker of long-term recorders and resting ECG carts^M^1^S^0.05-150 Hz AC 50 Hz muscle 35 Hz",
        {10, 10, 10});
    for (const int nControl : {IDC_INFO_VERSION, IDC_INFO_MAKER, IDC_INFO_FILTER}) {
        const auto* pEdit = qobject_cast<QLineEdit*>(fixture.m_dialog.GetDlgItem(nControl));
        ASSERT_NE(pEdit, nullptr);
        // A cursor at 0 shows each long value from its first character.
        EXPECT_EQ(pEdit->cursorPosition(), 0) << nControl;
    }
    EXPECT_EQ(fixture.m_dialog.GetDlgItemText(IDC_INFO_VERSION), "10.10.10");
}

TEST(WaveInfoDlg, ReadBackRefusesAVersionLongerThanSix) {
    WaveInfoFixture fixture("Maker", {10, 10, 10});
    // DoDataExchangeSave returns the ID of the control it refuses, or 0. 10.10.10 has eight
    // characters and fails; 1.10.1 has six and passes.
    EXPECT_EQ(fixture.m_dialog.DoDataExchangeSave(), IDC_INFO_VERSION);
    WaveInfoFixture shortVersion("Maker", {1, 10, 1});
    EXPECT_EQ(shortVersion.m_dialog.DoDataExchangeSave(), 0);
}

TEST(WaveInfoDlg, ControlsAreReadOnly) {
    WaveInfoFixture fixture("Maker");
    auto* pMaker = qobject_cast<QLineEdit*>(fixture.m_dialog.GetDlgItem(IDC_INFO_MAKER));
    ASSERT_NE(pMaker, nullptr);
    EXPECT_TRUE(pMaker->isReadOnly());
}

} // namespace
