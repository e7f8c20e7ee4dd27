#pragma once

#include "mfer/CMferFrame.h"
#include "mfer/CMferImage.h"
#include "mfer/MferAttributes.h"
#include "mfer/MferVocabulary.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class IMferDecodeObserver;

// A whole recording: the file's image cut into frames, each channel's samples in an array of its
// own. The image is needed only while decoding and is given up when the decode ends.
class CMferFile {
public:
    CMferFile();
    virtual ~CMferFile();
    CMferFile(const CMferFile&) = delete;
    CMferFile& operator=(const CMferFile&) = delete;

    // Copies bytes held in memory.
    int Load(const uint8_t* pBytes, uint64_t nSize);
    // Takes an image, usually a file's mapping, without copying it.
    int Load(CMferImage image);
    // Decodes the loaded image in one pass; an observer follows it and can stop it.
    int Decode(IMferDecodeObserver* pObserver = nullptr);

    MferAttributes* GetRootAttributes() { return &m_rootAttr; }
    const MferAttributes* GetRootAttributes() const { return &m_rootAttr; }
    const MferAttributes* GetFrameAttributes(int nFrame) const;
    const MferAttributes* GetChannelAttributes(int nChannel) const;
    const MferAttributes* GetFrameChannelAttributes(int nFrame, int nChannel) const;
    uint16_t GetWaveformType(int nFrame) const;
    int GetTotalChannels() const;
    const int16_t* GetSamples(int byLead, int16_t key) const;
    const int16_t* GetFrameSamples(int nFrame, int byLead, int16_t key) const;
    int GetFrameCount() const { return m_nFrames; }

    // After a failed Decode: where and why, for a person reading the error.
    MferDecodeFailure GetFailure() const { return m_failure; }
    uint64_t GetFailureOffset() const { return m_nFailureOffset; }
    std::string GetFailureReason() const;
    // After an OutOfMemory failure: the megabytes more that the recording needed.
    uint64_t GetMissingMegabytes() const;

private:
    void FreeFrames();
    int DecodeFrames(CMferDecodePace& pace);
    bool OnlyClosingBytesRemain() const;
    int FailAt(uint64_t nOffset, MferDecodeFailure failure);

    uint64_t m_nImageSize = 0;
    CMferImage m_image;
    const uint8_t* m_pImage = nullptr;
    uint64_t m_nPosition = 0;
    MferAttributes m_rootAttr{};
    int32_t m_nFrames = 0;
    std::array<std::unique_ptr<CMferFrame>, MFER_MAX_FRAMES> m_apFrames;
    MferDecodeFailure m_failure = MferDecodeFailure::None;
    uint64_t m_nFailureOffset = 0;
    uint64_t m_nMissingBytes = 0;
};
