// Starts the real program on a recording, waits until its window is painted, and saves a picture
// of the screen: of the window, or with one of its menus open.
//   zelvo-screenshot OUT.png FILE.mwf [MENU-INDEX]
#include "app/CMainFrame.h"
#include "app/CZelvoApp.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Delay before the first capture, giving the window time to paint the recording.
constexpr int SETTLE_MS = 800;
// Extra delay after a menu is popped up, so that the open menu is in the picture.
constexpr int MENU_SETTLE_MS = 500;

// Grabs the primary screen: the window's frame rectangle, decorations included, or the whole
// screen when a menu is open, because the popup can reach past the window. Window id 0 grabs the
// desktop area given. The program quits either way, so a failed write shows only on stderr.
void SaveScreen(const QString& strOut, QWidget* pWindow, bool bWholeScreen) {
    QScreen* pScreen = QGuiApplication::primaryScreen();
    const QRect rc = bWholeScreen ? pScreen->geometry() : pWindow->frameGeometry();
    const QPixmap picture = pScreen->grabWindow(0, rc.x(), rc.y(), rc.width(), rc.height());
    if (!picture.save(strOut))
        std::fprintf(stderr, "zelvo-screenshot: cannot write %s\n", qPrintable(strOut));
    QApplication::quit();
}

} // namespace

int main(int argc, char* argv[]) {
    // Checked before QApplication exists, so bad usage ends with exit code 2 and no window.
    if (argc < 3) {
        std::fprintf(stderr, "usage: zelvo-screenshot OUT.png FILE.mwf [MENU-INDEX]\n");
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("MFER"));
    QApplication::setApplicationName(QStringLiteral("Zelvo"));
    CZelvoApp theApp;
    // InitInstance opens the recording given as the second argument; if it fails, its own exit
    // code is returned and no picture is taken.
    if (!theApp.InitInstance({argv[2]}))
        return theApp.GetExitCode();
    CMainFrame* pFrame = theApp.GetMainFrame();
    // A fixed position and size make pictures of different runs comparable.
    pFrame->setGeometry(40, 40, 1300, 900);
    const QString strOut = QString::fromLocal8Bit(argv[1]);
    // atoi gives 0 for text that is not a number, which picks the first menu; with no third
    // argument, -1 means the window alone.
    const int nMenu = argc > 3 ? std::atoi(argv[3]) : -1;
    // The lambdas capture main's locals by reference; these outlive them because exec only returns
    // after SaveScreen has called quit.
    QTimer::singleShot(SETTLE_MS, [&] {
        if (nMenu < 0) {
            SaveScreen(strOut, pFrame, false);
            return;
        }
        // value returns nullptr for an index past the last action. Then no menu opens, but the
        // whole-screen picture is still taken.
        QAction* pMenuAction = pFrame->menuBar()->actions().value(nMenu);
        if (pMenuAction != nullptr && pMenuAction->menu() != nullptr) {
            const QRect rcItem = pFrame->menuBar()->actionGeometry(pMenuAction);
            // The menu pops up at the item's bottom-left corner, mapped to global coordinates,
            // where a click would open it.
            pMenuAction->menu()->popup(pFrame->menuBar()->mapToGlobal(rcItem.bottomLeft()));
        }
        QTimer::singleShot(MENU_SETTLE_MS, [&] { SaveScreen(strOut, pFrame, true); });
    });
    return QApplication::exec();
}
