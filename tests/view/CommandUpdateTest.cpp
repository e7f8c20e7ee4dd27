/*
 * Drives the view's command-update and command handlers through CViewHarness on recordings from
 * RecordingOfType. The tests check the enabled, checked and text state reported and the settings
 * changed. Most tests open a recording, overwrite settings directly, and then call OnUpdateCommand
 * or OnCommand. An update can itself change m_nLayout, which LayoutItemTest checks through
 * nLayoutAfter. DisplaySwitchTest, ZoomTest, FilterTest and EcgViewTest then check how single
 * commands move the layout, time scale, filter and ECG view settings.
 */
#include "CViewHarness.h"
#include "TestCaseName.h"
#include "ViewTestFixtures.h"
#include "res/Resource.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Fails unless the view claims the command. bCheckedBefore is the check state the update starts
// from, so a rule that leaves the check alone shows it unchanged.
CCmdUI Update(CViewHarness& harness, int nId, bool bCheckedBefore = false) {
    CCmdUI state(nId, bCheckedBefore);
    EXPECT_TRUE(harness.View().OnUpdateCommand(state)) << nId;
    return state;
}

// Settings to apply, the command to update and the state expected afterwards. text is nullopt
// where the item's text must stay unset, and nLayoutAfter is the layout the update leaves behind.
struct LayoutItemCase {
    const char* m_pszName;
    uint16_t wWaveformType;
    int nLeadSetKind;
    int nLayout;
    int bEcgView;
    int nId;
    bool bEnabled;
    bool bChecked;
    std::optional<std::string> text;
    int nLayoutAfter;
};

class LayoutItemTest : public testing::TestWithParam<LayoutItemCase> {};

TEST_P(LayoutItemTest, EnablesChecksRetitlesAndCorrectsTheLayout) {
    const LayoutItemCase& c = GetParam();
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(RecordingOfType(c.wWaveformType)));
    // Settings are written after Open, so the values the update sees are exactly those of the
    // case.
    harness.Settings().m_nLeadSetKind = c.nLeadSetKind;
    harness.Settings().m_nLayout = c.nLayout;
    harness.Settings().m_bEcgView = c.bEcgView;
    const CCmdUI state = Update(harness, c.nId);
    EXPECT_EQ(state.m_bEnabled, c.bEnabled);
    EXPECT_EQ(state.m_bChecked, c.bChecked);
    EXPECT_EQ(state.m_strText, c.text);
    // The update may rewrite the layout, e.g. from 1 to 3 when lead set kind 5 meets the 6x2 item.
    EXPECT_EQ(harness.Settings().m_nLayout, c.nLayoutAfter);
}

// Fields read as name, waveform type, lead set kind, layout, ECG view flag, command, enabled,
// checked, text and layout after. For example, PageBackToFullForTwelveLeads starts at layout 3
// with lead set kind 0; updating the page item disables it and moves the layout to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutItemTest,
    testing::Values(
        LayoutItemCase{"EcgFull", 1, 0, 0, 0, ID_LAYOUT_FULL, true, true, "全表示", 0},
        LayoutItemCase{"Ecg6x2Checked", 1, 0, 1, 0, ID_LAYOUT_6X2, true, true, "心電図 ６×２", 1},
        LayoutItemCase{"Ecg3x4", 1, 2, 1, 0, ID_LAYOUT_3X4, true, false, "心電図 ３×４", 1},
        LayoutItemCase{"EcgPageDisabledForTwelveLeads", 1, 0, 1, 0, ID_LAYOUT_PAGE, false, false,
                       std::nullopt, 1},
        LayoutItemCase{"PageBackToFullForTwelveLeads", 1, 0, 3, 0, ID_LAYOUT_PAGE, false, false, std::nullopt,
                       0},
        LayoutItemCase{"FewerLeadsTurn6x2IntoPage", 1, 5, 1, 0, ID_LAYOUT_6X2, false, false, std::nullopt, 3},
        LayoutItemCase{"MoreLeadsTurn3x4IntoPage", 1, 4, 2, 0, ID_LAYOUT_3X4, false, false, std::nullopt, 3},
        LayoutItemCase{"PageEnabledWithoutTwelveLeads", 1, 5, 3, 0, ID_LAYOUT_PAGE, true, true, std::nullopt,
                       3},
        LayoutItemCase{"FullItemLeavesTheLayout", 1, 5, 1, 0, ID_LAYOUT_FULL, true, false, "全表示", 1},
        LayoutItemCase{"BloodPressureWaveform", 20, 0, 1, 0, ID_LAYOUT_6X2, true, true, "血圧波形", 1},
        LayoutItemCase{"BloodPressureElectrophysiology", 20, 0, 1, 0, ID_LAYOUT_3X4, true, false, "電気生理",
                       1},
        LayoutItemCase{"BloodPressureEcgViewTexts", 20, 0, 2, 1, ID_LAYOUT_3X4, true, true, "心電図 ３×４",
                       2},
        LayoutItemCase{"EegHasNoLayouts", 40, 5, 1, 0, ID_LAYOUT_6X2, false, false, std::nullopt, 1},
        LayoutItemCase{"LongTermHasNoLayouts", 2, 0, 0, 0, ID_LAYOUT_FULL, false, false, std::nullopt, 0}),
    TestCaseName());

