#pragma once

#include "mfer/CSampleSummary.h"
#include "mfer/MferAttributes.h"
#include "platform/CHeadlessViewWindow.h"
#include "platform/CMemoryProfile.h"
#include "view/IDisplayHost.h"
#include "view/ViewSettings.h"

#include <QImage>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CRenderer;

// A display's host without a view, a document or a file: one frame whose channels, labels and
// samples the test puts in memory, the view's default settings, a profile and a headless window.
class CFakeDisplayHost final : public IDisplayHost {
public:
    explicit CFakeDisplayHost(CSize sizeClient = CSize(1280, 1024));

    // The frame's attributes; each channel starts from them. Set them before adding channels.
    MferAttributes& Frame() { return m_frame; }
    // Adds a channel of block length 1 holding these samples, its stated length theirs.
    void AddChannel(uint16_t wLeadCode, std::vector<int16_t> anSamples, std::string strLabel);
    void SetCategory(int nCategory) { m_nCategory = nCategory; }
    CHeadlessViewWindow& Window() { return m_window; }
    CMemoryProfile& Profile() { return m_profile; }

    // Sets the display up on this host and the frame, and paints the window with it.
    const QImage& Paint(CRenderer& renderer, int nPixelsPerMm);

    ViewSettings* GetSettings() override { return &m_settings; }
    int GetCategory() const override { return m_nCategory; }
    int GetFrame() const override { return 0; }
    const MferAttributes* GetRootAttributes() const override { return &m_frame; }
    const MferAttributes* GetChannel(int nChannel) const override;
    const MferAttributes* GetFrameChannel(int nFrame, int nChannel) const override;
    std::string GetChannelLabel(int nChannel) const override;
    const int16_t* GetFrameSamples(int nFrame, int nChannel) const override;
    const CSampleSummary& GetSampleSummary(const int16_t* pSamples, int64_t nCount,
                                           CNullSample null) const override;
    // No 12-lead sheet stands behind this host.
    void DrawEcgDisplay(CDC*) override {}
    IViewWindow* GetWindow() const override { return &m_window; }
    IProfile* GetProfile() const override { return &m_profile; }
    double GetPaperWidthMm() const override { return 0.0; }
    int DevicePixels(int nScreenPixels) const override { return nScreenPixels; }
    void RedrawNow() override { m_window.RedrawNow(); }
    const DetailWindowRunner& GetDetailWindowRunner() const override { return m_detailWindowRunner; }

private:
    struct SChannel {
        MferAttributes attr;
        std::vector<int16_t> anSamples;
        std::string strLabel;
    };
    const SChannel* ChannelAt(int nFrame, int nChannel) const;

    mutable CHeadlessViewWindow m_window;
    mutable CMemoryProfile m_profile;
    ViewSettings m_settings;
    MferAttributes m_frame{};
    std::vector<SChannel> m_aChannels;
    int m_nCategory = CATEGORY_UNIVERSAL;
    mutable std::optional<CSampleSummary> m_summary;
    DetailWindowRunner m_detailWindowRunner;
};
