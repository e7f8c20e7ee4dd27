#pragma once

#include "SNamedImage.h"

#include <vector>

// Small recordings of every display type that state extreme but well-formed attributes: sampling
// intervals and resolutions at the ends of their range, sequence counts and block lengths far
// beyond the samples held, many channels, frames and events, channels of different lengths and a
// single sample. The displays must draw, measure and print each without fault.
class CHostileRecordings {
public:
    // One plain recording per display type, the starting point of every variant.
    static std::vector<SNamedImage> Bases();
    // Every base with each extreme attribute, one file per combination.
    static std::vector<SNamedImage> Targeted();
};
