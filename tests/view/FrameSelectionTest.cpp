// A recording of several frames: every frame can be shown, and the view says which one it shows
// and which channels its display leaves out.
#include "CViewHarness.h"
#include "ViewTestFixtures.h"

#include "res/Resource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Describes one frame to write: its waveform type, one lead code per channel (the list's size sets
// the channel count), and the per-sample step.
struct FrameData {
    uint16_t wWaveformType;
    std::vector<uint16_t> awLeads;
    int16_t nStep; // the channels rise by this much per sample, each from its own level
};

// Appends one frame of 1000 samples at 500 Hz to the writer. Sample i of channel c is (i % 100) *
// nStep - 200 * c. For example, in ECG_FRAME, sample 150 of channel 2 is 50 * 5 - 400 = -150.
void WriteFrame(CMferWriter& w, const FrameData& frame) {
    constexpr int SAMPLES = 1000;
    w.WaveformType(frame.wWaveformType).Channels(static_cast<uint32_t>(frame.awLeads.size())).BlockLength(1);
    w.Sequences(SAMPLES).SamplingRateHz(500).Resolution(0, -9, 1000, 4);
    // The outer vector is sized once and never resized, so the pointers stored in apChannels stay
    // valid while the inner vectors grow.
    std::vector<std::vector<int16_t>> aan(frame.awLeads.size());
    std::vector<const std::vector<int16_t>*> apChannels;
    for (size_t c = 0; c < frame.awLeads.size(); ++c) {
        w.ChannelBlock(static_cast<uint8_t>(c), [&](CMferWriter& block) { block.LeadCode(frame.awLeads[c]); });
        for (int i = 0; i < SAMPLES; ++i)
            aan[c].push_back(static_cast<int16_t>((i % 100) * frame.nStep - 200 * static_cast<int>(c)));
        apChannels.push_back(&aan[c]);
    }
    w.Waveform16Interleaved(apChannels, 1);
}

// The three frames differ in type, channel count and the sign of their step, so the test would
// catch a frame painted with another frame's samples or display.
const FrameData ECG_FRAME{1, {1, 2, 3, 4, 5, 6, 7, 8}, 5};
const FrameData MONITOR_FRAME{50, {2, 143, 160}, -7};
const FrameData PRESSURE_FRAME{20, {2, 3, 7, 143, 5, 6}, 3};

// Frames are written onto one writer in list order, so frame index n is the list's nth element.
CMferWriter Frames(const std::vector<FrameData>& aFrames) {
    CMferWriter w;
    for (const FrameData& frame : aFrames)
        WriteFrame(w, frame);
    return w;
}

// Asks the view's update handler for the command's state, as a menu would before showing the
// command.
bool IsEnabled(CZelvoView& view, int nId) {
    CCmdUI state(nId);
    view.OnUpdateCommand(state);
    return state.m_bEnabled;
}

// Starting from frame 0, each ID_NEXT_FRAME step must match a file holding that frame alone, in
// both category and painted image. Frame 0 itself is not compared.
TEST(FrameSelectionTest, EveryFrameIsShownAsAFileOfItsOwnWouldBe) {
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(Frames({ECG_FRAME, MONITOR_FRAME, PRESSURE_FRAME})));
    for (const auto& [nFrame, frame] : {std::pair{1, MONITOR_FRAME}, std::pair{2, PRESSURE_FRAME}}) {
        harness.View().OnCommand(ID_NEXT_FRAME);
        ASSERT_EQ(harness.View().GetFrame(), nFrame);
        CViewHarness alone;
        ASSERT_TRUE(alone.Open(Frames({frame})));
        EXPECT_EQ(harness.View().GetCategory(), alone.View().GetCategory());
        EXPECT_EQ(harness.Paint(), alone.Paint()) << "frame " << nFrame;
    }
}

// Three steps from index 0 of three frames stop at index 2, so stepping past the last frame is a
// no-op. The status counts frames from 1: index 2 shows "3 / 3".
TEST(FrameSelectionTest, CommandsStepThroughTheFramesAndTheStatusCountsThem) {
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(Frames({ECG_FRAME, MONITOR_FRAME, ECG_FRAME})));
    CZelvoView& view = harness.View();
    harness.Paint();
    EXPECT_FALSE(IsEnabled(view, ID_PREVIOUS_FRAME));
    EXPECT_TRUE(IsEnabled(view, ID_NEXT_FRAME));
    EXPECT_EQ(view.GetStatusText(), "フレーム 1 / 3");
    view.OnCommand(ID_NEXT_FRAME);
    view.OnCommand(ID_NEXT_FRAME);
    view.OnCommand(ID_NEXT_FRAME);
    EXPECT_EQ(view.GetFrame(), 2);
    EXPECT_FALSE(IsEnabled(view, ID_NEXT_FRAME));
    EXPECT_EQ(view.GetStatusText(), "フレーム 3 / 3");
    view.OnCommand(ID_PREVIOUS_FRAME);
    EXPECT_EQ(view.GetFrame(), 1);
}

// After a single-frame file is opened, the frame resets to 0 and the status is empty, so a lone
// frame gets no frame count.
TEST(FrameSelectionTest, ReopeningAFileStartsAtItsFirstFrame) {
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(Frames({ECG_FRAME, MONITOR_FRAME})));
    harness.View().SetFrame(1);
    ASSERT_TRUE(harness.Open(Frames({MONITOR_FRAME})));
    EXPECT_EQ(harness.View().GetFrame(), 0);
    EXPECT_EQ(harness.View().GetStatusText(), "");
}

// nLayout is written into the settings before painting, and pszStatus is the expected status,
// empty when no channel is left out.
struct HiddenCase {
    const char* m_pszName;
    FrameData frame;
    int nLayout;
    const char* pszStatus;
};

class HiddenChannelsTest : public testing::TestWithParam<HiddenCase> {};

TEST_P(HiddenChannelsTest, StatusSaysHowManyChannelsAreLeftOutAndWhereToSeeThem) {
    const HiddenCase& c = GetParam();
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(Frames({c.frame})));
    harness.Settings().m_nLayout = c.nLayout;
    harness.Paint();
    EXPECT_EQ(harness.View().GetStatusText(), c.pszStatus);
}

// Instance names come from m_pszName, so each name must be unique and usable as a test name.
INSTANTIATE_TEST_SUITE_P(
    Displays, HiddenChannelsTest,
    testing::Values(
        HiddenCase{"PressureLayout", PRESSURE_FRAME, 1,
                   "2 / 6 チャネルは表示されていません: 表示 > 波形表示 > 全表示"},
        HiddenCase{"PressureFullLayout", PRESSURE_FRAME, 0, ""},
        HiddenCase{"TwelveLeadsWithAPressure", {1, {1, 2, 3, 4, 5, 6, 7, 8, 143}, 5}, 1,
                   "1 / 9 チャネルは表示されていません: 表示 > ﾕﾆﾊﾞｰｻﾙ表示"},
        HiddenCase{"Universal", MONITOR_FRAME, 1, ""}),
    [](const testing::TestParamInfo<HiddenCase>& caseInfo) { return std::string(caseInfo.param.m_pszName); });

} // namespace
