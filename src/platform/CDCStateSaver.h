#pragma once

#include "platform/CDC.h"

// Keeps a device context's pen, font, text and background colours, background mode and raster
// operation for one
// drawing step, and selects them again when the step's scope ends, whichever way it ends.
class CDCStateSaver {
public:
    explicit CDCStateSaver(CDC& dc)
        : m_dc(dc), m_pen(dc.GetCurrentPen()), m_font(dc.GetCurrentFont()), m_crText(dc.GetTextColor()),
          m_crBk(dc.GetBkColor()), m_nBkMode(dc.GetBkMode()),
          m_nRop2(dc.GetROP2()) {}
    ~CDCStateSaver() {
        m_dc.SelectPen(m_pen);
        m_dc.SelectFont(m_font);
        m_dc.SetTextColor(m_crText);
        m_dc.SetBkColor(m_crBk);
        m_dc.SetBkMode(m_nBkMode);
        m_dc.SetROP2(m_nRop2);
    }
    CDCStateSaver(const CDCStateSaver&) = delete;
    CDCStateSaver& operator=(const CDCStateSaver&) = delete;

private:
    CDC& m_dc;
    CPen m_pen;
    CFont m_font;
    COLORREF m_crText;
    COLORREF m_crBk;
    int m_nBkMode;
    int m_nRop2;
};
