#pragma once

#include <climits>

// The ranges the drawing code holds file-stated quantities to. A file may state any 32-bit
// sampling interval, resolution or length; no real recording comes near these bounds, so a
// picture within them is drawn exactly, and beyond them the displays clamp instead of computing
// past the end of an int.

// Device coordinates of a sheet: a sum of one of them and a few margins or tooth widths stays
// an int.
constexpr int MAX_DEVICE_COORDINATE = INT_MAX / 4;

// How far a trace point lies from its baseline, in device pixels. A full-scale sample (32,768
// units) at 50,000 nV per unit is 16,384 mm at 10 mm/mV, some 390,000 pixels at 600 dpi; a
// point clamped here still lies far outside any page or window, and differences of two such
// points stay ints.
constexpr int MAX_TRACE_OFFSET_PX = 1 << 22;

// The widest and tallest picture `zelvo-cli render --full` draws unless told otherwise: a
// 30,000 x 30,000 image alone takes 3.6 GB.
constexpr int DEFAULT_FULL_DRAWING_LIMIT_PX = 30000;
