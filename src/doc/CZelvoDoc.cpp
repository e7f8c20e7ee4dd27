/*
 * Turns the outcome of reading a recording into document state or a message for the user, and
 * answers label, count and summary questions about the loaded file. An open runs from
 * OnOpenDocument through COpenedRecording::Read to AdoptRecording, or a worker thread does the
 * read and hands the result to AdoptRecording. Only a decoded file with at least one frame
 * replaces the file, path, size and summaries. A failure returns 0 and leaves them as they were.
 */
#include "doc/CZelvoDoc.h"

#include "mfer/MferLeadNames.h"
#include "mfer/MferVocabulary.h"
#include "platform/IUserPrompt.h"
#include "res/CStringTable.h"

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// Why the system would not let us read the file, in the interface language.
std::string ReadFailureReason(int nErrno) {
    // Only the listed errno values get their own message; any other value is shown through
    // strerror.
    switch (nErrno) {
    case EISDIR:
        return CStringTable::Load(IDS_OPEN_FOLDER);
    case EINVAL: // a pipe, a device or a socket: only a file is a recording
        return CStringTable::Load(IDS_OPEN_NOT_REGULAR);
    case ENOENT:
    case ENOTDIR:
        return CStringTable::Load(IDS_OPEN_NOT_FOUND);
    case EACCES:
    case EPERM:
        return CStringTable::Load(IDS_OPEN_PERMISSION_DENIED);
    default:
        return CStringTable::Format(IDS_OPEN_READ_ERROR, {std::strerror(nErrno)});
    }
}

// Why the decoder stopped and where, in the interface language.
std::string DecodeFailureReason(const CMferFile& file) {
    // The malformed-item text is the default, so the cases that set no reason, including None,
    // report a malformed item.
    std::string strReason = CStringTable::Load(IDS_DECODE_MALFORMED_ITEM);
    switch (file.GetFailure()) {
    case MferDecodeFailure::EmptyFrame:
        strReason = CStringTable::Load(IDS_DECODE_EMPTY_FRAME);
        break;
    case MferDecodeFailure::ChannelCount:
        strReason = CStringTable::Load(IDS_DECODE_CHANNEL_COUNT);
        break;
    case MferDecodeFailure::TooManyFrames:
        strReason = CStringTable::Load(IDS_DECODE_TOO_MANY_FRAMES);
        break;
    case MferDecodeFailure::OutOfMemory:
        strReason =
            CStringTable::Format(IDS_DECODE_OUT_OF_MEMORY, {std::to_string(file.GetMissingMegabytes())});
        break;
    case MferDecodeFailure::MalformedItem:
    case MferDecodeFailure::Cancelled:
    case MferDecodeFailure::FileCut:
    case MferDecodeFailure::None:
        break;
    }
    // For example, an empty frame that fails at byte 4096 gives the empty-frame text together with
    // 4096, placed as the IDS_FAILURE_AT_BYTE string orders them.
    return CStringTable::Format(IDS_FAILURE_AT_BYTE, {strReason, std::to_string(file.GetFailureOffset())});
}

} // namespace

int CZelvoDoc::OnNewDocument() {
    // Only the loaded flag is reset; the previous file object stays until another open replaces
    // it.
    m_bLoaded = 0;
    return 1;
}

// Tells the user which file did not open and why: the headline on the first line, the file and
// the reason on the next. What was open stays open.
int CZelvoDoc::FailOpen(OpenError error, const std::string& strPath, const std::string& strReason) {
    // The error and detail are stored even without a prompt, so a caller without a window can
    // still read them through GetOpenError and GetOpenErrorDetail.
    m_openError = error;
    m_strOpenErrorDetail = CStringTable::Format(IDS_FAILURE_IN_FILE, {strPath, strReason});
    if (m_pPrompt) {
        const unsigned nHeadline = error == OpenError::Read ? IDS_FILE_READ_FAILED : IDS_FILE_FORMAT_INVALID;
        m_pPrompt->MessageBox(CStringTable::Load(nHeadline) + '\n' + m_strOpenErrorDetail,
                              CStringTable::Load(IDS_FILE_OPEN_ERROR), MB_ICONSTOP | MB_OK);
    }
    return 0;
}

