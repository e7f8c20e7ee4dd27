#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

// A run of rounds cut into pieces that two threads share: one takes pieces from the front, the
// other from the back, and every piece goes to exactly one of them. A thread that has finished
// its own work can so help with the rest of another's instead of waiting for it. A run holds fewer
// than 2^32 pieces.
class CPieceQueue {
public:
    struct SPiece {
        int64_t nFrom;
        int64_t nTo;
    };

    CPieceQueue(int64_t nFrom, int64_t nTo, int64_t nPieceRounds);

    std::optional<SPiece> TakeFirst();
    std::optional<SPiece> TakeLast();

private:
    std::optional<SPiece> Take(bool bFromFront);
    SPiece Piece(uint32_t nIndex) const;

    int64_t m_nFrom;
    int64_t m_nTo;
    int64_t m_nPieceRounds;
    // The next piece from the front in the low half, the end of the pieces left in the high half:
    // one word, so that both ends move in one atomic step.
    std::atomic<uint64_t> m_nEnds;
};
