/*
 * Checks the template dialogs. Control and dialog rectangles are given in dialog units and
 * converted through the dialog's font. The tests also cover a font that covers the Japanese texts,
 * the about box, and texts taken from the English and Chinese resource libraries. The fixture
 * restores the built-in resources after every test, so a loaded language never reaches the next
 * one.
 */
#include "app/dialogs/CAboutDlg.h"
#include "app/dialogs/CColorSetDlg.h"
#include "app/dialogs/CWaveInfoDlg.h"
#include "platform/CMemoryProfile.h"
#include "platform/IUserPrompt.h"
#include "res/CResources.h"
#include "res/Resource.h"

#include "ZelvoVersion.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRawFont>

namespace {

// Answers every message box with IDOK and ignores the wait cursor, so loading a library cannot
// stop for input.
class CSilentPrompt : public IUserPrompt {
public:
    int MessageBox(const std::string&, const std::string&, unsigned) override { return IDOK; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
};

class DialogLayoutTest : public testing::Test {
protected:
    void TearDown() override { CResources::UseBuiltIn(); }
    void UseLanguage(unsigned nLanguage) {
        // An ASSERT inside this helper returns from the helper only; the test goes on with
        // whatever resources are loaded.
        ASSERT_TRUE(CResources::LoadLanguageLibrary(nLanguage, m_prompt, ZELVO_RESOURCE_LIBRARY_DIR));
    }
    CSilentPrompt m_prompt;
};

// Each rectangle is x, y, width and height in dialog units. For example, the serial box sits at
// 71, 80 with size 115 by 13, and the dialog itself is 271 by 164.
TEST_F(DialogLayoutTest, ControlsSitAtTheirDialogUnitRectangles) {
    CWaveInfoDlg dialog(nullptr);
    const QFont font = dialog.font();
    EXPECT_EQ(dialog.GetDlgItem(IDC_INFO_SERIAL)->geometry(),
              CTemplateDialog::DialogUnitsToPixels(font, 71, 80, 115, 13));
    EXPECT_EQ(dialog.GetDlgItem(IDCLOSE)->geometry(),
              CTemplateDialog::DialogUnitsToPixels(font, 212, 143, 50, 14));
    EXPECT_EQ(dialog.size(), CTemplateDialog::DialogUnitsToPixels(font, 0, 0, 271, 164).size());
}

TEST_F(DialogLayoutTest, DialogUnitsFollowTheFont) {
    // Both fonts share one family and differ only in size, so any growth comes from the point size
    // alone.
    QFont small;
    small.setFamilies({QStringLiteral("IPAPGothic")});
    small.setPointSize(9);
    QFont large = small;
    large.setPointSize(18);
    // With y at 8 units and the height at 80, the height must come out ten times y.
    const QRect rcSmall = CTemplateDialog::DialogUnitsToPixels(small, 4, 8, 40, 80);
    const QRect rcLarge = CTemplateDialog::DialogUnitsToPixels(large, 4, 8, 40, 80);
    EXPECT_GT(rcSmall.width(), 0);
    EXPECT_GT(rcLarge.width(), rcSmall.width());
    EXPECT_GT(rcLarge.height(), rcSmall.height());
    // Four horizontal units are one average character, eight vertical units one line.
    EXPECT_EQ(rcSmall.height(), 10 * rcSmall.y());
}

TEST_F(DialogLayoutTest, JapaneseTextsHaveAJapaneseFont) {
    CWaveInfoDlg dialog(nullptr);
    // QRawFont::fromFont resolves the font actually used, so the check covers that font rather
    // than a fallback.
    const QRawFont rawFont = QRawFont::fromFont(dialog.font());
    for (const char32_t ch : {U'閉', U'ン', U'機'}) {
        EXPECT_TRUE(rawFont.supportsCharacter(ch)) << static_cast<unsigned>(ch);
    }
}

TEST_F(DialogLayoutTest, AboutBoxShowsNameAndVersion) {
    CAboutDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle().toStdString(), "Zelvoのﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(dialog.GetDlgItemText(IDC_ABOUT_VERSION), "Zelvo Version " ZELVO_VERSION);
    // qobject_cast gives null if the OK control is not a QPushButton, and the ASSERT stops before
    // isDefault is called on it.
    auto* pOk = qobject_cast<QPushButton*>(dialog.GetDlgItem(IDOK));
    ASSERT_NE(pOk, nullptr);
    EXPECT_TRUE(pOk->isDefault());
    pOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(DialogLayoutTest, EnglishLibraryServesTheDialogs) {
    // The language number selects which library is loaded from ZELVO_RESOURCE_LIBRARY_DIR.
    UseLanguage(1033);
    CWaveInfoDlg info(nullptr);
    EXPECT_EQ(info.GetDlgItemText(IDCLOSE), "Close");
    EXPECT_EQ(info.GetDlgItemText(IDC_INFO_SERIAL_LABEL), "Serial No.");
    CMemoryProfile profile;
    CColorSetDlg color(profile, nullptr);
    color.OnInitDialog();
    EXPECT_EQ(color.windowTitle().toStdString(), "Display Colors");
    EXPECT_EQ(color.GetDlgItemText(IDCANCEL), "Cancel");
}

TEST_F(DialogLayoutTest, ChineseLibraryServesTheDialogs) {
    UseLanguage(2052);
    CMemoryProfile profile;
    CColorSetDlg color(profile, nullptr);
    color.OnInitDialog();
    EXPECT_EQ(color.GetDlgItemText(IDC_COLOR_WAVE_GROUP), "波形显示颜色");
    // Item 4 of the universal list is the black scheme with a 5 mm ruler, here in its Chinese
    // text.
    EXPECT_EQ(color.m_cbUniBack->itemText(4).toStdString(), "黑色（5mm 刻度）");
    EXPECT_EQ(color.GetDlgItemText(IDOK), "确定");
}

} // namespace
