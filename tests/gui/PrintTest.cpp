/*
 * Checks printing from end to end. With no printer installed, printing a view writes a PDF whose
 * page objects match the count PrintDirect returns, and each display gets its own orientation,
 * read back from the profile. The preview dialog shows the view's pages, and the program started
 * with the print switch writes a PDF beside the recording, never over an existing one. The fixture
 * tests open a sample into a frame and drive its print controller; the switch tests start the
 * program as a separate process with an offscreen display and a throwaway config directory.
 */
#include "CFrameFixture.h"
#include "CModalRecorder.h"

#include "app/CPrintController.h"
#include "app/CSettingsProfile.h"
#include "res/Resource.h"

#include <QFile>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

using PrintTest = CFrameFixture;

TEST_F(PrintTest, WithoutAPrinterTheSheetGoesToAPdf) {
    // An empty printer name is passed below, so the test runs only when HasPrinter reports none;
    // otherwise it skips rather than risk real pages.
    if (CPrintController::HasPrinter())
        GTEST_SKIP() << "a printer is installed; this test must not print on it";
    ASSERT_TRUE(Open("ecg12-resting.mwf"));
    const QString strPdf = m_dir.filePath(QStringLiteral("sheet.pdf"));
    // PrintDirect takes the view, a printer name (empty here) and the PDF path, and returns the
    // number of pages it produced.
    const int nPages = m_pFrame->GetPrinting().PrintDirect(m_pFrame->GetView(), QString(), strPdf);
    EXPECT_GE(nPages, 1);
    QFile pdf(strPdf);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray data = pdf.readAll();
    EXPECT_TRUE(data.startsWith("%PDF"));
    // Only page objects are counted: "/Type /Page" must be followed by a line ending, which leaves
    // out the "/Type /Pages" tree node, and both LF and CR endings are summed. A one-page sheet
    // must give exactly one match in total.
    EXPECT_EQ(data.count("/Type /Page\n") + data.count("/Type /Page\r"), nPages);
}

// Each display is printed turned the way its printout fills the page: the 12-lead sheet landscape,
// the long-term strip's 30-s rows portrait (a landscape page stays a third empty). A choice made
// for the strip is kept for the strip alone.
TEST_F(PrintTest, EachDisplayIsPrintedTurnedTheWayItFillsThePage) {
    if (CPrintController::HasPrinter())
        GTEST_SKIP() << "a printer is installed; this test must not print on it";
    // Opens a sample, prints it to a PDF named after it, and returns the orientation left in the
    // printer's page layout, which is the one the controller chose for that display.
    const auto orientationPrinted = [&](const char* pszSample) {
        EXPECT_TRUE(Open(pszSample));
        const QString strPdf = m_dir.filePath(QString::fromLatin1(pszSample) + QStringLiteral(".pdf"));
        EXPECT_GE(m_pFrame->GetPrinting().PrintDirect(View(), QString(), strPdf), 1);
        return m_pFrame->GetPrinting().GetPrinter().pageLayout().orientation();
    };
    EXPECT_EQ(orientationPrinted("holter-2ch.mwf"), QPageLayout::Portrait);
    EXPECT_EQ(orientationPrinted("ecg12-resting.mwf"), QPageLayout::Landscape);
    // A saved long-term choice overrides the strip's portrait default for the next long-term
    // recording.
    m_pProfile->WriteProfileInt("Print", "LongTermOrientation", QPageLayout::Landscape);
    EXPECT_EQ(orientationPrinted("holter-360hz.mwf"), QPageLayout::Landscape);
    // The 12-lead sheet reads its own key, so only this write turns it portrait.
    m_pProfile->WriteProfileInt("Print", "Orientation", QPageLayout::Portrait);
    EXPECT_EQ(orientationPrinted("ecg12-resting.mwf"), QPageLayout::Portrait);
}

TEST_F(PrintTest, PreviewShowsThePagesOfTheView) {
    ASSERT_TRUE(Open("ecg12-resting.mwf"));
    int nPreviewPages = 0;
    // The page count is read inside the callback, while the modal preview dialog still exists; it
    // stays 0 if the dialog has no preview widget.
    CModalRecorder recorder([&](QWidget* pDialog) {
        if (auto* pPreview = pDialog->findChild<QPrintPreviewWidget*>())
            nPreviewPages = pPreview->pageCount();
    });
    Trigger(ID_FILE_PRINT_PREVIEW);
    // Exactly one modal must appear: the preview dialog itself.
    ASSERT_EQ(recorder.GetModals().size(), 1u);
    EXPECT_GE(nPreviewPages, 1);
}

} // namespace

