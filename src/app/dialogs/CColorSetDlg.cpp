/*
 * A dialog that picks background schemes and wave colours for the ECG12 and Universal displays and
 * writes any changes to the profile. The constructor reads the stored values, keeping the old wave
 * colours for later comparison, and binds the controls built from the template. OnInitDialog
 * selects the stored schemes and shows the black scheme with ruler scale as the Universal list's
 * last item. WriteChanges turns that item back into scheme and scale values and writes only
 * settings that differ. OK accepts the dialog only if something was written; otherwise it rejects.
 */
#include "app/dialogs/CColorSetDlg.h"

#include "platform/IProfile.h"
#include "platform/QtColor.h"
#include "res/CResources.h"
#include "res/Resource.h"
#include "view/CZelvoView.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Profile section and key names used for both displays.
constexpr const char* ECG_SECTION = "ECG12";
constexpr const char* UNI_SECTION = "Universal";
constexpr const char* BACK_COLOR = "BackColor";
constexpr const char* WAVE_COLOR = "WaveColor";
constexpr const char* SCALE_WIDTH = "ScaleWidth";

// Values used when a key is missing; the scheme defaults also serve as the selection for
// out-of-range stored schemes.
constexpr int ECG_BACK_DEFAULT = 0;
constexpr int ECG_WAVE_DEFAULT = 0x000000;
constexpr int UNI_BACK_DEFAULT = 3;
constexpr int UNI_WAVE_DEFAULT = 0xFFFFFF;
constexpr int SCALE_WIDTH_DEFAULT = 0;

// The universal list's last item is the black scheme with the 5 mm ruler.
constexpr int BLACK_SCHEME = 3;
constexpr int BLACK_5MM_INDEX = 4;
constexpr int RULER_SCALE = 1;

// Opens a colour dialog on the current colour; cancelling returns the initial colour, so choosing
// nothing is no change.
COLORREF ChooseWithColorDialog(COLORREF crInitial) {
    const QColor color =
        QColorDialog::getColor(ToQColor(crInitial), nullptr,
                               QString::fromStdString(CResources::LoadString(IDS_COLOR_CHOOSER_TITLE)));
    return color.isValid() ? RGB(color.red(), color.green(), color.blue()) : crInitial;
}

// A stored value the list does not have (a hand-edited profile) opens on the default scheme,
// so the list always has a selection and OK never stores a missing one.
void SelectScheme(QComboBox* pList, int nIndex, int nDefault) {
    // A stored index outside the list, such as -1, selects nDefault instead.
    pList->setCurrentIndex(nIndex >= 0 && nIndex < pList->count() ? nIndex : nDefault);
}

// Shows the wave colour as the swatch's base, its background.
void ShowSwatch(QLineEdit* pSwatch, int32_t crColor) {
    QPalette palette = pSwatch->palette();
    palette.setColor(QPalette::Base, ToQColor(static_cast<COLORREF>(crColor)));
    pSwatch->setPalette(palette);
}

} // namespace

// Reads all six settings up front. The Old copies keep the stored wave colours so that
// WriteChanges writes a colour only when it differs. Colours are chosen through m_chooseColor, set
// here to the colour dialog.
CColorSetDlg::CColorSetDlg(IProfile& profile, QWidget* pParent)
    : CTemplateDialog(IDD_COLOR_SET, pParent),
      m_nEcgBack(profile.GetProfileInt(ECG_SECTION, BACK_COLOR, ECG_BACK_DEFAULT)),
      m_crEcgWaveOld(profile.GetProfileInt(ECG_SECTION, WAVE_COLOR, ECG_WAVE_DEFAULT)),
      m_nUniBack(profile.GetProfileInt(UNI_SECTION, BACK_COLOR, UNI_BACK_DEFAULT)),
      m_crUniWaveOld(profile.GetProfileInt(UNI_SECTION, WAVE_COLOR, UNI_WAVE_DEFAULT)),
      m_nEcgScale(profile.GetProfileInt(ECG_SECTION, SCALE_WIDTH, SCALE_WIDTH_DEFAULT)),
      m_nUniScale(profile.GetProfileInt(UNI_SECTION, SCALE_WIDTH, SCALE_WIDTH_DEFAULT)),
      m_crEcgWave(m_crEcgWaveOld), m_crUniWave(m_crUniWaveOld), m_profile(profile),
      m_chooseColor(ChooseWithColorDialog) {
    // Controls are looked up here because the base constructor has already built them from the
    // template.
    DoDataExchangeControls();
}

bool CColorSetDlg::Run(QWidget* pParent, CZelvoView& view) {
    // Works on the profile the view uses; true means at least one setting was written.
    CColorSetDlg dialog(*view.GetProfile(), pParent);
    return dialog.DoModal() == QDialog::Accepted;
}

