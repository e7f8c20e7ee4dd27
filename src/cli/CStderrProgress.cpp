/*
 * Reports decoding progress as a percentage on one line of standard error, only for a terminal and
 * only once the delay has passed. Each change of percent rewrites the line after a carriage
 * return. The destructor blanks the line if anything was shown.
 */
#include "cli/CStderrProgress.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <utility>

namespace {

// Opens quicker than this print nothing.
constexpr std::chrono::milliseconds SHOW_AFTER{300};

} // namespace

std::unique_ptr<CStderrProgress> CStderrProgress::ForTerminal(const std::string& strPath) {
    // Callers get null when standard error is not a terminal.
    if (!isatty(STDERR_FILENO))
        return nullptr;
    return std::make_unique<CStderrProgress>(std::cerr, std::filesystem::path(strPath).filename().string(),
                                             SHOW_AFTER);
}

CStderrProgress::CStderrProgress(std::ostream& out, std::string strName, std::chrono::milliseconds delay)
    : m_out(out), m_strLine("zelvo-cli: opening " + std::move(strName) + ": "),
      m_showFrom(std::chrono::steady_clock::now() + delay) {}

CStderrProgress::~CStderrProgress() {
    if (m_nShownPercent >= 0)
        m_out << '\r' << std::string(m_strLine.size() + 4, ' ') << '\r' << std::flush;
}

bool CStderrProgress::OnDecodeProgress(uint64_t nDone, uint64_t nTotal) {
    if (nTotal == 0 || std::chrono::steady_clock::now() < m_showFrom)
        return true;
    const auto nPercent = static_cast<int>(nDone * 100 / nTotal);
    if (nPercent != m_nShownPercent) {
        m_out << '\r' << m_strLine << nPercent << '%' << std::flush;
        m_nShownPercent = nPercent;
    }
    return true;
}
