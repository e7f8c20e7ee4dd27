#pragma once

#include "platform/CDC.h"
#include "platform/CTextDrawer.h"

#include <QPainter>

// The printer, preview and PDF surface: draws vectors through an active painter on any paint
// device; in the device's pixels until the drawing is mapped onto the paper's millimetres.
class CPrinterDC : public CDC {
public:
    explicit CPrinterDC(QPainter& painter);

    // Lines are drawn aliased unless a display asks for smooth drawing.
    void SetAntialiasing(bool bSmooth) { m_bSmooth = bSmooth; }

    bool IsPrinting() const override { return true; }
    void SetPaperMapping(double dUnitsPerMm, const CRect& rcArea) override;

protected:
    void DrawDeviceLine(CPoint ptFrom, CPoint ptTo) override;
    void FillDeviceRect(const CRect& rect, COLORREF cr) override;
    void DrawDeviceText(CPoint ptTopLeft, const std::string& strText) override;
    CSize MeasureText(const std::string& strText) const override;
    int GetLogPixelsX() const override;
    CSize GetDeviceSize() const override;

private:
    void ApplyRasterOp();
    double UnitsPerMm() const;

    QPainter& m_painter;
    // Device pixels per logical unit, and the page area the drawing is shown in.
    double m_dScale = 1.0;
    CRect m_rcArea;
    bool m_bMapped = false;
    bool m_bSmooth = false;
    mutable CTextDrawer m_text;
};
