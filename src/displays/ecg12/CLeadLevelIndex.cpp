/*
 * Finds the last sample outside a band by walking back from the end of a range one block at a
 * time. A whole block whose cached extremes show no gap and lie inside the band is skipped. A
 * partial block at either end of the range, or a block whose summary fails, is read sample by
 * sample through ScanBack. Block fills a block's cache entry the first time a search reaches it.
 */
#include "displays/ecg12/CLeadLevelIndex.h"

#include <algorithm>

int64_t CLeadLevelIndex::LastOutside(int64_t nFrom, int64_t nTo, int16_t nLow, int16_t nHigh) const {
    // A negative start counts as 0, so a range entirely below 0 returns -1. Example: nFrom 100 and
    // nTo 3000 read samples 2048..2999 singly, take block 1 (1024..2047) from its summary, then
    // read 100..1023 singly.
    nFrom = std::max<int64_t>(nFrom, 0);
    for (int64_t i = nTo; i > nFrom;) {
        // i - 1 is the highest sample not yet passed, so nBlock is the block holding it.
        const int64_t nBlock = (i - 1) / BLOCK_SAMPLES;
        const int64_t nBlockStart = std::max(nBlock * BLOCK_SAMPLES, nFrom);
        // A whole block inside the band is passed over; any other part is read sample by sample.
        if (i - nBlockStart == BLOCK_SAMPLES) {
            const SLeadExtremes& block = Block(nBlock).extremes;
            if (!block.bGap && block.nLow >= nLow && block.nHigh <= nHigh) {
                i = nBlockStart;
                continue;
            }
        }
        const int64_t nFound = ScanBack(nBlockStart, i, nLow, nHigh);
        if (nFound >= nBlockStart)
            return nFound;
        i = nBlockStart;
    }
    return nFrom - 1;
}

// Grows the cache on demand and summarises each block once; the vector is mutable so const
// searches can fill it.
const CLeadLevelIndex::SBlock& CLeadLevelIndex::Block(int64_t nBlock) const {
    if (static_cast<size_t>(nBlock) >= m_aBlocks.size())
        m_aBlocks.resize(static_cast<size_t>(nBlock) + 1);
    SBlock& block = m_aBlocks[static_cast<size_t>(nBlock)];
    if (!block.bKnown) {
        block.extremes = m_lead.Extremes(nBlock * BLOCK_SAMPLES, (nBlock + 1) * BLOCK_SAMPLES);
        block.bKnown = true;
    }
    return block;
}

// Reads backward so the first sample found is the last one outside; a sample with no value counts
// as outside.
int64_t CLeadLevelIndex::ScanBack(int64_t nFrom, int64_t nTo, int16_t nLow, int16_t nHigh) const {
    for (int64_t i = nTo - 1; i >= nFrom; --i) {
        const std::optional<int16_t> nValue = m_lead.LeadValue(i);
        if (!nValue || *nValue < nLow || *nValue > nHigh)
            return i;
    }
    return nFrom - 1;
}
