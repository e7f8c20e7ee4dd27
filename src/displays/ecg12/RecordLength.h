#pragma once

#include <cstdint>

struct MferAttributes;

// A channel's duration in whole milliseconds, in 64 bits so that day-long recordings neither wrap
// nor go negative; absurd products saturate.
int64_t DurationMs(const MferAttributes& attr);
