/*
 * Starts the desktop program from its parsed command line. InitInstance handles registration and
 * ends there with an exit code; otherwise it loads the language resources and the icon, creates
 * the main frame, shows it unless printing, and then opens or prints the file. Its return value
 * says whether the event loop should run, and m_nExitCode holds the result when it should not.
 * IsInformation and PrintInformation answer --help and --version on a given stream; InitInstance
 * does not call them.
 */
#include "app/CZelvoApp.h"

#include "app/CApplicationIcon.h"
#include "app/CMainFrame.h"
#include "app/CPrintController.h"
#include "app/CShellRegistration.h"
#include "res/CResources.h"
#include "res/LanguageId.h"

#include "ZelvoVersion.h"

#include <QApplication>
#include <QFileInfo>

#include <iostream>

namespace {

constexpr const char* USAGE = R"(usage: zelvo [FILE.mwf]
       zelvo /p FILE.mwf
       zelvo /pt FILE.mwf PRINTER
       zelvo /RegServer | /UnregServer
       zelvo --help | --version

Shows an MFER waveform recording (*.mwf): 12-lead and long-term ECGs, EEGs, blood pressure and
any other channels, at true paper scale.

  FILE.mwf         the recording to open; one at a time
  /p FILE.mwf      print the recording on the default printer and end; without one, into
                   FILE.pdf, or FILE-1.pdf ... when that exists
  /pt FILE PRINTER print the recording on the named printer and end
  /RegServer       register the desktop entry and the *.mwf type for this user and end
  /UnregServer     remove them again
  --help           show this help and end
  --version        show the version and end

The interface language follows the locale (LC_ALL, LC_MESSAGES, LANG): Japanese, Chinese or
English. zelvo-cli reads, renders and prints recordings without a display.
)";

} // namespace

CZelvoApp::CZelvoApp() = default;

CZelvoApp::~CZelvoApp() = default;

bool CZelvoApp::IsRegistration(const CCommandLineInfo& cmdInfo) {
    return cmdInfo.m_nShellCommand == CCommandLineInfo::AppRegister ||
           cmdInfo.m_nShellCommand == CCommandLineInfo::AppUnregister;
}

// The running executable's path is passed, so the registered desktop entry starts this very
// program.
int CZelvoApp::ProcessRegistration(const CCommandLineInfo& cmdInfo) {
    const CShellRegistration registration(QCoreApplication::applicationFilePath());
    const bool bDone = cmdInfo.m_nShellCommand == CCommandLineInfo::AppRegister ? registration.Register()
                                                                                : registration.Unregister();
    return bDone ? EXIT_OK : EXIT_FAILED;
}

bool CZelvoApp::IsInformation(const CCommandLineInfo& cmdInfo) {
    return cmdInfo.m_nShellCommand == CCommandLineInfo::AppHelp ||
           cmdInfo.m_nShellCommand == CCommandLineInfo::AppVersion;
}

int CZelvoApp::PrintInformation(const CCommandLineInfo& cmdInfo, std::ostream& out) {
    if (cmdInfo.m_nShellCommand == CCommandLineInfo::AppVersion)
        out << "zelvo " << ZELVO_VERSION << '\n';
    else
        out << USAGE;
    return EXIT_OK;
}

bool CZelvoApp::InitInstance(const std::vector<std::string>& astrArgs) {
    CCommandLineInfo cmdInfo;
    cmdInfo.ParseCommandLine(astrArgs);
    if (IsRegistration(cmdInfo)) {
        m_nExitCode = ProcessRegistration(cmdInfo);
        return false;
    }
    // Extra file names are only reported; the first one named is still opened.
    for (const std::string& strIgnored : cmdInfo.m_astrIgnoredFiles)
        std::cerr << "zelvo: opens one recording at a time; \"" << strIgnored << "\" is ignored\n";
    LoadLanguageResources();
    // The windows, the dialogs and the taskbar entry all take the application's icon.
    QApplication::setWindowIcon(CApplicationIcon::Create());
    QGuiApplication::setDesktopFileName(QStringLiteral("zelvo"));
    m_pMainFrame = std::make_unique<CMainFrame>(m_doc, m_profile);
    // When printing, the window is created but never shown, and the program ends once the pages
    // are out.
    const bool bPrint = cmdInfo.m_nShellCommand == CCommandLineInfo::FilePrint ||
                        cmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo;
    // If the frame cannot be created, the program ends with EXIT_FAILED before any file is
    // touched.
    if (!m_pMainFrame->OnCreate()) {
        m_nExitCode = EXIT_FAILED;
        return false;
    }
    // The window comes first, then the file: a long open shows its progress in it.
    if (!bPrint)
        m_pMainFrame->ActivateFrame();
    if (!ProcessShellCommand(cmdInfo)) {
        m_nExitCode = EXIT_FAILED;
        return false;
    }
    // A window closed while its first file opened ends the program, as it would later.
    return !bPrint && m_pMainFrame->isVisible();
}

void CZelvoApp::LoadLanguageResources() {
    // m_bResDll records whether a language library was loaded; m_prompt is passed to the loader as
    // it stands.
    m_bResDll = CResources::LoadLanguageLibrary(SystemLanguageId(), m_prompt);
}

bool CZelvoApp::ProcessShellCommand(const CCommandLineInfo& cmdInfo) {
    switch (cmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileOpen:
        // A file that does not open has said why; the window stays, empty, for the next one.
        if (!m_pMainFrame->OpenDocumentFile(QString::fromStdString(cmdInfo.m_strFileName)))
            m_pMainFrame->OnNewDocument();
        return true;
    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
        return PrintFromCommandLine(cmdInfo);
    default:
        // Any other command, including a start with no file, opens an empty document.
        m_pMainFrame->OnNewDocument();
        return true;
    }
}

// Without a printer the pages go to a new PDF beside the recording, and the program says where.
bool CZelvoApp::PrintFromCommandLine(const CCommandLineInfo& cmdInfo) {
    const QString strPrinter = QString::fromStdString(cmdInfo.m_strPrinterName);
    // The named printer is checked before the file is opened, so a wrong name costs no read or
    // decode.
    if (!strPrinter.isEmpty() && !CPrintController::HasPrinterNamed(strPrinter)) {
        std::cerr << "zelvo: there is no printer named \"" << cmdInfo.m_strPrinterName << "\"; nothing was printed\n";
        return false;
    }
    const QString strFile = QString::fromStdString(cmdInfo.m_strFileName);
    if (!m_pMainFrame->OpenDocumentFile(strFile))
        return false;
    const QFileInfo info(strFile);
    // For /data/rec.v1.mwf this gives /data/rec.v1.pdf, or /data/rec.v1-1.pdf when that file
    // exists.
    const QString strPdf = CPrintController::UnusedPdfName(info.absolutePath() + '/' + info.completeBaseName() +
                                                           QStringLiteral(".pdf"));
    // This is worked out beforehand with the same test PrintDirect uses to fall back to the PDF,
    // so that the message below is shown only for PDF output.
    const bool bToPdf = strPrinter.isEmpty() && !CPrintController::HasPrinter();
    const int nPages = m_pMainFrame->GetPrinting().PrintDirect(m_pMainFrame->GetView(), strPrinter, strPdf);
    // Zero pages counts as failure, as does -1 for a cancelled print or an unusable printer.
    if (nPages <= 0) {
        std::cerr << "zelvo: " << cmdInfo.m_strFileName << ": nothing was printed\n";
        return false;
    }
    if (bToPdf)
        std::cout << "zelvo: printed " << nPages << " page(s) to " << strPdf.toStdString() << '\n';
    return true;
}
