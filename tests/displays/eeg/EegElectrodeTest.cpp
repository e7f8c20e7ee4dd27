/*
 * Tests the EEG electrode table and its lookups. The table holds positional codes 0 to 81 in
 * order, then A1-A2 at code 100, EEG at 127, and an end entry with code 0xFFFF and an empty name.
 * ElectrodeCodeFromName maps a name to its code or to -1. It ignores the case of letters and
 * accepts the full-width low line in the A1-A2 name either as the table's Shift-JIS bytes or as
 * UTF-8. FindEegElectrode maps a code to its entry or to null, and EegNameToUtf8 turns a table
 * name into UTF-8.
 */
#include "displays/eeg/EegElectrode.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Entries 0 to 81 each hold the code equal to their index.
constexpr int POSITIONAL_CODES = 82;
// "A1＿A2" as a Shift-JIS lead-table file holds it.
constexpr unsigned char A1_A2_SHIFT_JIS[] = {0x41, 0x31, 0x81, 0x51, 0x41, 0x32};
// The same bytes as a NUL-terminated string, so EXPECT_STREQ can compare them with the name
// FindEegElectrode returns.
constexpr char A1_A2[] = {'A', '1', '\x81', '\x51', 'A', '2', '\0'};
// The full-width low line takes two bytes in Shift-JIS and three in UTF-8.
const std::string LOW_LINE = "\x81\x51";
const std::string LOW_LINE_UTF8 = "\xEF\xBC\xBF";

TEST(EegElectrodeTable, PositionalCodesThenA1A2EegAndEnd) {
    for (int i = 0; i < POSITIONAL_CODES; ++i)
        EXPECT_EQ(g_aEegElectrodes[i].m_wCode, i) << g_aEegElectrodes[i].m_pszName;
    // Index 82 holds code 100, not 82: the codes jump after the positional ones.
    EXPECT_EQ(g_aEegElectrodes[82].m_wCode, 100);
    EXPECT_EQ(g_aEegElectrodes[83].m_wCode, 127);
    EXPECT_STREQ(g_aEegElectrodes[83].m_pszName, "EEG");
    EXPECT_EQ(g_aEegElectrodes[84].m_wCode, 0xFFFF);
    EXPECT_STREQ(g_aEegElectrodes[84].m_pszName, "");
}

TEST(EegElectrodeTable, A1A2KeepsTheShiftJisBytes) {
    const char* pszName = g_aEegElectrodes[82].m_pszName;
    // The lengths are checked first, so the six-byte memcmp never runs past a shorter name.
    ASSERT_EQ(std::strlen(pszName), sizeof A1_A2_SHIFT_JIS);
    EXPECT_EQ(std::memcmp(pszName, A1_A2_SHIFT_JIS, sizeof A1_A2_SHIFT_JIS), 0);
}

TEST(EegElectrodeTable, A1A2ReadsAsUtf8) {
    EXPECT_EQ(EegNameToUtf8(g_aEegElectrodes[82].m_pszName), "A1" + LOW_LINE_UTF8 + "A2");
    // A plain ASCII name passes through unchanged.
    EXPECT_EQ(EegNameToUtf8("FP1"), "FP1");
}

struct NameCase {
    std::string m_strName;
    int m_nCode;
};

class ElectrodeCodeFromNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(ElectrodeCodeFromNameTest, FindsTheCode) {
    EXPECT_EQ(ElectrodeCodeFromName(GetParam().m_strName), GetParam().m_nCode);
}

// A name that misses returns -1: the ASCII underscore is not the low line, surrounding spaces are
// not trimmed, and FP3 has no entry.
INSTANTIATE_TEST_SUITE_P(Names, ElectrodeCodeFromNameTest,
                         testing::Values(NameCase{"U", 0}, NameCase{"Iz", 11}, NameCase{"FP1", 12},
                                         NameCase{"O2", 25}, NameCase{"AF3", 26}, NameCase{"PO4", 39},
                                         NameCase{"F5", 40}, NameCase{"P6", 49}, NameCase{"AF7", 50},
                                         NameCase{"T3", 56}, NameCase{"PO8", 63}, NameCase{"F9", 64},
                                         NameCase{"P10", 73}, NameCase{"A1", 74}, NameCase{"A2", 75},
                                         NameCase{"Sp2", 81}, NameCase{"A1" + LOW_LINE + "A2", 100},
                                         NameCase{"EEG", 127},
                                         // Letters A to Z match whatever their case.
                                         NameCase{"fp1", 12}, NameCase{"fP1", 12}, NameCase{"SP2", 81},
                                         NameCase{"eeg", 127}, NameCase{"a1" + LOW_LINE + "a2", 100},
                                         // The low line's second byte is not the letter Q.
                                         NameCase{"A1\x81qA2", -1}, NameCase{"", -1}, NameCase{" FP1", -1},
                                         NameCase{"FP1 ", -1}, NameCase{"FP3", -1}, NameCase{"A1_A2", -1},
                                         // A file written on Linux holds the full-width low line in UTF-8.
                                         NameCase{"A1" + LOW_LINE_UTF8 + "A2", 100},
                                         NameCase{"a1" + LOW_LINE_UTF8 + "a2", 100}));

struct CodeCase {
    int m_nCode;
    const char* m_pszName;
};

class FindEegElectrodeTest : public testing::TestWithParam<CodeCase> {};

TEST_P(FindEegElectrodeTest, FindsTheEntry) {
    const EegElectrode* pElectrode = FindEegElectrode(GetParam().m_nCode);
    // A null expected name marks a code with no entry: 82 falls in the jump between 81 and 100,
    // and neither the end entry's 0xFFFF nor -1 is found.
    if (GetParam().m_pszName == nullptr) {
        EXPECT_EQ(pElectrode, nullptr);
        return;
    }
    // This is an ASSERT so that a missing entry stops the test before it is dereferenced.
    ASSERT_NE(pElectrode, nullptr);
    EXPECT_STREQ(pElectrode->m_pszName, GetParam().m_pszName);
}

INSTANTIATE_TEST_SUITE_P(Codes, FindEegElectrodeTest,
                         testing::Values(CodeCase{0, "U"}, CodeCase{12, "FP1"}, CodeCase{81, "Sp2"},
                                         CodeCase{100, A1_A2}, CodeCase{127, "EEG"}, CodeCase{82, nullptr},
                                         CodeCase{0xFFFF, nullptr}, CodeCase{-1, nullptr}));

} // namespace