// Like LayoutItemCase, but with a whole ViewSettings that replaces the view's settings before the
// update.
struct ItemCase {
    const char* m_pszName;
    uint16_t wWaveformType;
    ViewSettings settings;
    int nId;
    bool bEnabled;
    bool bChecked;
};

// Starts from default settings and applies one change, so a case differs from the defaults only
// where its lambda says. A plain function pointer is enough because the lambdas capture nothing.
ViewSettings With(void (*change)(ViewSettings&)) {
    ViewSettings settings;
    change(settings);
    return settings;
}

class UpdateRuleTest : public testing::TestWithParam<ItemCase> {};

TEST_P(UpdateRuleTest, GivesEnabledAndCheckedState) {
    const ItemCase& c = GetParam();
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(RecordingOfType(c.wWaveformType)));
    // Replaces every setting, including any the open set.
    harness.Settings() = c.settings;
    // The update starts checked, so cases expecting false show that the rule cleared the check.
    const CCmdUI state = Update(harness, c.nId, true);
    EXPECT_EQ(state.m_bEnabled, c.bEnabled);
    EXPECT_EQ(state.m_bChecked, c.bChecked);
}

// Reading the filter cases together: m_nFilter 1 gives checked but disabled, and 2 gives enabled
// but unchecked. Bit 0 drives the check and bit 1 the availability.
INSTANTIATE_TEST_SUITE_P(
    Cases, UpdateRuleTest,
    testing::Values(
        ItemCase{"SensitivityChecked", 1, With([](ViewSettings& s) { s.m_nSensitivity = 4; }),
                 ID_SENSITIVITY_TWO, true, true},
        ItemCase{"SensitivityNotOnTheStrip", 2, ViewSettings{}, ID_SENSITIVITY_ONE, false, false},
        ItemCase{"MouseModesNeedTheTwelveLeadDraw", 1, ViewSettings{}, ID_MOUSE_SCROLL, false, false},
        ItemCase{"MouseModeChecked", 1, With([](ViewSettings& s) { s.m_bMouseCmds = 1, s.m_nMouseMode = 2; }),
                 ID_MEASURE_INTERVAL, true, true},
        ItemCase{"ZoomNeedsTheMark", 4, ViewSettings{}, ID_ZOOM_IN, false, false},
        ItemCase{"EcgViewOnlyForBloodPressure", 1, With([](ViewSettings& s) { s.m_bEcgView = 1; }),
                 ID_ECG_VIEW, false, false},
        ItemCase{"EcgViewButtonChecked", 20, With([](ViewSettings& s) { s.m_bEcgView = 1; }),
                 ID_ECG_VIEW_BUTTON, true, true},
        ItemCase{"SmoothAlways", 2, With([](ViewSettings& s) { s.m_bSmooth = 1; }), ID_SMOOTH, true, true},
        ItemCase{"UniversalChecked", 40, With([](ViewSettings& s) { s.m_bUniversal = 1; }), ID_UNIVERSAL,
                 true, true},
        ItemCase{"DisplaySwitchForEeg", 40, ViewSettings{}, ID_DISPLAY_SWITCH, true, false},
        ItemCase{"DisplaySwitchNotForTheStrip", 2, ViewSettings{}, ID_DISPLAY_SWITCH, false, false},
        ItemCase{"FilterCheckedWhileDisabled", 1, With([](ViewSettings& s) { s.m_nFilter = 1; }),
                 ID_HIGH_CUT_FILTER, false, true},
        ItemCase{"FilterAvailable", 1, With([](ViewSettings& s) { s.m_nFilter = 2; }), ID_HIGH_CUT_FILTER,
                 true, false},
        ItemCase{"InfoWithRecording", 1, ViewSettings{}, ID_WAVE_INFO, true, false},
        ItemCase{"SaveNever", 1, ViewSettings{}, ID_FILE_SAVE_AS, false, false}),
    TestCaseName());

