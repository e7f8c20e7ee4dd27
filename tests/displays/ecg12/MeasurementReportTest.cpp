#include "cli/CJsonWriter.h"
#include "cli/CRenderOptions.h"
#include "cli/CRenderSession.h"

#include "Ecg12Fixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

namespace {

using namespace ecg12test;

// zelvo-cli render on a 12-lead sheet measured with the mouse: the report gives the label as drawn.
class MeasurementReportTest : public testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path dir = std::filesystem::temp_directory_path();
        const std::string strStem = "zelvo-measure-report-" + std::to_string(getpid());
        m_strRecording = (dir / (strStem + ".mwf")).string();
        m_strImage = (dir / (strStem + ".png")).string();
        std::vector<SLead> leads = Leads(TWELVE_LEADS, Flat(0));
        // Lead II: 1000 units (1.25 mV) from sample 3000 on, x = 344 at 4 pixels per mm.
        leads[1].anSamples = Signal(SAMPLES, [](int i) { return i >= 3000 ? int16_t{1000} : int16_t{0}; });
        ASSERT_TRUE(BuildEcg(leads).WriteFile(m_strRecording));
    }
    void TearDown() override {
        std::filesystem::remove(m_strRecording);
        std::filesystem::remove(m_strImage);
    }
    // Renders with the mouse events given and returns the JSON report.
    std::string Render(const std::string& strMouse) {
        CRenderOptions options;
        std::string strError;
        EXPECT_TRUE(options.Parse(
            {m_strRecording, "-o", m_strImage, "--mouse-mode", "1", "--mouse", strMouse}, strError))
            << strError;
        CRenderSession session(options);
        EXPECT_EQ(session.Open(), 0);
        session.ApplySettings();
        session.PaintFirst();
        EXPECT_TRUE(session.SendMouse(strMouse, strError)) << strError;
        EXPECT_TRUE(session.SavePng(m_strImage));
        std::ostringstream report;
        CJsonWriter json(report);
        json.BeginObject();
        session.WriteReport(json);
        json.EndObject();
        return report.str();
    }

    std::string m_strRecording;
    std::string m_strImage;
};

TEST_F(MeasurementReportTest, ReportGivesTheLabelAsDrawnKeptWholeAtTheWindowsLeftEdge) {
    const int B = Baseline(1);
    // The label would start left of the window: it is moved right to x = 0, 5 pixels below the row.
    const std::string strReport = Render("down:60," + std::to_string(B) + " up:344," + std::to_string(B));
    EXPECT_NE(strReport.find(R"("measurement":{"text":"[II] 1.25mV 2840 ms ","x":0,"y":)" +
                             std::to_string(B + 5) + "}"),
              std::string::npos)
        << strReport;
    // Its frame's left edge is the window's first column.
    const QImage image(QString::fromStdString(m_strImage));
    EXPECT_EQ(image.pixel(0, B + 10) & 0xFFFFFF, 0x000000U);
}

TEST_F(MeasurementReportTest, NoMeasurementNoReport) {
    EXPECT_EQ(Render("move:300,300").find("measurement"), std::string::npos);
}

} // namespace
