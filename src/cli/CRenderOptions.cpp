/*
 * Turns the arguments of the render command into the checked fields of CRenderOptions.
 * CCommandLine splits the arguments into switches, valued options and the file name. Parse then
 * checks each value against its range: pairs such as WxH and X,Y go through ParsePair, and single
 * integers through a table of bounds. Absent options keep the defaults the struct declares, except
 * --repeat and --frame, which become 0. The first failure sets strError and makes Parse return
 * false.
 */
#include "cli/CRenderOptions.h"

#include "cli/CCommandLine.h"

#include <cstdio>

namespace {

// Accepts only A<sep>B with nothing after it, because sscanf returns 3 only when the trailing %c
// finds no character. "800x600" gives 800 and 600, while "800x600p" returns 4 and "800,600" fails
// the separator test, so both are refused.
bool ParsePair(const std::string& text, char separator, int& a, int& b) {
    char sep = 0;
    char trailing = 0;
    return std::sscanf(text.c_str(), "%d%c%d%c", &a, &sep, &b, &trailing) == 3 && sep == separator;
}

} // namespace

bool CRenderOptions::IsPdfOutput() const {
    // The name must be longer than the suffix, so ".pdf" alone is not PDF output, and the match is
    // case-sensitive.
    return strOutput.size() > 4 && strOutput.compare(strOutput.size() - 4, 4, ".pdf") == 0;
}

bool CRenderOptions::Parse(const std::vector<std::string>& args, std::string& strError) {
    CCommandLine line;
    const std::set<std::string> switches = {"--smooth", "--filter", "--universal", "--ecg-view", "--full"};
    const std::set<std::string> values = {
        "-o",      "--client", "--scroll", "--layout", "--sensitivity", "--time-scale", "--mouse-mode",
        "--mouse", "--repeat", "--print",  "--dpi",    "--page",        "--detail-out", "--detail-mouse",
        "--frame", "--full-limit", "--max-pages"};
    if (!line.Parse(args, switches, values, strError))
        return false;
    // --print alone is enough, so strOutput can be empty when the pages go to a folder.
    if (line.Positional().size() != 1 || (!line.Has("-o") && !line.Has("--print"))) {
        strError = "render takes one file and -o OUT.png (or OUT.pdf), or --print DIR";
        return false;
    }
    strFile = line.Positional()[0];
    strOutput = line.Value("-o").value_or("");
    bSmooth = line.Has("--smooth");
    bFilter = line.Has("--filter");
    bUniversal = line.Has("--universal");
    bEcgView = line.Has("--ecg-view");
    bFull = line.Has("--full");
    strMouse = line.Value("--mouse").value_or("");
    strDetailOutput = line.Value("--detail-out").value_or("");
    strDetailMouse = line.Value("--detail-mouse").value_or("");
    strPrintFolder = line.Value("--print").value_or("");

    if (const auto client = line.Value("--client")) {
        if (!ParsePair(*client, 'x', sizeClient.cx, sizeClient.cy) || sizeClient.cx < 1 ||
            sizeClient.cy < 1 || sizeClient.cx > 20000 || sizeClient.cy > 20000) {
            strError = "--client needs WxH between 1x1 and 20000x20000, not \"" + *client + "\"";
            return false;
        }
    }
    // The value is parsed into a local, so ptScroll stays empty unless the whole value is valid.
    if (const auto scroll = line.Value("--scroll")) {
        CPoint pt;
        if (!ParsePair(*scroll, ',', pt.x, pt.y) || pt.x < 0 || pt.y < 0) {
            strError = "--scroll needs X,Y, not \"" + *scroll + "\"";
            return false;
        }
        ptScroll = pt;
    }
    if (const auto page = line.Value("--page")) {
        CSize size;
        if (!ParsePair(*page, 'x', size.cx, size.cy) || size.cx < 10 || size.cy < 10 || size.cx > 2000 ||
            size.cy > 2000) {
            strError = "--page needs WxH in millimetres between 10 and 2000, not \"" + *page + "\"";
            return false;
        }
        sizePageMm = size;
    }
    struct SRanged {
        const char* pszName;
        long long nMin;
        long long nMax;
        std::optional<int>* pTarget;
    };
    // These five have no optional member of their own, so the locals record whether each option
    // was given before the value is copied into a plain int below.
    std::optional<int> repeat, dpi, frame, fullLimit, maxPages;
    const SRanged ranged[] = {
        {"--layout", 0, 3, &nLayout},        {"--time-scale", 4, 20, &nTimeScale},
        {"--mouse-mode", 1, 3, &nMouseMode}, {"--repeat", 1, 1000, &repeat},
        {"--dpi", 72, 2400, &dpi},           {"--sensitivity", 1, 4, &nSensitivity},
        {"--frame", 0, 127, &frame},
        {"--full-limit", 1, 200000, &fullLimit},
        {"--max-pages", 1, 1000000, &maxPages},
    };
    for (const SRanged& option : ranged) {
        long long nValue = 0;
        if (!line.Has(option.pszName))
            continue;
        // IntValue is given the lower bound, and the upper bound is checked just below.
        if (!line.IntValue(option.pszName, 0, option.nMin, nValue, strError))
            return false;
        if (nValue > option.nMax) {
            strError = std::string(option.pszName) + " must be at most " + std::to_string(option.nMax);
            return false;
        }
        *option.pTarget = static_cast<int>(nValue);
    }
    // The range 1 to 4 lets 3 through, so 3 is refused here.
    if (nSensitivity && *nSensitivity == 3) {
        strError = "--sensitivity takes 1, 2 or 4";
        return false;
    }
    // --dpi, --full-limit and --max-pages fall back to the struct's own initial values.
    nRepeat = repeat.value_or(0);
    nDpi = dpi.value_or(nDpi);
    nFrame = frame.value_or(0);
    nFullLimit = fullLimit.value_or(nFullLimit);
    nMaxPages = maxPages.value_or(nMaxPages);
    return true;
}
