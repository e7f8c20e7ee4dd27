/*
 * Paints EEG recordings through CViewHarness into a 1280 by 1100 image and checks its pixels with
 * CPixelScan. The checks cover the sheet's extent, the grid and time ruler, and the built-in
 * montage's sixteen derivation rows with their clipping, filter lead-in and smoothing. They also
 * cover the ECG and lead-160 rows beneath, a montage file read from the current directory, and a
 * page tile drawn through CRasterDC. Recordings come from CWaveRecording, with each electrode
 * channel marked by a flag bit over its code. The sheet runs at 125 pixels a second after a
 * 20-pixel margin, and row r's baseline lies at y = 60 × (r + 1).
 */
#include "CPixelScan.h"
#include "CViewHarness.h"
#include "CWaveRecording.h"
#include "TestCaseName.h"

#include "platform/CRasterDC.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>

namespace {

constexpr uint16_t EEG_TYPE = 40;
// Electrode ORs this into a code. LEAD_I and LEAD160 are left without it, and those channels are
// drawn in the rows under the derivations.
constexpr uint16_t ELECTRODE = 0x4000;
constexpr uint16_t LEAD_I = 1;
constexpr uint16_t LEAD160 = 160;
// 2000 µs between samples gives SAMPLES_PER_SECOND.
constexpr uint32_t INTERVAL_500_HZ = 2000;
constexpr int SAMPLES_PER_SECOND = 500;
constexpr uint32_t RESOLUTION_100_NV = 100;

// The built-in montage's sixteen first electrodes, then the two ear references.
constexpr uint16_t MONTAGE_ELECTRODES[] = {12, 13, 28, 29, 32, 33, 36, 37, 24, 25, 52, 53, 56, 57, 60, 61};
// Ear references and FP1. FP1 with A1 forms the montage's first derivation, so these two alone
// fill row 0.
constexpr uint16_t LEAD_A1 = 74;
constexpr uint16_t LEAD_A2 = 75;
constexpr uint16_t LEAD_FP1 = 12;

// Thin grid lines fall every 25 pixels and heavy ones every 125, as the grid tests read them.
constexpr COLORREF CR_THIN_GRID = RGB(255, 255, 192);
constexpr COLORREF CR_HEAVY_GRID = RGB(255, 255, 0);
constexpr COLORREF CR_WHITE = RGB(255, 255, 255);

bool IsBlack(COLORREF cr) {
    return cr == RGB(0, 0, 0);
}
bool IsLabelBlue(COLORREF cr) {
    // Loose bounds, so blended edge pixels of label text still count as blue.
    return GetBValue(cr) >= 128 && GetRValue(cr) < 128 && GetGValue(cr) < 128;
}

// Row 0's baseline is at y = 60. Extents below are 60 × (rows + 1).
int Baseline(int nRow) {
    return 60 * (nRow + 1);
}

SWaveChannel Electrode(uint16_t wCode, std::vector<int16_t> anSamples) {
    return {.m_wLead = static_cast<uint16_t>(ELECTRODE | wCode), .m_anSamples = std::move(anSamples)};
}

// Every electrode of the built-in montage, flat, with or without the ear references.
CWaveRecording FlatMontage(int nSeconds, bool bWithReferences, uint32_t nResolution = RESOLUTION_100_NV) {
    const int nSamples = nSeconds * SAMPLES_PER_SECOND;
    CWaveRecording recording(EEG_TYPE, INTERVAL_500_HZ, nResolution);
    for (uint16_t wCode : MONTAGE_ELECTRODES)
        recording.Add(Electrode(wCode, Constant(0, nSamples)));
    // Without A1 and A2, no derivation of the built-in montage can be formed.
    if (bWithReferences) {
        recording.Add(Electrode(LEAD_A1, Constant(0, nSamples)));
        recording.Add(Electrode(LEAD_A2, Constant(0, nSamples)));
    }
    return recording;
}

class EegRendererTest : public testing::Test {
protected:
    // 1280 pixels wide, so scrolling to the extent's right end minus 1280 shows its last columns.
    EegRendererTest() : m_harness(CSize(1280, 1100)) {}

    void OpenAndPaint(const CWaveRecording& recording) {
        ASSERT_TRUE(m_harness.Open(recording.Build()));
        m_harness.Paint();
    }
    void ScrollAndPaint(int x) {
        m_harness.Window().ScrollToPosition(CPoint(x, 0));
        m_harness.Paint();
    }
    CPixelScan Scan() const { return CPixelScan(m_harness.Image()); }

