/*
 * Drives CDetailWaveDialog, the Qt window around a CDetailWaveWnd, against a real document. The
 * fixture writes a two-channel long-term recording to a temporary file, opens it in a CZelvoDoc
 * and view, and builds the detail window on frame 0. Each test wraps that window in a dialog,
 * usually calls OnInitDialog and shows it, then checks one area. Those areas are the caption, the
 * paper, the scroll bar and resize grip, the menu commands and check marks, mouse measurement, and
 * the codes RunModal returns for each way of closing.
 */
#include "app/CDetailWaveDialog.h"
#include "displays/CDisplaySet.h"
#include "doc/CZelvoDoc.h"
#include "displays/longterm/CDetailWaveWnd.h"
#include "displays/longterm/CEventIndex.h"
#include "displays/longterm/DetailWaveMenu.h"
#include "mfer/MferAttributes.h"
#include "platform/CHeadlessViewWindow.h"
#include "platform/CMemoryProfile.h"
#include "res/CResources.h"
#include "res/LanguageId.h"
#include "view/CZelvoView.h"

#include "LongTermRecording.h"
#include "TestCaseName.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QSizeGrip>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

// A long-term recording opened in a view, and a detail window on it, as the strip's click makes it.
class DetailWaveDialogTest : public testing::Test {
protected:
    void SetUp() override {
        LongTermRecording recording;
        recording.aChannels = FlatChannels(150'000, {0, 0});
        // Channel 0 is flat except for a 400 spike every 200 samples; channel 1 stays flat.
        for (size_t i = 0; i < 150'000; i += 200)
            recording.aChannels[0][i] = 400;
        // The process id in the name keeps test processes running side by side from sharing a
        // file; TearDown deletes it.
        m_strPath =
            (std::filesystem::temp_directory_path() / ("zelvo-detail-" + std::to_string(getpid()) + ".mwf"))
                .string();
        ASSERT_TRUE(recording.Build().WriteFile(m_strPath));
        ASSERT_TRUE(m_doc.OnOpenDocument(m_strPath));
        m_pView = std::make_unique<CZelvoView>(m_doc, m_window, m_profile, m_displays);
        const MferAttributes* pFrame = m_doc.GetFrameAttributes(0);
        std::array<CDetailWaveWnd::SChannel, 2> aChannels;
        // Each entry is channel c of frame 0 together with its 150 000-sample length.
        for (int16_t c = 0; c < 2; ++c)
            aChannels[static_cast<size_t>(c)] = {m_doc.GetFrameSamples(0, 0, c), 150'000};
        // The event index is filled from frame 0's event list before the window that is given it
        // is built.
        m_events.Refresh(pFrame->m_pFirstEvent, pFrame->m_pLastEvent);
        // 23 000 less 15 500 is 7500 samples, which the 250 Hz scroll map places at pixel 3000,
        // the starting thumb position checked below.
        m_pWnd =
            std::make_unique<CDetailWaveWnd>(m_pView.get(), 23'000, 15'500, *pFrame, aChannels, &m_events);
    }
    void TearDown() override { std::filesystem::remove(m_strPath); }

    std::string m_strPath;
    CZelvoDoc m_doc;
    // m_window is declared before m_displays because m_displays is built from it. The view and the
    // detail window are declared last, so they are destroyed before the members they refer to.
    CHeadlessViewWindow m_window{CSize(1280, 1024)};
    CDisplaySet m_displays{m_window};
    CMemoryProfile m_profile;
    std::unique_ptr<CZelvoView> m_pView;
    CEventIndex m_events;
    std::unique_ptr<CDetailWaveWnd> m_pWnd;
};

TEST_F(DetailWaveDialogTest, OpensWithItsCaptionPaperSizeAndScrollBar) {
    CDetailWaveDialog dialog(*m_pWnd);
    m_pWnd->OnInitDialog();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8("詳細波形"));
    EXPECT_EQ(dialog.GetPaper()->size(), QSize(500, 375));
    EXPECT_EQ(dialog.GetScrollBar()->maximum(), 5500);
    EXPECT_EQ(dialog.GetScrollBar()->value(), 3000);
    // grab() renders the widget itself, so finding the orange paper colour at (4, 13) shows the
    // painted paper is what the widget shows.
    const QImage shown = dialog.GetPaper()->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(4, 13)), QColor(255, 220, 128)) << "the paper reaches the screen";
}

// The caption and the menu come from the language library, as the main window's do.
TEST_F(DetailWaveDialogTest, CaptionAndMenuFollowTheInterfaceLanguage) {
    CHeadlessViewWindow prompt{CSize(10, 10)};
    // The English library is loaded only while the dialog is built, and the built-in resources are
    // restored right after. The English texts below can therefore only have been taken at
    // construction, and later tests see the built-in language again.
    ASSERT_TRUE(CResources::LoadLanguageLibrary(LANG_ID_ENGLISH_US, prompt, ZELVO_RESOURCE_LIBRARY_DIR));
    CDetailWaveDialog dialog(*m_pWnd);
    CResources::UseBuiltIn();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Detail Waveform"));
    EXPECT_EQ(dialog.GetCommandAction(ID_DETAIL_MEASURE_VALUE)->text(), QStringLiteral("Measure\tAlt+1"));
    EXPECT_EQ(dialog.GetCommandAction(ID_DETAIL_CLOSE)->text(), QStringLiteral("Close &Window"));
}

