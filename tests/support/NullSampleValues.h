#pragma once

#include <cstdint>

// The sample that stands for "no data here", and the two bytes a device writes to say so.
inline constexpr int16_t NULL_SAMPLE = -32768;
inline constexpr uint16_t NULL_TAG_VALUE = 0x8000;