    CViewHarness m_harness;
};

// ---- Extent ----------------------------------------------------------------------------------

struct ExtentCase {
    const char* m_pszName;
    bool m_bEcg;
    bool m_bLead160;
    int m_nBottom;
};

class EegExtentTest : public EegRendererTest, public testing::WithParamInterface<ExtentCase> {};

// Width is 20 + 10 × 125 = 1270. Height is 60 × (16 rows + 1) = 1020, plus one row each for the
// ECG and for lead 160.
TEST_P(EegExtentTest, CoversTheTracePlusMarginAndEveryRowPlusOne) {
    const ExtentCase& c = GetParam();
    CWaveRecording recording = FlatMontage(10, true);
    if (c.m_bEcg)
        recording.Add({.m_wLead = LEAD_I, .m_anSamples = Constant(0, 10 * SAMPLES_PER_SECOND)});
    if (c.m_bLead160)
        recording.Add({.m_wLead = LEAD160, .m_anSamples = Constant(0, 10 * SAMPLES_PER_SECOND)});
    OpenAndPaint(recording);
    EXPECT_EQ(m_harness.View().GetExtent(), CRect(0, 0, 1270, c.m_nBottom));
}

INSTANTIATE_TEST_SUITE_P(Rows, EegExtentTest,
                         testing::Values(ExtentCase{"DerivationsOnly", false, false, 1020},
                                         ExtentCase{"WithEcg", true, false, 1080},
                                         ExtentCase{"WithEcgAndLead160", true, true, 1140}),
                         TestCaseName());

TEST_F(EegRendererTest, DayLongRecordingKeepsItsFullWidth) {
    // 86 400 one-second samples: 8.64e10 microseconds, far beyond 32 bits.
    constexpr int nSeconds = 86400;
    CWaveRecording recording(EEG_TYPE, 1000000, RESOLUTION_100_NV);
    recording.Add(Electrode(LEAD_FP1, Constant(0, nSeconds))).Add(Electrode(LEAD_A1, Constant(0, nSeconds)));
    OpenAndPaint(recording);
    // One sample a second over a day gives an extent 20 + 86400 × 125 = 10800020 pixels wide.
    EXPECT_EQ(m_harness.View().GetExtent(), CRect(0, 0, 20 + nSeconds * 125, 1020));

    // Puts the window's right edge at the extent's end; the flat trace must still be drawn there.
    ScrollAndPaint(20 + nSeconds * 125 - 1280);
    EXPECT_GT(Scan().Count(CRect(0, Baseline(0), 1200, Baseline(0) + 1), IsBlack), 1000);
}

TEST_F(EegRendererTest, HighDensityScreenKeepsTheSheetsSize) {
    constexpr int nSeconds = 100;
    CWaveRecording recording(EEG_TYPE, 1000000, RESOLUTION_100_NV);
    recording.Add(Electrode(LEAD_FP1, Constant(0, nSeconds))).Add(Electrode(LEAD_A1, Constant(0, nSeconds)));
    m_harness.Window().SetDevicePixelRatio(2);
    OpenAndPaint(recording);
    // At a device pixel ratio of 2, the extent and the grid steps double: heavy lines fall 250
    // pixels apart and thin ones 50.
    EXPECT_EQ(m_harness.View().GetExtent(), CRect(0, 0, 2 * (20 + nSeconds * 125), 2 * 1020));
    EXPECT_EQ(Scan().At(0, 60), CR_HEAVY_GRID);
    EXPECT_EQ(Scan().At(50, 60), CR_THIN_GRID);
    EXPECT_EQ(Scan().At(25, 60), CR_WHITE);
    EXPECT_EQ(Scan().At(250, 60), CR_HEAVY_GRID);
}

// ---- Grid and ruler --------------------------------------------------------------------------

TEST_F(EegRendererTest, GridHangsOnTheVisibleLeftEdge) {
    // The grid is counted from the window's left edge: heavy at 0 and 125, thin at 25.
    OpenAndPaint(FlatMontage(30, true));
    EXPECT_EQ(Scan().At(0, 30), CR_HEAVY_GRID);
    EXPECT_EQ(Scan().At(25, 30), CR_THIN_GRID);
    EXPECT_EQ(Scan().At(125, 30), CR_HEAVY_GRID);
    EXPECT_EQ(Scan().At(26, 30), CR_WHITE);

    // Scrolled by a distance that is no multiple of the grid step, the grid stays put on screen.
    ScrollAndPaint(1010);
    // 1010 is 40 steps of 25 plus 10. A grid tied to the sheet would put lines at screen x 15, 40
    // and so on up to 115, so column 115 must stay white.
    EXPECT_EQ(Scan().At(0, 30), CR_HEAVY_GRID);
    EXPECT_EQ(Scan().At(25, 30), CR_THIN_GRID);
    EXPECT_EQ(Scan().At(125, 30), CR_HEAVY_GRID);
    EXPECT_EQ(Scan().At(115, 30), CR_WHITE);
}

TEST_F(EegRendererTest, RulerMarksSecondsWithAWideToothAndFifthsWithNarrowOnes) {
    // Second marks repeat every 125 pixels: the deep tooth at x = 5 comes again at x = 130.
    OpenAndPaint(FlatMontage(10, true));
    const CPixelScan scan = Scan();
    EXPECT_TRUE(IsBlack(scan.At(5, 5))); // the whole second's tooth, 3 pixels deep
    EXPECT_FALSE(IsBlack(scan.At(5, 2)));
    EXPECT_TRUE(IsBlack(scan.At(20, 2))); // back on the ruler line
    EXPECT_TRUE(IsBlack(scan.At(25, 3))); // a narrow tooth at the fifth of a second
    EXPECT_TRUE(IsBlack(scan.At(37, 4))); // and one in its middle
    EXPECT_FALSE(IsBlack(scan.At(30, 5)));
    EXPECT_TRUE(IsBlack(scan.At(130, 5))); // the next second
}

// ---- Derivation rows -------------------------------------------------------------------------

TEST_F(EegRendererTest, DerivationsLieOnTheirBaselinesWithLabelsEveryTenSeconds) {
    // Each row must show its full baseline from x 100 to 1200, nothing just above it, and a label
    // in the margin from x 20 to 90. The next label comes ten seconds (1250 pixels) later, at x
    // 1270.
    OpenAndPaint(FlatMontage(30, true));
    const CPixelScan scan = Scan();
    for (int r = 0; r < 16; ++r) {
        SCOPED_TRACE(r);
        const int y0 = Baseline(r);
        EXPECT_EQ(scan.Count(CRect(100, y0, 1200, y0 + 1), IsBlack), 1100);
        EXPECT_EQ(scan.Count(CRect(100, y0 - 5, 1200, y0), IsBlack), 0);
        EXPECT_GT(scan.Count(CRect(20, y0, 90, y0 + 16), IsLabelBlue), 20);
        EXPECT_GT(scan.Count(CRect(1270, y0, 1280, y0 + 16), IsLabelBlue), 0);
        EXPECT_EQ(scan.Count(CRect(0, y0, 20, y0 + 16), IsLabelBlue), 0);
    }
    // No ECG channel: the row under the derivations stays empty.
    EXPECT_EQ(scan.Count(CRect(100, Baseline(16), 1200, Baseline(16) + 1), IsBlack), 0);

    // The third label, 20 seconds in.
    ScrollAndPaint(2000);
    // The 20-second label lies at sheet x 20 + 2500 = 2520, which is screen x 520 after the
    // 2000-pixel scroll. The stretch before it holds no label.
    EXPECT_GT(Scan().Count(CRect(520, Baseline(0), 590, Baseline(0) + 16), IsLabelBlue), 20);
    EXPECT_EQ(Scan().Count(CRect(400, Baseline(0), 515, Baseline(0) + 16), IsLabelBlue), 0);
}

TEST_F(EegRendererTest, DerivationWithoutItsElectrodesStaysEmptyAndUnlabelled) {
    // No reference electrode is recorded, so every derivation row lacks one of its two codes.
    CWaveRecording recording = FlatMontage(10, false);
    recording.Add({.m_wLead = LEAD_I, .m_anSamples = Constant(0, 10 * SAMPLES_PER_SECOND)});
    OpenAndPaint(recording);
    const CPixelScan scan = Scan();
    EXPECT_EQ(scan.Count(CRect(0, 40, 1280, Baseline(15) + 20), IsBlack), 0);
    EXPECT_EQ(scan.Count(CRect(0, 40, 1280, Baseline(15) + 20), IsLabelBlue), 0);
    // The rows keep their places: the ECG lies in row 16 and the grid reaches 18 rows down.
    EXPECT_EQ(scan.Count(CRect(100, Baseline(16), 1200, Baseline(16) + 1), IsBlack), 1100);
    EXPECT_EQ(scan.At(25, 1079), CR_THIN_GRID);
    EXPECT_EQ(scan.At(25, 1080), CR_WHITE);
}

struct ClipCase {
    const char* m_pszName;
    int32_t m_nSensitivity;
    int m_nLimitPixels;
};

class EegClipTest : public EegRendererTest, public testing::WithParamInterface<ClipCase> {};

TEST_P(EegClipTest, DerivationIsClippedAt1500Units) {
    // +-5000 units at 50 nV per unit, 5 Hz: far beyond the clipping level on both sides.
    const int nSamples = 10 * SAMPLES_PER_SECOND;
    CWaveRecording recording(EEG_TYPE, INTERVAL_500_HZ, 50);
    recording.Add(Electrode(LEAD_FP1, SquareWave(-5000, 5000, 50, nSamples)))
        .Add(Electrode(LEAD_A1, Constant(0, nSamples)));
    // Code 1 clips at 1500 × 50 × 4 × 1 × 0.00005 = 15 pixels each side of the baseline; code 2
    // clips at 30.
    m_harness.Settings().m_nSensitivity = GetParam().m_nSensitivity;
    OpenAndPaint(recording);
    // Runs from just below the ruler's teeth down to row 1's baseline, so only row 0's trace is
    // measured.
    const CRect rcRow(100, 6, 1200, Baseline(1));
    EXPECT_EQ(Scan().TopRow(rcRow, IsBlack), Baseline(0) - GetParam().m_nLimitPixels);
    EXPECT_EQ(Scan().BottomRow(rcRow, IsBlack), Baseline(0) + GetParam().m_nLimitPixels);
}

// 1500 x 50 nV x 4 px/mm x code x 0.00005
INSTANTIATE_TEST_SUITE_P(Sensitivities, EegClipTest,
                         testing::Values(ClipCase{"Half", 1, 15}, ClipCase{"One", 2, 30}), TestCaseName());

TEST_F(EegRendererTest, LeadInLetsTheFiltersSettleBeforeTheLeftEdge) {
    // A constant difference: the low-cut shows a decaying step at the start of the recording only.
    const int nSamples = 30 * SAMPLES_PER_SECOND;
    CWaveRecording recording(EEG_TYPE, INTERVAL_500_HZ, RESOLUTION_100_NV);
    recording.Add(Electrode(LEAD_FP1, Constant(0, nSamples))).Add(Electrode(LEAD_A1, Constant(-1000, nSamples)));
    OpenAndPaint(recording);
    const int y0 = Baseline(0);
    // The step shows in the first 10 columns, 20 to 45 pixels below the baseline.
    EXPECT_GT(Scan().Count(CRect(0, y0 + 20, 10, y0 + 45), IsBlack), 0);

    // 8 seconds in, the 2 seconds read before the edge have taken the step off already.
    ScrollAndPaint(1000);
    // After the 1000-pixel scroll, the trace is flat on the baseline across 50 columns with
    // nothing beneath it.
    EXPECT_EQ(Scan().Count(CRect(0, y0, 50, y0 + 1), IsBlack), 50);
    EXPECT_EQ(Scan().Count(CRect(0, y0 + 1, 50, y0 + 45), IsBlack), 0);
}

TEST_F(EegRendererTest, SmoothDisplayLeavesTheLastFlatRunOfARowUndrawn) {
    OpenAndPaint(FlatMontage(10, true));
    // Without smoothing, the flat row is drawn to x 1245.
    EXPECT_TRUE(IsBlack(Scan().At(1245, Baseline(0))));

    // Changing the setting and repainting is enough here; the recording is not reopened.
    m_harness.Settings().m_bSmooth = 1;
    m_harness.Paint();
    EXPECT_TRUE(IsBlack(Scan().At(600, Baseline(0))));
    EXPECT_FALSE(IsBlack(Scan().At(1245, Baseline(0))));
    // Every row starts its own pending run: the next row is drawn like the first.
    EXPECT_TRUE(IsBlack(Scan().At(600, Baseline(1))));
    EXPECT_FALSE(IsBlack(Scan().At(1245, Baseline(1))));
}

// ---- ECG and lead-160 rows -------------------------------------------------------------------

struct MillivoltCase {
    const char* m_pszName;
    int32_t m_nSensitivity;
    int m_nPixels;
};

class EegMillivoltTest : public EegRendererTest, public testing::WithParamInterface<MillivoltCase> {};

// 1000 units at 1000 nV each are 1 mV. With codes 1, 2 and 4 the exact heights would be 20, 40 and
// 80 pixels, and the trace tops land at 19, 39 and 79.
TEST_P(EegMillivoltTest, OneMillivoltLandsOnePixelShortOfTheExactHeight) {
    CWaveRecording recording(EEG_TYPE, 1000, 1000);
    recording.Add({.m_wLead = LEAD_I, .m_anSamples = Constant(1000, 10000)});
    m_harness.Settings().m_nSensitivity = GetParam().m_nSensitivity;
    OpenAndPaint(recording);
    // No derivation has its electrodes, so the ECG takes the row under the sixteen empty ones.
    const int y0 = Baseline(16);
    EXPECT_EQ(Scan().TopRow(CRect(400, y0 - 100, 1200, y0 + 1), IsBlack), y0 - GetParam().m_nPixels);
}

INSTANTIATE_TEST_SUITE_P(Sensitivities, EegMillivoltTest,
                         testing::Values(MillivoltCase{"Half", 1, 19}, MillivoltCase{"One", 2, 39},
                                         MillivoltCase{"Two", 4, 79}),
                         TestCaseName());

// Lead 160 is added before the ECG, yet it is drawn in row 17 under the ECG's row 16. Its -500
// units, half a millivolt, go 19 pixels down, against the ECG's 39 up for 1 mV.
TEST_F(EegRendererTest, Lead160RowFollowsTheEcgRow) {
    CWaveRecording recording(EEG_TYPE, 1000, 1000);
    recording.Add({.m_wLead = LEAD160, .m_anSamples = Constant(-500, 10000)})
        .Add({.m_wLead = LEAD_I, .m_anSamples = Constant(1000, 10000)});
    OpenAndPaint(recording);
    EXPECT_EQ(Scan().TopRow(CRect(400, Baseline(16) - 100, 1200, Baseline(16) + 1), IsBlack),
              Baseline(16) - 39);
    EXPECT_EQ(Scan().BottomRow(CRect(400, Baseline(17), 1200, Baseline(17) + 40), IsBlack),
              Baseline(17) + 19);
}

// ---- Montage file and printed pages ----------------------------------------------------------

TEST(EegMontageFileTest, RowCountComesFromTheFilesFirstLine) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zelvo-eeg-montage-test";
    std::filesystem::create_directories(dir);
    {
        std::ofstream file(dir / "Brisel_LeadTable.txt");
        file << "EEG_00,FP1,U\n"; // FP1 is code 12: twelve rows
        for (int r = 1; r < 25; ++r)
            file << "EEG_00,FP1,A1\n";
    }
    // The table is read when the harness is built: the directory is switched only around the
    // constructor, and the file is gone before the recording opens.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    CViewHarness harness(CSize(1280, 1100));
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(dir);

