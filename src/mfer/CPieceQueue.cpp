/*
 * Hands out the pieces of a run to two takers, one from each end. Both ends live in one atomic
 * word, so a single compare-and-swap claims a piece and no piece is given twice.
 */
#include "mfer/CPieceQueue.h"

#include <algorithm>

namespace {

constexpr uint64_t LOW_HALF = 0xFFFFFFFFu;

uint64_t Ends(uint64_t nFront, uint64_t nBack) {
    return (nBack << 32) | nFront;
}

} // namespace

// The piece count is rounded up: rounds 0 to 10 in pieces of 4 make [0,4), [4,8) and [8,10), the
// last cut short in Piece; an nTo below nFrom gives no pieces.
CPieceQueue::CPieceQueue(int64_t nFrom, int64_t nTo, int64_t nPieceRounds)
    : m_nFrom(nFrom), m_nTo(std::max(nFrom, nTo)), m_nPieceRounds(std::max<int64_t>(1, nPieceRounds)),
      m_nEnds(Ends(0, static_cast<uint64_t>((m_nTo - m_nFrom + m_nPieceRounds - 1) / m_nPieceRounds))) {}

std::optional<CPieceQueue::SPiece> CPieceQueue::TakeFirst() {
    return Take(true);
}

std::optional<CPieceQueue::SPiece> CPieceQueue::TakeLast() {
    return Take(false);
}

std::optional<CPieceQueue::SPiece> CPieceQueue::Take(bool bFromFront) {
    uint64_t nEnds = m_nEnds.load();
    for (;;) {
        const uint64_t nFront = nEnds & LOW_HALF;
        const uint64_t nBack = nEnds >> 32;
        if (nFront >= nBack)
            return std::nullopt;
        const uint64_t nPiece = bFromFront ? nFront : nBack - 1;
        const uint64_t nLeft = bFromFront ? Ends(nFront + 1, nBack) : Ends(nFront, nBack - 1);
        // On failure the exchange reloads nEnds, so the loop tries again against the other taker's
        // move.
        if (m_nEnds.compare_exchange_weak(nEnds, nLeft))
            return Piece(static_cast<uint32_t>(nPiece));
    }
}

CPieceQueue::SPiece CPieceQueue::Piece(uint32_t nIndex) const {
    const int64_t nStart = m_nFrom + static_cast<int64_t>(nIndex) * m_nPieceRounds;
    return {nStart, std::min(m_nTo, nStart + m_nPieceRounds)};
}
