// Printed pages measured as a ruler would measure paper: page images at a printer's resolution,
// searched for the grid's lines and a known pulse.
#include "CViewHarness.h"
#include "platform/CImagePrintPages.h"
#include "view/CPrintLoop.h"

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

namespace {

constexpr double MM_PER_INCH = 25.4;
constexpr int RATE_HZ = 500;
constexpr int SECONDS = 4;
// A sheet of 297 x 210 mm.
constexpr double PAGE_WIDTH_MM = 297.0;
constexpr double PAGE_HEIGHT_MM = 210.0;

// Eight leads at 1 µV per unit; lead I holds a 1-mV pulse from the first second to the second.
CMferWriter PulseRecording() {
    CMferWriter w;
    const uint16_t anLeads[] = {1, 2, 3, 4, 5, 6, 7, 8};
    w.WaveformType(1).Channels(8).BlockLength(RATE_HZ * SECONDS).Sequences(1);
    w.SamplingRateHz(RATE_HZ).Resolution(0, -6, 1);
    static std::vector<int16_t> s_anPulse(RATE_HZ * SECONDS, 0);
    static std::vector<int16_t> s_anFlat(RATE_HZ * SECONDS, 0);
    std::fill(s_anPulse.begin() + RATE_HZ, s_anPulse.begin() + 2 * RATE_HZ, int16_t{1000});
    std::vector<const std::vector<int16_t>*> apChannels;
    for (uint8_t c = 0; c < 8; ++c) {
        w.ChannelBlock(c, [&](CMferWriter& block) { block.LeadCode(anLeads[c]); });
        apChannels.push_back(c == 0 ? &s_anPulse : &s_anFlat);
    }
    w.Waveform16Interleaved(apChannels, RATE_HZ * SECONDS);
    return w;
}

// Prints the view into page images at nDpi and gives back the first page.
QImage PrintFirstPage(CZelvoView& view, int nDpi, int* pnPages = nullptr) {
    // One folder per test: the tests run in parallel processes.
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) /
        ("zelvo-print-scale-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
         std::to_string(nDpi));
    std::filesystem::create_directories(folder);
    const auto Pixels = [&](double dMm) { return static_cast<int>(dMm * nDpi / MM_PER_INCH + 0.5); };
    CImagePrintPages pages(folder.string(), CSize(Pixels(PAGE_WIDTH_MM), Pixels(PAGE_HEIGHT_MM)), nDpi);
    CPrintInfo info;
    const int nPages = CPrintLoop::Run(view, pages, info);
    if (pnPages != nullptr)
        *pnPages = nPages;
    // A page at 600 dpi is larger than Qt reads by default.
    QImageReader::setAllocationLimit(0);
    QImage page;
    if (!pages.GetWrittenFiles().empty())
        page.load(QString::fromStdString(pages.GetWrittenFiles().front()));
    std::filesystem::remove_all(folder);
    return page;
}

bool IsInk(QRgb rgb) {
    return qRed(rgb) < 80 && qGreen(rgb) < 80 && qBlue(rgb) < 80;
}

// Centres of the runs of pixels of one colour along a row of the image.
std::vector<double> RunCentresInRow(const QImage& image, int y, QRgb rgb) {
    std::vector<double> adCentres;
    int nStart = -1;
    for (int x = 0; x <= image.width(); ++x) {
        const bool bHit = x < image.width() && (image.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF);
        if (bHit && nStart < 0)
            nStart = x;
        if (!bHit && nStart >= 0) {
            adCentres.push_back((nStart + x - 1) / 2.0);
            nStart = -1;
        }
    }
    return adCentres;
}

// Positions closer than dGap merged into their mean.
std::vector<double> MergeNear(const std::vector<double>& adPositions, double dGap) {
    std::vector<double> adMerged;
    for (size_t i = 0; i < adPositions.size(); ++i) {
        if (i > 0 && adPositions[i] - adPositions[i - 1] < dGap)
            adMerged.back() = (adMerged.back() + adPositions[i]) / 2.0;
        else
            adMerged.push_back(adPositions[i]);
    }
    return adMerged;
}

