/*
 * Tests the main window and the application on the offscreen platform through CFrameFixture.
 * Commands run by id through Trigger, their menu state is read through Updated, and files come
 * from the bundled samples or from the fixture's temporary folder. A CModalRecorder made before a
 * step records and closes the dialogs that step raises. Some tests build their own CZelvoApp and
 * start it on a command line, and one starts the program binary in a separate process with no
 * display.
 */
#include "CFrameFixture.h"
#include "CModalRecorder.h"

#include "app/CCommandActions.h"
#include "app/CZelvoApp.h"
#include "app/CZelvoViewWidget.h"
#include "platform/ScrollBar.h"
#include "res/Resource.h"
#include "view/CZelvoView.h"

#include "CLongRecordingWriter.h"

#include "ZelvoVersion.h"

#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <iostream>
#include <sstream>

namespace {

using MainFrameTest = CFrameFixture;

// The test program has no language library beside it: start-up says so and goes on in Japanese.
TEST_F(MainFrameTest, StartsOnTheFileOfTheCommandLine) {
    // An English locale makes start-up ask for the English language library, and its absence
    // produces the one message checked below.
    qputenv("LC_ALL", "en_US.UTF-8");
    // The recorder must exist before InitInstance, since an unanswered modal raised during
    // start-up would block it.
    CModalRecorder recorder;
    CZelvoApp app;
    ASSERT_TRUE(app.InitInstance({Sample("ecg12-resting.mwf").toStdString()}));
    CMainFrame* pFrame = app.GetMainFrame();
    EXPECT_EQ(pFrame->windowTitle(), QStringLiteral("ecg12-resting.mwf - Zelvo"));
    EXPECT_TRUE(pFrame->isVisible());
    // The window, the about box and the taskbar entry carry the program's icon.
    EXPECT_FALSE(pFrame->windowIcon().isNull());
    EXPECT_EQ(QApplication::windowIcon().availableSizes().size(), 7);
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("zelvo"));
    // Category 1 is what the resting ECG sample shows; later tests check the same value after
    // failed opens.
    EXPECT_EQ(pFrame->GetView().GetCategory(), 1);
    ASSERT_EQ(recorder.GetModals().size(), 1u);
    EXPECT_EQ(recorder.GetModals()[0].strText, QStringLiteral("QuarnelResource_ENG.DLL  Load Error !"));
    pFrame->close();
}

// Writes the same five bytes the document tests use as an undecodable file and returns the path
// even if the write failed.
QString WriteUndecodable(const QTemporaryDir& dir) {
    const QString strBad = dir.filePath(QStringLiteral("bad.mwf"));
    QFile file(strBad);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray::fromHex("0801018000"));
    return strBad;
}

// A bad file named on the command line says why and leaves an empty window for the next one.
TEST_F(MainFrameTest, UndecodableFileOnTheCommandLineLeavesAnEmptyWindow) {
    const QString strBad = WriteUndecodable(m_dir);
    CModalRecorder recorder;
    CZelvoApp app;
    ASSERT_TRUE(app.InitInstance({strBad.toStdString()}));
    // The format error is the second of the two modals recorded during start-up.
    ASSERT_EQ(recorder.GetModals().size(), 2u);
    const QStringList astrLines = recorder.GetModals()[1].strText.split('\n');
    ASSERT_EQ(astrLines.size(), 2);
    EXPECT_EQ(astrLines[0], QStringLiteral("ファイルフォーマットが異常です"));
    EXPECT_TRUE(astrLines[1].startsWith(strBad + QStringLiteral(": ")));
    EXPECT_TRUE(astrLines[1].endsWith(QStringLiteral("(3 バイト目)")));
    EXPECT_EQ(recorder.GetModals()[1].strTitle, QStringLiteral("ファイルオープンエラー"));
    EXPECT_TRUE(app.GetMainFrame()->isVisible());
    // A title with no file name shows the window is empty and still visible.
    EXPECT_EQ(app.GetMainFrame()->windowTitle(), QStringLiteral("Zelvo"));
    app.GetMainFrame()->close();
}

