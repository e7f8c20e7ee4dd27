#include "res/CDialogBuilder.h"

#include "res/Resource.h"

namespace {

constexpr const char* DIALOG_FONT = "ＭＳ Ｐゴシック";
constexpr int DIALOG_FONT_POINTS = 9;
constexpr int CAPTION_KEY = 0;
constexpr int ICON_SIZE = 20;

} // namespace

CDialogBuilder::CDialogBuilder(const SLanguageTexts& texts, int nDialogId, int cx, int cy, unsigned nStyle)
    : m_texts(texts) {
    m_dialog.nId = nDialogId;
    m_dialog.strCaption = Text(CAPTION_KEY);
    m_dialog.nStyle = nStyle;
    m_dialog.cx = cx;
    m_dialog.cy = cy;
    m_dialog.strFontFace = DIALOG_FONT;
    m_dialog.nFontPoints = DIALOG_FONT_POINTS;
}

CDialogBuilder& CDialogBuilder::Add(int nId, EControlClass eClass, unsigned nStyle, int x, int y, int cx,
                                    int cy) {
    SDialogControl control{nId, eClass, nStyle, Text(nId), x, y, cx, cy, {}, 0};
    const auto items = m_texts.listItems.find({m_dialog.nId, nId});
    if (items != m_texts.listItems.end()) {
        control.astrItems = items->second;
    }
    m_dialog.controls.push_back(std::move(control));
    return *this;
}

CDialogBuilder& CDialogBuilder::AddIcon(int nImageId, int x, int y) {
    m_dialog.controls.push_back(
        SDialogControl{IDC_STATIC, EControlClass::Icon, 0, {}, x, y, ICON_SIZE, ICON_SIZE, {}, nImageId});
    return *this;
}

CDialogBuilder& CDialogBuilder::SetMenu(int nMenu) {
    m_dialog.nMenu = nMenu;
    return *this;
}

std::string CDialogBuilder::Text(int nControlId) const {
    const auto it = m_texts.dialogTexts.find({m_dialog.nId, nControlId});
    return it == m_texts.dialogTexts.end() ? std::string() : it->second;
}
