#pragma once

#include <ostream>
#include <string>
#include <vector>

// One of zelvo-cli's commands: its name, its synopsis, what it does, and how it runs on the
// arguments after its name.
struct SCliCommand {
    const char* pszName;
    const char* pszSynopsis;
    const char* pszSummary;
    int (*pfnRun)(const std::vector<std::string>& args);
};

// zelvo-cli's commands, and the program's usage made from them: a new command is one row.
class CCommandTable {
public:
    // Null when no command has that name.
    static const SCliCommand* Find(const std::string& strName);
    static void WriteUsage(std::ostream& out);
};
