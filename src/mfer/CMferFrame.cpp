#include "mfer/CMferFrame.h"

#include "mfer/CPieceQueue.h"
#include "mfer/MferHugePages.h"
#include "mfer/CSideThread.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <optional>

namespace {

constexpr int64_t PIECE_BYTES = int64_t{1} << 20;

// Samples in one huge page of a sample array: the two threads start on different pages, so that
// neither waits for the other's first touch of one.
constexpr int64_t PAGE_SAMPLES = static_cast<int64_t>(HUGE_PAGE_BYTES / sizeof(int16_t));
// Below this, a second thread costs more than it saves.
constexpr int64_t MIN_SHARED_BYTES = int64_t{8} << 20;

int64_t PieceRounds(const SWordRounds& rounds) {
    return std::max<int64_t>(1, PIECE_BYTES / rounds.nRoundBytes);
}

const uint8_t* RoundAt(const SWordRounds& rounds, int64_t nRound) {
    return rounds.pData + nRound * rounds.nRoundBytes;
}

// The round after nFrom, at most nRounds, from which the first channel's samples go to a page of
// their own.
int64_t PageEdgeAfter(const SWordRounds& rounds, int64_t nFrom, int64_t nRounds) {
    const SBlockTarget& first = rounds.targets[0];
    const auto nSample = static_cast<int64_t>(reinterpret_cast<uintptr_t>(first.pOut) / sizeof(int16_t) %
                                              static_cast<uintptr_t>(PAGE_SAMPLES)) +
                         nFrom * first.nBlockLength;
    const int64_t nToPage = PAGE_SAMPLES - nSample % PAGE_SAMPLES;
    return std::min(nRounds, nFrom + std::max<int64_t>(1, (nToPage + first.nBlockLength - 1) / first.nBlockLength));
}

// The second half of a run: the side thread copies it from the front, this thread from the back
// once it is done with the first half.
struct SSecondHalf {
    SSecondHalf(int64_t nHalfFrom, int64_t nHalfTo, int64_t nPieceRounds)
        : nFrom(nHalfFrom), nTo(nHalfTo), pieces(nHalfFrom, nHalfTo, nPieceRounds) {}

    uint64_t DoneBytes(const SWordRounds& rounds) const {
        return static_cast<uint64_t>(nDoneRounds.load() * rounds.nRoundBytes);
    }
    void Copy(const SWordRounds& rounds, CPieceQueue::SPiece piece) {
        CopyWordRounds(rounds, piece.nFrom, piece.nTo);
        nDoneRounds += piece.nTo - piece.nFrom;
    }

    int64_t nFrom;
    int64_t nTo;
    CPieceQueue pieces;
    // By either thread.
    std::atomic<int64_t> nDoneRounds{0};
    std::atomic<bool> bStop{false};
};

// The side thread's share: pieces from the front of the second half, giving back the file's pages
// behind them, until none is left or the decode stops.
void CopyFromFront(const SWordRounds& rounds, SSecondHalf& half, CMferDecodePace& pace) {
    const uint8_t* pGiveBackFrom = RoundAt(rounds, half.nFrom);
    while (!half.bStop) {
        const std::optional<CPieceQueue::SPiece> piece = half.pieces.TakeFirst();
        if (!piece)
            return;
        half.Copy(rounds, *piece);
        pGiveBackFrom = pace.GiveBack(pGiveBackFrom, RoundAt(rounds, piece->nTo));
    }
}

// Pieces from the back of the second half, following the pace from the end of the first and giving
// back the file's pages behind them, until none is left; false when the decode stops.
bool CopyFromBack(const SWordRounds& rounds, SSecondHalf& half, CMferDecodePace& pace) {
    while (pace.Passed(RoundAt(rounds, half.nFrom), half.DoneBytes(rounds))) {
        const std::optional<CPieceQueue::SPiece> piece = half.pieces.TakeLast();
        if (!piece)
            return true;
        half.Copy(rounds, *piece);
        pace.GiveBack(RoundAt(rounds, piece->nFrom), RoundAt(rounds, half.nTo));
    }
    return false;
}

// Rounds nFrom to nTo - 1 a piece at a time, so the pace can give back the pages behind and the
// caller can follow and stop the decode; returns where it stopped. The pace also counts what the
// side thread has done of the second half, if there is one.
int64_t CopyFollowingPace(const SWordRounds& rounds, int64_t nFrom, int64_t nTo, CMferDecodePace& pace,
                          const SSecondHalf* pSecondHalf = nullptr) {
    for (int64_t r = nFrom; r < nTo; r += PieceRounds(rounds)) {
        if (!pace.Passed(RoundAt(rounds, r), pSecondHalf ? pSecondHalf->DoneBytes(rounds) : 0))
            return r;
        CopyWordRounds(rounds, r, std::min(nTo, r + PieceRounds(rounds)));
    }
    return nTo;
}

} // namespace

