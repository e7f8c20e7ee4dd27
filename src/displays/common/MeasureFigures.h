#pragma once

#include "platform/ColorRef.h"

// The sizes and colours of the measurement figures, alike on the 12-lead sheet and in the detail
// window. Sizes are screen pixels at the reference density, scaled to device pixels on a
// high-density screen.

// A press this close to the caliper's level grabs the caliper.
constexpr int CALIPER_GRAB_PX = 15;
constexpr int CALIPER_LEVEL_WIDTH = 6;
constexpr int CALIPER_TICK_PX = 30;
// Repeats of the interval on each side of the first tick.
constexpr int CALIPER_MAX_REPEATS = 99;
constexpr int LABEL_FONT_HEIGHT = 16;
constexpr int LABEL_GAP_PX = 5;
constexpr int INTERVAL_LABEL_DROP_PX = 35;
constexpr COLORREF CR_LABEL_BACKGROUND = RGB(255, 255, 192);
