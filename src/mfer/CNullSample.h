#pragma once

#include <cstdint>

struct MferAttributes;

// The sample value that marks "no data" in a channel: devices write it where a lead was off or
// the recording ended early. Only a null value the file states counts; without one every sample
// is data. The value is compared as the 16-bit sample it stands for, so the two-byte 0x8000 a
// file writes matches the sample -32768.
class CNullSample {
public:
    CNullSample() = default;
    explicit CNullSample(const MferAttributes& attr);

    bool IsStated() const { return m_bStated; }
    bool Is(int16_t nSample) const { return m_bStated && nSample == m_nValue; }
    bool operator==(const CNullSample&) const = default;

private:
    bool m_bStated = false;
    int16_t m_nValue = 0;
};
