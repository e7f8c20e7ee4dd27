/*
 * Checks CRasterDC rectangles: FrameRect draws a one-pixel border just inside the rectangle, alike
 * when copying or inverting, and FillRect fills all but the right and bottom edges, draws nothing
 * for empty or reversed rectangles, and under inversion flips colours so that a second fill
 * restores them.
 */
#include "PixelArt.h"

#include "platform/CRasterDC.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Picture = std::vector<std::string>;

struct SRectCase {
    const char* pszName;
    CRect rect;
    Picture picture;
};

Picture Frame(const CRect& rect, int nRop) {
    QImage image = BlankCanvas();
    CRasterDC dc(image);
    dc.SetROP2(nRop);
    dc.FrameRect(rect, RGB(0, 0, 0));
    return PixelArt(image);
}

// Frames one or two pixels across must paint each pixel once, since inverting must give the same
// picture; a reversed rectangle draws nothing, and one past the edges is clipped to its left
// column at x 7 and bottom row at y 2.
const std::vector<SRectCase> FRAMES{
    {"5 x 4",
     {1, 1, 6, 5},
     {"..........", ".#####....", ".#...#....", ".#...#....", ".#####....", "..........", "..........",
      "..........", "..........", ".........."}},
    {"one pixel wide",
     {3, 2, 4, 7},
     {"..........", "..........", "...#......", "...#......", "...#......", "...#......", "...#......",
      "..........", "..........", ".........."}},
    {"one pixel high",
     {2, 5, 8, 6},
     {"..........", "..........", "..........", "..........", "..........", "..######..", "..........",
      "..........", "..........", ".........."}},
    {"2 x 2",
     {2, 2, 4, 4},
     {"..........", "..........", "..##......", "..##......", "..........", "..........", "..........",
      "..........", "..........", ".........."}},
    {"inverted",
     {6, 5, 1, 1},
     {"..........", "..........", "..........", "..........", "..........", "..........", "..........",
      "..........", "..........", ".........."}},
    {"past the edges",
     {7, -3, 12, 3},
     {".......#..", ".......#..", ".......###", "..........", "..........", "..........", "..........",
      "..........", "..........", ".........."}},
};

TEST(RasterRectTest, FrameRectDrawsTheBorderJustInside) {
    for (const SRectCase& frame : FRAMES) {
        SCOPED_TRACE(frame.pszName);
        EXPECT_EQ(Frame(frame.rect, R2_COPYPEN), frame.picture);
        EXPECT_EQ(Frame(frame.rect, R2_NOT), frame.picture);
    }
}

TEST(RasterRectTest, FillRectLeavesOutTheRightAndBottomEdges) {
    const Picture expected{"..........", "..........", "..........", "..RRR.....", "..RRR.....",
                           "..RRR.....", "..........", "..........", "..........", ".........."};
    QImage image = BlankCanvas();
    CRasterDC dc(image);
    dc.FillRect({2, 3, 5, 6}, RGB(255, 0, 0));
    // The reversed rectangle and the zero-width one both draw nothing, so the black fills leave
    // the red 3 × 3 block alone.
    dc.FillRect({5, 6, 2, 3}, RGB(0, 0, 0));
    dc.FillRect({4, 4, 4, 8}, RGB(0, 0, 0));
    EXPECT_EQ(PixelArt(image), expected);
}

TEST(RasterRectTest, InvertingInvertsTheColourOnceAndTwiceRestores) {
    const Picture inverted{"..........", ".#######..", ".#CCCCC#..", ".#CCCCC#..", ".#######..",
                           "..........", "..........", "..........", "..........", ".........."};
    QImage image = BlankCanvas();
    CRasterDC dc(image);
    dc.FillRect({2, 2, 7, 4}, RGB(255, 0, 0));
    const QImage original = image.copy();
    dc.SetROP2(R2_NOT);
    // Inversion ignores the green brush: white becomes black and red becomes cyan, each pixel's
    // complement.
    dc.FillRect({1, 1, 8, 5}, RGB(0, 255, 0));
    EXPECT_EQ(PixelArt(image), inverted);
    dc.FillRect({1, 1, 8, 5}, RGB(0, 255, 0));
    EXPECT_EQ(image, original);
}

} // namespace
