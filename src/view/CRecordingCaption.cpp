/*
 * Gathers the caption texts of the shown recording once, at construction. The file name, patient
 * ID and measurement time come from the document, the last two only when it has root attributes;
 * the scale, filter and display texts come from the view and its settings, with labels from the
 * string table. Each getter joins its chosen fields with a three-space gap and skips empty ones,
 * so a recording without root attributes loses only those two fields.
 */
#include "view/CRecordingCaption.h"

#include "doc/CZelvoDoc.h"
#include "mfer/MferAttributes.h"
#include "mfer/MferText.h"
#include "res/CStringTable.h"
#include "view/CRenderer.h"
#include "view/CZelvoView.h"

#include <cstdio>

namespace {

constexpr const char* FIELD_GAP = "   ";

std::string BaseName(const std::string& strPath) {
    // Only '/' separates; a path without one is returned whole.
    const size_t i = strPath.find_last_of('/');
    return i == std::string::npos ? strPath : strPath.substr(i + 1);
}

std::string MeasuredText(const MferTime& t) {
    // An unstated time shows as "-".
    if (!IsTimeStated(t))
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
    // Strips trailing zeros, then a bare point: 25 gives "25.00", "25.", "25"; 10.4 gives "10.4";
    // 0 gives "0.00", "0.", "0".
    strText.erase(strText.find_last_not_of('0') + 1);
    if (strText.back() == '.')
        strText.pop_back();
    return strText;
}

std::string ScaleText(const SPaperScale& scale) {
    std::string strText = Number(scale.dMmPerSecond) + " mm/s";
    // A gain that is not positive leaves the gain out.
    if (scale.dGain > 0.0)
        strText += FIELD_GAP + Number(scale.dGain) + (scale.bMicrovoltsPerMm ? " µV/mm" : " mm/mV");
    return strText;
}

unsigned FilterTextId(const CZelvoView& view) {
    // EEG always gets its own filter text, whatever the filter bits say.
    if (view.GetCategory() == CATEGORY_EEG)
        return IDS_PRINT_EEG_FILTER;
    const ViewSettings& s = *view.GetSettings();
    // The filter counts as on only when both the available and the on bits are set.
    const bool bFiltered = (s.m_nFilter & FILTER_AVAILABLE) != 0 && (s.m_nFilter & FILTER_ON) != 0;
    return bFiltered ? IDS_PRINT_HIGH_CUT : IDS_PRINT_FILTER_OFF;
}

std::string DisplayText(const CZelvoView& view) {
    const int nLayout = view.GetSettings()->m_nLayout;
    switch (view.GetCategory()) {
    case CATEGORY_ECG12: {
        constexpr unsigned anLayouts[] = {IDS_LAYOUT_FULL, IDS_LAYOUT_6X2, IDS_LAYOUT_3X4, IDS_LAYOUT_PAGE};
        // A layout index outside the table gives the category name with no suffix.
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

CRecordingCaption::CRecordingCaption(const CZelvoView& view) {
    const CZelvoDoc& doc = *view.GetDocument();
    m_strFileName = BaseName(doc.GetPathName());
    if (const MferAttributes* pRoot = doc.GetRootAttributes()) {
        const std::string strId = MferTextToUtf8(MferFieldText(pRoot->m_szPatientId));
        // An empty patient ID is shown as "-".
        m_strPatient = CStringTable::Load(IDS_PRINT_PATIENT_ID) + ": " + (strId.empty() ? "-" : strId);
        m_strMeasured = CStringTable::Load(IDS_PRINT_MEASURED) + ": " + MeasuredText(pRoot->m_tmMeasured);
    }
    m_strScale = ScaleText(view.GetPaperScale());
    m_strFilter = CStringTable::Load(FilterTextId(view));
    m_strDisplay = DisplayText(view);
}

std::string CRecordingCaption::GetRecordLine() const {
    return Joined({m_strFileName, m_strPatient, m_strMeasured});
}

std::string CRecordingCaption::GetScaleLine() const {
    return Joined({m_strScale, m_strFilter, m_strDisplay});
}

// Same as the scale line, but with the measurement time in place of the display.
std::string CRecordingCaption::GetReadingLine() const {
    return Joined({m_strScale, m_strFilter, m_strMeasured});
}

std::string CRecordingCaption::Joined(std::initializer_list<std::string> astrFields) {
    std::string strLine;
    for (const std::string& strField : astrFields) {
        // Skipping empty fields keeps the gaps from doubling.
        if (strField.empty())
            continue;
        if (!strLine.empty())
            strLine += FIELD_GAP;
        strLine += strField;
    }
    return strLine;
}
