#pragma once

#include "platform/CRect.h"

// One print job as the printing pipeline sees it: the page being printed, the page range and the
// drawing rectangle of the page in device pixels.
struct CPrintInfo {
    void SetMaxPage(int nMaxPage) { m_nMaxPage = nMaxPage; }
    int GetMaxPage() const { return m_nMaxPage; }

    int m_nCurPage = 1;
    int m_nFromPage = 1;
    int m_nToPage = 0xFFFF;
    int m_nMaxPage = 0xFFFF;
    bool m_bContinuePrinting = true;
    // At most this many pages print in one job (0: no limit). A job over the limit is capped when
    // the user agrees, or refused: then nothing prints and m_nPagesNeeded says how many it needed.
    int m_nPageLimit = 0;
    static constexpr int DEFAULT_PAGE_LIMIT = 300;
    int m_nPagesNeeded = 0;
    bool m_bPreview = false;
    // Only the pages that show what the window shows: from the page holding its top-left corner
    // to the page holding its bottom-right corner.
    bool m_bCurrentScreen = false;
    CRect m_rectDraw;
};
