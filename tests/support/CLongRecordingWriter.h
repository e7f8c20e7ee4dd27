#pragma once

#include <cstdint>
#include <string>

// Writes a long 16-bit recording straight to disk, a slice of samples at a time, so a file of
// gigabytes needs no image of itself in memory. One frame, block length 1, one waveform item.
class CLongRecordingWriter {
public:
    struct Layout {
        int nChannels;
        int nRateHz;
        int64_t nSamplesPerChannel;
        uint16_t wWaveformType;
    };

    // False when the file cannot be written or the data does not fit one waveform item (4 GB).
    static bool Write(const std::string& strPath, const Layout& layout);
    // The sample written for a channel at an index: a 1 Hz wave at 250 Hz, each channel shifted,
    // so a test can check any sample of the decoded recording without keeping the data.
    static int16_t SampleAt(int nChannel, int64_t nIndex);
    // Bytes of the file Write produces.
    static uint64_t FileSize(const Layout& layout);
};
