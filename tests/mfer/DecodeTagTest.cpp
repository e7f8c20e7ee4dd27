/*
 * Checks CMferTagReader::DecodeTag one item at a time. Apply walks a byte image, written by hand
 * or through CMferWriter, with a single reader. It applies each item in turn to an attribute set
 * that starts at its defaults, and the tests then inspect single fields. The cases cover scaled
 * values converted to microseconds and nanovolts, byte order changing between items, lengths that
 * are skipped, rules for text fields and dates, the result codes of special tags, and events.
 */
#include "mfer/CMferTagReader.h"

#include "CMferWriter.h"
#include "mfer/MferVocabulary.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// Applies every item of the image, in order, to a set that starts at the defaults.
MferAttributes Apply(const std::vector<uint8_t>& image) {
    // The reader is given the image's end so that no item reads past it. Each call returns the
    // bytes it consumed. Every item here is at least three bytes long, and 0, 1, 2 and -1 are
    // special codes. So any result under 3 fails the test and stops the walk, rather than looping
    // on a step of zero or moving backward.
    MferAttributes attr;
    attr.SetDefaults();
    CMferTagReader reader(image.data() + image.size());
    const uint8_t* p = image.data();
    while (p < image.data() + image.size()) {
        const int r = reader.DecodeTag(p, &attr);
        EXPECT_GE(r, 3) << "at byte " << (p - image.data());
        if (r < 3)
            break;
        p += r;
    }
    return attr;
}

// Lets a test state its items through a CMferWriter and apply the bytes the writer produced.
MferAttributes Apply(const std::function<void(CMferWriter&)>& items) {
    CMferWriter writer;
    items(writer);
    return Apply(writer.Bytes());
}

// A unit byte, a power of ten, a mantissa, and the converted value the field must end up holding.
struct ScaledCase {
    uint8_t byUnit;
    int8_t nExponent;
    uint32_t nMantissa;
    int32_t nExpected;

    // Two bytes, as devices write small mantissas, or four where the value needs them.
    int MantissaBytes() const { return nMantissa > 0xFFFF ? 4 : 2; }
};

class SamplingIntervalTest : public testing::TestWithParam<ScaledCase> {};

TEST_P(SamplingIntervalTest, ConvertsToMicroseconds) {
    const ScaledCase& c = GetParam();
    EXPECT_EQ(Apply([&](CMferWriter& w) {
                  w.SamplingInterval(c.byUnit, c.nExponent, c.nMantissa, c.MantissaBytes());
              }).m_nSamplingInterval,
              c.nExpected);
}

// The expectations read unit 0 as a rate in hertz and unit 1 as seconds, truncated to whole
// microseconds. For example, 500 Hz gives 2000 µs, 5000×10^-1 Hz is also 2000, 2×10^-3 s is 2000,
// and 5×10^-7 s truncates to 0. A skipped item leaves the default of 1000. That happens for a
// mantissa of 0, exponents of ±100, and 60000×10^3 s.
INSTANTIATE_TEST_SUITE_P(Items, SamplingIntervalTest,
                         testing::Values(ScaledCase{0, 0, 500, 2000}, ScaledCase{0, -1, 5000, 2000},
                                         ScaledCase{0, 0, 1000, 1000}, ScaledCase{1, -3, 2, 2000},
                                         ScaledCase{1, -6, 250, 250}, ScaledCase{1, -7, 5, 0},
                                         ScaledCase{2, 0, 7, 7},
                                         // The power alone overflows 32 bits, the interval fits.
                                         ScaledCase{0, -4, 5000000, 2000}, ScaledCase{0, -6, 360000000, 2777},
                                         ScaledCase{1, -9, 2000000, 2000},
                                         // No interval follows from these: the item is skipped.
                                         ScaledCase{0, 0, 0, 1000}, ScaledCase{0, -100, 1, 1000},
                                         ScaledCase{1, 100, 1, 1000}, ScaledCase{1, 3, 60000, 1000}));

class ResolutionTest : public testing::TestWithParam<ScaledCase> {};

