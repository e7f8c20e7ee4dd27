/*
 * Shows a Qt message box driven by a Windows-style style word. The low four bits choose the
 * buttons and the next four bits choose the icon. The button the user clicks is mapped back to
 * IDOK, IDYES, IDNO or IDCANCEL.
 */
#include "app/CMessageBox.h"

#include "platform/IUserPrompt.h"

#include <QMessageBox>
#include <QString>

namespace {

constexpr unsigned BUTTONS_MASK = 0x000F;
constexpr unsigned ICON_MASK = 0x00F0;

QMessageBox::Icon IconOf(unsigned nStyle) {
    switch (nStyle & ICON_MASK) {
    case MB_ICONSTOP:
        return QMessageBox::Critical;
    case MB_ICONQUESTION:
        return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
        return QMessageBox::Warning;
    case MB_ICONINFORMATION:
        return QMessageBox::Information;
    default:
        // Any other icon value shows no icon.
        return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButtons ButtonsOf(unsigned nStyle) {
    switch (nStyle & BUTTONS_MASK) {
    case MB_OKCANCEL:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MB_YESNO:
        return QMessageBox::Yes | QMessageBox::No;
    default:
        // Any other button value gives a single Ok button.
        return QMessageBox::Ok;
    }
}

int ResultOf(int nButton) {
    switch (nButton) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    case QMessageBox::Cancel:
        return IDCANCEL;
    default:
        // Ok, and any other value exec returns, reads as IDOK.
        return IDOK;
    }
}

} // namespace

int CMessageBox::Show(QWidget* pParent, const std::string& strText, const std::string& strCaption,
                      unsigned nStyle) {
    QMessageBox box(IconOf(nStyle), QString::fromStdString(strCaption), QString::fromStdString(strText),
                    ButtonsOf(nStyle), pParent);
    box.setObjectName(QStringLiteral("zelvoMessageBox"));
    return ResultOf(box.exec());
}
