#pragma once

#include "doc/COpenedRecording.h"
#include "mfer/CMferFile.h"
#include "mfer/CSampleSummary.h"
#include "mfer/MferAttributes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IMferDecodeObserver;
class IUserPrompt;

// The waveform document: maps an MFER file, decodes it, tells the user when it cannot, and
// answers the view's and the displays' questions about the recording. A file that does not open
// leaves the recording that was open in place.
class CZelvoDoc {
public:
    enum class OpenError { None, Read, Decode, Cancelled };

    CZelvoDoc() = default;
    virtual ~CZelvoDoc() = default;
    CZelvoDoc(const CZelvoDoc&) = delete;
    CZelvoDoc& operator=(const CZelvoDoc&) = delete;

    // Where messages and the wait cursor go: the first view's window, or standard error.
    void SetPrompt(IUserPrompt* pPrompt) { m_pPrompt = pPrompt; }

    int OnNewDocument();
    // Reads and decodes on the caller's thread; an observer follows the decode and can stop it.
    int OnOpenDocument(const std::string& strPath, IMferDecodeObserver* pObserver = nullptr);
    // The second half of an open whose file was read elsewhere (COpenedRecording::Read, on a
    // worker thread): takes the recording in, or reports why it cannot.
    int AdoptRecording(COpenedRecording recording);
    OpenError GetOpenError() const { return m_openError; }
    // A line for a person, in the interface language: the file and why the last open failed
    // (and where, for a decode failure).
    const std::string& GetOpenErrorDetail() const { return m_strOpenErrorDetail; }

    int IsLoaded() const { return m_bLoaded; }
    const std::string& GetPathName() const { return m_strFilePath; }
    uint64_t GetFileSize() const { return m_nFileSize; }
    int GetFrameCount() const { return m_pMferFile->GetFrameCount(); }

    const MferAttributes* GetRootAttributes() const { return m_pMferFile->GetRootAttributes(); }
    const MferAttributes* GetFrameAttributes(int nFrame) const {
        return m_pMferFile->GetFrameAttributes(nFrame);
    }
    const MferAttributes* GetChannelAttributes(int nChannel) const {
        return m_pMferFile->GetChannelAttributes(nChannel);
    }
    const MferAttributes* GetFrameChannelAttributes(int nFrame, int nChannel) const {
        return m_pMferFile->GetFrameChannelAttributes(nFrame, nChannel);
    }
    uint16_t GetWaveformType(int nFrame) const { return m_pMferFile->GetWaveformType(nFrame); }
    int GetTotalChannels() const { return m_pMferFile->GetTotalChannels(); }
    const int16_t* GetSamples(int byLead, int16_t key) const { return m_pMferFile->GetSamples(byLead, key); }
    const int16_t* GetFrameSamples(int nFrame, int byLead, int16_t key) const {
        return m_pMferFile->GetFrameSamples(nFrame, byLead, key);
    }
    // The extremes of any range of a channel's samples, for a display that draws many samples per
    // pixel column: made the first time one asks and kept as long as the recording.
    const CSampleSummary& GetSampleSummary(const int16_t* pSamples, int64_t nCount, CNullSample null) const;
    std::string GetChannelLabel(int nChannel) const;
    std::string GetFrameChannelLabel(int nFrame, int nChannel) const;
    // The samples a channel's decoded array holds: 0 when the channel has none.
    int64_t GetFrameSampleCount(int nFrame, int nChannel) const;

private:
    static std::string ChannelLabel(const MferAttributes* pAttr, int nChannel);
    int FailOpen(OpenError error, const std::string& strPath, const std::string& strReason);

    std::string m_strFilePath;
    int m_bLoaded = 0;
    uint64_t m_nFileSize = 0;
    std::unique_ptr<CMferFile> m_pMferFile = std::make_unique<CMferFile>();
    IUserPrompt* m_pPrompt = nullptr;
    OpenError m_openError = OpenError::None;
    std::string m_strOpenErrorDetail;
    mutable std::vector<std::unique_ptr<CSampleSummary>> m_apSummaries;
};
