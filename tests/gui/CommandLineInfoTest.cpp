/*
 * Table-driven tests of CCommandLineInfo::ParseCommandLine. Each case gives an argument list and
 * the expected shell command, file name, printer name and embedding flag, and the single
 * parameterised test parses the arguments and compares all four fields.
 */
#include "app/CCommandLineInfo.h"

#include "TestCaseName.h"

#include <gtest/gtest.h>

namespace {

// m_pszName becomes the generated test's name through TestCaseName.
struct CommandLineCase {
    const char* m_pszName;
    std::vector<std::string> astrArgs;
    CCommandLineInfo::EShellCommand nCommand;
    std::string strFile;
    std::string strPrinter;
    bool bEmbedded;
};

class CommandLineInfoTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineInfoTest, Parses) {
    const CommandLineCase& c = GetParam();
    CCommandLineInfo info;
    info.ParseCommandLine(c.astrArgs);
    EXPECT_EQ(info.m_nShellCommand, c.nCommand);
    EXPECT_EQ(info.m_strFileName, c.strFile);
    EXPECT_EQ(info.m_strPrinterName, c.strPrinter);
    EXPECT_EQ(info.m_bRunEmbedded, c.bEmbedded);
}

using E = CCommandLineInfo;

// The cases show that switches are accepted with '/' or '-' and in any letter case, as in "-P" and
// "/RegServer". "/pt" takes a file and then a printer, only the first of two files is kept, and
// "--help" still records a following file name while the command stays AppHelp.
INSTANTIATE_TEST_SUITE_P(
    Switches, CommandLineInfoTest,
    testing::Values(
        CommandLineCase{"Nothing", {}, E::FileNew, "", "", false},
        CommandLineCase{
            "AbsolutePathIsAFile", {"/data/rec01.mwf"}, E::FileOpen, "/data/rec01.mwf", "", false},
        CommandLineCase{"Print", {"/p", "rec.mwf"}, E::FilePrint, "rec.mwf", "", false},
        CommandLineCase{"PrintDashUpper", {"-P", "rec.mwf"}, E::FilePrint, "rec.mwf", "", false},
        CommandLineCase{"PrintTo", {"/pt", "rec.mwf", "Office"}, E::FilePrintTo, "rec.mwf", "Office", false},
        CommandLineCase{"RegServer", {"/REGSERVER"}, E::AppRegister, "", "", false},
        CommandLineCase{"RegServerMixedCase", {"/RegServer"}, E::AppRegister, "", "", false},
        CommandLineCase{"Unregister", {"-Unregister"}, E::AppUnregister, "", "", false},
        CommandLineCase{"Embedding", {"/Embedding"}, E::FileNew, "", "", true},
        CommandLineCase{"FileThenSecondParamIgnored", {"a.mwf", "b.mwf"}, E::FileOpen, "a.mwf", "", false},
        CommandLineCase{"Help", {"--help"}, E::AppHelp, "", "", false},
        CommandLineCase{"HelpIsNoFile", {"--help", "a.mwf"}, E::AppHelp, "a.mwf", "", false},
        CommandLineCase{"Version", {"--version"}, E::AppVersion, "", "", false}),
    TestCaseName());

} // namespace
