/*
 * Answers the display interface from channels held in memory. AddChannel stamps each new channel
 * with a copy of the frame's current attributes, then raises the frame's channel and sequence
 * counts, so frame settings must be made before channels are added. Every lookup goes through
 * ChannelAt, which accepts only frame 0 and indices in range; other requests get null or an empty
 * label. Paint installs a handler that sets the renderer up against this host and frame and draws,
 * then forces an immediate redraw so the returned image holds that drawing.
 */
#include "CFakeDisplayHost.h"

#include "view/CRenderer.h"

#include <algorithm>
#include <utility>

CFakeDisplayHost::CFakeDisplayHost(CSize sizeClient) : m_window(sizeClient) {
    m_frame.SetDefaults();
    // Whatever count SetDefaults leaves is cleared; AddChannel then raises it by one per channel.
    m_frame.m_nChannels = 0;
}

void CFakeDisplayHost::AddChannel(uint16_t wLeadCode, std::vector<int16_t> anSamples, std::string strLabel) {
    // The attributes are copied from the frame as it stands now, so later Frame() edits do not
    // reach channels already added.
    SChannel channel{.attr = m_frame, .anSamples = std::move(anSamples), .strLabel = std::move(strLabel)};
    channel.attr.m_wLeadCode = wLeadCode;
    channel.attr.m_nBlockLength = 1;
    channel.attr.m_nSequences = static_cast<int32_t>(channel.anSamples.size());
    // The frame's count follows the number of stored channels. Its sequence count never shrinks:
    // after channels of 100 and 300 samples it is at least 300.
    m_frame.m_nChannels = static_cast<int32_t>(m_aChannels.size() + 1);
    m_frame.m_nBlockLength = 1;
    m_frame.m_nSequences = std::max(m_frame.m_nSequences, channel.attr.m_nSequences);
    m_aChannels.push_back(std::move(channel));
}

const QImage& CFakeDisplayHost::Paint(CRenderer& renderer, int nPixelsPerMm) {
    // Setup runs inside the paint handler, so the renderer sees this host and the frame as they
    // are at the moment of painting.
    m_window.SetPaintHandler([&](CDC& dc) {
        renderer.Setup(this, nPixelsPerMm, &m_frame);
        renderer.Draw(&dc);
    });
    m_window.RedrawNow();
    return m_window.GetImage();
}

const CFakeDisplayHost::SChannel* CFakeDisplayHost::ChannelAt(int nFrame, int nChannel) const {
    if (nFrame != 0 || nChannel < 0 || nChannel >= static_cast<int>(m_aChannels.size()))
        return nullptr;
    return &m_aChannels[static_cast<size_t>(nChannel)];
}

const MferAttributes* CFakeDisplayHost::GetChannel(int nChannel) const {
    return GetFrameChannel(0, nChannel);
}

const MferAttributes* CFakeDisplayHost::GetFrameChannel(int nFrame, int nChannel) const {
    const SChannel* pChannel = ChannelAt(nFrame, nChannel);
    return pChannel != nullptr ? &pChannel->attr : nullptr;
}

std::string CFakeDisplayHost::GetChannelLabel(int nChannel) const {
    const SChannel* pChannel = ChannelAt(0, nChannel);
    return pChannel != nullptr ? pChannel->strLabel : std::string();
}

const int16_t* CFakeDisplayHost::GetFrameSamples(int nFrame, int nChannel) const {
    const SChannel* pChannel = ChannelAt(nFrame, nChannel);
    // An empty channel reports null rather than the data pointer of an empty vector.
    return pChannel != nullptr && !pChannel->anSamples.empty() ? pChannel->anSamples.data() : nullptr;
}

const CSampleSummary& CFakeDisplayHost::GetSampleSummary(const int16_t* pSamples, int64_t nCount,
                                                         CNullSample null) const {
    // Only one summary is kept. It is rebuilt when asked about a different pointer, count or null
    // value, so alternating between two channels rebuilds it on every call.
    if (!m_summary || !m_summary->Summarises(pSamples, nCount, null))
        m_summary.emplace(pSamples, nCount, null);
    return *m_summary;
}