// "Line right" stays clickable: the resize grip is beside the scroll bar, not over its arrow.
TEST_F(DetailWaveDialogTest, ResizeGripLeavesTheScrollBarsRightArrowFree) {
    CDetailWaveDialog dialog(*m_pWnd);
    m_pWnd->OnInitDialog();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QSizeGrip* pGrip = dialog.findChild<QSizeGrip*>();
    ASSERT_NE(pGrip, nullptr);
    EXPECT_TRUE(pGrip->isVisible());
    const QRect rcBar = dialog.GetScrollBar()->geometry();
    EXPECT_FALSE(pGrip->geometry().intersects(rcBar));
    const int nValue = dialog.GetScrollBar()->value();
    // Three pixels in from the bar's right end is its right arrow, so the click should step the
    // value up.
    QTest::mouseClick(dialog.GetScrollBar(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(rcBar.width() - 3, rcBar.height() / 2));
    EXPECT_GT(dialog.GetScrollBar()->value(), nValue);
}

TEST_F(DetailWaveDialogTest, ScrollBarActionsMoveTheWindowAndTheBarShowsWhereItIs) {
    CDetailWaveDialog dialog(*m_pWnd);
    m_pWnd->OnInitDialog();
    dialog.show();
    // A line step moves the view 20 samples and the thumb 8 pixels, at 4/10 of a pixel per sample.
    // A page step then adds 500 samples and 200 pixels.
    dialog.GetScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(m_pWnd->GetViewSample(), 23'020);
    EXPECT_EQ(dialog.GetScrollBar()->value(), 3008);
    dialog.GetScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(m_pWnd->GetViewSample(), 23'520);
    EXPECT_EQ(dialog.GetScrollBar()->value(), 3208);
}

TEST_F(DetailWaveDialogTest, MenuCommandsAndTheirCheckMarksAsThePopupOpens) {
    CDetailWaveDialog dialog(*m_pWnd);
    m_pWnd->OnInitDialog();
    dialog.show();
    QAction* pValue = dialog.GetCommandAction(ID_DETAIL_MEASURE_VALUE);
    QAction* pInterval = dialog.GetCommandAction(ID_DETAIL_MEASURE_INTERVAL);
    ASSERT_NE(pValue, nullptr);
    ASSERT_NE(pInterval, nullptr);
    EXPECT_EQ(pValue->text(), QString::fromUtf8("計測\tAlt+1"));
    pInterval->trigger();
    EXPECT_EQ(m_pWnd->GetMeasureMode(), 2);
    auto* pMenu = qobject_cast<QMenu*>(pInterval->parent());
    ASSERT_NE(pMenu, nullptr);
    // The check marks are only updated as the popup is about to show, so the signal is emitted by
    // hand before they are read.
    emit pMenu->aboutToShow();
    EXPECT_TRUE(pInterval->isChecked());
    EXPECT_FALSE(pValue->isChecked());
}

TEST_F(DetailWaveDialogTest, MouseMeasuresOnThePaper) {
    CDetailWaveDialog dialog(*m_pWnd);
    m_pWnd->OnInitDialog();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.GetCommandAction(ID_DETAIL_MEASURE_INTERVAL)->trigger();
    QWidget* pPaper = dialog.GetPaper();
    // In interval mode, a press and release 80 pixels apart measure 800 ms, at 10 ms a pixel; 60
    // 000 / 800 gives the heart rate of 75.
    QTest::mousePress(pPaper, Qt::LeftButton, Qt::NoModifier, QPoint(101, 200));
    QTest::mouseMove(pPaper, QPoint(181, 200));
    QTest::mouseRelease(pPaper, Qt::LeftButton, Qt::NoModifier, QPoint(181, 200));
    EXPECT_EQ(m_pWnd->GetMeasureStep(), 2);
    EXPECT_EQ(m_pWnd->GetMeasureText(), "HR: 75   800 ms ");
    // A right click anywhere on the paper cancels the measurement back to step 0.
    QTest::mouseClick(pPaper, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(m_pWnd->GetMeasureStep(), 0);
}

struct CloseCase {
    const char* m_pszName;
    Qt::Key key;
    int nResult;
};

class DetailDialogCloseTest : public DetailWaveDialogTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(DetailDialogCloseTest, KeysEndTheModalLoop) {
    const CloseCase& c = GetParam();
    int nResult = -1;
    // A zero-delay timer fires only once RunModal's event loop is running, so it finds the dialog
    // as the active modal widget and can send it the key.
    QTimer::singleShot(0, [&] {
        auto* pDialog = dynamic_cast<CDetailWaveDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(pDialog, nullptr);
        QTest::keyClick(pDialog, c.key);
    });
    nResult = CDetailWaveDialog::RunModal(*m_pWnd);
    EXPECT_EQ(nResult, c.nResult);
}

// Return ends the loop with 1 and Escape with 2.
INSTANTIATE_TEST_SUITE_P(Keys, DetailDialogCloseTest,
                         testing::Values(CloseCase{"Enter", Qt::Key_Return, 1},
                                         CloseCase{"Esc", Qt::Key_Escape, 2}),
                         TestCaseName());

TEST_F(DetailWaveDialogTest, CloseMenuAndCloseBoxEndTheWindow) {
    QTimer::singleShot(0, [] {
        auto* pDialog = dynamic_cast<CDetailWaveDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(pDialog, nullptr);
        pDialog->GetCommandAction(ID_DETAIL_CLOSE)->trigger();
    });
    // The close command ends the loop with 5, while closing the window itself gives 2, the same as
    // Escape.
    EXPECT_EQ(CDetailWaveDialog::RunModal(*m_pWnd), 5);
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(CDetailWaveDialog::RunModal(*m_pWnd), 2);
}

} // namespace
