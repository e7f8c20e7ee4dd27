#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The label of a value measurement between two points of one lead: the amplitude from the first
// point to the second in millivolts, by the lead's own resolution, and the time between them, as
// "[II] -1.25mV 400 ms ". A point on a sample without data has no value: the time still reads,
// the amplitude shows "--.--mV", which cannot be taken for a reading.
std::string ValueMeasureLabel(const std::string& strLead, std::optional<int16_t> nFirst,
                              std::optional<int16_t> nSecond, int32_t nResolutionNv, int nMs);
