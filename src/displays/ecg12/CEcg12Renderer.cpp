/*
 * Prepares the 12-lead renderer and analyses the lead set it draws. Setup stores the host, density
 * and frame attributes and reads colours from the host's profile; IsReady then gates Draw and the
 * mouse handlers. Each Draw runs AnalyseLeadSet, which turns the frame's channels into a lead
 * mask, lead count and limb-derivation mode, then CorrectLayout and CountShownChannels, which read
 * those results, before the label column and the layout are drawn.
 */
#include "displays/ecg12/CEcg12Renderer.h"

#include "displays/ecg12/Ecg12Geometry.h"
#include "displays/ecg12/Ecg12Leads.h"
#include "displays/ecg12/RecordLength.h"
#include "mfer/CMferFrame.h"
#include "mfer/MferAttributes.h"
#include "platform/CDC.h"
#include "platform/IProfile.h"
#include "view/IDisplayHost.h"
#include "view/ViewSettings.h"

#include <algorithm>
#include <bitset>
#include <bit>
#include <climits>

namespace {

constexpr const char* PROFILE_SECTION = "ECG12";
// Widths beyond this (over nine days of record) would not fit a pixel coordinate when zoomed.
constexpr int64_t MAX_RECORD_WIDTH_MM = INT_MAX / 64;
constexpr int STANDARD_LEAD_COUNT = 12;
// Two-bit limb masks: AnalyseLeadSet and CorrectLayout compare the mask's LIMB_LEAD_BITS part
// against them, and a match becomes m_nDeriveMode.
constexpr uint32_t LIMB_I_AND_II = 3;
constexpr uint32_t LIMB_I_AND_III = 5;
constexpr uint32_t LIMB_II_AND_III = 6;

// The order counts: CorrectLayout treats only LEAD_SET_FEWER, the one value above LEAD_SET_MORE,
// as too small for 6x2 or 3x4.
enum : int32_t {
    LEAD_SET_I_II = 0,
    LEAD_SET_II_III = 1,
    LEAD_SET_I_III = 2,
    LEAD_SET_ALL_LIMBS = 3,
    LEAD_SET_MORE = 4,
    LEAD_SET_FEWER = 5,
};

} // namespace

void CEcg12Renderer::Setup(IDisplayHost* pHost, int nPixelsPerMm, const MferAttributes* pFrameAttr) {
    m_pHost = pHost;
    m_nPixelsPerMm = nPixelsPerMm;
    m_pFrameAttr = pFrameAttr;
    // The members are stored before the null check, so a null host leaves m_pSettings null and
    // IsReady false.
    m_pSettings = pHost != nullptr ? pHost->GetSettings() : nullptr;
    if (pHost == nullptr)
        return;
    const IProfile* pProfile = pHost->GetProfile();
    m_nBackColor = pProfile->GetProfileInt(PROFILE_SECTION, "BackColor", 0);
    m_crWave = static_cast<COLORREF>(pProfile->GetProfileInt(PROFILE_SECTION, "WaveColor", 0));
    // Without a recording there is nothing to filter.
    if (pFrameAttr != nullptr)
        m_pSettings->m_nFilter |= FILTER_AVAILABLE;
    m_nFrame = static_cast<int16_t>(pHost->GetFrame());
}

// 25 mm/s, and 5 mm/mV per sensitivity step (10 mm/mV at x1).
SPaperScale CEcg12Renderer::GetPaperScale() const {
    constexpr double dMmPerMvPerStep = 5.0;
    // No settings give a gain of 0; sensitivity code 2 gives 5 × 2 = 10 mm/mV, code 1 gives 5 and
    // code 4 gives 20.
    const int nSensitivity = m_pSettings != nullptr ? m_pSettings->m_nSensitivity : 0;
    return {.dMmPerSecond = 1000.0 / MS_PER_MM, .dGain = dMmPerMvPerStep * nSensitivity};
}

void CEcg12Renderer::Draw(CDC* pDC) {
    // Cleared before the readiness check, so a paint that draws nothing leaves an empty extent for
    // the caliper and value marks.
    m_rcExtent = CRect();
    if (!IsReady())
        return;
    // A screen paint has replaced whatever inverted figure the window showed.
    if (!pDC->IsPrinting()) {
        m_bCursorShown = false;
        m_bLabelShown = false;
    }
    m_rcClip = pDC->GetClipBox();
    m_bOnPaper = pDC->IsPrinting();
    // AnalyseLeadSet must come first: CorrectLayout and CountShownChannels read the mask and lead
    // count it sets.
    AnalyseLeadSet();
    CorrectLayout();
    CountShownChannels();
    m_bGridFromLeft = true;
    DrawLabelColumn(pDC);
    DrawLayout(pDC);
    // Value marks go onto this paint's context; in interval mode with both points (step 2) the
    // fixed caliper is inverted again on the window, and the EraseCursor inside DrawCaliper does
    // nothing because a screen paint has just cleared m_bCursorShown.
    if (m_pSettings->m_nMouseMode == MOUSE_MODE_VALUE)
        DrawValueMarks(pDC);
    else if (m_pSettings->m_nMouseMode == MOUSE_MODE_INTERVAL && m_nMeasureStep == 2)
        DrawCaliper(m_ptSecond.x, m_ptSecond.y);
    m_pSettings->m_bMouseCmds = 1;
    m_pSettings->m_bZoomCmds = 1;
}

