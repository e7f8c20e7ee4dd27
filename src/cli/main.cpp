/*
 * Dispatches on the first argument. Help and version are answered before the language resources
 * are loaded. A command found in CCommandTable runs with the remaining arguments once the locale's
 * messages are loaded. Anything else prints the usage on standard error.
 */
#include "cli/CCommandLine.h"
#include "cli/CCommandTable.h"
#include "cli/CStderrPrompt.h"
#include "res/CResources.h"
#include "res/LanguageId.h"

#include "ZelvoVersion.h"

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The messages in the language of the locale, from the same libraries as the desktop program's.
void LoadLanguageResources() {
    CStderrPrompt prompt("zelvo-cli");
    CResources::LoadLanguageLibrary(SystemLanguageId(), prompt);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        CCommandTable::WriteUsage(std::cerr);
        return CLI_EXIT_USAGE;
    }
    const std::string command = argv[1];
    // Everything after the command name, which may be empty.
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "--help" || command == "-h" || command == "help") {
        CCommandTable::WriteUsage(std::cout);
        return CLI_EXIT_OK;
    }
    if (command == "--version") {
        std::cout << "zelvo-cli " << ZELVO_VERSION << '\n';
        return CLI_EXIT_OK;
    }
    LoadLanguageResources();
    if (const SCliCommand* pCommand = CCommandTable::Find(command))
        return pCommand->pfnRun(args);
    std::cerr << "zelvo-cli: unknown command \"" << command << "\"\n";
    CCommandTable::WriteUsage(std::cerr);
    return CLI_EXIT_USAGE;
}