// File > Open, a recent file that is gone and a dropped folder all leave the recording on screen.
TEST_F(MainFrameTest, FailedOpenKeepsTheRecordingOnScreen) {
    ASSERT_TRUE(Open("ecg12-resting.mwf"));
    // The layout is saved here so the test can check afterwards that no failed open reset it.
    const int nLayout = View().GetSettings()->m_nLayout;
    CModalRecorder recorder;
    EXPECT_FALSE(m_pFrame->OpenDocumentFile(WriteUndecodable(m_dir)));
    // A path that does not exist is put on the recent list, and triggering the first entry opens
    // it.
    m_pFrame->GetRecentFiles().Add(m_dir.filePath(QStringLiteral("gone.mwf")));
    Trigger(ID_FILE_MRU_FILE1);
    QMimeData data;
    // The temporary folder itself is dropped, which must be refused as a folder.
    data.setUrls({QUrl::fromLocalFile(m_dir.path())});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_pFrame.get(), &enter);
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_pFrame.get(), &drop);
    // One modal each for the undecodable file, the missing recent file and the dropped folder, in
    // that order.
    ASSERT_EQ(recorder.GetModals().size(), 3u);
    EXPECT_TRUE(recorder.GetModals()[1].strText.endsWith(QStringLiteral("gone.mwf: 見つかりません")));
    EXPECT_TRUE(recorder.GetModals()[2].strText.endsWith(
        QStringLiteral(": フォルダであり、記録ファイルではありません")));
    EXPECT_EQ(m_pFrame->windowTitle(), QStringLiteral("ecg12-resting.mwf - Zelvo"));
    EXPECT_EQ(View().GetCategory(), 1);
    EXPECT_EQ(View().GetSettings()->m_nLayout, nLayout);
    EXPECT_EQ(m_pFrame->GetRecentFiles().GetEntries().size(), 1);
}

TEST_F(MainFrameTest, OpensTheFirstOfSeveralFilesAndSaysTheRestAreIgnored) {
    CModalRecorder recorder;
    std::ostringstream err;
    // Standard error is captured to read the warning about the ignored file, and it is restored
    // before any assertion so failures print normally.
    std::streambuf* pOldErr = std::cerr.rdbuf(err.rdbuf());
    CZelvoApp app;
    const bool bStarted = app.InitInstance({Sample("eeg.mwf").toStdString(), "second.mwf"});
    std::cerr.rdbuf(pOldErr);
    ASSERT_TRUE(bStarted);
    EXPECT_EQ(app.GetMainFrame()->windowTitle(), QStringLiteral("eeg.mwf - Zelvo"));
    EXPECT_EQ(err.str(), "zelvo: opens one recording at a time; \"second.mwf\" is ignored\n");
    app.GetMainFrame()->close();
}

// Both answer on standard output where no window system is.
TEST(ProgramInformation, HelpAndVersionNeedNoDisplay) {
    for (const char* pszSwitch : {"--version", "--help"}) {
        QProcess program;
        // Every display variable is removed, so the program has no window system to reach; each
        // switch must still exit normally with code 0.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* pszName : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(pszName));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ZELVO_PROGRAM), {QString::fromLatin1(pszSwitch)});
        // Thirty seconds bounds a hang.
        ASSERT_TRUE(program.waitForFinished(30000));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        const QString strOut = QString::fromUtf8(program.readAllStandardOutput());
        if (QByteArray(pszSwitch) == "--version")
            EXPECT_EQ(strOut, QStringLiteral("zelvo " ZELVO_VERSION "\n"));
        else
            EXPECT_TRUE(strOut.startsWith(QStringLiteral("usage: zelvo [FILE.mwf]"))) << strOut.toStdString();
    }
}

TEST_F(MainFrameTest, OpenDialogOffersRecordingsInEitherCaseAndAllFiles) {
    // The filter lists both letter cases of the extension, and then all files.
    EXPECT_EQ(CMainFrame::DocumentFilter(), QStringLiteral("MFER 記録 (*.mwf *.MWF);;すべてのファイル (*)"));
}

