/*
 * Tests CColorSetDlg over an in-memory profile. The parameterised test seeds stored values without
 * recording them and opens the dialog. It then changes the 12-lead or universal background list,
 * or the universal trace colour through an injected chooser, presses OK, and compares the exact
 * sequence of profile writes and the dialog's result. The other tests check first-run defaults,
 * how a stored ruler setting picks the list item, the swatch shown for a chosen colour, and that
 * the Cancel and OK buttons reach their handlers.
 */
#include "TestCaseName.h"
#include "app/dialogs/CColorSetDlg.h"
#include "platform/CMemoryProfile.h"
#include "res/Resource.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <tuple>
#include <vector>

namespace {

// One profile write. The defaulted equality lets vectors of writes be compared in order, and
// PrintTo makes a mismatch readable.
struct ProfileValue {
    std::string strSection;
    std::string strEntry;
    int nValue;
    bool operator==(const ProfileValue&) const = default;
};

void PrintTo(const ProfileValue& value, std::ostream* pOut) {
    *pOut << value.strSection << "/" << value.strEntry << "=" << value.nValue;
}

// A profile that remembers every write in order.
class CRecordingProfile : public CMemoryProfile {
public:
    // Records each write and then stores it, so later reads through the profile still see the
    // value.
    bool WriteProfileInt(const std::string& strSection, const std::string& strEntry, int nValue) override {
        m_writes.push_back({strSection, strEntry, nValue});
        return CMemoryProfile::WriteProfileInt(strSection, strEntry, nValue);
    }
    std::vector<ProfileValue> m_writes;
};

// Marks a list that is left untouched; -1 is never a valid combo index.
constexpr int LEAVE = -1;

struct ColorCase {
    const char* m_pszName;
    std::vector<ProfileValue> m_stored;
    int m_nEcgIndex;                     // the 12-lead list's choice, or LEAVE
    int m_nUniIndex;                     // the universal list's choice, or LEAVE
    std::optional<COLORREF> m_crUniPick; // what the colour chooser returns for the universal trace
    std::vector<ProfileValue> m_writes;  // what OK writes, in order
    bool m_bAccepted;
};

class ColorSetDlgTest : public testing::TestWithParam<ColorCase> {};

TEST_P(ColorSetDlgTest, OkWritesOnlyWhatChanged) {
    const ColorCase& test = GetParam();
    CRecordingProfile profile;
    for (const ProfileValue& value : test.m_stored) {
        // The base-class call is qualified, so the seed bypasses the recording override and
        // m_writes holds only what the dialog writes.
        profile.CMemoryProfile::WriteProfileInt(value.strSection, value.strEntry, value.nValue);
    }
    CColorSetDlg dialog(profile, nullptr);
    dialog.OnInitDialog();
    if (test.m_nEcgIndex != LEAVE) {
        dialog.m_cbEcgBack->setCurrentIndex(test.m_nEcgIndex);
    }
    if (test.m_nUniIndex != LEAVE) {
        dialog.m_cbUniBack->setCurrentIndex(test.m_nUniIndex);
    }
    if (test.m_crUniPick) {
        // The chooser ignores the colour it is offered and returns the case's pick.
        dialog.SetColorChooser([&](COLORREF) { return *test.m_crUniPick; });
        dialog.OnUniColor();
    }
    dialog.OnOK();
    EXPECT_EQ(profile.m_writes, test.m_writes);
    EXPECT_EQ(dialog.result(), test.m_bAccepted ? QDialog::Accepted : QDialog::Rejected);
}

// The universal black scheme with a 5 mm ruler is stored as BackColor 3 plus ScaleWidth 1, and
// list item 4 maps to it. Items 0 to 3 store their own index with ScaleWidth 0.
const ProfileValue UNI3{"Universal", "BackColor", 3};
const ProfileValue UNI_RULER{"Universal", "ScaleWidth", 1};

// Each changed scheme writes BackColor then ScaleWidth, 12-lead before universal, and OK with
// nothing to write leaves the dialog rejected. A kept 5 mm scheme writes its pair twice. A chooser
// returning white, the universal trace's current colour, changes nothing. Stored values 7 and -2
// are out of range and are written back as the first-run choices 0 and 3.
INSTANTIATE_TEST_SUITE_P(
    Profiles, ColorSetDlgTest,
    testing::Values(ColorCase{"EmptyProfileUnchanged", {}, LEAVE, LEAVE, std::nullopt, {}, false},
                    ColorCase{"UniversalGreen",
                              {},
                              LEAVE,
                              1,
                              std::nullopt,
                              {{"Universal", "BackColor", 1}, {"Universal", "ScaleWidth", 0}},
                              true},
                    ColorCase{"EcgSchemeTwoToZero",
                              {{"ECG12", "BackColor", 2}},
                              0,
                              LEAVE,
                              std::nullopt,
                              {{"ECG12", "BackColor", 0}, {"ECG12", "ScaleWidth", 0}},
                              true},
                    ColorCase{"Black5mmChosen", {}, LEAVE, 4, std::nullopt, {UNI3, UNI_RULER}, true},
                    ColorCase{"Black5mmKeptIsWrittenAgain",
                              {UNI3, UNI_RULER},
                              LEAVE,
                              LEAVE,
                              std::nullopt,
                              {UNI3, UNI_RULER, UNI3, UNI_RULER},
                              true},
                    ColorCase{"Black5mmToBlack1mm",
                              {UNI3, UNI_RULER},
                              LEAVE,
                              3,
                              std::nullopt,
                              {{"Universal", "BackColor", 3}, {"Universal", "ScaleWidth", 0}},
                              true},
                    ColorCase{"UniversalTraceRed",
                              {},
                              LEAVE,
                              LEAVE,
                              COLORREF{0x0000FF},
                              {{"Universal", "WaveColor", 0xFF}},
                              true},
                    ColorCase{"ChooserCancelled", {}, LEAVE, LEAVE, COLORREF{0xFFFFFF}, {}, false},
                    ColorCase{"StoredSchemeOutOfRangeIsRepaired",
                              {{"ECG12", "BackColor", 7}, {"Universal", "BackColor", -2}},
                              LEAVE,
                              LEAVE,
                              std::nullopt,
                              {{"ECG12", "BackColor", 0},
                               {"ECG12", "ScaleWidth", 0},
                               {"Universal", "BackColor", 3},
                               {"Universal", "ScaleWidth", 0}},
                              true}),
    TestCaseName());

// The swatch is a line edit whose Base palette colour shows the trace colour.
QColor SwatchColor(QLineEdit* pSwatch) {
    return pSwatch->palette().color(QPalette::Base);
}

// With nothing stored, the 12-lead list starts on item 0 of 4 and the universal list on item 3.
// Only the universal colour button is enabled.
TEST(ColorSetDlg, FirstRunSelectsDefaultsAndShowsBlackAndWhite) {
    CMemoryProfile profile;
    CColorSetDlg dialog(profile, nullptr);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.m_cbEcgBack->currentIndex(), 0);
    EXPECT_EQ(dialog.m_cbUniBack->currentIndex(), 3);
    EXPECT_EQ(dialog.m_cbUniBack->currentText().toStdString(), "Black ( 1mm Scale )");
    EXPECT_EQ(SwatchColor(dialog.m_edEcgWave), QColor(Qt::black));
    EXPECT_EQ(SwatchColor(dialog.m_edUniWave), QColor(Qt::white));
    EXPECT_EQ(dialog.m_cbEcgBack->count(), 4);
    EXPECT_FALSE(dialog.m_btnEcgColor->isEnabled());
    EXPECT_TRUE(dialog.m_btnUniColor->isEnabled());
}

