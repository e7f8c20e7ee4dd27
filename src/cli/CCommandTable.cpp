/*
 * Holds the fixed table of subcommands and builds the usage text from it, so Find and WriteUsage
 * see the same rows. Each row prints as its synopsis padded to a summary column, then a summary
 * whose further lines are indented to that column.
 */
#include "cli/CCommandTable.h"

#include "cli/CInfoCommand.h"
#include "cli/CRenderCommand.h"
#include "cli/CSamplesCommand.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace {

// A summary may hold '\n'; WriteCommand indents each line after the first to SUMMARY_COLUMN.
constexpr SCliCommand COMMANDS[] = {
    {"info", CInfoCommand::SYNOPSIS, "frames, channels, attributes and events of a recording", CInfoCommand::Run},
    {"samples", CSamplesCommand::SYNOPSIS, "decoded raw 16-bit samples as CSV", CSamplesCommand::Run},
    {"render", "render FILE -o OUT.png|OUT.pdf [options]",
     "what the viewer draws, as an image or printed pages,\n"
     "with a JSON report (zelvo-cli render --help)",
     CRenderCommand::Run},
};

// Summaries start in this column; a longer synopsis puts its summary on the lines below.
constexpr size_t SUMMARY_COLUMN = 30;
constexpr const char* INDENT = "  ";

void WriteCommand(std::ostream& out, const SCliCommand& command) {
    const std::string strSynopsis = INDENT + std::string(command.pszSynopsis);
    out << strSynopsis;
    // Two spaces of gap are needed to share a line: after the two-space indent, a synopsis of up
    // to 26 characters keeps its summary beside it ("info FILE [--json]" is 20 wide with the
    // indent, padded by 10), a longer one moves it to the next line at column 30.
    if (strSynopsis.size() + 2 <= SUMMARY_COLUMN)
        out << std::string(SUMMARY_COLUMN - strSynopsis.size(), ' ');
    else
        out << '\n' << std::string(SUMMARY_COLUMN, ' ');
    std::istringstream summary(command.pszSummary);
    std::string strLine;
    for (bool bFirst = true; std::getline(summary, strLine); bFirst = false)
        out << (bFirst ? "" : std::string(SUMMARY_COLUMN, ' ')) << strLine << '\n';
}

} // namespace

// Names compare exactly, case included.
const SCliCommand* CCommandTable::Find(const std::string& strName) {
    const auto it = std::find_if(std::begin(COMMANDS), std::end(COMMANDS),
                                 [&](const SCliCommand& command) { return strName == command.pszName; });
    return it == std::end(COMMANDS) ? nullptr : &*it;
}

void CCommandTable::WriteUsage(std::ostream& out) {
    out << "usage: zelvo-cli COMMAND FILE [options]\n"
           "       zelvo-cli --help | --version\n"
           "\n"
           "Commands:\n";
    for (const SCliCommand& command : COMMANDS)
        WriteCommand(out, command);
    out << "\n"
           "Messages follow the locale (LC_ALL, LC_MESSAGES, LANG): Japanese, Chinese or English.\n"
           "Exit status: 0 decoded, 1 the file does not decode, 2 usage or I/O error.\n";
}