TEST_P(ResolutionTest, ConvertsToNanovolts) {
    const ScaledCase& c = GetParam();
    EXPECT_EQ(Apply([&](CMferWriter& w) {
                  w.Resolution(c.byUnit, c.nExponent, c.nMantissa, c.MantissaBytes());
              }).m_nResolution,
              c.nExpected);
}

// Unit 0 reads as volts converted to nanovolts. For example, 5×10^-6 V gives 5000 and
// 2500000000×10^-15 V gives 2500. An exponent of 100 cannot convert, so the field keeps 1250.
INSTANTIATE_TEST_SUITE_P(Items, ResolutionTest,
                         testing::Values(ScaledCase{0, -6, 5, 5000}, ScaledCase{0, -9, 1, 1},
                                         ScaledCase{0, -7, 25, 2500}, ScaledCase{3, 0, 100, 100},
                                         ScaledCase{0, -12, 5000000, 5000},
                                         ScaledCase{0, -15, 2500000000u, 2500}, ScaledCase{0, 100, 1, 1250}));

// A one-byte value 0x14 gives 20 and a two-byte value 0x0028 gives 40. After item 0x01 with value
// 1, the same two bytes are read in the other order, giving 0x2800 = 10240.
TEST(DecodeTagTest, WaveformTypeFromOneOrTwoBytes) {
    EXPECT_EQ(Apply({0x08, 0x01, 0x14}).m_wWaveformType, 20);
    EXPECT_EQ(Apply({0x08, 0x02, 0x00, 0x28}).m_wWaveformType, 40);
    EXPECT_EQ(Apply({0x01, 0x01, 0x01, 0x08, 0x02, 0x00, 0x28}).m_wWaveformType, 10240);
}

// Block length 0x01 0x00 reads as 256 by default. The same value placed after the byte order item
// reads as 1, so the switch applies only to the items that follow it.
TEST(DecodeTagTest, ByteOrderTakesEffectFromTheNextItem) {
    EXPECT_EQ(Apply({0x04, 0x02, 0x01, 0x00}).m_nBlockLength, 256);
    EXPECT_EQ(Apply({0x01, 0x01, 0x01, 0x04, 0x02, 0x01, 0x00}).m_nBlockLength, 1);
}

// Block length with five bytes, version with two, and data type with two are each outside their
// allowed lengths. Their values are stepped over and the defaults stay, while the walk still
// reaches every later item.
TEST(DecodeTagTest, OutOfRangeLengthsAreSkipped) {
    const MferAttributes attr = Apply({0x04, 0x05, 0, 0, 0, 0, 9, 0x02, 0x02, 1, 2, 0x0A, 0x02, 1, 2});
    EXPECT_EQ(attr.m_nBlockLength, 1);
    EXPECT_EQ(attr.m_abyVersion[0], 0);
    EXPECT_EQ(attr.m_byDataType, 0);
}

// A shorter second value clears the rest of the field, so "CDEF" does not survive behind "AB".
TEST(DecodeTagTest, ClearedTextFieldsDropLongerEarlierValues) {
    const MferAttributes attr = Apply(
        [](CMferWriter& w) { w.Text(MFER_TAG_MANUFACTURER, "ABCDEF").Text(MFER_TAG_MANUFACTURER, "AB"); });
    EXPECT_EQ(MferFieldText(attr.m_szManufacturer), "AB");
    EXPECT_EQ(attr.m_szManufacturer[2], 0);
}

// A 16-character value fills the 16-byte field with no zero after it. MferFieldText must stop at
// the field's size.
TEST(DecodeTagTest, FullTextFieldHasNoTerminator) {
    const MferAttributes attr = Apply([](CMferWriter& w) { w.Text(MFER_TAG_CHAR_CODE, "0123456789ABCDEF"); });
    EXPECT_EQ(std::memcmp(attr.m_szCharCode, "0123456789ABCDEF", 16), 0);
    EXPECT_EQ(MferFieldText(attr.m_szCharCode), "0123456789ABCDEF");
}

