/*
 * Checks that raw MFER header text converts to UTF-8 by trying UTF-8, then Shift-JIS, then
 * Latin-1, that UTF-8 is recognised strictly, and that a manufacturer string splits at carets into
 * at most six fields.
 */
#include "mfer/MferText.h"

#include "TestCaseName.h"

#include <gtest/gtest.h>

namespace {

struct TextCase {
    const char* m_pszName;
    std::string bytes;
    std::string strUtf8;
};

class MferTextTest : public testing::TestWithParam<TextCase> {};

// The bytes decide, whatever the character-code item says: device exports often carry Shift-JIS
// under "ASCII" or with no item at all.
TEST_P(MferTextTest, DecodesUtf8ThenShiftJisThenLatin1) {
    EXPECT_EQ(MferTextToUtf8(GetParam().bytes), GetParam().strUtf8);
}

// The last byte of the cut case could start a two-byte Shift-JIS character but nothing follows it,
// so only Latin-1 fits; empty bytes give empty text.
INSTANTIATE_TEST_SUITE_P(
    Encodings, MferTextTest,
    testing::Values(TextCase{"Ascii", "Nihon Kohden", "Nihon Kohden"},
                    TextCase{"Utf8", "café 心電図", "café 心電図"},
                    TextCase{"ShiftJisMaker", "\x93\xfa\x96\x7b\x8c\xf5\x93\x64", "日本光電"},
                    TextCase{"ShiftJisHalfWidthKana", "\xc3\xde\xb0\xc0", "ﾃﾞｰﾀ"},
                    TextCase{"Latin1", "M\xfcller", "Müller"},
                    TextCase{"Latin1CutShiftJisLead", "caf\xe9", "café"}, TextCase{"Empty", "", ""}),
    TestCaseName());

TEST(MferTextRecognition, RecognisesUtf8) {
    EXPECT_TRUE(IsValidUtf8("aé心"));
    // A cut three-byte sequence, an overlong NUL and a lone continuation byte all fail.
    EXPECT_FALSE(IsValidUtf8("\xe5\xbf"));
    EXPECT_FALSE(IsValidUtf8("\xc0\x80"));
    EXPECT_FALSE(IsValidUtf8("\x80"));
}

struct SplitCase {
    const char* m_pszName;
    std::string strText;
    std::vector<std::string> astrFields;
};

class MferManufacturerTest : public testing::TestWithParam<SplitCase> {};

TEST_P(MferManufacturerTest, SplitsAtMostSixFields) {
    EXPECT_EQ(SplitMferManufacturer(GetParam().strText), GetParam().astrFields);
}

// A seventh field is dropped, adjacent carets give an empty field, and empty text gives one empty
// field rather than none.
INSTANTIATE_TEST_SUITE_P(
    Fields, MferManufacturerTest,
    testing::Values(SplitCase{"Six", "a^b^c^d^e^f", {"a", "b", "c", "d", "e", "f"}},
                    SplitCase{"SeventhIsNoField", "a^b^c^d^e^f^7th", {"a", "b", "c", "d", "e", "f"}},
                    SplitCase{"Two", "Maker^ECG-9", {"Maker", "ECG-9"}},
                    SplitCase{"EmptyBetween", "maker^^3.1", {"maker", "", "3.1"}},
                    SplitCase{"Empty", "", {""}}),
    TestCaseName());

} // namespace
