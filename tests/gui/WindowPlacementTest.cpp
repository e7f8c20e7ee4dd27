/*
 * Checks how CWindowPlacement saves to and loads from a profile's "Window" section, and how
 * MoveOntoScreens brings a saved rectangle back onto the screens. Load yields no value when
 * nothing is saved or the saved top is negative. A minimised window is stored as normal; a
 * maximised one stays maximised. The parameterised cases pair a saved rectangle with where it must
 * end up on a fixed layout of two screens.
 */
#include "app/CWindowPlacement.h"

#include "platform/CMemoryProfile.h"

#include "TestCaseName.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowPlacementTest, NothingSavedMeansNoPlacement) {
    CMemoryProfile profile;
    EXPECT_FALSE(CWindowPlacement::Load(profile).has_value());
}

TEST(WindowPlacementTest, NegativeTopMeansNoPlacement) {
    CMemoryProfile profile;
    CWindowPlacement placement;
    placement.m_rcNormalPosition = CRect(100, -5, 700, 500);
    placement.Save(profile);
    // Save writes the negative top as given; Load is what refuses it.
    EXPECT_EQ(profile.GetProfileInt("Window", "Top", 0), -5);
    EXPECT_FALSE(CWindowPlacement::Load(profile).has_value());
}

TEST(WindowPlacementTest, MinimisedIsSavedAsNormal) {
    CMemoryProfile profile;
    CWindowPlacement placement;
    placement.m_rcNormalPosition = CRect(10, 20, 810, 620);
    placement.m_nShowCmd = CWindowPlacement::SW_SHOWMINIMIZED;
    placement.Save(profile);
    const std::optional<CWindowPlacement> loaded = CWindowPlacement::Load(profile);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->m_nShowCmd, CWindowPlacement::SW_SHOWNORMAL);
    EXPECT_EQ(loaded->m_rcNormalPosition, CRect(10, 20, 810, 620));
    // Right and Bottom are stored as edge coordinates, 810 and 620, not as the 800 by 600 size.
    EXPECT_EQ(profile.GetProfileInt("Window", "Right", 0), 810);
    EXPECT_EQ(profile.GetProfileInt("Window", "Bottom", 0), 620);
}

TEST(WindowPlacementTest, MaximisedStaysMaximised) {
    CMemoryProfile profile;
    CWindowPlacement placement;
    placement.m_rcNormalPosition = CRect(0, 0, 640, 480);
    placement.m_nShowCmd = CWindowPlacement::SW_SHOWMAXIMIZED;
    placement.Save(profile);
    EXPECT_EQ(CWindowPlacement::Load(profile)->m_nShowCmd, CWindowPlacement::SW_SHOWMAXIMIZED);
}

// rcSaved is the rectangle handed to MoveOntoScreens, and rcShown is the rectangle it must
// produce.
struct ScreenCase {
    const char* m_pszName;
    CRect rcSaved;
    CRect rcShown;
};

class WindowOntoScreensTest : public testing::TestWithParam<ScreenCase> {};

// Two screens side by side: 1920 x 1080 and, to its right, 1280 x 1024.
TEST_P(WindowOntoScreensTest, OffEveryScreenMovesOntoTheNearest) {
    CWindowPlacement placement;
    placement.m_rcNormalPosition = GetParam().rcSaved;
    placement.MoveOntoScreens({CRect(0, 0, 1920, 1080), CRect(1920, 0, 3200, 1024)});
    EXPECT_EQ(placement.m_rcNormalPosition, GetParam().rcShown);
}

// RightOfEverything keeps its 640 width and moves until its right edge meets 3200, giving a left
// of 2560. FarBelowTheFirst keeps its 480 height with its bottom at 1080, giving a top of 600. The
// 2000-tall case is moved to 0,0 but keeps its height. A rectangle that already overlaps a screen
// stays where it is.
INSTANTIATE_TEST_SUITE_P(
    Placements, WindowOntoScreensTest,
    testing::Values(
        ScreenCase{"OnTheFirst", CRect(40, 60, 680, 540), CRect(40, 60, 680, 540)},
        ScreenCase{"PartlyOnTheSecond", CRect(3000, 900, 3640, 1380), CRect(3000, 900, 3640, 1380)},
        ScreenCase{"RightOfEverything", CRect(5000, 100, 5640, 580), CRect(2560, 100, 3200, 580)},
        ScreenCase{"FarBelowTheFirst", CRect(100, 4000, 740, 4480), CRect(100, 600, 740, 1080)},
        ScreenCase{"LeftOfEverythingAndTooTall", CRect(-3000, 10, -2360, 2010), CRect(0, 0, 640, 2000)}),
    TestCaseName());

} // namespace