// Without a recording, the universal item is disabled and keeps the check it came in with. The
// command is still claimed but leaves m_bUniversal at 0.
TEST(UpdateRuleTest, WithoutARecordingTheUniversalCheckStaysAsItWas) {
    CViewHarness harness;
    harness.View().OnInitialUpdate();
    for (const bool bBefore : {false, true}) {
        const CCmdUI state = Update(harness, ID_UNIVERSAL, bBefore);
        EXPECT_FALSE(state.m_bEnabled);
        EXPECT_EQ(state.m_bChecked, bBefore);
    }
    // Sensitivity and wave information are also disabled without a recording.
    EXPECT_FALSE(Update(harness, ID_SENSITIVITY_ONE).m_bEnabled);
    EXPECT_FALSE(Update(harness, ID_WAVE_INFO).m_bEnabled);
    EXPECT_TRUE(harness.View().OnCommand(ID_UNIVERSAL));
    EXPECT_EQ(harness.Settings().m_bUniversal, 0);
}

// Which commands the view answers: those with an update rule answer both calls, the others only
// the command; the frame's own commands neither.
struct AnswerCase {
    const char* m_pszName;
    int nId;
    bool bHasRule;
    bool bCarriedOut;
};

class CommandAnswerTest : public testing::TestWithParam<AnswerCase> {};

// OnUpdateCommand returns whether the item has an update rule, and OnCommand whether the view
// carried it out. The frame's own commands must get false from both.
TEST_P(CommandAnswerTest, AnswersItsOwnCommands) {
    const AnswerCase& c = GetParam();
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(RecordingOfType(1)));
    CCmdUI state(c.nId);
    EXPECT_EQ(harness.View().OnUpdateCommand(state), c.bHasRule);
    EXPECT_EQ(harness.View().OnCommand(c.nId), c.bCarriedOut);
}

// Remeasure, insert-object and cancel-edit are carried out with no update rule, while file-open
// and toolbar belong to the frame.
INSTANTIATE_TEST_SUITE_P(Commands, CommandAnswerTest,
                         testing::Values(AnswerCase{"Layout", ID_LAYOUT_PAGE, true, true},
                                         AnswerCase{"Sensitivity", ID_SENSITIVITY_HALF, true, true},
                                         AnswerCase{"EcgViewButton", ID_ECG_VIEW_BUTTON, true, true},
                                         AnswerCase{"MouseMode", ID_MEASURE_VALUE, true, true},
                                         AnswerCase{"Zoom", ID_ZOOM_OUT, true, true},
                                         AnswerCase{"Smooth", ID_SMOOTH, true, true},
                                         AnswerCase{"Color", ID_DISPLAY_COLOR, true, true},
                                         AnswerCase{"Frame", ID_PREVIOUS_FRAME, true, true},
                                         AnswerCase{"Filter", ID_HIGH_CUT_FILTER, true, true},
                                         AnswerCase{"Save", ID_FILE_SAVE, true, true},
                                         AnswerCase{"Remeasure", ID_REMEASURE, false, true},
                                         AnswerCase{"InsertObject", ID_OLE_INSERT_NEW, false, true},
                                         AnswerCase{"CancelEdit", ID_CANCEL_EDIT_CNTR, false, true},
                                         AnswerCase{"FrameOpens", ID_FILE_OPEN, false, false},
                                         AnswerCase{"FrameToolbar", ID_VIEW_TOOLBAR, false, false}),
                         TestCaseName());

// No recording is opened: the color item is enabled regardless and clears a check that came in
// set.
TEST(UpdateRuleTest, ColorIsAlwaysOfferedAndNeverChecked) {
    CViewHarness harness;
    harness.View().OnInitialUpdate();
    const CCmdUI state = Update(harness, ID_DISPLAY_COLOR, true);
    EXPECT_TRUE(state.m_bEnabled);
    EXPECT_FALSE(state.m_bChecked);
}

// expected holds the layout after each successive switch command, starting from nStart.
struct SwitchCase {
    const char* m_pszName;
    int nLeadSetKind;
    int nStart;
    std::vector<int> expected;
};

class DisplaySwitchTest : public testing::TestWithParam<SwitchCase> {};

TEST_P(DisplaySwitchTest, StepsTheLayout) {
    const SwitchCase& c = GetParam();
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(RecordingOfType(40)));
    harness.Settings().m_nLeadSetKind = c.nLeadSetKind;
    harness.Settings().m_nLayout = c.nStart;
    std::vector<int> layouts;
    // One switch per expected entry, recording the layout after each.
    for (size_t i = 0; i < c.expected.size(); ++i) {
        harness.View().OnCommand(ID_DISPLAY_SWITCH);
        layouts.push_back(harness.Settings().m_nLayout);
    }
    EXPECT_EQ(layouts, c.expected);
}