// The window keeps its recording while another opens, and when that one is stopped or fails.
TEST_F(MainFrameTest, StoppedOrFailedOpenKeepsTheShownRecording) {
    ASSERT_TRUE(Open("ecg12-resting.mwf"));
    const QString strTitle = m_pFrame->windowTitle();
    // Long enough to be under way when the button is pressed: 64 MB take several decode steps.
    const QString strLong = m_dir.filePath(QStringLiteral("long.mwf"));
    ASSERT_TRUE(CLongRecordingWriter::Write(strLong.toStdString(), {2, 250, 16 << 20, 2}));
    bool bShownMeanwhile = false;
    // The zero timer can only fire once OpenDocumentFile runs the event loop during decoding. It
    // records that the old recording is still shown and presses the cancel button.
    QTimer::singleShot(0, m_pFrame.get(), [&] {
        bShownMeanwhile = m_doc.IsLoaded() && m_pFrame->windowTitle() == strTitle;
        m_pFrame->findChild<QToolButton*>(QStringLiteral("CancelOpen"))->click();
    });
    EXPECT_FALSE(m_pFrame->OpenDocumentFile(strLong));
    EXPECT_TRUE(bShownMeanwhile);
    // WasOpenCancelled tells a stopped open from a failed one. The missing file below reports
    // false and raises a single message.
    EXPECT_TRUE(m_pFrame->WasOpenCancelled());
    EXPECT_EQ(m_pFrame->windowTitle(), strTitle);
    EXPECT_EQ(View().GetCategory(), 1);
    EXPECT_TRUE(m_doc.IsLoaded());

    CModalRecorder recorder;
    EXPECT_FALSE(m_pFrame->OpenDocumentFile(m_dir.filePath(QStringLiteral("missing.mwf"))));
    EXPECT_FALSE(m_pFrame->WasOpenCancelled());
    EXPECT_EQ(recorder.GetModals().size(), 1u);
    EXPECT_EQ(m_pFrame->windowTitle(), strTitle);
    EXPECT_EQ(View().GetCategory(), 1);
}

TEST_F(MainFrameTest, ClosingTheWindowWhileItsFirstFileOpensEndsTheProgram) {
    const QString strLong = m_dir.filePath(QStringLiteral("long.mwf"));
    ASSERT_TRUE(CLongRecordingWriter::Write(strLong.toStdString(), {2, 250, 16 << 20, 2}));
    // The test program runs on after its last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    CModalRecorder recorder;
    CZelvoApp app;
    // Closed as soon as it is on screen, while the file is still being decoded.
    QTimer closer;
    // Checked on every pass of the event loop; it closes the frame the first time it is visible.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (app.GetMainFrame() != nullptr && app.GetMainFrame()->isVisible())
            app.GetMainFrame()->close();
    });
    closer.start(0);
    // Closing the window during the first open makes InitInstance return false, yet the exit code
    // is still EXIT_OK.
    EXPECT_FALSE(app.InitInstance({strLong.toStdString()}));
    closer.stop();
    // The quit flag is restored so later tests keep the default behaviour.
    QApplication::setQuitOnLastWindowClosed(true);
    EXPECT_EQ(app.GetExitCode(), CZelvoApp::EXIT_OK);
    EXPECT_FALSE(app.GetMainFrame()->isVisible());
}

TEST_F(MainFrameTest, WithoutADocumentTheViewCommandsNeedingOneAreDisabled) {
    // OnNewDocument leaves the window without a recording, so commands needing one are disabled
    // while smoothing and File Open stay available.
    m_pFrame->OnNewDocument();
    EXPECT_FALSE(Updated(ID_SENSITIVITY_ONE)->isEnabled());
    EXPECT_FALSE(Updated(ID_WAVE_INFO)->isEnabled());
    EXPECT_FALSE(Updated(ID_UNIVERSAL)->isEnabled());
    EXPECT_TRUE(Updated(ID_SMOOTH)->isEnabled());
    EXPECT_FALSE(Updated(ID_FILE_SAVE)->isEnabled());
    EXPECT_FALSE(Updated(ID_EDIT_CUT)->isEnabled());
    EXPECT_TRUE(Updated(ID_FILE_OPEN)->isEnabled());
}

