/*
 * Parses the arguments in order. Each one is tried as a switch first; if it is not a known switch,
 * it is taken as a parameter. A later switch overrides an earlier shell command. The first
 * parameter is the file, the second is the printer only under /pt, and any others are collected as
 * ignored.
 */
#include "app/CCommandLineInfo.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Lower(std::string str) {
    std::transform(str.begin(), str.end(), str.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return str;
}

} // namespace

void CCommandLineInfo::ParseCommandLine(const std::vector<std::string>& astrArgs) {
    for (const std::string& strArg : astrArgs) {
        if (!ParseSwitch(strArg))
            ParseParam(strArg);
    }
}

bool CCommandLineInfo::ParseSwitch(const std::string& strArg) {
    // A lone "/" or "-", or any unknown name such as an absolute path, falls through to
    // ParseParam.
    if (strArg.size() < 2 || (strArg[0] != '/' && strArg[0] != '-'))
        return false;
    // Only the first character is stripped, so "--help" becomes "-help" and "/HELP" does not
    // match.
    const std::string strName = Lower(strArg.substr(1));
    if (strName == "p")
        m_nShellCommand = FilePrint;
    else if (strName == "pt")
        m_nShellCommand = FilePrintTo;
    else if (strName == "dde")
        m_nShellCommand = FileDDE;
    else if (strName == "embedding")
        m_bRunEmbedded = true;
    else if (strName == "automation")
        m_bRunAutomated = true;
    else if (strName == "regserver" || strName == "register")
        m_nShellCommand = AppRegister;
    else if (strName == "unregserver" || strName == "unregister")
        m_nShellCommand = AppUnregister;
    else if (strName == "-help" || strName == "h" || strName == "?")
        m_nShellCommand = AppHelp;
    else if (strName == "-version")
        m_nShellCommand = AppVersion;
    else
        return false;
    return true;
}

void CCommandLineInfo::ParseParam(const std::string& strArg) {
    if (m_strFileName.empty()) {
        m_strFileName = strArg;
        // Only FileNew is promoted, so "file /p" and "/p file" both end as FilePrint.
        if (m_nShellCommand == FileNew)
            m_nShellCommand = FileOpen;
    } else if (m_nShellCommand == FilePrintTo && m_strPrinterName.empty()) {
        m_strPrinterName = strArg;
    } else {
        m_astrIgnoredFiles.push_back(strArg);
    }
}