void CColorSetDlg::DoDataExchangeControls() {
    m_cbEcgBack = GetComboBox(IDC_COLOR_ECG_BACK);
    m_edEcgWave = qobject_cast<QLineEdit*>(GetDlgItem(IDC_COLOR_ECG_WAVE));
    m_cbUniBack = GetComboBox(IDC_COLOR_UNI_BACK);
    m_edUniWave = qobject_cast<QLineEdit*>(GetDlgItem(IDC_COLOR_UNI_WAVE));
    m_btnEcgColor = qobject_cast<QPushButton*>(GetDlgItem(IDC_COLOR_ECG_CHOOSE));
    m_btnUniColor = qobject_cast<QPushButton*>(GetDlgItem(IDC_COLOR_UNI_CHOOSE));
    m_btnOK = qobject_cast<QPushButton*>(GetDlgItem(IDOK));
    m_btnCancel = qobject_cast<QPushButton*>(GetDlgItem(IDCANCEL));
    // The swatches only show colours: the focus stays with the buttons beside them.
    for (QLineEdit* pSwatch : {m_edEcgWave, m_edUniWave}) {
        pSwatch->setReadOnly(true);
        pSwatch->setFocusPolicy(Qt::NoFocus);
    }
}

bool CColorSetDlg::OnInitDialog() {
    CTemplateDialog::OnInitDialog();
    SetWindowText(CResources::LoadString(IDS_COLOR_SET_CAPTION));
    // The black scheme with ruler scale is shown as its own item; stored back 3 with scale 1
    // selects index 4.
    if (m_nUniBack == BLACK_SCHEME && m_nUniScale == RULER_SCALE) {
        m_nUniBack = BLACK_5MM_INDEX;
    }
    SelectScheme(m_cbEcgBack, m_nEcgBack, ECG_BACK_DEFAULT);
    SelectScheme(m_cbUniBack, m_nUniBack, UNI_BACK_DEFAULT);
    // Colours the swatches with the stored colours before the dialog is shown.
    OnCtlColor();
    return true;
}

void CColorSetDlg::OnCtlColor() {
    ShowSwatch(m_edEcgWave, m_crEcgWave);
    ShowSwatch(m_edUniWave, m_crUniWave);
}

void CColorSetDlg::OnCommand(int nId) {
    if (nId == IDC_COLOR_ECG_CHOOSE) {
        OnEcgColor();
    } else if (nId == IDC_COLOR_UNI_CHOOSE) {
        OnUniColor();
    } else {
        CTemplateDialog::OnCommand(nId);
    }
}

void CColorSetDlg::OnEcgColor() {
    // A cancelled chooser returns the same colour, so the swatch and the later comparison stay as
    // they were.
    m_crEcgWave = static_cast<int32_t>(m_chooseColor(static_cast<COLORREF>(m_crEcgWave)));
    OnCtlColor();
}

void CColorSetDlg::OnUniColor() {
    m_crUniWave = static_cast<int32_t>(m_chooseColor(static_cast<COLORREF>(m_crUniWave)));
    OnCtlColor();
}

bool CColorSetDlg::WriteChanges() {
    const int e = m_cbEcgBack->currentIndex();
    int u = m_cbUniBack->currentIndex();
    int sw = 0;
    bool bChanged = false;
    // Choosing the last item always counts as a change and writes scheme 3 with scale 1; any lower
    // index leaves sw at 0.
    if (u > BLACK_SCHEME) {
        u = BLACK_SCHEME;
        sw = RULER_SCALE;
        bChanged = true;
        m_profile.WriteProfileInt(UNI_SECTION, BACK_COLOR, BLACK_SCHEME);
        m_profile.WriteProfileInt(UNI_SECTION, SCALE_WIDTH, RULER_SCALE);
    }
    // A new ECG scheme also resets its scale width to 0.
    if (e != m_nEcgBack) {
        bChanged = true;
        m_profile.WriteProfileInt(ECG_SECTION, BACK_COLOR, e);
        m_profile.WriteProfileInt(ECG_SECTION, SCALE_WIDTH, 0);
    }
    if (m_crEcgWave != m_crEcgWaveOld) {
        bChanged = true;
        m_profile.WriteProfileInt(ECG_SECTION, WAVE_COLOR, m_crEcgWave);
    }
    // Compared with m_nUniBack as OnInitDialog left it. The scale written is the one chosen above:
    // 0 unless the last item was picked.
    if (u != m_nUniBack) {
        bChanged = true;
        m_profile.WriteProfileInt(UNI_SECTION, BACK_COLOR, u);
        m_profile.WriteProfileInt(UNI_SECTION, SCALE_WIDTH, sw);
    }
    if (m_crUniWave != m_crUniWaveOld) {
        bChanged = true;
        m_profile.WriteProfileInt(UNI_SECTION, WAVE_COLOR, m_crUniWave);
    }
    return bChanged;
}

void CColorSetDlg::OnOK() {
    // With nothing changed, the dialog ends as rejected, so Run returns false.
    if (WriteChanges()) {
        accept();
    } else {
        reject();
    }
}