TEST_F(MainFrameTest, SensitivityItemsCheckWhatTheyChoose) {
    ASSERT_TRUE(Open("ecg12-resting.mwf"));
    EXPECT_TRUE(Updated(ID_SENSITIVITY_ONE)->isChecked());
    EXPECT_FALSE(Updated(ID_SENSITIVITY_TWO)->isChecked());
    Trigger(ID_SENSITIVITY_TWO);
    EXPECT_TRUE(Updated(ID_SENSITIVITY_TWO)->isChecked());
    EXPECT_FALSE(Updated(ID_SENSITIVITY_ONE)->isChecked());
    // Choosing sensitivity two checks its own item, unchecks the first, and stores 4 in the
    // settings.
    EXPECT_EQ(View().GetSettings()->m_nSensitivity, 4);
}

TEST_F(MainFrameTest, EcgViewOnlyForBloodPressureAndLayoutTextsFollowTheDisplay) {
    ASSERT_TRUE(Open("ecg12-resting.mwf"));
    // The ECG view is disabled for an ECG recording. With the blood-pressure sample it is enabled,
    // and the layout items show that display's texts.
    EXPECT_FALSE(Updated(ID_ECG_VIEW)->isEnabled());
    EXPECT_EQ(Updated(ID_LAYOUT_6X2)->text(), QStringLiteral("心電図 ６×２"));
    ASSERT_TRUE(Open("bp.mwf"));
    EXPECT_TRUE(Updated(ID_ECG_VIEW)->isEnabled());
    EXPECT_EQ(Updated(ID_LAYOUT_6X2)->text(), QStringLiteral("血圧波形"));
    EXPECT_EQ(Updated(ID_LAYOUT_3X4)->text(), QStringLiteral("電気生理"));
    Trigger(ID_ECG_VIEW);
    EXPECT_TRUE(Updated(ID_ECG_VIEW)->isChecked());
    // Choosing the ECG view also checks the full layout.
    EXPECT_TRUE(Updated(ID_LAYOUT_FULL)->isChecked());
}

TEST_F(MainFrameTest, BarItemsCheckWhatIsShownAndTheRecentFileNeedsAnEntry) {
    // The recent list is emptied so the first entry is disabled until a file has been opened.
    while (!m_pFrame->GetRecentFiles().GetEntries().isEmpty())
        m_pFrame->GetRecentFiles().Remove(0);
    EXPECT_FALSE(Updated(ID_FILE_MRU_FILE1)->isEnabled());
    EXPECT_TRUE(Updated(ID_OLE_INSERT_NEW)->isEnabled());
    ASSERT_TRUE(Open("eeg.mwf"));
    EXPECT_TRUE(Updated(ID_FILE_MRU_FILE1)->isEnabled());
    // The toolbar and the status bar each start shown, and each is toggled off and back on.
    for (const int nId : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
        EXPECT_TRUE(Updated(nId)->isChecked()) << nId;
        EXPECT_TRUE(Updated(nId)->isEnabled()) << nId;
        Trigger(nId);
        EXPECT_FALSE(Updated(nId)->isChecked()) << nId;
        Trigger(nId);
        EXPECT_TRUE(Updated(nId)->isChecked()) << nId;
    }
}

// Whoever measures on screen sees the scale, the filter and when the recording was taken.
TEST_F(MainFrameTest, StatusBarTellsSpeedGainFilterAndMeasurementTime) {
    // Refreshes the toolbar, then returns the ReadingStatus label's text only while it is visible,
    // and an empty string otherwise, as before any file is open.
    const auto ReadingText = [&] {
        m_pFrame->UpdateToolBar();
        const auto* pLabel = m_pFrame->findChild<QLabel*>(QStringLiteral("ReadingStatus"));
        return pLabel != nullptr && pLabel->isVisibleTo(m_pFrame.get()) ? pLabel->text() : QString();
    };
    EXPECT_TRUE(ReadingText().isEmpty());
    ASSERT_TRUE(Open("ecg12-resting.mwf"));
    for (const char* pszField : {"25 mm/s", "10 mm/mV", "2024-03-14 09:41:27"})
        EXPECT_TRUE(ReadingText().contains(QString::fromUtf8(pszField))) << pszField << " in " << ReadingText().toStdString();
    const QString strFilterOff = ReadingText();
    Trigger(ID_SENSITIVITY_TWO);
    EXPECT_TRUE(ReadingText().contains(QStringLiteral("20 mm/mV")));
    Trigger(ID_HIGH_CUT_FILTER);
    // The sensitivity text is removed from both strings, so any remaining difference comes from
    // the filter.
    EXPECT_NE(ReadingText().remove(QStringLiteral("20 mm/mV")), QString(strFilterOff).remove(QStringLiteral("10 mm/mV")));
}

