/*
 * Holds a recording decoded from one image. Load resets all state and takes the image. Decode
 * walks it frame by frame from m_nPosition, each frame starting from the root attributes left by
 * the one before, and then drops the image. A CMferDecodePace follows the walk to give back passed
 * pages, report progress and take a cancel. Failures record a kind and an image offset; the
 * getters afterwards read only the frames.
 */
#include "mfer/CMferFile.h"

#include "mfer/CMferDecodePace.h"

#include <cstring>
#include <utility>

namespace {

// Its size is added past the image's end in the readers' limit, and to the bytes counted missing
// when a copy fails.
constexpr uint8_t END_MARK[] = {0xFF, 0x01, 0x00};

// True only when exactly nClosing bytes remain and all of them match.
bool EndsWith(const uint8_t* p, uint64_t nRemaining, const uint8_t* pClosing, uint64_t nClosing) {
    return nRemaining == nClosing && std::memcmp(p, pClosing, nClosing) == 0;
}

// Rounds up: 1 byte gives 1, 1048577 bytes give 2.
uint64_t MegabytesOf(uint64_t nBytes) {
    constexpr uint64_t MEGABYTE = uint64_t{1} << 20;
    return (nBytes + MEGABYTE - 1) / MEGABYTE;
}

} // namespace

CMferFile::CMferFile() {
    m_rootAttr.Clear();
}

CMferFile::~CMferFile() = default;

void CMferFile::FreeFrames() {
    for (auto& pFrame : m_apFrames)
        pFrame.reset();
    m_image = CMferImage();
    m_pImage = nullptr;
}

// Load clears every failure, so the OutOfMemory failure is recorded after it; the result is 1
// either way.
int CMferFile::Load(const uint8_t* pBytes, uint64_t nSize) {
    CMferImage image = CMferImage::CopyOf(pBytes, nSize);
    const bool bCopied = image.IsValid();
    Load(std::move(image));
    if (!bCopied) {
        m_failure = MferDecodeFailure::OutOfMemory;
        m_nMissingBytes = nSize + sizeof(END_MARK);
    }
    return 1;
}

// FreeFrames drops the earlier frames and image first, so one object can be loaded again.
int CMferFile::Load(CMferImage image) {
    FreeFrames();
    m_nPosition = 0;
    m_nFrames = 0;
    m_failure = MferDecodeFailure::None;
    m_nFailureOffset = 0;
    m_nMissingBytes = 0;
    m_rootAttr.SetDefaults();
    m_image = std::move(image);
    m_pImage = m_image.Data();
    m_nImageSize = m_image.Size();
    return 1;
}

bool CMferFile::OnlyClosingBytesRemain() const {
    // Device files close with MFER's end-of-contents byte, sometimes followed by 00, or with
    // an explicit end mark; after a complete frame these end the recording.
    static constexpr uint8_t END_OF_CONTENTS[] = {0x80, 0x00};
    const uint8_t* p = m_pImage + m_nPosition;
    const uint64_t nRemaining = m_nImageSize - m_nPosition;
    // Needs a decoded frame, so closing bytes at the very start are still parsed as a frame.
    return m_nFrames > 0 &&
           (EndsWith(p, nRemaining, END_OF_CONTENTS, 1) || EndsWith(p, nRemaining, END_OF_CONTENTS, 2) ||
            EndsWith(p, nRemaining, END_MARK, sizeof(END_MARK)));
}

// Returns 0, so callers can return its result as the failed outcome.
int CMferFile::FailAt(uint64_t nOffset, MferDecodeFailure failure) {
    m_failure = failure;
    m_nFailureOffset = nOffset;
    return 0;
}

int CMferFile::Decode(IMferDecodeObserver* pObserver) {
    // Without an image there is nothing (more) to decode: the outcome is the one already known.
    if (m_pImage == nullptr)
        return m_failure == MferDecodeFailure::None ? 1 : 0;
    CMferDecodePace pace(m_image, pObserver);
    const int nResult = DecodeFrames(pace);
    const bool bFileCut = m_image.WasFileCut();
    // Everything the recording needs has been copied out of the image.
    m_image = CMferImage();
    m_pImage = nullptr;
    // A cut overrides any other result, success included, since what follows it was read as zeros;
    // the offset is where the frame walk stood.
    return bFileCut ? FailAt(m_nPosition, MferDecodeFailure::FileCut) : nResult;
}