CMferFrame::CMferFrame(const MferAttributes& inherited, const uint8_t* pLimit, CMferDecodePace& pace)
    : CMferTagReader(pLimit), m_attr(inherited), m_pace(pace) {
    for (int i = 0; i < MFER_MAX_CHANNELS && i < m_attr.m_nChannels; ++i)
        m_apChannels[i] = std::make_unique<CMferChannel>(m_attr, pLimit);
    SetEventPool(m_eventPool.As<MferEvent>(), m_eventPool.Get() ? MFER_EVENT_POOL_RECORDS : 0);
    m_attr.m_pFirstEvent = nullptr;
    m_attr.m_pLastEvent = nullptr;
}

int CMferFrame::Fail(const uint8_t* p, MferDecodeFailure failure) {
    m_nBytes = 0;
    m_failure = failure;
    m_pFailedItem = p;
    return 0;
}

bool CMferFrame::ChannelCountInLimits() const {
    return m_attr.m_nChannels >= 0 && m_attr.m_nChannels <= MFER_MAX_CHANNELS;
}

void CMferFrame::CreateMissingChannels() {
    for (int i = 0; i < m_attr.m_nChannels; ++i)
        if (!m_apChannels[i])
            m_apChannels[i] = std::make_unique<CMferChannel>(m_attr, GetLimit());
}

int64_t CMferFrame::Parse(const uint8_t* p) {
    bool bChannelBlockSeen = false;
    for (;;) {
        const int r = DecodeTag(p, &m_attr);
        if (r == -1)
            return Fail(p, MferDecodeFailure::MalformedItem);
        if (r == 0)
            return m_nBytes == 0 ? Fail(p, MferDecodeFailure::EmptyFrame) : m_nBytes;
        if (!ChannelCountInLimits())
            return Fail(p, MferDecodeFailure::ChannelCount);
        if (r == 2)
            break;
        const int64_t nConsumed = r == 1 ? ParseChannelBlock(p) : static_cast<int64_t>(GetTotalSize());
        if (nConsumed == 0)
            return Fail(p, MferDecodeFailure::MalformedItem);
        bChannelBlockSeen = bChannelBlockSeen || r == 1;
        p += nConsumed;
        m_nBytes += nConsumed;
    }
    if (bChannelBlockSeen)
        CreateMissingChannels();
    else
        GiveChannelsFrameAttributes();
    ReadWaveform(p);
    if (m_pace.IsStopped())
        return Fail(p, MferDecodeFailure::Cancelled);
    if (GetMissingBytes() > 0)
        return Fail(p, MferDecodeFailure::OutOfMemory);
    StretchToLongestChannel();
    return m_nBytes;
}

int64_t CMferFrame::ParseChannelBlock(const uint8_t* p) {
    CreateMissingChannels();
    const int nChannel = CMferChannel::GetChannelNumber(p);
    // Slots up to the fixed limit take their block even before the channel count reaches them,
    // as writers may state the count late; other numbers are read past and ignored.
    std::unique_ptr<CMferChannel> pIgnored;
    CMferChannel* pChannel = nullptr;
    if (nChannel >= 0 && nChannel < MFER_MAX_CHANNELS) {
        if (!m_apChannels[nChannel])
            m_apChannels[nChannel] = std::make_unique<CMferChannel>(m_attr, GetLimit());
        pChannel = m_apChannels[nChannel].get();
    } else {
        pIgnored = std::make_unique<CMferChannel>(m_attr, GetLimit());
        pChannel = pIgnored.get();
    }
    pChannel->SetAttributes(m_attr);
    int64_t nCount = 0;
    pChannel->ParseAttributeBlock(p, nCount);
    return nCount;
}

