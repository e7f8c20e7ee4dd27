#include "cli/CStderrPrompt.h"

#include <iostream>
#include <sstream>

// Each line of the message carries the program's name, as tools' error lines do.
int CStderrPrompt::MessageBox(const std::string& text, const std::string& caption, unsigned style) {
    std::istringstream lines(text);
    std::string strLine;
    std::getline(lines, strLine);
    std::cerr << m_strProgram << ": " << caption << ": " << strLine << '\n';
    while (std::getline(lines, strLine))
        std::cerr << m_strProgram << ": " << strLine << '\n';
    return (style & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
}
