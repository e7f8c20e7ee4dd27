#pragma once

#include "platform/CRect.h"
#include "view/CPrintPageLayout.h"

class CDC;
class IDisplayHost;
struct MferAttributes;

// The scale a display prints at, as the page's identification band states it.
struct SPaperScale {
    double dMmPerSecond = 0.0;
    double dGain = 0.0;
    // The gain's unit: millimetres per millivolt, or microvolts per millimetre.
    bool bMicrovoltsPerMm = false;
};

// What the view asks of every display: remember the host, the scale and the frame for the next
// draw or mouse call, draw, tell how far the drawing reaches and answer the mouse.
class CRenderer {
public:
    virtual ~CRenderer() = default;
    // pFrameAttr is null when no recording is loaded.
    virtual void Setup(IDisplayHost* pHost, int nPixelsPerMm, const MferAttributes* pFrameAttr) = 0;
    virtual void Draw(CDC* pDC) = 0;
    // How many logical units of the last drawing make one millimetre on paper: the printer maps
    // them onto true millimetres, so the display prints at its stated speed and gain.
    virtual double GetPaperUnitsPerMm() const = 0;
    virtual SPaperScale GetPaperScale() const = 0;
    // Where a page break may cut the drawing without cutting a trace; anywhere by default.
    virtual SRowBreaks GetPaperRowBreaks() const { return {}; }
    // How much of a page this wide, in millimetres, the printout of the frame takes across: a
    // display that fills any page leaves the orientation to the sheet's default.
    virtual double PaperWidthUsedMm(const MferAttributes& /*frameAttr*/, double dPageWidthMm) const {
        return dPageWidthMm;
    }

    // Mouse handlers, in window coordinates; each returns the measurement step (0 none, 1 first
    // point fixed, 2 both fixed). A display without a measurement ignores the mouse.
    virtual int OnMouseMove(unsigned /*nFlags*/, int /*x*/, int /*y*/) { return 0; }
    virtual int OnLButtonDown(unsigned /*nFlags*/, int /*x*/, int /*y*/) { return 0; }
    virtual int OnLButtonUp(unsigned /*nFlags*/, int /*x*/, int /*y*/) { return 0; }
    // Removes an inverted measurement cursor from the window, if one is shown.
    virtual void EraseCursor() {}
    // Forgets the measurement; returns the step after it (0).
    virtual int ResetMeasure() { return 0; }
    // Drops what the display has learnt about the recording's samples: called when one is opened.
    virtual void ForgetRecording() {}

    CRect m_rcExtent;
    // How many of the frame's channels the last draw's display includes, shown on screen or
    // scrolled away; the others need another display to be seen.
    int m_nShownChannels = 0;

protected:
    // Sizes in pixels chosen for a standard screen's 4 pixels per mm, at another pixels per mm.
    static constexpr int STANDARD_PIXELS_PER_MM = 4;
    static int ScaledPixels(int nPixels, int nPixelsPerMm) {
        return nPixels * nPixelsPerMm / STANDARD_PIXELS_PER_MM;
    }
};