TEST(ColorSetDlg, StoredBlackWithRulerOpensOnTheFiveMillimetreItem) {
    CMemoryProfile profile;
    profile.WriteProfileInt("Universal", "BackColor", 3);
    profile.WriteProfileInt("Universal", "ScaleWidth", 1);
    CColorSetDlg dialog(profile, nullptr);
    dialog.OnInitDialog();
    EXPECT_EQ(dialog.m_cbUniBack->currentText().toStdString(), "Black ( 5mm Scale )");
}

TEST(ColorSetDlg, ChosenColourShowsInTheSwatchAndCancelKeepsIt) {
    CMemoryProfile profile;
    profile.WriteProfileInt("ECG12", "WaveColor", 0x00FF00);
    CColorSetDlg dialog(profile, nullptr);
    dialog.OnInitDialog();
    COLORREF crOffered = 0;
    // Records the colour the dialog offers and hands it back unchanged.
    dialog.SetColorChooser([&](COLORREF crInitial) {
        crOffered = crInitial;
        return crInitial;
    });
    // The handler is called directly, so the disabled 12-lead colour button does not stand in the
    // way.
    dialog.OnEcgColor();
    EXPECT_EQ(crOffered, 0x00FF00u);
    EXPECT_EQ(SwatchColor(dialog.m_edEcgWave), QColor(0, 255, 0));
    // COLORREF keeps red in the low byte, so 0xFF0000 is blue and the swatch must show QColor(0,
    // 0, 255). m_crEcgWave keeps the raw value.
    dialog.SetColorChooser([](COLORREF) { return COLORREF{0xFF0000}; });
    dialog.OnEcgColor();
    EXPECT_EQ(SwatchColor(dialog.m_edEcgWave), QColor(0, 0, 255));
    EXPECT_EQ(dialog.m_crEcgWave, 0xFF0000);
}

TEST(ColorSetDlg, CancelWritesNothing) {
    CRecordingProfile profile;
    CColorSetDlg dialog(profile, nullptr);
    dialog.OnInitDialog();
    // A list changed before Cancel must still write nothing.
    dialog.m_cbUniBack->setCurrentIndex(0);
    dialog.m_btnCancel->click();
    EXPECT_TRUE(profile.m_writes.empty());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}

TEST(ColorSetDlg, OkButtonRunsOk) {
    CRecordingProfile profile;
    CColorSetDlg dialog(profile, nullptr);
    dialog.OnInitDialog();
    dialog.m_cbEcgBack->setCurrentIndex(1);
    dialog.m_btnOK->click();
    // Item 1 of the 12-lead list writes its BackColor and its ScaleWidth, two values.
    EXPECT_EQ(profile.m_writes.size(), 2u);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

} // namespace
