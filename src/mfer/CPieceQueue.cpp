#include "mfer/CPieceQueue.h"

#include <algorithm>

namespace {

constexpr uint64_t LOW_HALF = 0xFFFFFFFFu;

uint64_t Ends(uint64_t nFront, uint64_t nBack) {
    return (nBack << 32) | nFront;
}

} // namespace

CPieceQueue::CPieceQueue(int64_t nFrom, int64_t nTo, int64_t nPieceRounds)
    : m_nFrom(nFrom), m_nTo(std::max(nFrom, nTo)), m_nPieceRounds(std::max<int64_t>(1, nPieceRounds)),
      m_nEnds(Ends(0, static_cast<uint64_t>((m_nTo - m_nFrom + m_nPieceRounds - 1) / m_nPieceRounds))) {}

std::optional<CPieceQueue::SPiece> CPieceQueue::TakeFirst() {
    uint64_t nEnds = m_nEnds.load();
    for (;;) {
        const uint64_t nFront = nEnds & LOW_HALF;
        const uint64_t nBack = nEnds >> 32;
        if (nFront >= nBack)
            return std::nullopt;
        if (m_nEnds.compare_exchange_weak(nEnds, Ends(nFront + 1, nBack)))
            return Piece(static_cast<uint32_t>(nFront));
    }
}

std::optional<CPieceQueue::SPiece> CPieceQueue::TakeLast() {
    uint64_t nEnds = m_nEnds.load();
    for (;;) {
        const uint64_t nFront = nEnds & LOW_HALF;
        const uint64_t nBack = nEnds >> 32;
        if (nFront >= nBack)
            return std::nullopt;
        if (m_nEnds.compare_exchange_weak(nEnds, Ends(nFront, nBack - 1)))
            return Piece(static_cast<uint32_t>(nBack - 1));
    }
}

CPieceQueue::SPiece CPieceQueue::Piece(uint32_t nIndex) const {
    const int64_t nStart = m_nFrom + static_cast<int64_t>(nIndex) * m_nPieceRounds;
    return {nStart, std::min(m_nTo, nStart + m_nPieceRounds)};
}