void CMferFrame::GiveChannelsFrameAttributes() {
    for (int i = 0; i < m_attr.m_nChannels; ++i) {
        if (m_apChannels[i])
            m_apChannels[i]->SetAttributes(m_attr);
        else
            m_apChannels[i] = std::make_unique<CMferChannel>(m_attr, GetLimit());
    }
}

void CMferFrame::ReadWaveform(const uint8_t* p) {
    if (!ReadTag(p))
        return;
    const uint8_t* d = GetValue();
    const uint32_t nLength = GetLength();
    const uint8_t* pDataEnd = d + nLength;
    m_nBytes += static_cast<int64_t>(GetTotalSize());
    const int nChannels = m_attr.m_nChannels;
    if (nChannels <= 0)
        return;
    const int64_t nDefaultSequences = (nLength / static_cast<uint32_t>(nChannels)) / 2;
    if (m_attr.m_nSequences <= 0)
        m_attr.m_nSequences = static_cast<int32_t>(nDefaultSequences);

    // One round is one block of every channel. Stop at the first block the data cannot hold,
    // or when a whole round consumed nothing (no channel has a known encoding).
    auto decodeRound = [&]() {
        const uint8_t* pRoundStart = d;
        for (int c = 0; c < nChannels; ++c) {
            const int64_t nConsumed = m_apChannels[c]->DecodeBlock(d, pDataEnd, nDefaultSequences);
            if (nConsumed < 0)
                return false;
            d += nConsumed;
        }
        return d != pRoundStart;
    };
    const int64_t nSequences = m_attr.m_nSequences;
    int64_t s = 0;
    if (nSequences > 0 && decodeRound()) {
        s = 1 + DecodeUniformRounds(d, pDataEnd, nSequences - 1);
        while (s < nSequences && m_pace.Passed(d) && decodeRound())
            ++s;
    }
    for (int c = 0; c < nChannels; ++c)
        m_apChannels[c]->KeepDecodedSequences(s);
}

int64_t CMferFrame::DecodeUniformRounds(const uint8_t*& d, const uint8_t* pDataEnd, int64_t nRounds) {
    // The common case, every channel 16-bit in one byte order, is copied without per-block
    // bookkeeping; anything else is left to the block-by-block path.
    const int nChannels = m_attr.m_nChannels;
    const int nByteOrder = m_apChannels[0]->GetAttributes()->m_nByteOrder;
    SWordRounds rounds{.pData = d, .nRoundBytes = 0, .bBigEndian = nByteOrder == 0, .nChannels = nChannels};
    for (int c = 0; c < nChannels; ++c) {
        const MferAttributes* pAttr = m_apChannels[c]->GetAttributes();
        const int32_t nBlockLength = pAttr->m_nBlockLength;
        if (pAttr->m_byEncoding != 0 || (pAttr->m_nByteOrder == 0) != (nByteOrder == 0) || nBlockLength <= 0)
            return 0;
        nRounds = std::min<int64_t>(nRounds, m_apChannels[c]->GetFreeSamples() / nBlockLength);
        rounds.nRoundBytes += 2 * static_cast<int64_t>(nBlockLength);
        rounds.targets[static_cast<size_t>(c)] = {m_apChannels[c]->NextSamples(), nBlockLength};
    }
    nRounds = std::min<int64_t>(nRounds, (pDataEnd - d) / rounds.nRoundBytes);
    if (nRounds <= 0)
        return 0;
    const int64_t nDone = CopyOnTwoThreads(rounds, nRounds);
    for (int c = 0; c < nChannels; ++c)
        m_apChannels[c]->TakeSamples(nDone * m_apChannels[c]->GetAttributes()->m_nBlockLength);
    d += nDone * rounds.nRoundBytes;
    return nDone;
}