int CZelvoDoc::OnOpenDocument(const std::string& strPath, IMferDecodeObserver* pObserver) {
    // The wait cursor covers only the read and the decode; it is cleared before any error box is
    // shown.
    if (m_pPrompt)
        m_pPrompt->BeginWaitCursor();
    COpenedRecording recording = COpenedRecording::Read(strPath, pObserver);
    if (m_pPrompt)
        m_pPrompt->EndWaitCursor();
    return AdoptRecording(std::move(recording));
}

int CZelvoDoc::AdoptRecording(COpenedRecording recording) {
    // Clearing the error first means a successful open does not keep the detail of an earlier
    // failure.
    m_openError = OpenError::None;
    m_strOpenErrorDetail.clear();
    const CMferFile* pFile = recording.pFile.get();
    switch (recording.outcome) {
    case COpenedRecording::Outcome::Unreadable:
        return FailOpen(OpenError::Read, recording.strPath, ReadFailureReason(recording.nReadError));
    case COpenedRecording::Outcome::Cancelled:
        // Whoever stopped the open knows why; nothing to tell.
        m_openError = OpenError::Cancelled;
        return 0;
    case COpenedRecording::Outcome::Cut:
        return FailOpen(OpenError::Read, recording.strPath, CStringTable::Load(IDS_OPEN_FILE_CUT));
    case COpenedRecording::Outcome::Undecodable:
        // pFile is set here, because Read creates the file object before decoding and only the
        // unreadable outcome leaves it null.
        return FailOpen(OpenError::Decode, recording.strPath, DecodeFailureReason(*pFile));
    case COpenedRecording::Outcome::Decoded:
        break;
    }
    // A file with no frame has nothing to show; the displays all expect frame 0.
    if (pFile->GetFrameCount() == 0)
        return FailOpen(OpenError::Decode, recording.strPath, CStringTable::Load(IDS_DECODE_NO_RECORDING));
    // Summaries belong to the previous recording, so they are dropped when its file is replaced.
    m_apSummaries.clear();
    m_pMferFile = std::move(recording.pFile);
    m_nFileSize = recording.nFileSize;
    m_strFilePath = recording.strPath;
    m_bLoaded = 1;
    return 1;
}

const CSampleSummary& CZelvoDoc::GetSampleSummary(const int16_t* pSamples, int64_t nCount,
                                                  CNullSample null) const {
    // The search is linear and matches with Summarises. On a miss, a new summary is built and
    // kept. Each summary sits behind its own unique_ptr, so references already returned stay valid
    // when the vector grows.
    for (const std::unique_ptr<CSampleSummary>& pSummary : m_apSummaries)
        if (pSummary->Summarises(pSamples, nCount, null))
            return *pSummary;
    return *m_apSummaries.emplace_back(std::make_unique<CSampleSummary>(pSamples, nCount, null));
}

std::string CZelvoDoc::GetChannelLabel(int nChannel) const {
    return ChannelLabel(GetChannelAttributes(nChannel), nChannel);
}

std::string CZelvoDoc::GetFrameChannelLabel(int nFrame, int nChannel) const {
    return ChannelLabel(GetFrameChannelAttributes(nFrame, nChannel), nChannel);
}

int64_t CZelvoDoc::GetFrameSampleCount(int nFrame, int nChannel) const {
    const MferAttributes* pAttr = GetFrameChannelAttributes(nFrame, nChannel);
    // A channel counts as empty when it has no attributes or no decoded array, even if its
    // attributes state a sample count.
    if (pAttr == nullptr || GetFrameSamples(nFrame, 0, static_cast<int16_t>(nChannel)) == nullptr)
        return 0;
    return MferSampleCount(*pAttr);
}

std::string CZelvoDoc::ChannelLabel(const MferAttributes* pAttr, int nChannel) {
    // Without attributes or a known name for the lead code, the label is CH: followed by the
    // channel number; for example, channel 3 becomes CH:3.
    if (pAttr != nullptr)
        if (const char* pszName = GetMferLeadName(pAttr->m_wLeadCode))
            return pszName;
    return "CH:" + std::to_string(nChannel);
}
