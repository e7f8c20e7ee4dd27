/*
 * Runs the built command-line program through a shell pipe and checks its exit status and output.
 * Status 0 means success, 1 a file it cannot decode and 2 misuse. The tests also cover the samples
 * CSV, rendering a chosen frame, error messages in each locale and the full-drawing size limit.
 * For printing they check the PDF or page images, the page limit, the identification band, the
 * scale, the row times and the paper orientation. The text checks read the PDF back with poppler's
 * pdftotext and pdfinfo and are skipped when pdftotext is not installed.
 */
#include "CliTestFixture.h"
#include "TestCaseName.h"

#include "ZelvoVersion.h"
#include "mfer/MferVocabulary.h"

#include <sys/wait.h>

#include <QJsonArray>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

class CliExitStatusTest : public CliTest {
protected:
    // Runs the real program and returns its exit status; what it prints is kept in m_out.
    int RunProgram(const std::string& arguments, const std::string& strEnvironment = {},
                   const char* pszOutput = " 2>/dev/null") {
        // A non-empty environment prefix runs the program under env. By default stderr is
        // discarded and only stdout reaches m_out. Because redirections apply left to right, "
        // 2>&1 >/dev/null" sends stderr into the pipe and stdout nowhere.
        const std::string command = strEnvironment + " " + ZELVO_CLI_PATH + " " + arguments + pszOutput;
        std::FILE* pPipe = popen(command.c_str(), "r");
        m_out.clear();
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof(buffer), pPipe)) > 0)
            m_out.append(buffer, n);
        const int nStatus = pclose(pPipe);
        // A program ended by a signal gives -1, so a crash never matches an expected status.
        return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    }
};

// Expected statuses: 0 for a decoded file and for help, 1 when the file cannot be decoded, and 2
// for a missing file, a missing argument or an unknown command.
TEST_F(CliExitStatusTest, StatusTellsDecodedFromUndecodableFromMisuse) {
    const std::string good = Write("good.mwf", CMferWriter().Waveform16({1, 2}));
    const std::string bad = Write("bad.mwf", CMferWriter().Raw({0x08, 0x00}));
    EXPECT_EQ(RunProgram("info " + good), 0);
    EXPECT_EQ(RunProgram("samples " + good), 0);
    // Samples print as CSV: a header, then one row per sample with its index and one column per
    // channel.
    EXPECT_EQ(m_out, "index,ch0\n0,1\n1,2\n");
    EXPECT_EQ(RunProgram("info " + bad), 1);
    EXPECT_EQ(RunProgram("samples " + bad), 1);
    EXPECT_EQ(RunProgram("info " + (m_dir / "missing.mwf").string()), 2);
    EXPECT_EQ(RunProgram("info"), 2);
    EXPECT_EQ(RunProgram("frobnicate " + good), 2);
    EXPECT_EQ(RunProgram("--help"), 0);
    EXPECT_EQ(RunProgram("render --help"), 0);
    // The render help must list the --detail-out option.
    EXPECT_NE(m_out.find("--detail-out"), std::string::npos);
}

// One channel at 500 Hz holding two equal samples, so frames built here differ only by waveform
// type and value.
CMferWriter Frame(uint16_t wWaveformType, int16_t nSample) {
    CMferWriter w;
    w.WaveformType(wWaveformType).Channels(1).SamplingRateHz(500).Waveform16({nSample, nSample});
    return w;
}

TEST_F(CliExitStatusTest, RenderDrawsTheFrameItIsGiven) {
    CMferWriter w = Frame(1, 10);
    // Appending the second frame's bytes after the first gives a file of two frames. --frame
    // counts from zero, so 1 is the last frame and 2 lies beyond it and is refused with status 2.
    w.Raw(Frame(50, 20).Bytes());
    const std::string path = Write("frames.mwf", w);
    const std::string out = (m_dir / "out.png").string();
    ASSERT_EQ(RunProgram("render " + path + " -o " + out + " --frame 1"), 0);
    const QJsonObject report = Json();
    EXPECT_EQ(report["frame"].toInt(), 1);
    EXPECT_EQ(report["frames"].toInt(), 2);
    // The second frame, of waveform type 50, is expected to be drawn as category 3.
    EXPECT_EQ(report["category"].toInt(), 3);
    EXPECT_EQ(RunProgram("render " + path + " -o " + out + " --frame 2"), 2);
}

