#pragma once

#include "CMferWriter.h"
#include "CViewHarness.h"
#include "mfer/MferVocabulary.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Recordings for the 12-lead sheet's tests: one block per channel, 1 ms and 1250 nV per unit unless
// stated, so that 800 units are 1 mV and 4 px/mm shows 10 samples per pixel.
namespace ecg12test {

constexpr uint16_t LEAD_I = 1;
constexpr uint16_t LEAD_II = 2;
constexpr uint16_t LEAD_III = 61;
constexpr uint16_t LEAD_AVR = 62;
constexpr uint16_t LEAD_AVF = 64;
constexpr uint16_t LEAD_V1 = 3;
constexpr int SAMPLES = 10000;
constexpr int16_t ONE_MILLIVOLT = 800;
constexpr COLORREF CR_WHITE = RGB(255, 255, 255);
constexpr COLORREF CR_BLACK = RGB(0, 0, 0);
constexpr COLORREF RED = RGB(200, 0, 0);
constexpr COLORREF FINE = RGB(255, 220, 128);
constexpr COLORREF COARSE = RGB(255, 192, 96);
constexpr COLORREF DARK_GREY = RGB(96, 96, 96);
constexpr COLORREF MID_GREY = RGB(128, 128, 128);

struct SLead {
    uint16_t wCode;
    std::vector<int16_t> anSamples;
};

inline std::vector<int16_t> Signal(int nCount, const std::function<int16_t(int)>& fnValue) {
    std::vector<int16_t> an(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i)
        an[static_cast<size_t>(i)] = fnValue(i);
    return an;
}

inline std::vector<int16_t> Flat(int16_t nValue, int nCount = SAMPLES) {
    return std::vector<int16_t>(static_cast<size_t>(nCount), nValue);
}

inline std::vector<SLead> Leads(const std::vector<uint16_t>& awCodes, const std::vector<int16_t>& anSamples) {
    std::vector<SLead> leads;
    for (uint16_t wCode : awCodes)
        leads.push_back({wCode, anSamples});
    return leads;
}

inline const std::vector<uint16_t> TWELVE_LEADS = {1, 2, 61, 62, 63, 64, 3, 4, 5, 6, 7, 8};
inline const std::vector<uint16_t> I_AND_II_WITH_CHEST = {1, 2, 3, 4, 5, 6, 7, 8};

// A channel resolution other than 0 is stated by every channel over the frame's; a null value, as the
// two bytes a device writes, by the frame.
inline CMferWriter BuildEcg(const std::vector<SLead>& leads, uint32_t nIntervalUs = 1000,
                            uint32_t nResolutionNv = 1250, uint32_t nChannelResolutionNv = 0,
                            std::optional<uint16_t> wNullValue = std::nullopt) {
    constexpr uint8_t UNIT_SECOND = 1;
    constexpr uint8_t UNIT_VOLT = 0;
    const auto nBlock = static_cast<uint32_t>(leads.front().anSamples.size());
    CMferWriter writer;
    writer.WaveformType(MFER_WAVE_ECG12)
        .Channels(static_cast<uint32_t>(leads.size()))
        .BlockLength(nBlock)
        .Sequences(1)
        .SamplingInterval(UNIT_SECOND, -6, nIntervalUs, 4)
        .Resolution(UNIT_VOLT, -9, nResolutionNv, 4);
    if (wNullValue)
        writer.UInt(MFER_TAG_NULL_VALUE, *wNullValue, 2);
    std::vector<const std::vector<int16_t>*> apSamples;
    for (size_t c = 0; c < leads.size(); ++c) {
        writer.ChannelBlock(static_cast<uint8_t>(c), [&](CMferWriter& block) {
            block.LeadCode(leads[c].wCode);
            if (nChannelResolutionNv != 0)
                block.Resolution(UNIT_VOLT, -9, nChannelResolutionNv, 4);
        });
        apSamples.push_back(&leads[c].anSamples);
    }
    writer.Waveform16Interleaved(apSamples, static_cast<int>(nBlock));
    return writer;
}

// Opens the recording in the layout given with a red trace colour, and paints it.
inline void OpenAndPaint(CViewHarness& harness, const CMferWriter& writer, int nLayout) {
    harness.Profile().WriteProfileInt("ECG12", "WaveColor", static_cast<int>(RED));
    ASSERT_TRUE(harness.Open(writer));
    harness.Settings().m_nLayout = nLayout;
    harness.Paint();
}

// Pixels per millimetre at the standard time scale, and millimetres in pixels.
constexpr int PIXELS_PER_MM = 4;
constexpr int Mm(int nMm) {
    return nMm * PIXELS_PER_MM;
}
constexpr int Baseline(int nRow) {
    return Mm(5 + 20 * (nRow + 1));
}

} // namespace ecg12test