// Large runs are copied by two threads, each from the front of one half: the kernel zeroes every
// fresh page of the arrays at its first touch, so both the copying and the zeroing are shared, and
// each thread streams through one long stretch of memory (measured faster here than threads taking
// turns page by page). This thread, done with its half, copies what is left of the other from the
// back, so that neither waits for the other. Only this thread follows the pace, counting both
// threads' work in the progress; each thread gives back the file's pages behind it.
int64_t CMferFrame::CopyOnTwoThreads(const SWordRounds& rounds, int64_t nRounds) {
    std::optional<CSideThread> side;
    if (nRounds * rounds.nRoundBytes >= MIN_SHARED_BYTES)
        side.emplace();
    if (!side || !side->IsRunning())
        return CopyFollowingPace(rounds, 0, nRounds, m_pace);
    const int64_t nHalf = PageEdgeAfter(rounds, nRounds / 2, nRounds);
    SSecondHalf second(nHalf, nRounds, PieceRounds(rounds));
    side->Start([this, &rounds, &second] { CopyFromFront(rounds, second, m_pace); });
    const int64_t nFirstDone = CopyFollowingPace(rounds, 0, nHalf, m_pace, &second);
    const bool bAllDone = nFirstDone == nHalf && CopyFromBack(rounds, second, m_pace);
    second.bStop = !bAllDone;
    side->Wait();
    return bAllDone ? nRounds : nFirstDone;
}

uint64_t CMferFrame::GetMissingBytes() const {
    uint64_t nMissing = 0;
    for (int c = 0; c < m_attr.m_nChannels && c < MFER_MAX_CHANNELS; ++c)
        if (m_apChannels[c])
            nMissing += m_apChannels[c]->GetMissingBytes();
    return nMissing;
}

void CMferFrame::StretchToLongestChannel() {
    const double frameInterval = m_attr.m_nSamplingInterval;
    const double frameBlockLength = m_attr.m_nBlockLength;
    if (frameInterval <= 0 || frameBlockLength <= 0)
        return;
    for (int c = 0; c < m_attr.m_nChannels; ++c) {
        const MferAttributes* pAttr = m_apChannels[c]->GetAttributes();
        const double durationMs = std::trunc(static_cast<double>(pAttr->m_nSequences) *
                                             pAttr->m_nBlockLength * pAttr->m_nSamplingInterval * 0.001);
        const double frameSamplesNeeded = durationMs * 1000.0 / frameInterval;
        if (static_cast<double>(m_attr.m_nSequences) * frameBlockLength < frameSamplesNeeded) {
            const double sequences = std::trunc(frameSamplesNeeded / frameBlockLength);
            m_attr.m_nSequences = static_cast<int32_t>(
                std::min(sequences, static_cast<double>(std::numeric_limits<int32_t>::max())));
        }
    }
}

const CMferChannel* CMferFrame::Channel(int nChannel) const {
    if (nChannel < 0 || nChannel >= m_attr.m_nChannels || nChannel >= MFER_MAX_CHANNELS)
        return nullptr;
    return m_apChannels[nChannel].get();
}

const MferAttributes* CMferFrame::GetChannelAttributes(int nChannel) const {
    const CMferChannel* pChannel = Channel(nChannel);
    return pChannel ? pChannel->GetAttributes() : nullptr;
}

const int16_t* CMferFrame::GetSamples(int byLead, int16_t key) const {
    if (byLead == 0) {
        const CMferChannel* pChannel = Channel(key);
        return pChannel ? pChannel->GetSamples() : nullptr;
    }
    for (int c = 0; c < m_attr.m_nChannels && c < MFER_MAX_CHANNELS; ++c)
        if (m_apChannels[c])
            if (const int16_t* pSamples = m_apChannels[c]->GetSamplesIfLead(key))
                return pSamples;
    return nullptr;
}