TEST_F(CliExitStatusTest, SamplesPrintNullSamplesAsTheFileHoldsThem) {
    CMferWriter w;
    // A sample equal to the declared null value is still printed as its number, -32768, and is
    // neither skipped nor blanked.
    w.UInt(MFER_TAG_NULL_VALUE, 0x8000, 2).Waveform16({5, -32768, 7});
    EXPECT_EQ(RunProgram("samples " + Write("null.mwf", w)), 0);
    EXPECT_EQ(m_out, "index,ch0\n0,5\n1,-32768\n2,7\n");
}

TEST_F(CliExitStatusTest, VersionAndHelpNeedNoDisplay) {
    // With the display variables unset, version and help must still succeed, so they need no
    // display connection.
    EXPECT_EQ(RunProgram("--version", "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"), 0);
    EXPECT_EQ(m_out, "zelvo-cli " ZELVO_VERSION "\n");
    EXPECT_EQ(RunProgram("--help", "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"), 0);
    EXPECT_EQ(m_out.rfind("usage: zelvo-cli", 0), 0u);
}

struct LocaleCase {
    const char* m_pszName;
    const char* pszLocale;
    const char* pszFolder;
    const char* pszDecode;
};

class CliLocaleTest : public CliExitStatusTest, public testing::WithParamInterface<LocaleCase> {};

// Messages come from the language library the locale chooses, as the window's do; a folder is
// a folder, and a bad file names its reason and byte.
TEST_P(CliLocaleTest, MessagesFollowTheLocale) {
    const std::string bad = Write("bad.mwf", CMferWriter().Raw({0x08, 0x01, 0x01, 0x80, 0x00}));
    // LANGUAGE and LC_MESSAGES are unset so that LC_ALL alone chooses the message language.
    const std::string environment =
        std::string("env -u LANGUAGE -u LC_MESSAGES LC_ALL=") + GetParam().pszLocale;
    // Stderr is captured and stdout dropped. A folder gives status 2, while the bad file below
    // gives status 1.
    EXPECT_EQ(RunProgram("info " + m_dir.string(), environment, " 2>&1 >/dev/null"), 2);
    EXPECT_NE(m_out.find(m_dir.string() + ": " + GetParam().pszFolder + "\n"), std::string::npos) << m_out;
    EXPECT_EQ(m_out.find("Load Error"), std::string::npos) << m_out;
    EXPECT_EQ(RunProgram("info " + bad, environment, " 2>&1 >/dev/null"), 1);
    EXPECT_NE(m_out.find(bad + ": " + GetParam().pszDecode + "\n"), std::string::npos) << m_out;
}

// The C locale and English are expected to give the same English text.
INSTANTIATE_TEST_SUITE_P(
    Locales, CliLocaleTest,
    testing::Values(
        LocaleCase{"C", "C", "a folder, not a recording",
                   "malformed item (zero length, or a length that runs past the end of the file) at byte 3"},
        LocaleCase{"English", "en_US.UTF-8", "a folder, not a recording",
                   "malformed item (zero length, or a length that runs past the end of the file) at byte 3"},
        LocaleCase{"Japanese", "ja_JP.UTF-8", "フォルダであり、記録ファイルではありません",
                   "不正な項目 (長さが 0、またはファイルの終わりを越える長さ) (3 バイト目)"},
        LocaleCase{"Chinese", "zh_CN.UTF-8", "这是文件夹，不是记录文件",
                   "项目异常 (长度为 0，或长度超出文件末尾) (第 3 字节)"}),
    TestCaseName());

