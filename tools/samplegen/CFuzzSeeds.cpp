/*
 * Builds thirteen small named images with CMferWriter, each pushing one corner of the format:
 * per-channel blocks written in two ways, long-form lengths, a wide spread of header items and odd
 * lengths, difference encoding, events, several waveform items in one file, missing counts,
 * per-channel block lengths, scaled units, and items that disagree with the declared channels.
 * Each builder returns its writer by value, and Seeds calls them all in numbered order.
 */
#include "CFuzzSeeds.h"

#include "MferCodes.h"

#include <cstdint>

namespace {

constexpr uint8_t TAG_VERSION = 2;
constexpr uint8_t TAG_CHAR_CODE = 3;
constexpr uint8_t TAG_BLOCK_LENGTH = 4;
constexpr uint8_t TAG_POINTER = 7;
constexpr uint8_t TAG_WAVEFORM_TYPE = 8;
constexpr uint8_t TAG_LEAD_CODE = 9;
constexpr uint8_t TAG_OFFSET = 13;
constexpr uint8_t TAG_TAG15 = 15;
constexpr uint8_t TAG_TAG16 = 16;
constexpr uint8_t TAG_NULL_VALUE = 18;
constexpr uint8_t TAG_EVENT19 = 19;
constexpr uint8_t TAG_IGNORED20 = 20;
constexpr uint8_t TAG_INFO = 21;
constexpr uint8_t TAG_COMMENT = 22;
constexpr uint8_t TAG_MANUFACTURER = 23;
constexpr uint8_t TAG_PATIENT_NAME = 26;
constexpr uint8_t TAG_PATIENT_ID = 27;
constexpr uint8_t TAG_TIME28 = 28;
constexpr uint8_t TAG_MESSAGE = 29;
constexpr uint8_t TAG_WAVEFORM = 30;
constexpr uint8_t TAG_PREAMBLE = 64;
constexpr uint8_t TAG_EVENT65 = 65;
constexpr uint8_t TAG_IGNORED66 = 66;
constexpr uint8_t TAG_TAG67 = 67;
constexpr uint8_t TAG_PATIENT_NAME129 = 129;
constexpr uint8_t TAG_PATIENT_ID130 = 130;
constexpr uint8_t TAG_AGE = 131;
constexpr uint8_t TAG_SEX = 132;
constexpr uint8_t TAG_MESSAGE134 = 134;

// Tags that carry nothing the decoder keeps.
const uint8_t SKIPPED_TAGS[] = {0, 24, 100, 200};

constexpr uint16_t EVENT_FIBRILLATION = 844;
constexpr uint16_t EVENT_UNKNOWN = 128;
constexpr uint16_t EVENT_UNLISTED = 999;

// A few cycles of a recognisable wave, different for each channel.
std::vector<int16_t> Wave(size_t nSamples, int nChannel) {
    std::vector<int16_t> anSamples;
    for (size_t i = 0; i < nSamples; ++i) {
        const int nPhase = static_cast<int>(i % 16);
        const int nTriangle = nPhase < 8 ? nPhase : 16 - nPhase;
        anSamples.push_back(static_cast<int16_t>((nTriangle - 4) * 50 * (nChannel + 1)));
    }
    return anSamples;
}

CMferWriter Minimal() {
    CMferWriter w;
    w.WaveformType(TYPE_STANDARD_ECG)
        .Channels(2)
        .BlockLength(1)
        .Sequences(3)
        .Waveform16({10, 20, 11, 21, 12, 22});
    return w;
}

CMferWriter StatedBlocks() {
    const auto a = Wave(8, 0), b = Wave(8, 1), c = Wave(8, 2);
    CMferWriter w;
    w.ByteOrder(true)
        .WaveformType(TYPE_STANDARD_ECG)
        .Channels(3)
        .BlockLength(4)
        .Sequences(2)
        .SamplingRateHz(500);
    // The file-level resolution applies to channels 0 and 2; channel 1 overrides it with its own
    // in its block.
    w.Resolution(UNIT_VOLT, -7, 25);
    w.ChannelBlock(0, [](CMferWriter& b0) { b0.LeadCode(LEAD_I); });
    w.ChannelBlock(1, [](CMferWriter& b1) { b1.LeadCode(LEAD_II).Resolution(UNIT_VOLT, -6, 5); });
    w.ChannelBlock(2, [](CMferWriter& b2) { b2.LeadCode(LEAD_V1); });
    // 3 channels × block 4 × 2 sequences: each 8-sample wave fills its channel's two blocks.
    w.Waveform16Interleaved({&a, &b, &c}, 4);
    return w;
}

CMferWriter UnstatedBlocks() {
    const auto a = Wave(10, 0), b = Wave(10, 1);
    CMferWriter w;
    w.WaveformType(TYPE_STANDARD_ECG).Channels(2).BlockLength(5).Sequences(2);
    // Same layout as StatedBlocks but through ChannelBlockUnstated, and the sampling rate exists
    // only inside the channel blocks, not at file level.
    w.ChannelBlockUnstated(0, [](CMferWriter& b0) { b0.LeadCode(LEAD_AVR).SamplingRateHz(1000); });
    w.ChannelBlockUnstated(1, [](CMferWriter& b1) { b1.LeadCode(LEAD_AVF).SamplingRateHz(1000); });
    w.Waveform16Interleaved({&a, &b}, 5);
    return w;
}

// High byte first: -200 is 0xFF38, giving FF then 38.
std::vector<uint8_t> BigEndianWords(const std::vector<int16_t>& anWords) {
    std::vector<uint8_t> abyBytes;
    for (int16_t nWord : anWords) {
        const auto wWord = static_cast<uint16_t>(nWord);
        abyBytes.push_back(static_cast<uint8_t>(wWord >> 8));
        abyBytes.push_back(static_cast<uint8_t>(wWord));
    }
    return abyBytes;
}

CMferWriter LongFormLengths() {
    CMferWriter w;
    w.WaveformType(TYPE_STANDARD_ECG).Channels(1).BlockLength(12).Sequences(1);
    // A 150-character comment inside the channel block, next to file-level items written through
    // ItemLongForm with 2 and 4 as their last argument.
    w.ChannelBlock(0, [](CMferWriter& b0) { b0.LeadCode(LEAD_V5).Text(TAG_COMMENT, std::string(150, 'c')); });
    w.ItemLongForm(TAG_COMMENT, {'l', 'o', 'n', 'g'}, 2);
    // 12 samples become 24 bytes, matching 1 channel × block 12 × 1 sequence.
    w.ItemLongForm(TAG_WAVEFORM, BigEndianWords(Wave(12, 0)), 4);
    return w;
}

CMferWriter HeaderItems() {
    CMferWriter w;
    w.ByteOrder(true).Version(1, 2, 3).Text(TAG_CHAR_CODE, "ISO-8859-1").Text(TAG_PREAMBLE, "MFER seed");
    w.Text(TAG_MANUFACTURER, "maker^model^1.0^serial^filter^comment^dropped");
    w.Text(TAG_FILTER, "0.05-150Hz").Text(TAG_COMMENT, "comment");
    // Patient name and ID each appear under two tags, so both spellings are present in one file.
    w.Text(TAG_PATIENT_NAME, "NAME^ONE").Text(TAG_PATIENT_NAME129, "NAME^TWO");
    w.Text(TAG_PATIENT_ID, "0123456789ABCDEF").Text(TAG_PATIENT_ID130, "ID2");
    w.Item(TAG_AGE, {42, 0x10, 0x00}).Item(TAG_SEX, {1});
    w.MeasurementTime(2024, 2, 29, 23, 59, 58, 999, 500);
    w.Item(TAG_TIME28, {0xE8, 0x07, 1, 2});
    w.Text(TAG_MESSAGE, "message").Text(TAG_MESSAGE134, "message 134");
    w.Item(TAG_INFO, {0x01, 0x02, 'i', 'n', 'f', 'o'});
    // Numeric items written at explicit byte widths, including an all-ones 32-bit offset.
    w.UInt(TAG_POINTER, 7, 4).UInt(TAG_OFFSET, 0xFFFFFFFF, 4).UInt(TAG_NULL_VALUE, 0x8000, 2);
    w.Item(TAG_TAG15, {9, 9}).UInt(TAG_TAG16, 16, 2).UInt(TAG_TAG67, 67, 1);
    w.Item(TAG_IGNORED20, {1, 2, 3}).Item(TAG_IGNORED66, {4});
    // Each tag in SKIPPED_TAGS gets a 2-byte item holding its own tag number and 1.
    for (uint8_t byTag : SKIPPED_TAGS) {
        w.Item(byTag, {byTag, 1});
    }
    // Lengths outside what the tags accept.
    w.UInt(TAG_BLOCK_LENGTH, 2, 5).Item(TAG_VERSION, {1, 1});
    // A short polygraph frame closes the file, so the header items come before one real waveform
    // of 4 samples.
    w.WaveformType(TYPE_POLYGRAPH).Channels(1).BlockLength(1).Sequences(4).Waveform16({1, -1, 300, -300});
    return w;
}

CMferWriter Differences() {
    CMferWriter w;
    // Encoding(1) is set before the raw bytes, which are given directly and not via Waveform16.
    w.WaveformType(TYPE_LONG_TERM_ECG).Channels(2).BlockLength(4).Sequences(3).Encoding(1);
    // 24 bytes, equal to 2 channels × block 4 × 3 sequences.
    w.WaveformBytes({5,    0xFF, 2, 0x80, 1, 1, 1, 1, 0x7F, 0x7F, 0x7F, 0x7F,
                     0xF0, 0,    0, 0x10, 3, 3, 3, 3, 0xFD, 0xFD, 0xFD, 0xFD});
    return w;
}

CMferWriter Events() {
    const auto a = Wave(32, 0), b = Wave(32, 1);
    CMferWriter w;
    w.WaveformType(TYPE_LONG_TERM_ECG).Channels(2).BlockLength(8).Sequences(4).SamplingRateHz(250);
    // Event positions lie within the 32 samples per channel (8 × 4); the third event is written
    // under TAG_EVENT19.
    w.Event(EVENT_NORMAL, 3).Event(EVENT_VENTRICULAR, 11).Event(EVENT_SUPRAVENTRICULAR, 19, TAG_EVENT19);
    // Codes beyond the named three: fibrillation, 128 and 999.
    w.Event(EVENT_FIBRILLATION, 24).Event(EVENT_UNKNOWN, 27).Event(EVENT_UNLISTED, 30);
    w.Item(TAG_EVENT65, {0x00, 0x88, 0, 0, 0, 1, 0xAA, 0xBB});
    // The second TAG_EVENT65 item is only 3 bytes, shorter than the first.
    w.Item(TAG_EVENT65, {0x00, 0x88, 0});
    w.Waveform16Interleaved({&a, &b}, 8);
    // One event is written after the waveform, so events appear on both sides of the data.
    w.Event(EVENT_NORMAL, 31);
    return w;
}

CMferWriter Frames() {
    const auto a = Wave(6, 0), b = Wave(6, 1);
    CMferWriter w;
    w.WaveformType(TYPE_LONG_TERM_ECG)
        .Channels(2)
        .BlockLength(3)
        .Sequences(2)
        .Waveform16Interleaved({&a, &b}, 3);
    // Settings change between waveform items: byte order, channel and sequence counts, then
    // waveform type, each followed by a new waveform item.
    w.ByteOrder(true).Channels(1).Sequences(1).Waveform16(a);
    w.WaveformType(TYPE_STANDARD_ECG).Waveform16(b);
    return w;
}

CMferWriter DerivedSequences() {
    const auto a = Wave(10, 0), b = Wave(10, 1);
    CMferWriter w;
    // No Sequences item: 2 × 10 samples with block 2 hold five blocks per channel.
    w.WaveformType(TYPE_STANDARD_ECG).Channels(2).BlockLength(2).Waveform16Interleaved({&a, &b}, 2);
    return w;
}

CMferWriter MonitorBlocks() {
    const auto a = Wave(8, 0), p = Wave(4, 3);
    CMferWriter w;
    // The file gives no block length or rate; each channel block sets its own.
    w.WaveformType(TYPE_BLOOD_PRESSURE).Channels(2).Sequences(4);
    w.ChannelBlock(0, [](CMferWriter& b0) {
        // 2000 µs interval (500 Hz), 2 samples per block.
        b0.LeadCode(LEAD_II)
            .DataType(DATA_TYPE_SIGNED16)
            .BlockLength(2)
            .SamplingInterval(UNIT_SECOND, -6, 2000);
    });
    w.ChannelBlock(1, [](CMferWriter& b1) {
        // 4000 µs interval (250 Hz), 1 sample per block, with 125 × 10^-3 = 0.125 mmHg per unit.
        b1.LeadCode(LEAD_ARTERIAL_PRESSURE)
            .DataType(DATA_TYPE_SIGNED16)
            .BlockLength(1)
            .SamplingInterval(UNIT_SECOND, -6, 4000)
            .Resolution(UNIT_MM_HG, -3, 125);
    });
    // Per-channel block lengths {2, 1} over 4 sequences use all 8 and all 4 samples.
    w.Waveform16Interleaved({&a, &p}, std::vector<int>{2, 1});
    return w;
}

CMferWriter ScaledUnits() {
    const auto a = Wave(6, 0), b = Wave(6, 1), c = Wave(6, 2);
    CMferWriter w;
    // The waveform type goes in as a plain 1-byte UInt, not through WaveformType.
    w.UInt(TAG_WAVEFORM_TYPE, TYPE_EEG, 1).Channels(3).BlockLength(2).Sequences(3);
    // File-level interval in hertz: 5000 × 10^-1 = 500 Hz.
    w.SamplingInterval(UNIT_HERTZ, -1, 5000, 4).Resolution(UNIT_VOLT, -9, 1, 1);
    w.ChannelBlock(0, [](CMferWriter& b0) {
        // Channel 0 uses 2 × 10^-3 s = 2 ms and unit code 2 for its resolution.
        b0.LeadCode(LEAD_EEG_ELECTRODE | 12).SamplingInterval(UNIT_SECOND, -3, 2, 3).Resolution(2, 0, 100, 4);
    });
    w.ChannelBlock(1, [](CMferWriter& b1) {
        // Channel 1: 5 × 10^-7 s and 5 × 10^-6 V per unit.
        b1.LeadCode(LEAD_EEG_ELECTRODE | 74).SamplingInterval(UNIT_SECOND, -7, 5).Resolution(UNIT_VOLT, -6, 5);
    });
    // Channel 2 has a raw unit code 2 interval and its lead code as a 1-byte UInt after it.
    w.ChannelBlock(2, [](CMferWriter& b2) { b2.SamplingInterval(2, 0, 7).UInt(TAG_LEAD_CODE, LEAD_I, 1); });
    w.Waveform16Interleaved({&a, &b, &c}, 2);
    return w;
}

CMferWriter ZeroLengthItem() {
    CMferWriter w;
    // Two raw bytes sit between the channel count and the waveform, and no block length or
    // sequence count is given.
    w.WaveformType(TYPE_STANDARD_ECG).Channels(1).Raw({0x80, 0x00}).Waveform16({1, 2});
    return w;
}

CMferWriter Overrun() {
    CMferWriter w;
    w.WaveformType(TYPE_STANDARD_ECG).Channels(2).BlockLength(4).Sequences(8);
    // A channel block numbered 5, though only 2 channels are declared.
    w.ChannelBlock(5, [](CMferWriter& b5) { b5.LeadCode(LEAD_V2); });
    // The waveform item is written as raw bytes, not through a Waveform16 call.
    w.Raw({TAG_WAVEFORM, 0x82, 0x01, 0x00, 0x00, 0x01, 0x00, 0x02});
    return w;
}

} // namespace

// Each call builds all thirteen writers afresh; names carry the numbered order of the list.
std::vector<SNamedImage> CFuzzSeeds::Seeds() {
    return {
        {"seed-01-minimal.mwf", Minimal()},
        {"seed-02-stated-blocks.mwf", StatedBlocks()},
        {"seed-03-unstated-blocks.mwf", UnstatedBlocks()},
        {"seed-04-long-form-lengths.mwf", LongFormLengths()},
        {"seed-05-header-items.mwf", HeaderItems()},
        {"seed-06-differences.mwf", Differences()},
        {"seed-07-events.mwf", Events()},
        {"seed-08-frames.mwf", Frames()},
        {"seed-09-derived-sequences.mwf", DerivedSequences()},
        {"seed-10-monitor-blocks.mwf", MonitorBlocks()},
        {"seed-11-scaled-units.mwf", ScaledUnits()},
        {"seed-12-zero-length-item.mwf", ZeroLengthItem()},
        {"seed-13-overrun.mwf", Overrun()},
    };
}