// The longest stretch of positions whose gaps agree within dTolerance pixels.
std::vector<double> LongestEvenRun(const std::vector<double>& adPositions, double dTolerance) {
    std::vector<double> adBest;
    size_t nStart = 0;
    for (size_t i = 1; i <= adPositions.size(); ++i) {
        const bool bEven = i < adPositions.size() && i - nStart >= 2 &&
                           std::abs((adPositions[i] - adPositions[i - 1]) - (adPositions[i - 1] - adPositions[i - 2])) <= dTolerance;
        if (i < adPositions.size() && (i - nStart < 2 || bEven))
            continue;
        if (i - nStart > adBest.size())
            adBest.assign(adPositions.begin() + static_cast<std::ptrdiff_t>(nStart),
                          adPositions.begin() + static_cast<std::ptrdiff_t>(i));
        nStart = i - 1;
    }
    return adBest;
}

// The centre of the longest run of ink down a column, and its length.
std::pair<double, int> LongestInkRun(const QImage& image, int x) {
    std::pair<double, int> best{0.0, 0};
    int nStart = -1;
    for (int y = 0; y <= image.height(); ++y) {
        const bool bInk = y < image.height() && IsInk(image.pixel(x, y));
        if (bInk && nStart < 0)
            nStart = y;
        if (!bInk && nStart >= 0) {
            if (y - nStart > best.second)
                best = {(nStart + y - 1) / 2.0, y - nStart};
            nStart = -1;
        }
    }
    return best;
}

// The centre of the run of ink down a column that lies nearest to y.
double InkRunNear(const QImage& image, int x, double y) {
    double dBest = -1e9;
    int nStart = -1;
    for (int yy = 0; yy <= image.height(); ++yy) {
        const bool bInk = yy < image.height() && IsInk(image.pixel(x, yy));
        if (bInk && nStart < 0)
            nStart = yy;
        if (!bInk && nStart >= 0) {
            const double dCentre = (nStart + yy - 1) / 2.0;
            if (std::abs(dCentre - y) < std::abs(dBest - y))
                dBest = dCentre;
            nStart = -1;
        }
    }
    return dBest;
}

class PrintScaleTest : public testing::TestWithParam<int> {
protected:
    // The first page of the pulse recording's full sheet, printed at the test's resolution; a
    // null image when the recording does not open.
    QImage PrintedPulsePage() const {
        CViewHarness harness;
        if (!harness.Open(PulseRecording()))
            return {};
        harness.Settings().m_nLayout = 0;
        harness.Paint();
        return PrintFirstPage(harness.View(), GetParam());
    }
};

// The 5-mm lines of lead I's grid lie 5.0 mm apart on paper, at any printer resolution.
TEST_P(PrintScaleTest, GridSquaresAreTrueMillimetres) {
    const int nDpi = GetParam();
    const double dPixelsPerMm = nDpi / MM_PER_INCH;
    const QImage page = PrintedPulsePage();
    ASSERT_FALSE(page.isNull());
    // A row inside the 1-mm squares meets every vertical 5-mm line at an even spacing; the
    // label column and the border lie apart from that run, and a fine line drawn across a heavy
    // one splits it in two.
    const QRgb rgbCoarse = qRgb(255, 192, 96);
    std::vector<double> adGrid;
    for (int y = 0; y < page.height(); y += 3) {
        const std::vector<double> adLines = LongestEvenRun(
            MergeNear(RunCentresInRow(page, y, rgbCoarse), 0.5 * dPixelsPerMm), 0.15 * dPixelsPerMm);
        if (adLines.size() > adGrid.size() && adLines[1] - adLines[0] > 2 * dPixelsPerMm)
            adGrid = adLines;
    }
    ASSERT_GE(adGrid.size(), 20u);
    const double dSpacingMm =
        (adGrid.back() - adGrid.front()) / static_cast<double>(adGrid.size() - 1) / dPixelsPerMm;
    EXPECT_NEAR(dSpacingMm, 5.0, 5.0 * 0.005) << nDpi << " dpi";
}

