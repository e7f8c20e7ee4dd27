/*
 * Opens a recording into the document and keeps the error kind and text of the last failed open.
 * OnOpenDocument shows a wait cursor through the optional prompt while COpenedRecording::Read
 * runs, then hands the result to AdoptRecording. AdoptRecording records failures through FailOpen
 * and shows a message box for read and decode errors. On success it takes ownership of the decoded
 * file. Channel labels come from a lead name found through the channel's attributes, or else a
 * numbered label.
 */
#include "app/CZelvoDoc.h"

#include "mfer/MferLeadNames.h"
#include "platform/IUserPrompt.h"
#include "res/CStringTable.h"

#include <cstring>
#include <utility>

// Only clears the loaded flag; the file, size and path from an earlier open stay in place.
int CZelvoDoc::OnNewDocument() {
    m_bLoaded = 0;
    return 1;
}

// Stores the error kind and detail and returns 0, the failure result, so a case can end with
// return FailOpen(...).
int CZelvoDoc::FailOpen(OpenError error, const std::string& strDetail) {
    m_openError = error;
    m_strOpenErrorDetail = strDetail;
    return 0;
}

int CZelvoDoc::OnOpenDocument(const std::string& strPath, IMferDecodeObserver* pObserver) {
    if (m_pPrompt)
        m_pPrompt->BeginWaitCursor();
    COpenedRecording recording = COpenedRecording::Read(strPath, pObserver);
    if (m_pPrompt)
        m_pPrompt->EndWaitCursor();
    return AdoptRecording(std::move(recording));
}

// Clears the previous error first, so a successful open leaves no stale detail behind.
int CZelvoDoc::AdoptRecording(COpenedRecording recording) {
    m_openError = OpenError::None;
    m_strOpenErrorDetail.clear();
    const CMferFile* pFile = recording.pFile.get();
    switch (recording.outcome) {
    case COpenedRecording::Outcome::Unreadable:
        FailOpen(OpenError::Read,
                 "cannot read \"" + recording.strPath + "\": " + std::strerror(recording.nReadError));
        ReportReadFailure();
        return 0;
    case COpenedRecording::Outcome::Cancelled:
        return FailOpen(OpenError::Cancelled, "the open was cancelled");
    case COpenedRecording::Outcome::Undecodable:
        FailOpen(OpenError::Decode, pFile->GetFailureReason() + " at byte " + std::to_string(pFile->GetFailureOffset()));
        ReportDecodeFailure();
        return 0;
    case COpenedRecording::Outcome::Decoded:
        break;
    }
    // A file with no frame has nothing to show; the displays all expect frame 0.
    if (pFile->GetFrameCount() == 0) {
        FailOpen(OpenError::Decode, "the file holds no recording");
        ReportDecodeFailure();
        return 0;
    }
    // The document's file, size and path change only here, after every check has passed, so a
    // failed open leaves them as they were.
    m_pMferFile = std::move(recording.pFile);
    m_nFileSize = recording.nFileSize;
    m_strFilePath = recording.strPath;
    m_bLoaded = 1;
    return 1;
}

void CZelvoDoc::ReportReadFailure() {
    // A read failure shows its own detail text, which names the path and the system error; a
    // decode failure shows a fixed message instead.
    if (m_pPrompt)
        m_pPrompt->MessageBox(m_strOpenErrorDetail, CStringTable::Load(IDS_FILE_OPEN_ERROR),
                              MB_ICONSTOP | MB_OK);
}

void CZelvoDoc::ReportDecodeFailure() {
    if (m_pPrompt)
        m_pPrompt->MessageBox(CStringTable::Load(IDS_FILE_FORMAT_INVALID),
                              CStringTable::Load(IDS_FILE_OPEN_ERROR), MB_ICONSTOP | MB_OK);
}

std::string CZelvoDoc::GetChannelLabel(int nChannel) const {
    return ChannelLabel(GetChannelAttributes(nChannel), nChannel);
}

std::string CZelvoDoc::GetFrameChannelLabel(int nFrame, int nChannel) const {
    return ChannelLabel(GetFrameChannelAttributes(nFrame, nChannel), nChannel);
}

// Gives the lead name when there are attributes and their lead code has a name; otherwise, for
// channel 3 for example, it gives "CH:3".
std::string CZelvoDoc::ChannelLabel(const MferAttributes* pAttr, int nChannel) {
    if (pAttr != nullptr)
        if (const char* pszName = GetMferLeadName(pAttr->m_wLeadCode))
            return pszName;
    return "CH:" + std::to_string(nChannel);
}
