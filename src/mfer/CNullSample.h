#pragma once

#include <cstdint>
#include <optional>
#include <utility>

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

private:
    bool m_bStated = false;
    int16_t m_nValue = 0;
};

// The lowest and highest sample in [pFirst, pEnd) that hold data; none when every one is null.
std::optional<std::pair<int16_t, int16_t>> DataExtremes(const int16_t* pFirst, const int16_t* pEnd,
                                                        const CNullSample& null);
