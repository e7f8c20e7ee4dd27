// Opens arbitrary bytes as a recording and drives the whole drawing path with it: every display
// and layout into a small raster window, a value and an interval measurement, the long-term detail
// window with both measurements, and one printed page on a printer that keeps nothing.
#include "CNullPrintPages.h"

#include "cli/CRenderOptions.h"
#include "cli/CRenderSession.h"
#include "view/CPrintInfo.h"
#include "view/CPrintLoop.h"

#include <QGuiApplication>

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr CSize CLIENT{320, 240};
constexpr CSize PRINT_PAGE{420, 297}; // A4 landscape at 36 dpi
constexpr int PRINT_DPI = 36;

struct SRenderCase {
    bool bUniversal;
    int nLayout;
    int nTimeScale;
    int nMouseMode;
    bool bSmoothFiltered;
    CPoint ptScroll;
    const char* pszMouse;
    const char* pszDetailMouse;
    bool bPrint;
};

// The strip's click opens the detail window; in the other displays the same presses measure. A
// page is printed from the file's own display and from the universal display.
const SRenderCase CASES[] = {
    {false, 1, 6, 1, false, {0, 0}, "down:150,120 up:150,120", "menu:32800 down:100,60 up:100,60 key:39", true},
    {false, 3, 20, 2, true, {0, 0}, "down:40,100 up:40,100 move:260,110 down:260,110 up:260,110",
     "menu:32801 down:50,60 move:250,70 up:250,70 scroll:1 scroll:5,100000", false},
    {false, 0, 4, 3, false, {100000, 100000}, "down:10,10 move:300,200 up:300,200 right:5,5", "", false},
    {false, 2, 6, 2, false, {0, 0}, "down:300,200 up:300,200 move:20,20 down:20,20 up:20,20", "", false},
    {true, 1, 20, 1, true, {0, 0}, "down:160,20 up:160,20", "", true},
};

std::string InputPath() {
    return "/tmp/zelvo-render-fuzz-" + std::to_string(getpid()) + ".mwf";
}

void RenderCase(const std::string& strPath, const SRenderCase& c) {
    CRenderOptions options;
    options.strFile = strPath;
    options.sizeClient = CLIENT;
    options.bUniversal = c.bUniversal;
    options.nLayout = c.nLayout;
    options.nTimeScale = c.nTimeScale;
    options.nMouseMode = c.nMouseMode;
    options.bSmooth = c.bSmoothFiltered;
    options.bFilter = c.bSmoothFiltered;
    options.ptScroll = c.ptScroll;
    options.strDetailMouse = c.pszDetailMouse;
    CRenderSession session(options);
    if (session.Open() != 0)
        return;
    session.ApplySettings();
    session.PaintFirst();
    std::string strError;
    session.SendMouse(c.pszMouse, strError);
    if (c.bPrint) {
        CNullPrintPages pages(PRINT_PAGE, PRINT_DPI);
        CPrintInfo info;
        info.m_nToPage = 1;
        CPrintLoop::Run(session.View(), pages, info);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "zelvo_render_fuzzer";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    std::cerr.rdbuf(nullptr); // the session's messages about odd files would drown the fuzzer's
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize) {
    const std::string strPath = InputPath();
    {
        std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(nSize));
    }
    for (const SRenderCase& c : CASES)
        RenderCase(strPath, c);
    return 0;
}
