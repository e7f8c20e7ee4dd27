#pragma once

// The words of the MFER format that the decoder, the displays, the command-line tool and the
// tests share: tag numbers, waveform-type codes, the decoder's limits and how many samples a
// channel holds. Plain C++, so every layer may include it.

#include "mfer/MferAttributes.h"

#include <cstdint>

// Tag numbers of the items the program reads. Several items have an older second number; both
// fill the same attribute.
enum : uint8_t {
    MFER_TAG_BYTE_ORDER = 1,
    MFER_TAG_VERSION = 2,
    MFER_TAG_CHAR_CODE = 3,
    MFER_TAG_BLOCK_LENGTH = 4,
    MFER_TAG_CHANNELS = 5,
    MFER_TAG_SEQUENCES = 6,
    MFER_TAG_POINTER = 7,
    MFER_TAG_WAVEFORM_TYPE = 8,
    MFER_TAG_LEAD_CODE = 9,
    MFER_TAG_DATA_TYPE = 10,
    MFER_TAG_SAMPLING_INTERVAL = 11,
    MFER_TAG_RESOLUTION = 12,
    MFER_TAG_OFFSET = 13,
    MFER_TAG_ENCODING = 14,
    MFER_TAG_15 = 15,
    MFER_TAG_16 = 16,
    MFER_TAG_FILTER = 17,
    MFER_TAG_NULL_VALUE = 18,
    MFER_TAG_EVENT_ALT = 19,
    MFER_TAG_INFO = 21,
    MFER_TAG_COMMENT = 22,
    MFER_TAG_MANUFACTURER = 23,
    MFER_TAG_PATIENT_NAME_ALT = 26,
    MFER_TAG_PATIENT_ID_ALT = 27,
    MFER_TAG_MEASUREMENT_TIME_ALT = 28,
    MFER_TAG_MESSAGE_ALT = 29,
    MFER_TAG_WAVEFORM = 30,
    MFER_TAG_CHANNEL = 0x3F, // a channel's attribute block
    MFER_TAG_PREAMBLE = 64,
    MFER_TAG_EVENT = 65,
    MFER_TAG_16_ALT = 67,
    MFER_TAG_PATIENT_NAME = 129,
    MFER_TAG_PATIENT_ID = 130,
    MFER_TAG_AGE = 131,
    MFER_TAG_SEX = 132,
    MFER_TAG_MEASUREMENT_TIME = 133,
    MFER_TAG_MESSAGE = 134,
    MFER_TAG_END = 0xFF,
};

// Waveform-type codes (tag 8) that choose a display; any other code is shown channel by channel.
enum : uint16_t {
    MFER_WAVE_ECG12 = 1,
    MFER_WAVE_LONG_TERM = 2,
    MFER_WAVE_BLOOD_PRESSURE = 20,
    MFER_WAVE_TYPE30 = 30,
    MFER_WAVE_EEG = 40,
};

// Limits of the decoder: items past them are not read.
constexpr int MFER_MAX_CHANNELS = 128;
constexpr int MFER_MAX_FRAMES = 128;
constexpr int32_t MFER_EVENT_POOL_RECORDS = 200000;

// Samples of one channel: its blocks times the samples of a block, none where either count is
// not positive. Both are 32-bit, so the product always fits.
inline int64_t MferSampleCount(const MferAttributes& attr) {
    if (attr.m_nSequences <= 0 || attr.m_nBlockLength <= 0)
        return 0;
    return static_cast<int64_t>(attr.m_nSequences) * attr.m_nBlockLength;
}