namespace {

// The whole program from the command line: print and end, with the pages beside the recording.
TEST(PrintSwitchTest, PrintSwitchWritesThePdfBesideTheRecordingAndEnds) {
    if (CPrintController::HasPrinter())
        GTEST_SKIP() << "a printer is installed; this test must not print on it";
    QTemporaryDir dir;
    const QString strRecording = dir.filePath(QStringLiteral("rec01.mwf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_SAMPLE_DIR "/ecg12-resting.mwf"), strRecording));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program run without a display. The fixed locale decides the
    // default paper, which DefaultPaperSize takes from the locale. XDG_CONFIG_HOME points the
    // program's settings into the temporary directory.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.path());
    QProcess program;
    program.setProcessEnvironment(env);
    // "/p" prints the recording and ends; the expected output is rec01.pdf in the same directory.
    program.start(QStringLiteral(ZELVO_PROGRAM), {QStringLiteral("/p"), strRecording});
    // waitForFinished gives up after Qt's default 30 seconds and returns false, which fails the
    // test.
    ASSERT_TRUE(program.waitForFinished());
    EXPECT_EQ(program.exitCode(), 0);
    QFile pdf(dir.filePath(QStringLiteral("rec01.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));
}

} // namespace

namespace {

// Runs the program with the same isolated environment as above. Returns its exit code, or -1 when
// it does not finish in time or ends by a crash, so a crash never passes as exit code 0.
int RunProgram(const QString& strHome, const QStringList& astrArgs) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), strHome);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(ZELVO_PROGRAM), astrArgs);
    return program.waitForFinished() && program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
}

// A cart's own PDF beside the recording is never replaced: the pages go to the next free name.
// A printer that does not exist prints nothing and says so with its exit status.
TEST(PrintSwitchTest, PrintSwitchNeverOverwritesAndAMissingPrinterFails) {
    if (CPrintController::HasPrinter())
        GTEST_SKIP() << "a printer is installed; this test must not print on it";
    QTemporaryDir dir;
    const QString strRecording = dir.filePath(QStringLiteral("rec01.mwf"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZELVO_SAMPLE_DIR "/ecg12-resting.mwf"), strRecording));
    // A file that already holds rec01.pdf, with the four bytes "cart", must come out of the run
    // unchanged.
    QFile cart(dir.filePath(QStringLiteral("rec01.pdf")));
    ASSERT_TRUE(cart.open(QIODevice::WriteOnly));
    cart.write("cart");
    cart.close();

    EXPECT_EQ(RunProgram(dir.path(), {QStringLiteral("/p"), strRecording}), 0);
    ASSERT_TRUE(cart.open(QIODevice::ReadOnly));
    EXPECT_EQ(cart.readAll(), QByteArray("cart"));
    // The pages go to the first free name, rec01-1.pdf.
    QFile next(dir.filePath(QStringLiteral("rec01-1.pdf")));
    ASSERT_TRUE(next.open(QIODevice::ReadOnly));
    EXPECT_TRUE(next.readAll().startsWith("%PDF"));

    // "/pt" takes a printer name after the recording; a name that matches no printer must give a
    // nonzero exit.
    EXPECT_NE(RunProgram(dir.path(), {QStringLiteral("/pt"), strRecording, QStringLiteral("no-such-printer")}), 0);
    // The failed run must not fall back to the next free PDF name, rec01-2.pdf.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("rec01-2.pdf"))));
}

} // namespace

namespace {

TEST(PageSetupTest, PaperComesFromTheLocaleAndTheSheetLiesLandscape) {
    // Letter is expected for the US locale, and A4 for the German and Japanese ones.
    EXPECT_EQ(CPrintController::DefaultPaperSize(QLocale(QStringLiteral("en_US"))), QPageSize::Letter);
    EXPECT_EQ(CPrintController::DefaultPaperSize(QLocale(QStringLiteral("de_DE"))), QPageSize::A4);
    EXPECT_EQ(CPrintController::DefaultPaperSize(QLocale(QStringLiteral("ja_JP"))), QPageSize::A4);
    QTemporaryDir dir;
    CSettingsProfile profile(dir.filePath(QStringLiteral("profile.ini")));
    {
        // A fresh, empty profile gives landscape. The block ends this controller before the
        // profile is written.
        const CPrintController printing(nullptr, profile);
        EXPECT_EQ(printing.GetPrinter().pageLayout().orientation(), QPageLayout::Landscape);
    }
    // What the user chose last time comes back.
    profile.WriteProfileInt("Print", "PaperSize", QPageSize::A5);
    profile.WriteProfileInt("Print", "Orientation", QPageLayout::Portrait);
    // A controller built after the writes must take A5 and portrait from the profile instead of
    // the defaults.
    const CPrintController printing(nullptr, profile);
    EXPECT_EQ(printing.GetPrinter().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(printing.GetPrinter().pageLayout().pageSize().id(), QPageSize::A5);
}

} // namespace