// For example, lead set kind 0 from layout 0 cycles 1, 2, 0, 1. Kind 5 from layout 3 goes to 0,
// then 1, and then stays at 1.
INSTANTIATE_TEST_SUITE_P(Sequences, DisplaySwitchTest,
                         testing::Values(SwitchCase{"TwelveLeads", 0, 0, {1, 2, 0, 1}},
                                         SwitchCase{"TwelveLeadsPageStays", 3, 3, {3, 3}},
                                         SwitchCase{"FewerLeads", 5, 3, {0, 1, 1}},
                                         SwitchCase{"MoreLeads", 4, 0, {1, 1}}),
                         TestCaseName());

// Lead set kind 4 at layout 1 switches to layout 1 again, as in MoreLeads, so the paint count must
// not move.
TEST(DisplaySwitchTest, RepaintsOnlyWhenTheLayoutChanges) {
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(RecordingOfType(40)));
    harness.Settings().m_nLeadSetKind = 4;
    harness.Settings().m_nLayout = 1;
    const int nPaints = harness.Window().GetPaintCount();
    harness.View().OnCommand(ID_DISPLAY_SWITCH);
    EXPECT_EQ(harness.Window().GetPaintCount(), nPaints);
}

TEST(ZoomTest, StaysWithinItsRange) {
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(RecordingOfType(40)));
    // Sets the starting scale and turns the zoom commands on before each command, then returns the
    // scale the command leaves.
    auto zoom = [&](int nId, int nFrom) {
        harness.Settings().m_nTimeScale = nFrom;
        harness.Settings().m_bZoomCmds = 1; // the 12-lead draw marks the zoom commands available
        harness.View().OnCommand(nId);
        return harness.Settings().m_nTimeScale;
    };
    // One step in or out, held at 20 and at 4. The standard-scale command sets 6 from 13.
    EXPECT_EQ(zoom(ID_ZOOM_IN, 19), 20);
    EXPECT_EQ(zoom(ID_ZOOM_IN, 20), 20);
    EXPECT_EQ(zoom(ID_ZOOM_OUT, 5), 4);
    EXPECT_EQ(zoom(ID_ZOOM_OUT, 4), 4);
    EXPECT_EQ(zoom(ID_STANDARD_SCALE, 13), 6);
}

// With m_bZoomCmds at 0, the zoom-in command leaves the scale at 10.
TEST(ZoomTest, DisabledCommandsAreNotCarriedOut) {
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(RecordingOfType(40)));
    harness.Settings().m_nTimeScale = 10;
    harness.Settings().m_bZoomCmds = 0;
    harness.View().OnCommand(ID_ZOOM_IN);
    EXPECT_EQ(harness.Settings().m_nTimeScale, 10);
}

TEST(FilterTest, ToggleKeepsTheAvailabilityBit) {
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(RecordingOfType(40)));
    // 3 sets both bits; the toggle must clear bit 0 only.
    harness.Settings().m_nFilter = 3;
    harness.View().OnCommand(ID_HIGH_CUT_FILTER);
    EXPECT_EQ(harness.Settings().m_nFilter & 1, 0);
    harness.Settings().m_nFilter |= 2; // the repaint's draw cleared it; the 12-lead Setup sets it again
    harness.View().OnCommand(ID_HIGH_CUT_FILTER);
    EXPECT_EQ(harness.Settings().m_nFilter & 1, 1);
}

// ID_ECG_VIEW turns the ECG view on and resets the layout from 2 to 0. ID_ECG_VIEW_BUTTON, with
// the view on, turns it off and leaves a layout of 2 as it is.
TEST(EcgViewTest, SwitchingOnResetsTheLayoutToFull) {
    CViewHarness harness;
    ASSERT_TRUE(harness.Open(RecordingOfType(20)));
    harness.Settings().m_nLayout = 2;
    harness.View().OnCommand(ID_ECG_VIEW);
    EXPECT_EQ(harness.Settings().m_bEcgView, 1);
    EXPECT_EQ(harness.Settings().m_nLayout, 0);
    harness.Settings().m_nLayout = 2;
    harness.View().OnCommand(ID_ECG_VIEW_BUTTON);
    EXPECT_EQ(harness.Settings().m_bEcgView, 0);
    EXPECT_EQ(harness.Settings().m_nLayout, 2);
}

} // namespace
