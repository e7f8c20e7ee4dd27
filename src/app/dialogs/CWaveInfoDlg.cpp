/*
 * Shows the MFER version and the split manufacturer text of the frame the view displays, and on OK
 * reads them back under per-control length limits. OnInitDialog sets the caption from the
 * document's file name, fills the string members from the shown frame's attributes (or the
 * root's), then copies every member into its control through the FIELDS table. OnOK and Enter run
 * DoDataExchangeSave over the same table; the first overlong text stops the read, raises a warning
 * naming its limit and puts the focus back on that control instead of closing.
 */
#include "app/dialogs/CWaveInfoDlg.h"

#include "doc/CZelvoDoc.h"
#include "mfer/MferAttributes.h"
#include "mfer/MferText.h"
#include "res/CResources.h"
#include "res/CStringTable.h"
#include "res/Resource.h"
#include "view/CZelvoView.h"

#include <QKeyEvent>
#include <QMessageBox>

#include <algorithm>
#include <array>
#include <span>

namespace {

// One row of the control table: the control id, the member it loads from and saves to (a pointer
// to member, so one loop serves every field), and the most characters that control accepts on
// save.
struct SInfoField {
    int nControl;
    std::string CWaveInfoDlg::*pMember;
    int nMaxChars;
};

// The controls with their read-back limits: the version, then the manufacturer fields in order.
const std::array<SInfoField, 7> FIELDS = {{
    {IDC_INFO_VERSION, &CWaveInfoDlg::m_strVersion, 6},
    {IDC_INFO_MAKER, &CWaveInfoDlg::m_strMaker, 64},
    {IDC_INFO_MODEL, &CWaveInfoDlg::m_strModel, 64},
    {IDC_INFO_MODEL_VERSION, &CWaveInfoDlg::m_strModelVersion, 64},
    {IDC_INFO_SERIAL, &CWaveInfoDlg::m_strSerial, 64},
    {IDC_INFO_FILTER, &CWaveInfoDlg::m_strFilter, 32},
    {IDC_INFO_COMMENT, &CWaveInfoDlg::m_strComment, 256},
}};
// The six manufacturer controls in the order SplitMferManufacturer returns its parts, so part 0
// goes to the maker.
const std::span<const SInfoField> MANUFACTURER_FIELDS = std::span(FIELDS).subspan(1);

// Each byte prints as a signed decimal number: {1, 2, 3} gives "1.2.3".
std::string FormatVersion(const int8_t (&abyVersion)[3]) {
    return std::to_string(abyVersion[0]) + "." + std::to_string(abyVersion[1]) + "." +
           std::to_string(abyVersion[2]);
}

// Only the first "%s" of the caption resource is replaced; a caption without one is used as it
// stands.
std::string FormatCaption(const std::string& strFileName) {
    std::string strCaption = CResources::LoadString(IDS_WAVE_INFO_CAPTION);
    const size_t nPos = strCaption.find("%s");
    if (nPos != std::string::npos) {
        strCaption.replace(nPos, 2, strFileName);
    }
    return strCaption;
}

} // namespace

CWaveInfoDlg::CWaveInfoDlg(QWidget* pParent) : CTemplateDialog(IDD_WAVE_INFO, pParent) {}

// m_pView must be set before DoModal, because DoModal runs OnInitDialog, which reads the view.
void CWaveInfoDlg::Run(QWidget* pParent, CZelvoView& view) {
    CWaveInfoDlg dialog(pParent);
    dialog.m_pView = &view;
    dialog.DoModal();
}

// Both separators count, so "C:\\data/rec.mwf" gives "rec.mwf"; a path ending in a separator gives
// an empty name.
std::string CWaveInfoDlg::FileNameOf(const std::string& strPath) {
    const size_t nSeparator = strPath.find_last_of("/\\");
    return nSeparator == std::string::npos ? strPath : strPath.substr(nSeparator + 1);
}

// Without a view the members keep what they hold and are still copied into the controls, so tests
// can set them directly.
bool CWaveInfoDlg::OnInitDialog() {
    CTemplateDialog::OnInitDialog();
    if (m_pView != nullptr) {
        const CZelvoDoc& doc = *m_pView->GetDocument();
        SetWindowText(FormatCaption(FileNameOf(doc.GetPathName())));
        FillFromAttributes(ShownAttributes(*m_pView));
    }
    DoDataExchangeLoad();
    return true;
}

// The frame's own attributes win; a frame without a set of its own falls back to the root set.
const MferAttributes& CWaveInfoDlg::ShownAttributes(const CZelvoView& view) {
    const CZelvoDoc& doc = *view.GetDocument();
    const MferAttributes* pFrame = doc.GetFrameAttributes(view.GetFrame());
    return pFrame != nullptr ? *pFrame : *doc.GetRootAttributes();
}

void CWaveInfoDlg::FillFromAttributes(const MferAttributes& attr) {
    m_strVersion = FormatVersion(attr.m_abyVersion);
    // Decoded before splitting: a '^' byte can be the second half of a Shift-JIS character.
    const std::vector<std::string> astrFields =
        SplitMferManufacturer(MferTextToUtf8(MferFieldText(attr.m_szManufacturer)));
    // A missing part clears its member: a manufacturer text with three parts leaves serial, filter
    // and comment empty rather than stale.
    for (size_t nField = 0; nField < MANUFACTURER_FIELDS.size(); ++nField)
        this->*MANUFACTURER_FIELDS[nField].pMember =
            nField < astrFields.size() ? astrFields[nField] : std::string();
}

void CWaveInfoDlg::DoDataExchangeLoad() {
    for (const SInfoField& field : FIELDS) {
        SetDlgItemText(field.nControl, this->*field.pMember);
    }
}

// Length is counted in QString UTF-16 units, not UTF-8 bytes. Fields before an overlong one are
// already saved when it returns.
int CWaveInfoDlg::DoDataExchangeSave() {
    for (const SInfoField& field : FIELDS) {
        const std::string strText = GetDlgItemText(field.nControl);
        if (QString::fromStdString(strText).size() > field.nMaxChars) {
            return field.nControl;
        }
        this->*field.pMember = strText;
    }
    return 0;
}

void CWaveInfoDlg::OnOK() {
    const int nOverlong = DoDataExchangeSave();
    if (nOverlong == 0) {
        accept();
        return;
    }
    // The id came from FIELDS, so the search finds its row.
    const SInfoField& field =
        *std::find_if(FIELDS.begin(), FIELDS.end(),
                      [nOverlong](const SInfoField& f) { return f.nControl == nOverlong; });
    const std::string strMessage =
        CStringTable::Format(AFX_IDP_PARSE_STRING_SIZE, {std::to_string(field.nMaxChars)});
    QMessageBox::warning(this, QString::fromStdString(CResources::LoadString(AFX_IDS_APP_TITLE)),
                         QString::fromStdString(strMessage));
    // accept is not called, so the dialog stays open with the overlong control focused.
    GetDlgItem(nOverlong)->setFocus();
}

void CWaveInfoDlg::keyPressEvent(QKeyEvent* pEvent) {
    // Enter is the framework's OK, not the close button: it reads the texts back.
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        OnOK();
        return;
    }
    // Other keys, Escape among them, keep the base dialog's handling.
    CTemplateDialog::keyPressEvent(pEvent);
}
