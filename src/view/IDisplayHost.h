#pragma once

#include "mfer/CNullSample.h"
#include "platform/IViewWindow.h"
#include "view/DetailWindowRunner.h"

#include <cstdint>
#include <string>

class CDC;
class CSampleSummary;
class IProfile;
struct MferAttributes;
struct ViewSettings;

// What a display asks of the view that shows it: the settings, the frame's channels, labels and
// samples, the window and the scale of the pass. The view implements it; a display's test can
// give it a small fake instead of a whole view over an opened file.
class IDisplayHost {
public:
    virtual ~IDisplayHost() = default;
    // The view's cursors.
    static constexpr ECursor m_hCurArrow = ECursor::Arrow;
    static constexpr ECursor m_hCurHand = ECursor::Hand;
    static constexpr ECursor m_hCurGrab = ECursor::Grab;
    static constexpr ECursor m_hCurZoom = ECursor::Magnifier;
    static constexpr ECursor m_hCurNo = ECursor::No;

    virtual ViewSettings* GetSettings() = 0;
    virtual int GetCategory() const = 0;
    // The frame shown.
    virtual int GetFrame() const = 0;
    virtual const MferAttributes* GetRootAttributes() const = 0;
    virtual const MferAttributes* GetChannel(int nChannel) const = 0;
    virtual const MferAttributes* GetFrameChannel(int nFrame, int nChannel) const = 0;
    virtual std::string GetChannelLabel(int nChannel) const = 0;
    // The decoded samples of a frame's channel; null when it holds none.
    virtual const int16_t* GetFrameSamples(int nFrame, int nChannel) const = 0;
    // The extremes of runs of samples, kept between paints for the samples last asked about.
    virtual const CSampleSummary& GetSampleSummary(const int16_t* pSamples, int64_t nCount,
                                                   CNullSample null) const = 0;
    // Draws the 12-lead sheet of the frame, as the blood-pressure display's ECG view shows it.
    virtual void DrawEcgDisplay(CDC* pDC) = 0;

    virtual IViewWindow* GetWindow() const = 0;
    virtual IProfile* GetProfile() const = 0;
    // While printing: the page's width for the drawing.
    virtual double GetPaperWidthMm() const = 0;
    // A size in screen pixels of a display drawn at a fixed scale, in the device pixels of the pass.
    virtual int DevicePixels(int nScreenPixels) const = 0;
    // Immediate repaint of the whole view.
    virtual void RedrawNow() = 0;
    // How a click on the long-term strip shows the detail window; empty when it is not shown.
    virtual const DetailWindowRunner& GetDetailWindowRunner() const = 0;
};