int CMferFile::DecodeFrames(CMferDecodePace& pace) {
    // Readers may look up to sizeof(END_MARK) bytes past the image's end.
    const uint8_t* pLimit = m_pImage + m_nImageSize + sizeof(END_MARK);
    while (m_nPosition < m_nImageSize) {
        if (OnlyClosingBytesRemain())
            break;
        if (!pace.Passed(m_pImage + m_nPosition))
            return FailAt(m_nPosition, MferDecodeFailure::Cancelled);
        // Checked before a frame is made, so the array is never indexed past its end.
        if (m_nFrames == MFER_MAX_FRAMES)
            return FailAt(m_nPosition, MferDecodeFailure::TooManyFrames);
        auto& pFrame = m_apFrames[m_nFrames];
        // Each frame starts from the root attributes as earlier frames left them; CopyAttributesTo
        // runs even when the frame fails.
        pFrame = std::make_unique<CMferFrame>(m_rootAttr, pLimit, pace);
        const int64_t r = pFrame->Parse(m_pImage + m_nPosition);
        pFrame->CopyAttributesTo(m_rootAttr);
        // A failed frame is counted too, so its attributes stay readable.
        ++m_nFrames;
        if (r == 0) {
            m_nMissingBytes = pFrame->GetMissingBytes();
            // The offset is that of the item that failed, not of the frame's start.
            return FailAt(static_cast<uint64_t>(pFrame->GetFailedItem() - m_pImage), pFrame->GetFailure());
        }
        // r is the count of bytes the frame consumed.
        m_nPosition += static_cast<uint64_t>(r);
    }
    return 1;
}

uint64_t CMferFile::GetMissingMegabytes() const {
    return MegabytesOf(m_nMissingBytes);
}

std::string CMferFile::GetFailureReason() const {
    switch (m_failure) {
    case MferDecodeFailure::MalformedItem:
        return "malformed item (zero length, or a length that runs past the end of the file)";
    case MferDecodeFailure::EmptyFrame:
        return "end mark where a frame should begin";
    case MferDecodeFailure::ChannelCount:
        return "channel count outside 0 to 128";
    case MferDecodeFailure::OutOfMemory:
        return "not enough memory for the recording (" + std::to_string(GetMissingMegabytes()) +
               " MB more were needed)";
    case MferDecodeFailure::Cancelled:
        return "the open was cancelled";
    case MferDecodeFailure::FileCut:
        return "the file became shorter while it was read";
    case MferDecodeFailure::TooManyFrames:
        return "more than 128 frames";
    case MferDecodeFailure::None:
        break;
    }
    return {};
}

const MferAttributes* CMferFile::GetFrameAttributes(int nFrame) const {
    if (nFrame < 0 || nFrame >= m_nFrames)
        return nullptr;
    return m_apFrames[nFrame]->GetAttributes();
}

// The first frame holding that channel number answers; later frames are not reached.
const MferAttributes* CMferFile::GetChannelAttributes(int nChannel) const {
    for (int f = 0; f < m_nFrames; ++f)
        if (const MferAttributes* pAttr = m_apFrames[f]->GetChannelAttributes(nChannel))
            return pAttr;
    return nullptr;
}

const MferAttributes* CMferFile::GetFrameChannelAttributes(int nFrame, int nChannel) const {
    if (nFrame < 0 || nFrame >= m_nFrames)
        return nullptr;
    return m_apFrames[nFrame]->GetChannelAttributes(nChannel);
}

// Out-of-range frame numbers fall back to the root attributes, which after a decode hold what the
// last frame copied into them.
uint16_t CMferFile::GetWaveformType(int nFrame) const {
    if (nFrame >= 0 && nFrame < m_nFrames)
        return m_apFrames[nFrame]->GetAttributes()->m_wWaveformType;
    return m_rootAttr.m_wWaveformType;
}

int CMferFile::GetTotalChannels() const {
    int nTotal = 0;
    for (int f = 0; f < m_nFrames; ++f)
        nTotal += m_apFrames[f]->GetChannelCount();
    return nTotal;
}

// The first frame with a match wins, so a later frame's channel of the same key is never returned.
const int16_t* CMferFile::GetSamples(int byLead, int16_t key) const {
    for (int f = 0; f < m_nFrames; ++f)
        if (const int16_t* pSamples = m_apFrames[f]->GetSamples(byLead, key))
            return pSamples;
    return nullptr;
}

const int16_t* CMferFile::GetFrameSamples(int nFrame, int byLead, int16_t key) const {
    if (nFrame < 0 || nFrame >= m_nFrames)
        return nullptr;
    return m_apFrames[nFrame]->GetSamples(byLead, key);
}