void CEcg12Renderer::CountShownChannels() {
    std::bitset<MFER_MAX_CHANNELS> shown;
    for (int r = 0; r < m_nLeadCount; ++r)
        if (const int nChannel = FindChannelIndex(LeadCodeOfRow(r)); nChannel >= 0)
            shown.set(static_cast<size_t>(nChannel));
    m_nShownChannels = static_cast<int>(shown.count());
}

bool CEcg12Renderer::IsReady() const {
    return m_pHost != nullptr && m_pFrameAttr != nullptr && m_pSettings != nullptr && m_nPixelsPerMm > 0;
}

void CEcg12Renderer::AnalyseLeadSet() {
    // Rebuilt on each call: null channels are skipped, lead codes without a mask bit add nothing,
    // and duplicate codes share one bit, so popcount counts distinct leads.
    m_dwLeadMask = 0;
    m_nDeriveMode = 0;
    int64_t nLongestMs = 0;
    for (int i = 0; i < FrameChannelCount(); ++i) {
        const MferAttributes* pChannel = FrameChannel(i);
        if (pChannel == nullptr)
            continue;
        nLongestMs = std::max(nLongestMs, DurationMs(*pChannel));
        m_dwLeadMask |= LeadMaskBit(pChannel->m_wLeadCode).value_or(0);
    }
    m_nLeadCount = std::popcount(m_dwLeadMask);
    const uint32_t dwLimbs = m_dwLeadMask & LIMB_LEAD_BITS;
    // Exactly two of the three limb bits turn derivation on: the two-bit value becomes
    // m_nDeriveMode and DERIVED_LIMB_LEADS rows are added to the count.
    if (dwLimbs == LIMB_I_AND_II || dwLimbs == LIMB_I_AND_III || dwLimbs == LIMB_II_AND_III) {
        m_nDeriveMode = dwLimbs;
        m_nLeadCount += DERIVED_LIMB_LEADS;
    }
    m_nRecordWidthMm = RecordWidthMm(nLongestMs);
}

void CEcg12Renderer::CorrectLayout() {
    const uint32_t dwLimbs = m_dwLeadMask & LIMB_LEAD_BITS;
    int32_t& nKind = m_pSettings->m_nLeadSetKind;
    if (m_nLeadCount < STANDARD_LEAD_COUNT)
        nKind = LEAD_SET_FEWER;
    else if (m_nLeadCount > STANDARD_LEAD_COUNT)
        nKind = LEAD_SET_MORE;
    else if (dwLimbs == LIMB_I_AND_II)
        nKind = LEAD_SET_I_II;
    else if (dwLimbs == LIMB_II_AND_III)
        nKind = LEAD_SET_II_III;
    else if (dwLimbs == LIMB_I_AND_III)
        nKind = LEAD_SET_I_III;
    else
        nKind = LEAD_SET_ALL_LIMBS;
    // 6x2 and 3x4 need a standard twelve-lead set; the page display is for smaller sets.
    int32_t& nLayout = m_pSettings->m_nLayout;
    // Example: a count below STANDARD_LEAD_COUNT is LEAD_SET_FEWER and moves 6x2 or 3x4 to the
    // page layout; a standard or larger set on the page layout moves to the full layout.
    if (nKind > LEAD_SET_MORE && (nLayout == LAYOUT_6X2 || nLayout == LAYOUT_3X4))
        nLayout = LAYOUT_PAGE;
    if (nLayout == LAYOUT_PAGE && nKind <= LEAD_SET_MORE)
        nLayout = LAYOUT_FULL;
}

int CEcg12Renderer::FrameChannelCount() const {
    return std::clamp(m_pFrameAttr->m_nChannels, 0, MFER_MAX_CHANNELS);
}

const MferAttributes* CEcg12Renderer::FrameChannel(int nChannel) const {
    if (nChannel < 0 || nChannel >= FrameChannelCount())
        return nullptr;
    return m_pHost->GetFrameChannel(m_nFrame, nChannel);
}

uint16_t CEcg12Renderer::ChannelLeadCode(int nChannel) const {
    const MferAttributes* pChannel = FrameChannel(nChannel);
    return pChannel != nullptr ? pChannel->m_wLeadCode : 0;
}

uint16_t CEcg12Renderer::LeadCodeOfRow(int nRow) const {
    // Without derivation rows map straight to channels; with it, the first STANDARD_LEAD_ROWS rows
    // take g_anLimbLeads and later rows shift back by DERIVED_LIMB_LEADS. A row without a channel
    // yields code 0.
    if (m_nDeriveMode == 0)
        return ChannelLeadCode(nRow);
    if (nRow >= 0 && nRow < STANDARD_LEAD_ROWS)
        return g_anLimbLeads[static_cast<size_t>(nRow)];
    return ChannelLeadCode(nRow - DERIVED_LIMB_LEADS);
}

int64_t CEcg12Renderer::RecordWidthMm(int64_t nDurationMs) const {
    // Rounds up, so a record ending part-way into a millimetre still gets that millimetre, then
    // caps at MAX_RECORD_WIDTH_MM.
    const int64_t nWidth = nDurationMs / MS_PER_MM + (nDurationMs % MS_PER_MM != 0 ? 1 : 0);
    return std::min(nWidth, MAX_RECORD_WIDTH_MM);
}

int64_t CEcg12Renderer::Channel0WidthMm() const {
    const MferAttributes* pChannel = FrameChannel(0);
    return pChannel != nullptr ? RecordWidthMm(DurationMs(*pChannel)) : 0;
}