// A 1-mV pulse lasting 1 s measures 10.0 mm by 25.0 mm on paper.
TEST_P(PrintScaleTest, PulseIsTenMillimetresHighAndTwentyFiveLong) {
    const int nDpi = GetParam();
    const double dPixelsPerMm = nDpi / MM_PER_INCH;
    const QImage page = PrintedPulsePage();
    ASSERT_FALSE(page.isNull());
    // The pulse's edges are the only tall strokes right of the calibration column, but for the
    // grid's border.
    std::vector<int> anEdgeColumns;
    for (int x = static_cast<int>(20 * dPixelsPerMm); x < page.width(); ++x)
        if (LongestInkRun(page, x).second > 5 * dPixelsPerMm)
            anEdgeColumns.push_back(x);
    ASSERT_FALSE(anEdgeColumns.empty());
    std::vector<std::vector<int>> aEdges{{anEdgeColumns.front()}};
    for (size_t i = 1; i < anEdgeColumns.size(); ++i) {
        if (anEdgeColumns[i] != anEdgeColumns[i - 1] + 1)
            aEdges.emplace_back();
        aEdges.back().push_back(anEdgeColumns[i]);
    }
    // The grid's border is a hairline; the trace is at least 0.2 mm wide.
    std::erase_if(aEdges, [&](const std::vector<int>& an) { return static_cast<double>(an.size()) < 0.15 * dPixelsPerMm; });
    ASSERT_EQ(aEdges.size(), 2u);
    const auto Centre = [](const std::vector<int>& an) { return (an.front() + an.back()) / 2.0; };
    const double dRise = Centre(aEdges[0]);
    const double dFall = Centre(aEdges[1]);
    EXPECT_NEAR((dFall - dRise) / dPixelsPerMm, 25.0, 25.0 * 0.005) << nDpi << " dpi";

    // The rising edge runs from lead I's baseline up to the pulse's top.
    const auto [dEdgeCentre, nEdgeLength] = LongestInkRun(page, static_cast<int>(dRise));
    const double dBase = InkRunNear(page, static_cast<int>(dRise - 5 * dPixelsPerMm), dEdgeCentre + nEdgeLength / 2.0);
    const double dTop = InkRunNear(page, static_cast<int>(dRise + 12.5 * dPixelsPerMm), dEdgeCentre - nEdgeLength / 2.0);
    EXPECT_NEAR((dBase - dTop) / dPixelsPerMm, 10.0, 10.0 * 0.005) << nDpi << " dpi";
}

INSTANTIATE_TEST_SUITE_P(PrinterResolutions, PrintScaleTest, testing::Values(300, 600));

// A bedside-monitor recording: lead II and an arterial pressure, 4 s at 250 Hz.
CMferWriter MonitorRecording() {
    CMferWriter w;
    constexpr int nRate = 250;
    w.WaveformType(20).Channels(2).BlockLength(nRate * SECONDS).Sequences(1);
    w.SamplingRateHz(nRate).Resolution(0, -6, 1);
    static const std::vector<int16_t> s_anWave(nRate * SECONDS, int16_t{500});
    const uint16_t anLeads[] = {2, 143};
    for (uint8_t c = 0; c < 2; ++c)
        w.ChannelBlock(c, [&](CMferWriter& block) { block.LeadCode(anLeads[c]); });
    w.Waveform16Interleaved({&s_anWave, &s_anWave}, nRate * SECONDS);
    return w;
}

// The share of a page's pixels that are nearly black.
double DarkShare(const QImage& page) {
    int64_t nDark = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            nDark += IsInk(page.pixel(x, y)) ? 1 : 0;
    return static_cast<double>(nDark) / (static_cast<double>(page.width()) * page.height());
}

// The displays drawn on black paper on screen print on a white page: no solid toner.
TEST(PrintColourTest, DarkDisplaysPrintOnAWhitePage) {
    struct Case {
        const char* szName;
        bool bUniversal;
    };
    for (const Case& c : {Case{"blood pressure", false}, Case{"universal", true}}) {
        CViewHarness harness;
        ASSERT_TRUE(harness.Open(MonitorRecording()));
        harness.Settings().m_bUniversal = c.bUniversal ? 1 : 0;
        harness.Paint();
        EXPECT_GT(DarkShare(harness.Image()), 0.5) << c.szName << ": black on screen";
        const QImage page = PrintFirstPage(harness.View(), 100);
        ASSERT_FALSE(page.isNull()) << c.szName;
        EXPECT_LT(DarkShare(page), 0.05) << c.szName;
    }
}

} // namespace
