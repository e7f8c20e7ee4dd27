#include "view/CPrintBand.h"

#include "app/CZelvoDoc.h"
#include "mfer/MferAttributes.h"
#include "mfer/MferText.h"
#include "platform/CDC.h"
#include "res/CStringTable.h"
#include "view/CRenderer.h"
#include "view/CZelvoView.h"

#include <cstdio>

namespace {

// The band is laid out in tenths of a millimetre.
constexpr double BAND_UNITS_PER_MM = 10.0;
constexpr int TEXT_HEIGHT = 30;
constexpr int MARGIN = 20;
constexpr int FIRST_LINE_Y = 5;
constexpr int SECOND_LINE_Y = 50;
constexpr int RULE_Y = 95;
constexpr int RULE_HEIGHT = 3;
constexpr const char* FIELD_GAP = "   ";

// "%1" and "%2" of a resource text replaced by the two numbers.
std::string WithNumbers(unsigned nId, int n1, int n2) {
    std::string strText = CStringTable::Load(nId);
    for (const auto& [strMark, n] : {std::pair<std::string, int>{"%1", n1}, {"%2", n2}}) {
        if (const size_t i = strText.find(strMark); i != std::string::npos)
            strText.replace(i, strMark.size(), std::to_string(n));
    }
    return strText;
}

std::string BaseName(const std::string& strPath) {
    const size_t i = strPath.find_last_of('/');
    return i == std::string::npos ? strPath : strPath.substr(i + 1);
}

std::string MeasuredText(const MferTime& t) {
    if (t.wYear == 0 && t.wMonth == 0 && t.wDay == 0)
        return "-";
    char szText[40];
    std::snprintf(szText, sizeof szText, "%04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour,
                  t.wMinute, t.wSecond);
    return szText;
}

// At most two decimals, without trailing zeros: 25 mm/s, 6.25 mm/s, 10.42 µV/mm.
std::string Number(double dValue) {
    char szText[32];
    std::snprintf(szText, sizeof szText, "%.2f", dValue);
    std::string strText = szText;
    strText.erase(strText.find_last_not_of('0') + 1);
    if (strText.back() == '.')
        strText.pop_back();
    return strText;
}

std::string ScaleText(const SPaperScale& scale) {
    std::string strText = Number(scale.dMmPerSecond) + " mm/s";
    if (scale.dGain > 0.0)
        strText += FIELD_GAP + Number(scale.dGain) + (scale.bMicrovoltsPerMm ? " µV/mm" : " mm/mV");
    return strText;
}

unsigned FilterTextId(const CZelvoView& view) {
    if (view.GetCategory() == CATEGORY_EEG)
        return IDS_PRINT_EEG_FILTER;
    const ViewSettings& s = *view.GetSettings();
    const bool bFiltered = (s.m_nFilter & FILTER_AVAILABLE) != 0 && (s.m_nFilter & FILTER_ON) != 0;
    return bFiltered ? IDS_PRINT_HIGH_CUT : IDS_PRINT_FILTER_OFF;
}

std::string DisplayText(const CZelvoView& view) {
    const int nLayout = view.GetSettings()->m_nLayout;
    switch (view.GetCategory()) {
    case CATEGORY_ECG12: {
        constexpr unsigned anLayouts[] = {IDS_LAYOUT_FULL, IDS_LAYOUT_6X2, IDS_LAYOUT_3X4, IDS_LAYOUT_PAGE};
        const bool bKnown = nLayout >= 0 && nLayout < static_cast<int>(std::size(anLayouts));
        return CStringTable::Load(IDS_DISPLAY_ECG12) +
               (bKnown ? ": " + CStringTable::Load(anLayouts[nLayout]) : std::string());
    }
    case CATEGORY_BLOOD_PRESSURE: {
        constexpr unsigned anLayouts[] = {IDS_BP_LAYOUT_FULL, IDS_BP_LAYOUT_WAVEFORM, IDS_BP_LAYOUT_EP};
        const bool bKnown = nLayout >= 0 && nLayout < static_cast<int>(std::size(anLayouts));
        return CStringTable::Load(IDS_DISPLAY_BP) +
               (bKnown ? ": " + CStringTable::Load(anLayouts[nLayout]) : std::string());
    }
    case CATEGORY_LONG_TERM:
        return CStringTable::Load(IDS_DISPLAY_LONG_TERM);
    case CATEGORY_EEG:
        return CStringTable::Load(IDS_DISPLAY_EEG);
    case CATEGORY_TYPE30:
        return CStringTable::Load(IDS_DISPLAY_TYPE30);
    default:
        return CStringTable::Load(IDS_DISPLAY_UNIVERSAL);
    }
}

} // namespace

CPrintBand::CPrintBand(const CZelvoView& view, int nPage, int nPages)
    : m_strPage(WithNumbers(IDS_PRINT_PAGE, nPage, nPages)), m_strProgram("Zelvo " ZELVO_VERSION) {
    const CZelvoDoc& doc = *view.GetDocument();
    m_strRecord = BaseName(doc.GetPathName());
    if (const MferAttributes* pRoot = doc.GetRootAttributes()) {
        const std::string strId = MferTextToUtf8(MferFieldText(pRoot->m_szPatientId));
        m_strRecord += FIELD_GAP + CStringTable::Load(IDS_PRINT_PATIENT_ID) + ": " + (strId.empty() ? "-" : strId);
        m_strRecord += FIELD_GAP + CStringTable::Load(IDS_PRINT_MEASURED) + ": " + MeasuredText(pRoot->m_tmMeasured);
    }
    m_strScale = ScaleText(view.GetPaperScale()) + FIELD_GAP + CStringTable::Load(FilterTextId(view)) + FIELD_GAP +
                 DisplayText(view);
}

void CPrintBand::Draw(CDC* pDC, const CRect& rcArea) const {
    pDC->SetPaperMapping(BAND_UNITS_PER_MM, rcArea);
    pDC->SetWindowOrg(0, 0);
    const int nWidth = pDC->GetClipBox().Width();
    const CFont font(LOGFONT{.lfHeight = -TEXT_HEIGHT, .lfWeight = FW_NORMAL, .lfPitchAndFamily = FF_SWISS,
                             .lfFaceName = "Arial"});
    const CFont fontOld = pDC->SelectFont(font);
    const int nBkModeOld = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crTextOld = pDC->SetTextColor(RGB(0, 0, 0));
    pDC->TextOut(MARGIN, FIRST_LINE_Y, m_strRecord);
    pDC->TextOut(MARGIN, SECOND_LINE_Y, m_strScale);
    pDC->TextOut(nWidth - MARGIN - pDC->GetTextExtent(m_strPage).cx, FIRST_LINE_Y, m_strPage);
    pDC->TextOut(nWidth - MARGIN - pDC->GetTextExtent(m_strProgram).cx, SECOND_LINE_Y, m_strProgram);
    pDC->FillRect(CRect(MARGIN, RULE_Y, nWidth - MARGIN, RULE_Y + RULE_HEIGHT), RGB(0, 0, 0));
    pDC->SetTextColor(crTextOld);
    pDC->SetBkMode(nBkModeOld);
    pDC->SelectFont(fontOld);
}
