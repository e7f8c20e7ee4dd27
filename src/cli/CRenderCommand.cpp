/*
 * Runs the render subcommand: parse options, prepare the print folder, start a Qt GUI application
 * on the offscreen platform, then drive a render session through open, frame choice, settings,
 * first paint, mouse replay and output. Output is a PDF, a PNG, and/or page files in a folder, and
 * a successful run ends with a JSON report on standard output. A failure returns early, most with
 * a message on standard error.
 */
#include "cli/CRenderCommand.h"

#include "cli/CCommandLine.h"
#include "cli/CJsonWriter.h"
#include "cli/CRenderOptions.h"
#include "cli/CRenderSession.h"

#include <QGuiApplication>

#include <unistd.h>

#include <filesystem>
#include <iostream>

namespace {

constexpr const char* USAGE =
    "usage: zelvo-cli render FILE -o OUT.png|OUT.pdf [--client WxH] [--scroll X,Y] [--layout N]\n"
    "       [--sensitivity 1|2|4] [--time-scale N] [--smooth] [--filter] [--universal] [--ecg-view]\n"
    "       [--mouse-mode 1|2|3] [--frame N] [--full [--full-limit N]]\n"
    "       [--mouse \"down:X,Y move:X,Y up:X,Y right:X,Y\"] [--repeat N]\n"
    "       [--print DIR --dpi N [--page WxH]] [--max-pages N] [--detail-out DETAIL.png]\n"
    "       [--detail-mouse \"EVENTS\"]\n";

// The usage text follows the message only for CLI_EXIT_USAGE.
int Fail(int nStatus, const std::string& strMessage) {
    std::cerr << "zelvo-cli: " << strMessage << '\n';
    if (nStatus == CLI_EXIT_USAGE)
        std::cerr << USAGE;
    return nStatus;
}

// Reports the needed page count against the limit and returns the usage status without the usage
// text.
int FailOverPageLimit(int nPagesNeeded, int nLimit) {
    std::cerr << "zelvo-cli: the printout needs " << nPagesNeeded << " pages, more than the limit of " << nLimit
              << "; nothing was printed (raise the limit with --max-pages N)\n";
    return CLI_EXIT_USAGE;
}

// The error_code overloads keep errors from throwing; success is whether a directory exists
// afterwards, so an existing folder passes and a path naming a file fails.
bool MakeFolder(const std::string& strFolder) {
    std::error_code error;
    std::filesystem::create_directories(strFolder, error);
    return std::filesystem::is_directory(strFolder, error);
}

// The tool draws text with Qt but never shows a window, also where no display exists.
std::unique_ptr<QGuiApplication> StartHeadlessGui() {
    // Set before the QGuiApplication is built, because Qt picks its platform plugin when the
    // application starts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only when unset: a per-user folder under the temporary directory, limited to its owner.
    if (!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) {
        const std::filesystem::path runtime =
            std::filesystem::temp_directory_path() / ("zelvo-runtime-" + std::to_string(getuid()));
        std::filesystem::create_directories(runtime);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.string()));
    }
    // Static, because QGuiApplication keeps using argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "zelvo-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int CRenderCommand::Run(const std::vector<std::string>& args) {
    if (CCommandLine::AsksForHelp(args)) {
        std::cout << USAGE;
        return CLI_EXIT_OK;
    }
    CRenderOptions options;
    std::string strError;
    if (!options.Parse(args, strError))
        return Fail(CLI_EXIT_USAGE, strError);
    if (!options.strPrintFolder.empty() && !MakeFolder(options.strPrintFolder))
        return Fail(CLI_EXIT_USAGE, "cannot make the folder " + options.strPrintFolder);

    // The application is declared before the session, so it is destroyed after it when Run
    // returns.
    const auto app = StartHeadlessGui();
    CRenderSession session(options);
    if (const int nStatus = session.Open(); nStatus != CLI_EXIT_OK)
        return nStatus;
    if (!session.ShowFrame(strError))
        return Fail(CLI_EXIT_USAGE, strError);
    session.ApplySettings();
    // A false result is reported as the full drawing exceeding --full-limit in either direction.
    if (!session.PaintFirst()) {
        const CRect& rc = session.View().GetExtent();
        std::cerr << "zelvo-cli: " << options.strFile << ": the full drawing would be " << rc.right << " x "
                  << rc.bottom << " pixels, more than " << options.nFullLimit << " x " << options.nFullLimit
                  << "; --full-limit N raises the limit\n";
        return CLI_EXIT_USAGE;
    }
    if (!options.strMouse.empty() && !session.SendMouse(options.strMouse, strError))
        return Fail(CLI_EXIT_USAGE, strError);
    // Checked after the mouse events, so an error raised by those events is reported too.
    if (!session.GetDetailError().empty())
        return Fail(CLI_EXIT_USAGE, session.GetDetailError());

    int nPages = 0;
    if (options.IsPdfOutput()) {
        nPages = session.PrintPdf();
        // Pages needed above 0 means the limit was hit and nothing printed; it is checked before
        // the negative write-failure result.
        if (session.GetPagesNeeded() > 0)
            return FailOverPageLimit(session.GetPagesNeeded(), options.nMaxPages);
        if (nPages < 0)
            return Fail(CLI_EXIT_USAGE, "cannot write " + options.strOutput);
    } else if (!options.strOutput.empty() && !session.SavePng(options.strOutput)) {
        return Fail(CLI_EXIT_USAGE, "cannot write " + options.strOutput);
    }
    if (!options.strPrintFolder.empty()) {
        nPages = session.PrintPages();
        if (session.GetPagesNeeded() > 0)
            return FailOverPageLimit(session.GetPagesNeeded(), options.nMaxPages);
        if (nPages < 0)
            return Fail(CLI_EXIT_USAGE, "cannot write the pages into " + options.strPrintFolder);
    }
    // Timing runs only for a positive --repeat, and paintMs appears in the report only then.
    const double paintMs = options.nRepeat > 0 ? session.MedianPaintMs(options.nRepeat) : 0.0;

    CJsonWriter json(std::cout);
    json.BeginObject();
    session.WriteReport(json);
    // The PDF's page count or, when a print folder is given, the folder's; 0 when only a PNG was
    // written.
    json.Key("pages");
    json.Int(nPages);
    if (options.nRepeat > 0) {
        json.Key("paintMs");
        json.Double(paintMs);
    }
    json.EndObject();
    std::cout << '\n';
    return CLI_EXIT_OK;
}