TEST_F(CliExitStatusTest, FullDrawingBeyondItsLimitIsRefused) {
    // A universal sheet: its size follows the recording, not the window.
    const std::string ecg = Write("ecg.mwf", CMferWriter()
                                                 .WaveformType(50)
                                                 .Channels(1)
                                                 .BlockLength(1000)
                                                 .Sequences(1)
                                                 .SamplingRateHz(500)
                                                 .Waveform16(std::vector<int16_t>(1000, 0)));
    const std::string out = (m_dir / "full.png").string();
    ASSERT_EQ(RunProgram("render " + ecg + " --full -o " + out), 0);
    // The report's extent holds the drawing's size in its third and fourth entries; the larger of
    // the two is what the limit is checked against.
    const QJsonArray extent = Json()["extent"].toArray();
    const int nLargest = std::max(extent[2].toInt(), extent[3].toInt());
    ASSERT_GT(nLargest, 1);
    std::filesystem::remove(out);
    // One below the larger side is refused with status 2 and writes no file. Exactly the larger
    // side is accepted, so the limit is inclusive, and a limit of 0 is refused.
    EXPECT_EQ(RunProgram("render " + ecg + " --full --full-limit " + std::to_string(nLargest - 1) + " -o " + out), 2);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(RunProgram("render " + ecg + " --full --full-limit " + std::to_string(nLargest) + " -o " + out), 0);
    EXPECT_TRUE(std::filesystem::exists(out));
    EXPECT_EQ(RunProgram("render " + ecg + " --full --full-limit 0 -o " + out), 2);
}

} // namespace

namespace {

// A 12-lead recording of eight leads, long enough for several pages at a small page size.
CMferWriter TwelveLeadRecording(int nSeconds) {
    // Eight channels at 500 Hz with 500 sequences a second, so 10 s gives 5000 sequences and 40000
    // zero samples.
    CMferWriter w;
    w.WaveformType(1).Channels(8).SamplingRateHz(500).Resolution(0, -6, 1);
    w.Sequences(static_cast<uint32_t>(500 * nSeconds));
    w.Text(130, "PT-4711").MeasurementTime(2025, 3, 14, 9, 41, 27);
    w.Waveform16(std::vector<int16_t>(static_cast<size_t>(8 * 500 * nSeconds), 0));
    return w;
}

using CliPrintTest = CliExitStatusTest;

// The text of a PDF, pages separated by form feeds, as poppler reads it back.
std::string CommandOutput(const std::string& strCommand) {
    // Reads all of the command's standard output; its exit status is ignored.
    std::FILE* pPipe = popen(strCommand.c_str(), "r");
    std::string strText;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof(buffer), pPipe)) > 0)
        strText.append(buffer, n);
    pclose(pPipe);
    return strText;
}

std::string PdfText(const std::filesystem::path& pdf) {
    // "-" makes pdftotext write to standard output, and -layout keeps the page's arrangement of
    // text.
    return CommandOutput("pdftotext -layout " + pdf.string() + " -");
}

// The first page's width and height in points, from pdfinfo's "Page size:  W x H pts" line.
std::pair<double, double> PdfPageSize(const std::filesystem::path& pdf) {
    const std::string strInfo = CommandOutput("pdfinfo " + pdf.string());
    const size_t nAt = strInfo.find("Page size:");
    // Both stay 0 when pdfinfo's output has no page-size line or the command is not there.
    double dWidth = 0, dHeight = 0;
    if (nAt != std::string::npos)
        std::sscanf(strInfo.c_str() + nAt, "Page size: %lf x %lf", &dWidth, &dHeight);
    return {dWidth, dHeight};
}

TEST_F(CliPrintTest, PrintFolderIsMadeWhenMissing) {
    const std::string file = Write("rec.mwf", TwelveLeadRecording(10));
    const std::filesystem::path folder = m_dir / "new" / "pages";
    // Neither "new" nor "pages" exists beforehand, so the render must create both levels.
    EXPECT_EQ(RunProgram("render " + file + " --print " + folder.string() + " --dpi 100"), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "page-1.png"));
}

