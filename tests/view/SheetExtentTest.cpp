// Sheets, scroll ranges and derived leads are as long as the samples a file holds, whatever its
// header claims.
#include "CViewHarness.h"
#include "TestCaseName.h"
#include "ViewTestFixtures.h"
#include "platform/CImagePrintPages.h"
#include "view/CPrintLoop.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr uint32_t CLAIMED_SEQUENCES = 0x7FFFFFFF;

// Two seconds of two channels at 500 Hz with a recognisable wave, stating nSequences and, when
// given, a frame block length beyond all the samples.
CMferWriter TwoChannels(uint16_t wType, uint32_t nSequences, uint32_t nClaimedBlock = 0) {
    std::vector<int16_t> anWords;
    for (int i = 0; i < 1000; ++i) {
        anWords.push_back(static_cast<int16_t>((i % 50) * 20));
        anWords.push_back(static_cast<int16_t>(500 - (i % 25) * 40));
    }
    CMferWriter w;
    w.WaveformType(wType).Channels(2).SamplingRateHz(500).Resolution(0, -7, 25);
    // Channels of their own block length hold the samples whatever block the frame claims.
    const auto channel = [&](uint16_t wLead) {
        return [=](CMferWriter& c) {
            c.LeadCode(wLead);
            if (nClaimedBlock != 0)
                c.BlockLength(1).Sequences(1000);
        };
    };
    w.ChannelBlock(0, channel(1));
    w.ChannelBlock(1, channel(2));
    w.BlockLength(nClaimedBlock != 0 ? nClaimedBlock : 1).Sequences(nSequences);
    return w.Waveform16(anWords);
}

struct SDrawing {
    CRect rcExtent;
    CSize sizeScroll;
    QImage image;
};

SDrawing Draw(const CMferWriter& recording, CPoint ptScroll = CPoint()) {
    CViewHarness harness(CSize(900, 700));
    EXPECT_TRUE(harness.Open(recording));
    harness.Paint();
    harness.Window().ScrollToPosition(ptScroll);
    return {harness.View().GetExtent(), harness.Window().GetTotalSize(), harness.Paint().copy()};
}

struct SDisplayCase {
    const char* m_pszName;
    uint16_t wType;
};

class ClaimedLengthTest : public testing::TestWithParam<SDisplayCase> {};

TEST_P(ClaimedLengthTest, DrawsLikeAFileStatingWhatItHolds) {
    const SDrawing honest = Draw(TwoChannels(GetParam().wType, 1000));
    const SDrawing claiming = Draw(TwoChannels(GetParam().wType, CLAIMED_SEQUENCES));
    EXPECT_EQ(claiming.rcExtent, honest.rcExtent);
    EXPECT_EQ(claiming.sizeScroll, honest.sizeScroll);
    EXPECT_TRUE(claiming.image == honest.image);
}

TEST_P(ClaimedLengthTest, AHugeFrameBlockDrawsLikeTheSamplesHeld) {
    const SDrawing honest = Draw(TwoChannels(GetParam().wType, 1000));
    const SDrawing claiming = Draw(TwoChannels(GetParam().wType, 1000, CLAIMED_SEQUENCES));
    EXPECT_EQ(claiming.rcExtent, honest.rcExtent);
    EXPECT_TRUE(claiming.image == honest.image);
}

TEST_P(ClaimedLengthTest, ScrolledToTheEndShowsTheSameEnd) {
    const CPoint ptEnd(100000, 100000);
    EXPECT_TRUE(Draw(TwoChannels(GetParam().wType, CLAIMED_SEQUENCES), ptEnd).image ==
                Draw(TwoChannels(GetParam().wType, 1000), ptEnd).image);
}

// The decoder's fixture of four samples in blocks of one, its header stating nSequences blocks.
CMferWriter FourSamples(uint16_t wType, uint32_t nSequences) {
    CMferWriter w;
    w.WaveformType(wType).BlockLength(1).Sequences(nSequences).Waveform16({1, 2, 3, 4});
    return w;
}

// Prints the whole recording into small page images under the default page limit; the pages
// printed, or -1 when the job was over the limit.
int PagesPrinted(const CMferWriter& recording) {
    CViewHarness harness;
    EXPECT_TRUE(harness.Open(recording));
    harness.Paint();
    const std::filesystem::path folder =
        std::filesystem::path(testing::TempDir()) /
        ("zelvo-claimed-pages-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder);
    CImagePrintPages pages(folder.string(), CSize(600, 400), 100);
    CPrintInfo info;
    info.m_nPageLimit = CPrintInfo::DEFAULT_PAGE_LIMIT;
    const int nPages = CPrintLoop::Run(harness.View(), pages, info);
    EXPECT_EQ(info.m_nPagesNeeded, 0) << "the job needed " << info.m_nPagesNeeded << " pages";
    std::filesystem::remove_all(folder);
    return nPages;
}

TEST_P(ClaimedLengthTest, PrintsOnlyThePagesItsSamplesNeed) {
    const int nHonest = PagesPrinted(FourSamples(GetParam().wType, 4));
    ASSERT_GE(nHonest, 1);
    EXPECT_EQ(PagesPrinted(FourSamples(GetParam().wType, CLAIMED_SEQUENCES)), nHonest);
}

INSTANTIATE_TEST_SUITE_P(Displays, ClaimedLengthTest,
                         testing::Values(SDisplayCase{"Ecg12", 1}, SDisplayCase{"LongTerm", 2},
                                         SDisplayCase{"BloodPressure", 20}, SDisplayCase{"Type30", 30},
                                         SDisplayCase{"Eeg", 40}, SDisplayCase{"Universal", 50}),
                         TestCaseName());

TEST(ClaimedLengthTest, AFrameStatingLessThanItHoldsKeepsItsStatedLength) {
    const SDrawing shorter = Draw(TwoChannels(50, 600));
    const SDrawing full = Draw(TwoChannels(50, 1000));
    EXPECT_LT(shorter.rcExtent.right, full.rcExtent.right);
}

// Leads I and II at 2 ms per sample; the frame itself claims 1 us per sample and 2^31 - 1 of them.
CMferWriter LimbLeads(bool bFrameClaims) {
    std::vector<int16_t> anWords;
    for (int i = 0; i < 1000; ++i) {
        anWords.push_back(static_cast<int16_t>((i % 100) * 10));
        anWords.push_back(static_cast<int16_t>(300 - (i % 40) * 15));
    }
    CMferWriter w;
    w.WaveformType(1).Channels(2).Resolution(0, -7, 25);
    if (bFrameClaims)
        w.SamplingInterval(1, -6, 1).Sequences(CLAIMED_SEQUENCES);
    else
        w.SamplingInterval(1, -6, 2000).Sequences(1000);
    w.ChannelBlock(0, [](CMferWriter& c) { c.LeadCode(1).SamplingInterval(1, -6, 2000); });
    w.ChannelBlock(1, [](CMferWriter& c) { c.LeadCode(2).SamplingInterval(1, -6, 2000); });
    return w.BlockLength(1).Waveform16(anWords);
}

TEST(DerivedLeadTest, LastsAsLongAsItsSourceChannelsAtTheirInterval) {
    for (const int nLayout : {0, 1, 2, 3}) {
        SCOPED_TRACE(nLayout);
        auto draw = [&](bool bFrameClaims) {
            CViewHarness harness(CSize(1200, 900));
            EXPECT_TRUE(harness.Open(LimbLeads(bFrameClaims)));
            harness.Settings().m_nLayout = nLayout;
            return harness.Paint().copy();
        };
        EXPECT_TRUE(draw(true) == draw(false));
    }
}

} // namespace
