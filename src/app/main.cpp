/*
 * Starts the program in one of three ways chosen from the parsed command line: an information
 * request prints to standard output without any Qt application, a registration runs under a
 * display-free QCoreApplication, and anything else builds the GUI application and enters its event
 * loop.
 */
#include "app/CZelvoApp.h"

#include <QApplication>

#include <iostream>
#include <memory>

int main(int argc, char* argv[]) {
    std::vector<std::string> astrArgs(argv + 1, argv + argc);
    CCommandLineInfo cmdInfo;
    cmdInfo.ParseCommandLine(astrArgs);
    if (CZelvoApp::IsInformation(cmdInfo))
        return CZelvoApp::PrintInformation(cmdInfo, std::cout);
    // Registering needs no display, so it runs where no window system is.
    if (CZelvoApp::IsRegistration(cmdInfo)) {
        QCoreApplication app(argc, argv);
        return CZelvoApp::ProcessRegistration(cmdInfo);
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("MFER"));
    QApplication::setApplicationName(QStringLiteral("Zelvo"));
    CZelvoApp theApp;
    if (!theApp.InitInstance(astrArgs))
        return theApp.GetExitCode();
    return QApplication::exec();
}
