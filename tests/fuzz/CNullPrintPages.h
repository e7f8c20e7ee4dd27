#pragma once

#include "platform/CPrinterDC.h"
#include "platform/CSize.h"
#include "platform/IPrintPages.h"

#include <QImage>
#include <QPainter>

#include <memory>

// A printer that keeps nothing: each page is drawn through the printer surface onto one small
// image and dropped, so a fuzzer reaches the whole printing path at little cost.
class CNullPrintPages : public IPrintPages {
public:
    CNullPrintPages(CSize sizePage, int nDpi);
    ~CNullPrintPages() override;

    CDC* BeginPage(int nPage) override;
    void EndPage(int nPage) override;
    // Nothing is kept, so giving a job up only ends the page's painter.
    void Abandon() override { EndPage(0); }
    CRect GetDrawRect() const override { return {0, 0, m_sizePage.cx, m_sizePage.cy}; }

private:
    CSize m_sizePage;
    QImage m_image;
    std::unique_ptr<QPainter> m_pPainter;
    std::unique_ptr<CPrinterDC> m_pDC;
};
