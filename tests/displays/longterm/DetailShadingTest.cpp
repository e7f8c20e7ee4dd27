// The detail window's trace shading, pixel by pixel: a column taller than three pixels is drawn in
// thirds, and a steep column is joined to its neighbour by light strokes on both sides.
#include "DetailWindowFixture.h"
#include "LongTermRecording.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int32_t k100Hz = 10'000;  // one sample a pixel column at 25 mm/s and 4 px/mm
constexpr int BASELINE = 90;       // the upper band's zero line
constexpr int16_t TEN_PIXELS = 100; // 0.25 mV at 2500 nV per unit, 10 mm/mV

// Flat, five steps up of ten pixels, flat, five steps down, flat, and a one-sample spike.
LongTermRecording Ramps() {
    std::vector<int16_t> an(3000, 0);
    for (size_t i = 0; i < 5; ++i) {
        an[101 + i] = static_cast<int16_t>(TEN_PIXELS * static_cast<int>(i + 1));
        an[111 + i] = static_cast<int16_t>(TEN_PIXELS * static_cast<int>(4 - i));
    }
    std::fill(an.begin() + 106, an.begin() + 111, static_cast<int16_t>(5 * TEN_PIXELS));
    an[130] = 4 * TEN_PIXELS;
    LongTermRecording recording;
    recording.nIntervalUs = k100Hz;
    recording.aChannels = {an};
    return recording;
}

std::string Dots(int n) {
    return std::string(static_cast<size_t>(n), '.');
}

class DetailShadingTest : public DetailWindowFixture {
protected:
    // One letter per pixel from 60 above the zero line down to 5 below it: K black, D dark grey,
    // G grey, L light grey, and '.' for paper and grid.
    std::string Column(int x) const {
        std::string str;
        for (int y = BASELINE - 60; y <= BASELINE + 5; ++y) {
            const COLORREF cr = Pixel(x, y);
            str += cr == RGB(0, 0, 0)         ? 'K'
                   : cr == RGB(64, 64, 64)    ? 'D'
                   : cr == RGB(128, 128, 128) ? 'G'
                   : cr == RGB(220, 220, 220) ? 'L'
                                              : '.';
        }
        return str;
    }
};

TEST_F(DetailShadingTest, RisingAndFallingColumnsAreShadedAndJoinedToTheirNeighbours) {
    Open(Ramps(), 0, 0);
    // Flat: one black stroke of two pixels, on and below the zero line.
    EXPECT_EQ(Column(99), Dots(60) + "KK" + Dots(4));
    // The first step leaves the flat column in thirds; the next column's light joint tops it.
    EXPECT_EQ(Column(100), Dots(48) + "LL" + "GGGG" + "DDDD" + "GGGG" + Dots(4));
    // Rising: grey, dark grey, grey upwards over a light joint from the column before.
    EXPECT_EQ(Column(101), Dots(38) + "LL" + "GGGG" + "DDDD" + "GG" + "LLLL" + Dots(12));
    EXPECT_EQ(Column(104), Dots(10) + "GGGG" + "DDDD" + "GG" + "LLLL" + Dots(42));
    // Falling from the flat top, then falling proper: the same, mirrored.
    EXPECT_EQ(Column(110), Dots(10) + "GGGG" + "DDDD" + "GGG" + "LL" + Dots(43));
    EXPECT_EQ(Column(113), Dots(37) + "LLLL" + "GG" + "DDDD" + "GGGG" + "LL" + Dots(13));
    // A 1-mV spike: two columns of 42 pixels, each in thirds of 14.
    const std::string strSpike =
        Dots(20) + std::string(14, 'G') + std::string(14, 'D') + std::string(14, 'G') + Dots(4);
    EXPECT_EQ(Column(129), strSpike);
    EXPECT_EQ(Column(130), strSpike);
}

} // namespace
