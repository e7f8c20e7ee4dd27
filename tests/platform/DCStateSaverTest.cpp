/*
 * Checks that CDCStateSaver puts a raster context's pen, font, text and background colours,
 * background mode and raster operation back when it goes out of scope, both on an early return and
 * at the normal end of a drawing step.
 */
#include "PixelArt.h"

#include "platform/CDCStateSaver.h"
#include "platform/CRasterDC.h"

#include <gtest/gtest.h>

namespace {

// A drawing step that changes everything and leaves early still hands the context back as it was.
TEST(DCStateSaverTest, PenFontColoursAndModesComeBackOnEveryWayOut) {
    QImage image = BlankCanvas();
    CRasterDC dc(image);
    const CPen pen(3, RGB(1, 2, 3));
    const CFont font(LOGFONT{.lfHeight = 12, .lfFaceName = "Arial"});
    dc.SelectPen(pen);
    dc.SelectFont(font);
    dc.SetTextColor(RGB(4, 5, 6));
    dc.SetBkColor(RGB(7, 8, 9));
    dc.SetBkMode(TRANSPARENT);
    dc.SetROP2(R2_COPYPEN);
    // The saver lives only inside the lambda, so its destructor runs before each check below,
    // whichever return is taken.
    const auto step = [&](bool bLeaveEarly) {
        CDCStateSaver saver(dc);
        dc.SelectPen(CPen(1, RGB(255, 0, 0)));
        dc.SelectFont(CFont(LOGFONT{.lfHeight = 30, .lfFaceName = "Times New Roman"}));
        dc.SetTextColor(RGB(0, 255, 0));
        dc.SetBkColor(RGB(0, 0, 255));
        dc.SetBkMode(OPAQUE);
        dc.SetROP2(R2_NOT);
        if (bLeaveEarly)
            return;
        dc.SetTextColor(RGB(9, 9, 9));
    };
    // The early leave runs first, so the second pass also starts from a context that was just
    // restored.
    for (const bool bLeaveEarly : {true, false}) {
        step(bLeaveEarly);
        EXPECT_EQ(dc.GetCurrentPen(), pen);
        EXPECT_EQ(dc.GetCurrentFont(), font);
        EXPECT_EQ(dc.GetTextColor(), RGB(4, 5, 6));
        EXPECT_EQ(dc.GetBkColor(), RGB(7, 8, 9));
        EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
        EXPECT_EQ(dc.GetROP2(), R2_COPYPEN);
    }
}

} // namespace