    ASSERT_TRUE(harness.Open(FlatMontage(10, true).Build()));
    harness.Paint();
    // Twelve rows plus one give 60 × 13 = 780. Row 11 is the last one with a trace.
    EXPECT_EQ(harness.View().GetExtent(), CRect(0, 0, 1270, 60 * 13));
    const CPixelScan scan(harness.Image());
    EXPECT_EQ(scan.Count(CRect(100, Baseline(11), 1200, Baseline(11) + 1), IsBlack), 1100);
    EXPECT_EQ(scan.Count(CRect(100, Baseline(12), 1200, Baseline(12) + 1), IsBlack), 0);
}

TEST_F(EegRendererTest, PageTileDrawsItsOwnPartOfTheSheet) {
    OpenAndPaint(FlatMontage(30, true));
    // Drawn into a separate image with the window origin at sheet x 2000, as for a printed page.
    // The tile must match the screen after a 2000-pixel scroll.
    QImage image = CRasterDC::CreateImage(CSize(1280, 1100), CR_WHITE);
    CRasterDC dc(image);
    dc.SetWindowOrg(2000, 0);
    m_harness.View().OnDraw(&dc);
    const CPixelScan scan(dc.GetImage());
    // The 20-second label and the trace under it; the grid hangs on the tile's edge.
    EXPECT_GT(scan.Count(CRect(520, Baseline(0), 590, Baseline(0) + 16), IsLabelBlue), 20);
    EXPECT_EQ(scan.Count(CRect(600, Baseline(0), 1200, Baseline(0) + 1), IsBlack), 600);
    EXPECT_EQ(scan.At(0, 30), CR_HEAVY_GRID);
}

} // namespace
