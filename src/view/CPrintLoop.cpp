/*
 * Drives one print job through the view's printing hooks and the page sink, counting the pages
 * ended.
 */
#include "view/CPrintLoop.h"

#include "platform/CDC.h"
#include "platform/IPrintPages.h"
#include "view/CZelvoView.h"

#include <algorithm>

int CPrintLoop::Run(CZelvoView& view, IPrintPages& pages, CPrintInfo& info) {
    if (!view.OnPreparePrinting(&info))
        return -1;
    view.OnBeginPrinting(nullptr, &info);
    int nPrinted = 0;
    // The bound is recomputed on every pass, so a maximum page set during printing ends the loop
    // there.
    for (info.m_nCurPage = info.m_nFromPage; info.m_nCurPage <= std::min(info.m_nToPage, info.GetMaxPage());
         ++info.m_nCurPage) {
        view.OnPrepareDC(nullptr, &info);
        if (!info.m_bContinuePrinting)
            break;
        CDC* pDC = pages.BeginPage(info.m_nCurPage);
        // Without a page context the loop stops, yet the pages already ended count and
        // OnEndPrinting still runs.
        if (pDC == nullptr)
            break;
        info.m_rectDraw = pages.GetDrawRect();
        view.OnPrint(pDC, &info);
        if (!info.m_bContinuePrinting) {
            // Refused before anything was drawn: no page of the job is kept.
            pages.Abandon();
            return -1;
        }
        pages.EndPage(info.m_nCurPage);
        ++nPrinted;
    }
    view.OnEndPrinting(nullptr, &info);
    return nPrinted;
}