// Over the page limit nothing is written, an existing PDF stays as it was, and the limit can be
// raised.
TEST_F(CliPrintTest, APrintoutOverThePageLimitIsRefused) {
    // A 60-s recording on 60 by 60 mm pages needs far more than two pages.
    const std::string file = Write("rec.mwf", TwelveLeadRecording(60));
    const std::filesystem::path pdf = m_dir / "out.pdf";
    { std::ofstream(pdf) << "earlier"; }
    const std::string strSmallPages = " --dpi 100 --page 60x60";
    EXPECT_EQ(RunProgram("render " + file + " -o " + pdf.string() + strSmallPages + " --max-pages 2"), 2);
    EXPECT_EQ(std::filesystem::file_size(pdf), 7u);
    const std::filesystem::path folder = m_dir / "pages";
    EXPECT_EQ(RunProgram("render " + file + " --print " + folder.string() + strSmallPages + " --max-pages 2"), 2);
    EXPECT_FALSE(std::filesystem::exists(folder / "page-1.png"));
    // Raising the limit lets the same job write its pages.
    EXPECT_EQ(RunProgram("render " + file + " -o " + pdf.string() + strSmallPages + " --max-pages 1000"), 0);
    EXPECT_GT(Json()["pages"].toInt(), 2);
}

// Every page names the recording, the patient, the time, the scale, the filter, the page and the
// program, as the PDF's own text.
TEST_F(CliPrintTest, EveryPdfPageCarriesTheIdentificationBand) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string file = Write("band.mwf", TwelveLeadRecording(10));
    const std::filesystem::path pdf = m_dir / "band.pdf";
    // Layout 0 on a 150 by 100 mm page gives at least two pages to check.
    ASSERT_EQ(RunProgram("render " + file + " -o " + pdf.string() + " --layout 0 --page 150x100"), 0);
    const int nPages = Json()["pages"].toInt();
    ASSERT_GE(nPages, 2);
    const std::string strText = PdfText(pdf);
    size_t nPageStart = 0;
    for (int nPage = 1; nPage <= nPages; ++nPage) {
        // Pages end at a form feed. The last page has none, so find returns npos and the text's
        // end is used instead.
        const size_t nPageEnd = std::min(strText.find('\f', nPageStart), strText.size());
        const std::string strPage = strText.substr(nPageStart, nPageEnd - nPageStart);
        for (const std::string& strExpected :
             {std::string("band.mwf"), std::string("PT-4711"), std::string("2025-03-14 09:41:27"),
              std::string("25 mm/s"), std::string("10 mm/mV"), std::to_string(nPage) + " / " + std::to_string(nPages),
              std::string("Zelvo ")})
            EXPECT_NE(strPage.find(strExpected), std::string::npos) << "page " << nPage << ": " << strExpected;
        // Skips the form feed so the next page starts after it.
        nPageStart = nPageEnd + 1;
    }
}

struct BandScaleCase {
    uint16_t wWaveformType;
    const char* szSpeed;
    const char* szGain;
};

// Each display prints at its own stated scale, and the band says which.
TEST_F(CliPrintTest, TheBandStatesTheScaleEachDisplayPrintsAt) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // Per waveform type: 1 and 20 print at 25 mm/s and 10 mm/mV, 2 at 6.25 mm/s and 5 mm/mV, and
    // 40 at 30 mm/s with its gain stated in µV/mm.
    for (const BandScaleCase& c : {BandScaleCase{1, "25 mm/s", "10 mm/mV"}, BandScaleCase{2, "6.25 mm/s", "5 mm/mV"},
                                   BandScaleCase{20, "25 mm/s", "10 mm/mV"}, BandScaleCase{40, "30 mm/s", " µV/mm"}}) {
        CMferWriter w;
        w.WaveformType(c.wWaveformType).Channels(2).SamplingRateHz(500).Resolution(0, -6, 1).Sequences(5000);
        w.Waveform16(std::vector<int16_t>(10000, 0));
        const std::string file = Write("type" + std::to_string(c.wWaveformType) + ".mwf", w);
        const std::filesystem::path pdf = m_dir / ("type" + std::to_string(c.wWaveformType) + ".pdf");
        ASSERT_EQ(RunProgram("render " + file + " -o " + pdf.string()), 0) << c.wWaveformType;
        const std::string strText = PdfText(pdf);
        for (const char* szExpected : {c.szSpeed, c.szGain})
            EXPECT_NE(strText.find(szExpected), std::string::npos) << "type " << c.wWaveformType << ": " << szExpected;
    }
}

