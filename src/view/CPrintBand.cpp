/*
 * Builds and draws the identification band at the top of a printed page. The constructor fixes its
 * four texts once, the page number from the string table and the record and scale lines from
 * CRecordingCaption. Draw maps the band area to tenths of a millimetre, then writes the record and
 * scale lines at the left, the page and program texts right-aligned, and a black rule beneath.
 */
#include "view/CPrintBand.h"

#include "platform/CDC.h"
#include "platform/CDCStateSaver.h"
#include "res/CStringTable.h"
#include "view/CRecordingCaption.h"

namespace {

// The band is laid out in tenths of a millimetre.
constexpr double BAND_UNITS_PER_MM = 10.0;
constexpr int TEXT_HEIGHT = 30;
constexpr int MARGIN = 20;
constexpr int FIRST_LINE_Y = 5;
constexpr int SECOND_LINE_Y = 50;
constexpr int RULE_Y = 95;
constexpr int RULE_HEIGHT = 3;

// "%1" and "%2" of a resource text replaced by the two numbers.
std::string WithNumbers(unsigned nId, int n1, int n2) {
    std::string strText = CStringTable::Load(nId);
    // Only the first occurrence of each mark is replaced; a text "%1 / %2" with 2 and 5 gives "2 /
    // 5".
    for (const auto& [strMark, n] : {std::pair<std::string, int>{"%1", n1}, {"%2", n2}}) {
        if (const size_t i = strText.find(strMark); i != std::string::npos)
            strText.replace(i, strMark.size(), std::to_string(n));
    }
    return strText;
}

} // namespace

CPrintBand::CPrintBand(const CZelvoView& view, int nPage, int nPages)
    : m_strPage(WithNumbers(IDS_PRINT_PAGE, nPage, nPages)), m_strProgram("Zelvo " ZELVO_VERSION) {
    const CRecordingCaption caption(view);
    m_strRecord = caption.GetRecordLine();
    m_strScale = caption.GetScaleLine();
}

void CPrintBand::Draw(CDC* pDC, const CRect& rcArea) const {
    pDC->SetPaperMapping(BAND_UNITS_PER_MM, rcArea);
    pDC->SetWindowOrg(0, 0);
    // The clip box is read after the mapping, so the width is in band units too.
    const int nWidth = pDC->GetClipBox().Width();
    const CFont font(SwissFont(-TEXT_HEIGHT, "Arial"));
    // The font is declared before the saver, so it is destroyed after the saver is.
    const CDCStateSaver saver(*pDC);
    pDC->SelectFont(font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->TextOut(MARGIN, FIRST_LINE_Y, m_strRecord);
    pDC->TextOut(MARGIN, SECOND_LINE_Y, m_strScale);
    pDC->TextOut(nWidth - MARGIN - pDC->GetTextExtent(m_strPage).cx, FIRST_LINE_Y, m_strPage);
    pDC->TextOut(nWidth - MARGIN - pDC->GetTextExtent(m_strProgram).cx, SECOND_LINE_Y, m_strProgram);
    pDC->FillRect(CRect(MARGIN, RULE_Y, nWidth - MARGIN, RULE_Y + RULE_HEIGHT), RGB(0, 0, 0));
}
