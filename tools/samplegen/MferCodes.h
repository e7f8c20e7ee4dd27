#pragma once

#include <cstdint>

// MFER codes that the sample recordings use.

// Waveform types (tag 8).
constexpr uint16_t TYPE_STANDARD_ECG = 1;
constexpr uint16_t TYPE_LONG_TERM_ECG = 2;
constexpr uint16_t TYPE_BLOOD_PRESSURE = 20;
constexpr uint16_t TYPE_PHONOCARDIOGRAM = 30;
constexpr uint16_t TYPE_EEG = 40;
// A type without a display of its own, shown by the universal display.
constexpr uint16_t TYPE_POLYGRAPH = 50;

// Lead codes (tag 9).
// No lead code given: the channel is not an ECG lead.
constexpr uint16_t LEAD_UNSPECIFIED = 0;
constexpr uint16_t LEAD_I = 1;
constexpr uint16_t LEAD_II = 2;
constexpr uint16_t LEAD_V1 = 3;
constexpr uint16_t LEAD_V2 = 4;
constexpr uint16_t LEAD_V3 = 5;
constexpr uint16_t LEAD_V4 = 6;
constexpr uint16_t LEAD_V5 = 7;
constexpr uint16_t LEAD_V6 = 8;
constexpr uint16_t LEAD_CM5 = 20;
constexpr uint16_t LEAD_III = 61;
constexpr uint16_t LEAD_AVR = 62;
constexpr uint16_t LEAD_AVL = 63;
constexpr uint16_t LEAD_AVF = 64;
constexpr uint16_t LEAD_ARTERIAL_PRESSURE = 143;
constexpr uint16_t LEAD_SOUND_LOW = 513;
constexpr uint16_t LEAD_SOUND_MEDIUM = 514;
constexpr uint16_t LEAD_SOUND_HIGH = 515;
// EEG electrode channels carry the electrode code in the low seven bits.
constexpr uint16_t LEAD_EEG_ELECTRODE = 0x4000;

// Event codes (tags 19 and 65) of the long-term display's marks.
constexpr uint16_t EVENT_NORMAL = 136;
constexpr uint16_t EVENT_VENTRICULAR = 860;
constexpr uint16_t EVENT_SUPRAVENTRICULAR = 920;

// Units of tags 11 and 12.
constexpr uint8_t UNIT_HERTZ = 0;
constexpr uint8_t UNIT_SECOND = 1;
constexpr uint8_t UNIT_VOLT = 0;
constexpr uint8_t UNIT_MM_HG = 1;

constexpr uint8_t TAG_FILTER = 17;
constexpr uint8_t DATA_TYPE_SIGNED16 = 0;
