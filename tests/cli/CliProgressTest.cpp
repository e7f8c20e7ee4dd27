/*
 * Checks CStderrProgress. With a zero delay, OnDecodeProgress rewrites one line after a carriage
 * return each time the shown percentage changes, and destruction blanks that line. With a delay
 * longer than the open, nothing is written at all.
 */
#include "cli/CStderrProgress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using namespace std::chrono_literals;

TEST(CliProgressTest, ALongOpenRewritesOneLineAndClearsIt) {
    std::ostringstream out;
    {
        CStderrProgress progress(out, "holter.mwf", 0ms);
        EXPECT_TRUE(progress.OnDecodeProgress(0, 200));
        // 1 of 200 still rounds to 0%, so nothing new is written and the output holds just two
        // updates.
        EXPECT_TRUE(progress.OnDecodeProgress(1, 200));
        EXPECT_TRUE(progress.OnDecodeProgress(100, 200));
        EXPECT_EQ(out.str(), "\rzelvo-cli: opening holter.mwf: 0%\rzelvo-cli: opening holter.mwf: 50%");
    }
    // The blank is the prefix plus four spaces, wide enough for 100%. It is written when progress
    // leaves its scope.
    const std::string strBlank(std::string("zelvo-cli: opening holter.mwf: ").size() + 4, ' ');
    EXPECT_TRUE(out.str().ends_with("50%\r" + strBlank + "\r"));
}

TEST(CliProgressTest, AQuickOpenPrintsNothing) {
    std::ostringstream out;
    {
        CStderrProgress progress(out, "ecg.mwf", 1h);
        EXPECT_TRUE(progress.OnDecodeProgress(50, 100));
    }
    EXPECT_EQ(out.str(), "");
}

} // namespace
