/*
 * Builds a fixed-size Qt dialog from a resource template. The constructor loads the template and
 * sets its font and caption. It then creates one widget per control, placed by converting dialog
 * units to pixels in that font, and records each control with a real id. Button clicks go through
 * the virtual OnCommand, which here sends OK to OnOK and Cancel or Close to OnCancel; CColorSetDlg
 * overrides it for its own buttons. DoModal runs OnInitDialog before the event loop. Controls are
 * reached by id through GetDlgItem, and their text is read or set across the widget kinds.
 */
#include "app/dialogs/CTemplateDialog.h"

#include "platform/IUserPrompt.h"
#include "res/CResources.h"
#include "res/LanguageId.h"
#include "res/Resource.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Dialog units: x in quarters of the average character width, y in eighths of the height.
constexpr int HORIZONTAL_UNITS_PER_CHAR = 4;
constexpr int VERTICAL_UNITS_PER_CHAR = 8;
// The whole alphabet is measured at once to get the average letter width.
constexpr const char* ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int ALPHABET_LENGTH = 52;
// Icon controls show the application icon at this size, in pixels.
constexpr int ICON_PIXELS = 32;

// Installed stand-ins for the template faces; simplified Chinese texts want a Chinese face
// first, the Japanese gothic covering what it lacks.
QStringList FontFamilies(const std::string& strFace) {
    const QStringList japaneseGothic = {QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")};
    // The active language takes precedence over the template's face.
    if (CResources::Active().m_nLanguage == LANG_ID_CHINESE_PRC) {
        return QStringList{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")} +
               japaneseGothic;
    }
    // Both the full-width and the Latin spelling of the template face map to the installed gothic
    // faces.
    if (strFace == "ＭＳ Ｐゴシック" || strFace == "MS PGothic") {
        return japaneseGothic;
    }
    // Any other face is requested by its own name alone.
    return {QString::fromStdString(strFace)};
}

QWidget* CreateEdit(const SDialogControl& control, QWidget* pParent) {
    // Multiline edits never wrap, so long lines scroll sideways instead.
    if (control.nStyle & CTL_MULTILINE) {
        auto* pEdit = new QPlainTextEdit(pParent);
        pEdit->setReadOnly(control.nStyle & CTL_READ_ONLY);
        pEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
        return pEdit;
    }
    auto* pEdit = new QLineEdit(pParent);
    pEdit->setReadOnly(control.nStyle & CTL_READ_ONLY);
    // The frame, read-only state and centring each follow their own style bit.
    pEdit->setFrame(control.nStyle & CTL_BORDER);
    if (control.nStyle & CTL_ALIGN_CENTER) {
        pEdit->setAlignment(Qt::AlignCenter);
    }
    return pEdit;
}

QWidget* CreateLabel(const SDialogControl& control, QWidget* pParent) {
    auto* pLabel = new QLabel(QString::fromStdString(control.strText), pParent);
    Qt::Alignment alignment = Qt::AlignTop;
    // Right alignment wins over centring when both bits are set; labels stay top-aligned either
    // way.
    alignment |= (control.nStyle & CTL_ALIGN_RIGHT)    ? Qt::AlignRight
                 : (control.nStyle & CTL_ALIGN_CENTER) ? Qt::AlignHCenter
                                                       : Qt::AlignLeft;
    pLabel->setAlignment(alignment);
    return pLabel;
}

QWidget* CreateIcon(QWidget* pParent) {
    auto* pLabel = new QLabel(pParent);
    pLabel->setPixmap(QApplication::windowIcon().pixmap(ICON_PIXELS, ICON_PIXELS));
    return pLabel;
}

} // namespace

CTemplateDialog::CTemplateDialog(int nTemplateId, QWidget* pParent) : QDialog(pParent) {
    // A missing template leaves a dialog with no controls and no fixed size, and GetDlgItem then
    // returns null for every id.
    const SDialogTemplate* pTemplate = CResources::LoadDialog(nTemplateId);
    if (pTemplate == nullptr) {
        return;
    }
    setFont(DialogFont(*pTemplate));
    setWindowTitle(QString::fromStdString(pTemplate->strCaption));
    for (const SDialogControl& control : pTemplate->controls) {
        CreateControl(control);
    }
    // Group boxes are drawn behind the controls they frame.
    for (QGroupBox* pGroup : findChildren<QGroupBox*>()) {
        pGroup->lower();
    }
    // The size is converted with the dialog font set above, so it matches the control positions.
    setFixedSize(DialogUnitsToPixels(font(), 0, 0, pTemplate->cx, pTemplate->cy).size());
}

int CTemplateDialog::DoModal() {
    // Initialisation runs before exec, so controls are filled before the dialog appears.
    OnInitDialog();
    return exec();
}

QFont CTemplateDialog::DialogFont(const SDialogTemplate& dialog) {
    QFont font;
    font.setFamilies(FontFamilies(dialog.strFontFace));
    font.setPointSize(dialog.nFontPoints);
    return font;
}

QRect CTemplateDialog::DialogUnitsToPixels(const QFont& font, int x, int y, int cx, int cy) {
    const QFontMetrics metrics(font);
    // The average width of the 52 letters, rounded to the nearest pixel: one measure for any font.
    const int nBaseX =
        (metrics.horizontalAdvance(QString::fromLatin1(ALPHABET)) / (ALPHABET_LENGTH / 2) + 1) / 2;
    const int nBaseY = metrics.height();
    // Integer division truncates: with nBaseX 7, 50 units become 87 pixels; with nBaseY 16, 14
    // units become 28.
    auto scaleX = [nBaseX](int n) { return n * nBaseX / HORIZONTAL_UNITS_PER_CHAR; };
    auto scaleY = [nBaseY](int n) { return n * nBaseY / VERTICAL_UNITS_PER_CHAR; };
    return QRect(scaleX(x), scaleY(y), scaleX(cx), scaleY(cy));
}

void CTemplateDialog::CreateControl(const SDialogControl& control) {
    QWidget* pWidget = CreateWidget(control);
    QRect rcControl = DialogUnitsToPixels(font(), control.x, control.y, control.cx, control.cy);
    // A combo box's template height includes its dropped-down list; closed, it is one line high.
    if (control.eClass == EControlClass::ComboBox) {
        rcControl.setHeight(pWidget->sizeHint().height());
    }
    pWidget->setGeometry(rcControl);
    pWidget->setEnabled(!(control.nStyle & CTL_DISABLED));
    // IDC_STATIC controls are not stored; for a repeated id, the later widget replaces the earlier
    // one.
    if (control.nId != IDC_STATIC) {
        m_controls[control.nId] = pWidget;
    }
}

QWidget* CTemplateDialog::CreateWidget(const SDialogControl& control) {
    switch (control.eClass) {
    case EControlClass::PushButton: {
        auto* pButton = new QPushButton(QString::fromStdString(control.strText), this);
        // Focus never makes a button the default; only a button with the default style answers
        // Enter.
        pButton->setAutoDefault(false);
        pButton->setDefault(control.nStyle & CTL_DEFAULT_BUTTON);
        const int nId = control.nId;
        // The id is captured by value, and every click goes through the virtual OnCommand.
        connect(pButton, &QPushButton::clicked, this, [this, nId] { OnCommand(nId); });
        return pButton;
    }
    case EControlClass::Edit:
        return CreateEdit(control, this);
    case EControlClass::ComboBox: {
        auto* pCombo = new QComboBox(this);
        for (const std::string& strItem : control.astrItems) {
            pCombo->addItem(QString::fromStdString(strItem));
        }
        return pCombo;
    }
    case EControlClass::GroupBox:
        return new QGroupBox(QString::fromStdString(control.strText), this);
    case EControlClass::Icon:
        return CreateIcon(this);
    case EControlClass::Static:
        // Static controls fall through to the label created below.
        break;
    }
    return CreateLabel(control, this);
}

void CTemplateDialog::OnCommand(int nId) {
    if (nId == IDOK) {
        OnOK();
    } else if (nId == IDCANCEL || nId == IDCLOSE) {
        OnCancel();
    }
}

QWidget* CTemplateDialog::GetDlgItem(int nId) const {
    const auto it = m_controls.find(nId);
    // Returns null for an unknown id; GetComboBox passes that null on.
    return it == m_controls.end() ? nullptr : it->second;
}

QComboBox* CTemplateDialog::GetComboBox(int nId) const {
    // Also null when the control is not a combo box.
    return qobject_cast<QComboBox*>(GetDlgItem(nId));
}

std::string CTemplateDialog::GetDlgItemText(int nId) const {
    QWidget* pWidget = GetDlgItem(nId);
    // Returns empty text for an unknown id or for a widget of none of these kinds, such as a combo
    // box.
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget)) {
        return pEdit->text().toStdString();
    }
    if (auto* pText = qobject_cast<QPlainTextEdit*>(pWidget)) {
        return pText->toPlainText().toStdString();
    }
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
        return pLabel->text().toStdString();
    }
    if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
        return pButton->text().toStdString();
    }
    if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget)) {
        return pGroup->title().toStdString();
    }
    return {};
}

void CTemplateDialog::SetDlgItemText(int nId, const std::string& strText) {
    QWidget* pWidget = GetDlgItem(nId);
    const QString text = QString::fromStdString(strText);
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget)) {
        pEdit->setText(text);
        // A value longer than its box shows from its start, as people read it.
        pEdit->setCursorPosition(0);
    } else if (auto* pText = qobject_cast<QPlainTextEdit*>(pWidget)) {
        pText->setPlainText(text);
    } else if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
        pLabel->setText(text);
    } else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
        pButton->setText(text);
    } else if (auto* pGroup = qobject_cast<QGroupBox*>(pWidget)) {
        pGroup->setTitle(text);
    }
}

void CTemplateDialog::SetWindowText(const std::string& strText) {
    setWindowTitle(QString::fromStdString(strText));
}
