#pragma once

#include "platform/CDC.h"

// A context that paints nothing but answers like the one it stands in for (resolution, printing,
// text sizes), so a display can be drawn once just to learn how far it reaches, or a trace walked
// just to learn the state it reaches. Every display states its extent from the recording, not from
// what it paints; the probe shows a single pixel, so grids, rulers and traces are left out and the
// measurement costs no drawing, however far the sheet reaches.
class CExtentProbeDC : public CDC {
public:
    explicit CExtentProbeDC(CDC& target) : m_target(target) {}

    bool IsPrinting() const override { return m_target.IsPrinting(); }

protected:
    void DrawDeviceLine(CPoint, CPoint) override {}
    void FillDeviceRect(const CRect&, COLORREF) override {}
    void DrawDeviceText(CPoint, const std::string&) override {}
    void DrawDeviceShadedRun(CPoint, CSize, std::span<const COLORREF>) override {}
    CSize MeasureText(const std::string& strText) const override;
    int GetLogPixelsX() const override { return m_target.GetDeviceCaps(LOGPIXELSX); }
    CSize GetDeviceSize() const override { return {1, 1}; }

private:
    CDC& m_target;
};