TEST_F(MainFrameTest, ZoomButtonsStopAtTheEndsOfTheRange) {
    ASSERT_TRUE(Open("ecg12-resting.mwf"));
    m_pFrame->GetViewWidget().RedrawNow();
    // From the standard scale of 6, each step adds one and 14 steps reach 20, so the last six
    // presses leave it at 20.
    for (int i = 0; i < 20; ++i)
        Trigger(ID_ZOOM_IN);
    EXPECT_EQ(View().GetSettings()->m_nTimeScale, 20);
    Trigger(ID_STANDARD_SCALE);
    EXPECT_EQ(View().GetSettings()->m_nTimeScale, 6);
}

TEST_F(MainFrameTest, AcceleratorsRunTheirCommands) {
    ASSERT_TRUE(Open("ecg12-resting.mwf"));
    m_pFrame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pFrame.get()));
    m_pFrame->activateWindow();
    // Ctrl+0 sets sensitivity 1, and Alt+Z zooms one step, from 6 to 7.
    QTest::keyClick(m_pFrame.get(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(View().GetSettings()->m_nSensitivity, 1);
    QTest::keyClick(m_pFrame.get(), Qt::Key_Z, Qt::AltModifier);
    EXPECT_EQ(View().GetSettings()->m_nTimeScale, 7);
}

TEST_F(MainFrameTest, NavigationKeysScrollTheView) {
    ASSERT_TRUE(Open("ecg12-resting.mwf"));
    m_pFrame->resize(500, 400);
    m_pFrame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pFrame.get()));
    CZelvoViewWidget& widget = m_pFrame->GetViewWidget();
    widget.RedrawNow();
    // Both scroll limits must be positive, or End and Home would not be told apart.
    const CPoint ptEnd(widget.GetScrollLimit(SB_HORZ), widget.GetScrollLimit(SB_VERT));
    ASSERT_GT(ptEnd.x, 0);
    ASSERT_GT(ptEnd.y, 0);
    QTest::keyClick(&widget, Qt::Key_End);
    EXPECT_EQ(widget.GetScrollPosition(), ptEnd);
    QTest::keyClick(&widget, Qt::Key_Home);
    EXPECT_EQ(widget.GetScrollPosition(), CPoint(0, 0));
    QTest::keyClick(&widget, Qt::Key_Right);
    QTest::keyClick(&widget, Qt::Key_Down);
    // One Right moves 100 and one Down moves 20, the line steps of each axis.
    EXPECT_EQ(widget.GetScrollPosition(), CPoint(100, 20));
}

TEST_F(MainFrameTest, EachDisplayShowsItsPointer) {
    CZelvoViewWidget& widget = m_pFrame->GetViewWidget();
    ASSERT_TRUE(Open("ecg12-resting.mwf"));
    // The wait cursor of the decoding is gone again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // The resting ECG shows the hand pointer; the Holter recording shows the magnifier, drawn as a
    // bitmap cursor.
    EXPECT_EQ(widget.GetCursor(), ECursor::Hand);
    EXPECT_EQ(widget.viewport()->cursor().shape(), Qt::OpenHandCursor);
    ASSERT_TRUE(Open("holter-2ch.mwf"));
    EXPECT_EQ(widget.GetCursor(), ECursor::Magnifier);
    EXPECT_EQ(widget.viewport()->cursor().shape(), Qt::BitmapCursor);
}

// Buttons that are on no menu take their state on idle.
TEST_F(MainFrameTest, ToolbarOnlyButtonsFollowTheDisplay) {
    ASSERT_TRUE(Open("ecg12-resting.mwf"));
    m_pFrame->GetViewWidget().RedrawNow();
    m_pFrame->UpdateToolBar();
    QAction* pSwitch = m_pFrame->GetCommands().FindAction(ID_DISPLAY_SWITCH);
    QAction* pFilter = m_pFrame->GetCommands().FindAction(ID_HIGH_CUT_FILTER);
    ASSERT_NE(pSwitch, nullptr);
    ASSERT_NE(pFilter, nullptr);
    EXPECT_TRUE(pSwitch->isEnabled());
    EXPECT_TRUE(pFilter->isEnabled());
    // The filter stays checked after the Holter recording disables both buttons.
    pFilter->trigger();
    EXPECT_TRUE(pFilter->isChecked());
    ASSERT_TRUE(Open("holter-2ch.mwf"));
    m_pFrame->GetViewWidget().RedrawNow();
    m_pFrame->UpdateToolBar();
    EXPECT_FALSE(pSwitch->isEnabled());
    EXPECT_FALSE(pFilter->isEnabled());
    EXPECT_TRUE(pFilter->isChecked());
}

