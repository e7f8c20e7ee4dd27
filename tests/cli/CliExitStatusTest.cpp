#include "CliTestFixture.h"

#include <sys/wait.h>

#include <cstdio>

namespace {

class CliExitStatusTest : public CliTest {
protected:
    // Runs the real program and returns its exit status; what it prints is kept in m_out.
    int RunProgram(const std::string& arguments) {
        const std::string command = std::string(ZELVO_CLI_PATH) + " " + arguments + " 2>/dev/null";
        std::FILE* pPipe = popen(command.c_str(), "r");
        m_out.clear();
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof(buffer), pPipe)) > 0)
            m_out.append(buffer, n);
        const int nStatus = pclose(pPipe);
        return WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    }
};

TEST_F(CliExitStatusTest, StatusTellsDecodedFromUndecodableFromMisuse) {
    const std::string good = Write("good.mwf", CMferWriter().Waveform16({1, 2}));
    const std::string bad = Write("bad.mwf", CMferWriter().Raw({0x08, 0x00}));
    EXPECT_EQ(RunProgram("info " + good), 0);
    EXPECT_EQ(RunProgram("samples " + good), 0);
    EXPECT_EQ(m_out, "index,ch0\n0,1\n1,2\n");
    EXPECT_EQ(RunProgram("info " + bad), 1);
    EXPECT_EQ(RunProgram("samples " + bad), 1);
    EXPECT_EQ(RunProgram("info " + (m_dir / "missing.mwf").string()), 2);
    EXPECT_EQ(RunProgram("info"), 2);
    EXPECT_EQ(RunProgram("frobnicate " + good), 2);
    EXPECT_EQ(RunProgram("--help"), 0);
    EXPECT_EQ(RunProgram("render --help"), 0);
    EXPECT_NE(m_out.find("--detail-out"), std::string::npos);
}

CMferWriter Frame(uint16_t wWaveformType, int16_t nSample) {
    CMferWriter w;
    w.WaveformType(wWaveformType).Channels(1).SamplingRateHz(500).Waveform16({nSample, nSample});
    return w;
}

TEST_F(CliExitStatusTest, RenderDrawsTheFrameItIsGiven) {
    CMferWriter w = Frame(1, 10);
    w.Raw(Frame(50, 20).Bytes());
    const std::string path = Write("frames.mwf", w);
    const std::string out = (m_dir / "out.png").string();
    ASSERT_EQ(RunProgram("render " + path + " -o " + out + " --frame 1"), 0);
    const QJsonObject report = Json();
    EXPECT_EQ(report["frame"].toInt(), 1);
    EXPECT_EQ(report["frames"].toInt(), 2);
    EXPECT_EQ(report["category"].toInt(), 3);
    EXPECT_EQ(RunProgram("render " + path + " -o " + out + " --frame 2"), 2);
}

TEST_F(CliExitStatusTest, SamplesPrintNullSamplesAsTheFileHoldsThem) {
    CMferWriter w;
    w.UInt(18, 0x8000, 2).Waveform16({5, -32768, 7});
    EXPECT_EQ(RunProgram("samples " + Write("null.mwf", w)), 0);
    EXPECT_EQ(m_out, "index,ch0\n0,5\n1,-32768\n2,7\n");
}

} // namespace