// Offset 0xFFFFFFF6 in four bytes is stored signed as -10, and version byte -1 stays signed. Item
// 131 gives age 45 years and 0x0010 = 16 days. Item 21 gives info code 7 with the text "xy".
TEST(DecodeTagTest, StoresTheRecordedFields) {
    const MferAttributes attr = Apply([](CMferWriter& w) {
        w.Version(2, 1, -1)
            .Channels(3)
            .Sequences(40)
            .LeadCode(62)
            .Encoding(1)
            .UInt(MFER_TAG_OFFSET, 0xFFFFFFF6, 4)
            .UInt(MFER_TAG_NULL_VALUE, 0x8000, 2)
            .Text(MFER_TAG_PATIENT_ID_ALT, "ID-42")
            .MeasurementTime(2026, 12, 11, 9, 30, 15, 250)
            .Item(131, {45, 0x00, 0x10})
            .Item(132, {2})
            .Item(21, {0x00, 0x07, 'x', 'y'});
    });
    EXPECT_EQ(attr.m_abyVersion[0], 2);
    EXPECT_EQ(attr.m_abyVersion[2], -1);
    EXPECT_EQ(attr.m_nChannels, 3);
    EXPECT_EQ(attr.m_nSequences, 40);
    EXPECT_EQ(attr.m_wLeadCode, 62);
    EXPECT_EQ(attr.m_byEncoding, 1);
    EXPECT_EQ(attr.m_nOffset, -10);
    EXPECT_EQ(attr.m_nNullValue, 0x8000);
    EXPECT_EQ(MferFieldText(attr.m_szPatientId), "ID-42");
    EXPECT_EQ(attr.m_tmMeasured.wYear, 2026);
    EXPECT_EQ(attr.m_tmMeasured.wSecond, 15);
    EXPECT_EQ(attr.m_tmMeasured.wMillisecond, 250);
    EXPECT_EQ(attr.m_wAgeYears, 45);
    EXPECT_EQ(attr.m_wAgeDays, 16);
    EXPECT_EQ(attr.m_wSex, 2);
    EXPECT_EQ(attr.m_wInfoCode, 7);
    EXPECT_EQ(MferFieldText(attr.m_szInfo), "xy");
}

// A three-byte date, 0x07E9 = 2025 and month 3, replaces the earlier full time. Fields it does not
// cover become 0 rather than keeping 11 or 250.
TEST(DecodeTagTest, ShortDateLeavesUncoveredFieldsZero) {
    MferAttributes attr = Apply([](CMferWriter& w) {
        w.MeasurementTime(2026, 12, 11, 9, 30, 15, 250).Item(133, {0x07, 0xE9, 3});
    });
    EXPECT_EQ(attr.m_tmMeasured.wYear, 2025);
    EXPECT_EQ(attr.m_tmMeasured.wMonth, 3);
    EXPECT_EQ(attr.m_tmMeasured.wDay, 0);
    EXPECT_EQ(attr.m_tmMeasured.wMillisecond, 0);
}

// Special tags answer with a code instead of a byte count: the end mark 0xFF gives 0, 0x3F gives
// 1, 0x1E gives 2 and 0x00 gives -1.
TEST(DecodeTagTest, ResultCodesForSpecialTags) {
    const std::vector<uint8_t> image = {0xFF, 0x01, 0x00, 0x3F, 0x02, 0x1E, 0x02, 0x00, 0x01, 0x00, 0x00};
    CMferTagReader reader(image.data() + image.size());
    MferAttributes attr;
    attr.SetDefaults();
    EXPECT_EQ(reader.DecodeTag(image.data(), &attr), 0);
    EXPECT_EQ(reader.DecodeTag(image.data() + 3, &attr), 1);
    EXPECT_EQ(reader.DecodeTag(image.data() + 5, &attr), 2);
    EXPECT_EQ(reader.DecodeTag(image.data() + 9, &attr), -1);
}

// Apply gives the attributes no event pool, so an event item is read but not kept.
TEST(DecodeTagTest, EventsWithoutAPoolAreDropped) {
    const MferAttributes attr = Apply([](CMferWriter& w) { w.Event(136, 100); });
    EXPECT_EQ(attr.m_pFirstEvent, nullptr);
}

} // namespace