TEST_F(MainFrameTest, ScrollBarPagesByTheClientAndStepsByTheLine) {
    ASSERT_TRUE(Open("ecg12-resting.mwf"));
    m_pFrame->resize(500, 300);
    m_pFrame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pFrame.get()));
    CZelvoViewWidget& widget = m_pFrame->GetViewWidget();
    widget.RedrawNow();
    widget.verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    // A page step moves by the client height, capped at the scroll limit.
    EXPECT_EQ(widget.GetScrollPosition().y,
              std::min(widget.GetClientSize().cy, widget.GetScrollLimit(SB_VERT)));
    widget.horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // A line step moves 100, and the scroll bar shows the same value as the view.
    EXPECT_EQ(widget.GetScrollPosition().x, 100);
    EXPECT_EQ(widget.horizontalScrollBar()->value(), 100);
    widget.verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(widget.GetScrollPosition().y, 0);
}

TEST_F(MainFrameTest, RecentFilesListTheNewestFirstInTheFileMenu) {
    ASSERT_TRUE(Open("ecg12-resting.mwf"));
    ASSERT_TRUE(Open("eeg.mwf"));
    const QStringList& astrFiles = m_pFrame->GetRecentFiles().GetEntries();
    ASSERT_EQ(astrFiles.size(), 2);
    EXPECT_TRUE(astrFiles[0].endsWith(QStringLiteral("eeg.mwf")));
    QMenu* pFileMenu = m_pFrame->GetCommands().FindPopupOf(ID_FILE_MRU_FILE1);
    ASSERT_NE(pFileMenu, nullptr);
    // Emitting aboutToShow fills in the recent-file items, numbered from "&1 " with the newest
    // first.
    emit pFileMenu->aboutToShow();
    EXPECT_TRUE(
        m_pFrame->GetCommands().FindAction(ID_FILE_MRU_FILE1)->text().startsWith(QStringLiteral("&1 ")));
    EXPECT_TRUE(
        m_pFrame->GetCommands().FindAction(ID_FILE_MRU_FILE1)->text().endsWith(QStringLiteral("eeg.mwf")));
    Trigger(ID_FILE_MRU_FILE1);
    EXPECT_TRUE(QString::fromStdString(m_doc.GetPathName()).endsWith(QStringLiteral("eeg.mwf")));
}

TEST_F(MainFrameTest, DroppedFileIsOpened) {
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Sample("eeg.mwf"))});
    QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_pFrame.get(), &enter);
    // The enter event is accepted for a file URL, and the drop then opens the file, giving
    // category 4 for the EEG sample.
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m_pFrame.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(m_pFrame->windowTitle(), QStringLiteral("eeg.mwf - Zelvo"));
    EXPECT_EQ(View().GetCategory(), 4);
}

TEST_F(MainFrameTest, PlacementIsSavedOnCloseAndRestored) {
    m_pFrame->setGeometry(40, 60, 640, 480);
    m_pFrame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pFrame.get()));
    m_pFrame->close();
    EXPECT_EQ(m_pProfile->GetProfileInt("Window", "Left", -1), 40);
    // The bottom is the top plus the height: 60 + 480 = 540.
    EXPECT_EQ(m_pProfile->GetProfileInt("Window", "Bottom", -1), 540);
    EXPECT_EQ(m_pProfile->GetProfileInt("Window", "Show", -1), 1);
    // A new frame built on the same profile restores the saved geometry when it is activated.
    CreateFrame();
    m_pFrame->ActivateFrame();
    EXPECT_EQ(m_pFrame->geometry(), QRect(40, 60, 640, 480));
    EXPECT_TRUE(m_pFrame->isVisible());
}

} // namespace