// A full-disclosure page gives each row its elapsed time and its time of day, across midnight. Its
// 30-s rows fill an A4 page turned portrait, where a landscape one would stay a third empty.
TEST_F(CliPrintTest, LongTermRowsCarryElapsedAndClockTime) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    CMferWriter w;
    // 90 s at 360 Hz gives three 30-s rows. Elapsed times run 00:00:00, 00:00:30 and 00:01:00.
    // Starting 15 s before midnight, the clock times of the later rows fall after midnight.
    w.WaveformType(2).Channels(2).SamplingRateHz(360).Resolution(0, -6, 1).Sequences(360 * 90);
    w.MeasurementTime(2025, 3, 14, 23, 59, 45);
    w.Waveform16(std::vector<int16_t>(2 * 360 * 90, 0));
    const std::string file = Write("holter.mwf", w);
    const std::filesystem::path pdf = m_dir / "holter.pdf";
    ASSERT_EQ(RunProgram("render " + file + " -o " + pdf.string()), 0);
    const std::string strText = PdfText(pdf);
    for (const char* szExpected : {"00:00:00", "23:59:45", "00:00:30", "00:00:15", "00:01:00", "00:00:45"})
        EXPECT_NE(strText.find(szExpected), std::string::npos) << szExpected;
    const auto [dWidthPt, dHeightPt] = PdfPageSize(pdf);
    // A4 portrait in points, about 595.3 wide and 841.9 high, allowing one point either way.
    EXPECT_NEAR(dWidthPt, 595.3, 1.0);
    EXPECT_NEAR(dHeightPt, 841.9, 1.0);
}

// The page display wraps the record into strips as wide as the paper, not as the window: a 20-s,
// three-lead record fills two landscape pages instead of six narrow strips.
TEST_F(CliPrintTest, PageDisplayStripsRunAcrossThePage) {
    CMferWriter w;
    constexpr int nRate = 500;
    constexpr int nSeconds = 20;
    // One block of 10000 samples per channel, with three channels interleaved from the same flat
    // data.
    w.WaveformType(1).Channels(3).BlockLength(nRate * nSeconds).Sequences(1);
    w.SamplingRateHz(nRate).Resolution(0, -6, 1);
    const uint16_t anLeads[] = {1, 2, 3};
    static const std::vector<int16_t> s_anFlat(nRate * nSeconds, 0);
    for (uint8_t c = 0; c < 3; ++c)
        w.ChannelBlock(c, [&](CMferWriter& block) { block.LeadCode(anLeads[c]); });
    w.Waveform16Interleaved({&s_anFlat, &s_anFlat, &s_anFlat}, nRate * nSeconds);
    const std::string file = Write("three-lead.mwf", w);
    const std::filesystem::path pdf = m_dir / "three-lead.pdf";
    // The 800x600 window is far narrower than the 297 by 210 mm page, so the strip width shows
    // which of the two it follows.
    ASSERT_EQ(RunProgram("render " + file + " --layout 3 --client 800x600 -o " + pdf.string() + " --page 297x210"), 0);
    const QJsonObject json = Json();
    constexpr int nUnitsPerMm = 40;
    // At 40 units a millimetre, the extent's width must lie between 10000 units (250 mm) and 11880
    // units (297 mm).
    EXPECT_GE(json["extent"].toArray()[2].toInt(), 250 * nUnitsPerMm) << "strips span the page";
    EXPECT_LE(json["extent"].toArray()[2].toInt(), 297 * nUnitsPerMm);
    EXPECT_LE(json["pages"].toInt(), 2);
}

} // namespace
