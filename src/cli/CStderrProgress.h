#pragma once

#include "mfer/IMferDecodeObserver.h"

#include <chrono>
#include <memory>
#include <ostream>
#include <string>

// Shows how far a long open has come: once it has taken longer than a moment, a line with the
// file's name and the share decoded, rewritten in place and cleared when the open ends. Meant for
// standard error when that is a terminal.
class CStderrProgress : public IMferDecodeObserver {
public:
    CStderrProgress(std::ostream& out, std::string strName, std::chrono::milliseconds delay);
    ~CStderrProgress() override;
    CStderrProgress(const CStderrProgress&) = delete;
    CStderrProgress& operator=(const CStderrProgress&) = delete;

    bool OnDecodeProgress(uint64_t nDone, uint64_t nTotal) override;

    // Progress for opening a file on standard error when that is a terminal, else none.
    static std::unique_ptr<CStderrProgress> ForTerminal(const std::string& strPath);

private:
    std::ostream& m_out;
    std::string m_strLine;
    std::chrono::steady_clock::time_point m_showFrom;
    int m_nShownPercent = -1;
};
