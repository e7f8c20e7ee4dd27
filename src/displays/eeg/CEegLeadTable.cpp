/*
 * Holds the EEG montage as ten blocks of 25 rows. Block 0 starts out as a built-in
 * sixteen-derivation table. The constructor reads the lead-table file once through ReadLeadTable
 * into a separate table and swaps it in only when the read succeeds. ReadLeadTable walks blocks
 * and rows in order and checks each line's field count and block name. GetRow and
 * GetDerivationCount then read the stored table, treating the blocks as one flat run of 250 rows.
 */
#include "displays/eeg/CEegLeadTable.h"

#include "displays/eeg/CTextLineReader.h"
#include "displays/eeg/EegElectrode.h"
#include "displays/eeg/TokenizeLine.h"
#include "platform/IUserPrompt.h"
#include "res/CStringTable.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {

constexpr int TABLE_ROWS = EEG_LEAD_BLOCKS * EEG_LEAD_ROWS_PER_BLOCK;
constexpr int LEAD_TABLE_FIELDS = 3;
constexpr const char* LEAD_TABLE_DELIMITERS = ",\t\n\r\"";

// FP1, FP2, F3, F4, C3, C4, P3, P4, O1, O2, F7, F8, T3, T4, T5, T6, each against the
// ear electrode of its side.
constexpr EegLeadRow BUILT_IN_MONTAGE[] = {
    {12, 74}, {13, 75}, {28, 74}, {29, 75}, {32, 74}, {33, 75}, {36, 74}, {37, 75},
    {24, 74}, {25, 75}, {52, 74}, {53, 75}, {56, 74}, {57, 75}, {60, 74}, {61, 75},
};

// Block 3 gives "EEG_03"; every line of that block must start with this name.
std::string BlockName(int nBlock) {
    char szName[16];
    std::snprintf(szName, sizeof szName, "EEG_%02d", nBlock);
    return szName;
}

void ShowEnvFileMessage(IUserPrompt& prompt, unsigned nId, const std::string& strArg) {
    prompt.MessageBox(CStringTable::Format(nId, {strArg}), CStringTable::Load(IDS_ENV_FILE_CAPTION), MB_OK);
}

} // namespace

CEegLeadTable::CEegLeadTable(IUserPrompt& prompt, const std::string& strPath)
    : m_anLeadTable(BuiltInTable()) {
    // A rejected file must not leave a partly replaced table, so the file goes into a table
    // of its own first.
    EegLeadBlocks anFileTable{};
    if (ReadLeadTable(strPath, prompt, anFileTable))
        m_anLeadTable = anFileTable;
}

EegLeadRow CEegLeadTable::GetRow(int nBlock, int nRow) const {
    const int nIndex = nBlock * EEG_LEAD_ROWS_PER_BLOCK + nRow;
    // Rows past 24 spill into later blocks: block 0, row 26 is flat index 26, read as block 1, row
    // 1. Negative inputs or an index past the 250 rows give no electrodes.
    if (nBlock < 0 || nRow < 0 || nIndex >= TABLE_ROWS)
        return {NO_ELECTRODE, NO_ELECTRODE};
    return m_anLeadTable[nIndex / EEG_LEAD_ROWS_PER_BLOCK][nIndex % EEG_LEAD_ROWS_PER_BLOCK];
}

int CEegLeadTable::GetDerivationCount(int nBlock) const {
    // Caps the count at the rows left after this block's row 0. For block 9 that is 250 - 225 - 1
    // = 24, so a larger count from a file never reads past the table.
    const int nRowsAfterCount = TABLE_ROWS - nBlock * EEG_LEAD_ROWS_PER_BLOCK - 1;
    return std::min(GetRow(nBlock, 0)[0], nRowsAfterCount);
}

EegLeadBlocks CEegLeadTable::BuiltInTable() {
    EegLeadBlocks anTable{};
    // Block 0's row 0 holds the count, 16. The other blocks stay zero, so their derivation count
    // is 0.
    anTable[0][0] = {static_cast<int>(std::size(BUILT_IN_MONTAGE)), 0};
    std::copy(std::begin(BUILT_IN_MONTAGE), std::end(BUILT_IN_MONTAGE), anTable[0].begin() + 1);
    return anTable;
}

bool CEegLeadTable::ReadLeadTable(const std::string& strPath, IUserPrompt& prompt, EegLeadBlocks& anTable) {
    CTextLineReader file(strPath);
    if (!file.IsOpen())
        return false;
    std::vector<std::string> astrFields;
    std::string strLine;
    for (int nBlock = 0; nBlock < EEG_LEAD_BLOCKS; ++nBlock) {
        const std::string strBlockName = BlockName(nBlock);
        for (EegLeadRow& anRow : anTable[nBlock]) {
            switch (file.ReadLine(strLine)) {
            case CTextLineReader::ReadResult::End:
                // Only complete blocks from the first one on make a montage.
                return nBlock > 0;
            case CTextLineReader::ReadResult::Error:
                ShowEnvFileMessage(prompt, IDS_ENV_FILE_READ_ERROR, strPath);
                return false;
            case CTextLineReader::ReadResult::Line:
                break;
            }
            // Quotes, tabs and line breaks split fields like commas. Exactly three fields are
            // needed: block name, first electrode, second electrode.
            if (TokenizeLine(strLine, astrFields, LEAD_TABLE_DELIMITERS) != LEAD_TABLE_FIELDS) {
                ShowEnvFileMessage(prompt, IDS_ENV_FILE_FORMAT_ERROR, strPath);
                return false;
            }
            if (astrFields[0] != strBlockName) {
                ShowEnvFileMessage(prompt, IDS_ENV_FILE_BLOCK_ERROR, strLine);
                return false;
            }
            // Every row, row 0 included, is parsed as two electrode names. A name not in the
            // electrode table becomes NO_ELECTRODE rather than rejecting the file.
            anRow = {ElectrodeCodeFromName(astrFields[1]), ElectrodeCodeFromName(astrFields[2])};
        }
    }
    // All 250 rows were read; any further lines are ignored.
    return true;
}
