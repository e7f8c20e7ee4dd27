// The real window on recordings that state extreme attributes: every display, layout, scale and
// measurement of each draws without a fault and returns.
#include "CFrameFixture.h"
#include "CHostileRecordings.h"
#include "CModalRecorder.h"

#include "app/CZelvoViewWidget.h"
#include "res/Resource.h"

#include <QTest>

#include <string>

namespace {

constexpr int ZOOM_STEPS = 14; // from the standard scale to the largest

// The parameter is a file-name prefix that selects one group of the targeted recordings.
class HostileWindowTest : public CFrameFixture, public testing::WithParamInterface<const char*> {
protected:
    // The widget is repainted at once after each command, so any fault shows up inside that
    // command's step.
    void DrawAfter(int nId) {
        Trigger(nId);
        m_pFrame->GetViewWidget().RedrawNow();
    }

    void DriveEveryDisplay() {
        CZelvoViewWidget& widget = m_pFrame->GetViewWidget();
        widget.RedrawNow();
        // Each layout, smoothing, the filter and the ECG view are applied in turn, with a draw
        // after each.
        for (const int nId : {ID_LAYOUT_FULL, ID_LAYOUT_6X2, ID_LAYOUT_3X4, ID_LAYOUT_PAGE, ID_SMOOTH,
                              ID_HIGH_CUT_FILTER, ID_ECG_VIEW})
            DrawAfter(nId);
        for (int i = 0; i < ZOOM_STEPS; ++i)
            DrawAfter(ID_ZOOM_IN);
        // After zooming to the largest scale, End scrolls to the last position and the widget
        // draws there.
        QTest::keyClick(&widget, Qt::Key_End);
        widget.RedrawNow();
        DrawAfter(ID_MEASURE_VALUE);
        // One click measures a value; the two clicks that follow measure an interval.
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, QPoint(200, 150));
        DrawAfter(ID_MEASURE_INTERVAL);
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, QPoint(100, 150));
        QTest::mouseClick(widget.viewport(), Qt::LeftButton, {}, QPoint(300, 150));
        widget.RedrawNow();
        // The display switch is triggered twice, so both the switched display and the one after it
        // are drawn.
        DrawAfter(ID_DISPLAY_SWITCH);
        DrawAfter(ID_DISPLAY_SWITCH);
    }
};

TEST_P(HostileWindowTest, EveryDisplayDrawsAndReturns) {
    CModalRecorder modals; // messages and the detail window are answered and closed
    m_pFrame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pFrame.get()));
    int nOpened = 0;
    // Only images whose name starts with the prefix are used. Images the window refuses to open
    // are skipped, but at least one must open.
    for (const SNamedImage& named : CHostileRecordings::Targeted()) {
        if (!named.szFileName.starts_with(GetParam()))
            continue;
        SCOPED_TRACE(named.szFileName);
        const QString strPath = m_dir.filePath(QString::fromStdString(named.szFileName));
        ASSERT_TRUE(named.image.WriteFile(strPath.toStdString()));
        if (!m_pFrame->OpenDocumentFile(strPath))
            continue;
        ++nOpened;
        DriveEveryDisplay();
    }
    EXPECT_GT(nOpened, 0);
}

INSTANTIATE_TEST_SUITE_P(Displays, HostileWindowTest,
                         testing::Values("ecg12-", "longterm-", "eeg-", "bp-", "type30-", "universal-"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             // The trailing '-' is dropped, so "ecg12-" names its case "ecg12".
                             const std::string strPrefix = param.param;
                             return strPrefix.substr(0, strPrefix.size() - 1);
                         });

} // namespace
