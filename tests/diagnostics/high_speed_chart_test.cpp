// The high-speed chart's handlers on a loaded capture: range buttons, drag zoom, keys,
// the point-value box and the analyzer.
#include <gtest/gtest.h>

#include <functional>

#include "diagnostics/KV_Log_HS.h"
#include "logging/LogState.h"
#include "project/CaptureFile.h"
#include "support/AppFixture.h"
#include "ui/Env.h"

namespace {

using diagnostics::KV_Log_HS;

// Feeds synthetic captures to the high-speed chart window and checks what its handlers leave in
// the range boxes, the chart rows, the point box and the analyzer text. A test shapes its signal
// with the function given to load, narrows the shown samples with setRange, calls handlers
// directly or through the chart, and reads the result back as a "start..stop" string. Samples are
// numbered from 1 in the boxes but from 0 in the signal functions. The expected times fit 11520
// samples per second, so index 1152 lies at 100 ms.
class HighSpeedChart : public testing_support::AppFixture {
protected:
    KV_Log_HS &window() { return ui::form<KV_Log_HS>(); }
    // Loads a capture of `count` samples, sample i from `value`.
    void load(int count, const std::function<int(int)> &value) {
        // The capture is built as text: a header, one line of three zero-padded digits per sample
        // (17 becomes 017), and an end part that is given the same count as the lines written.
        QByteArray text = project::captureHeader("d", "t");
        for (int i = 0; i < count; ++i)
            text += QByteArray::number(value(i)).rightJustified(3, '0') + "\r\n";
        text += project::captureEnd(count);
        const QString path = tmp.filePath("capture.vbo");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        f.close();
        // A failed ASSERT here leaves only load, not the calling test, so later failures in a test
        // may just follow from a capture that did not open.
        ASSERT_TRUE(window().Open_File(path));
    }
    // Goes through the text boxes as typed input would, so the window may correct the numbers;
    // read range() afterwards rather than relying on the arguments.
    void setRange(int start, int stop) {
        window().txt_start.setText(QString::number(start));
        window().txt_stop.setText(QString::number(stop));
        window().Update_HSlog_chart();
    }
    QString range() { return window().txt_start.text() + ".." + window().txt_stop.text(); }
};

TEST_F(HighSpeedChart, NoCaptureDrawsOneLowRow) {
    KV_Log_HS &w = window();
    EXPECT_EQ(range(), "1..1");
    ASSERT_EQ(w.Osc_Chart.rowCount(), 1);
    EXPECT_EQ(w.Osc_Chart.rowLabel(1), "0.00");
    EXPECT_DOUBLE_EQ(w.Osc_Chart.data(1, 1), 7.7);
    EXPECT_EQ(logging::logView().rows.StartRow, 0) << "the log window's view is not the capture's";
}

// The capture's range is the chart's own: drawing, zooming and analysing it leave the log
// window's view (which a project save stores) where it was.
TEST_F(HighSpeedChart, TheCaptureRangeLeavesTheLogViewAlone) {
    auto &view = logging::logView().rows;
    view.StartRow = 21;
    view.StopRow = 60;
    load(5000, [](int i) { return i / 24 % 2; });
    KV_Log_HS &w = window();
    w.Osc_Chart.setPlotArea({0, 10000});
    setRange(1, 1001);
    // The plot starts at x 1500 and is 8000 wide here. The drag runs from 2000/8000 to 4000/8000
    // of it, and over samples 1 to 1001 that gives 1 + 250 = 251 and 1 + 500 = 501.
    w.Osc_Chart_MouseDown(ui::Chart::kRightButton, 0, 1500 + 2000, 300);
    w.Osc_Chart_MouseUp(ui::Chart::kRightButton, 0, 1500 + 4000, 300);
    EXPECT_EQ(range(), "251..501") << "the zoom works over the capture's own range";
    w.cmd_Analyze_Click();
    // The signal flips every 24 samples. Indexes 250 to 500 hold the flips at 264, 288 and so on
    // to 480, ten edges and so five pulses; a count over the whole capture would be far higher.
    EXPECT_TRUE(w.txt_Analyze.text().contains("Crank pulses: 5\r\n")) << w.txt_Analyze.text().toStdString();
    EXPECT_EQ(std::pair(view.StartRow, view.StopRow), std::pair(21, 60));
}

TEST_F(HighSpeedChart, ZoomAndScrollButtons) {
    load(20000, [](int) { return 0; });
    KV_Log_HS &w = window();
    EXPECT_EQ(range(), "1..20000");
    setRange(1, 1000);
    // Zooming in drops a quarter of the 1000 samples at each end, and zooming out adds half of the
    // present 500 at each end, so the two steps cancel out.
    w.cmd_ZoomIn_Click();
    EXPECT_EQ(range(), "251..750");
    w.cmd_ZoomOut_Click();
    EXPECT_EQ(range(), "1..1000");
    // The revision is taken before the scroll because an unchanged range alone would not show
    // whether the chart was drawn again.
    const unsigned before = w.Osc_Chart.revision();
    w.cmd_Scroll_Left_Click();
    EXPECT_EQ(range(), "1..1000");
    EXPECT_EQ(w.Osc_Chart.revision(), before) << "no redraw";
    // The step is a third of the shown range, 333 for 1000 samples, and the next scroll moves both
    // ends by it: 1 + 333 and 1000 + 333.
    EXPECT_EQ(w.txt_step.text(), "333");
    w.cmd_Scroll_Right_Click();
    EXPECT_EQ(range(), "334..1333");
    w.cmd_ZoomAll_Click();
    EXPECT_EQ(range(), "1..20000");
    // Bad ranges are corrected, not refused: a stop below the start is raised to the start, and a
    // stop past the capture is cut to its last sample.
    setRange(500, 100);
    EXPECT_EQ(range(), "500..500") << "stop below start";
    setRange(19990, 30000);
    EXPECT_EQ(range(), "19990..20000");
}

TEST_F(HighSpeedChart, RightDragZoomsAndALeftDragDoesNot) {
    load(5000, [](int) { return 0; });
    KV_Log_HS &w = window();
    w.Osc_Chart.setPlotArea({0, 10000}); // p = 8000
    const double p = 8000;
    // Plays a whole drag with a move halfway, since the zoom frame has to be hidden again after
    // the release. Positions are in chart units, with the plot's left edge at 1500.
    const auto drag = [&](int button, double from, double to) {
        w.Osc_Chart_MouseDown(button, 0, float(from), 300);
        w.Osc_Chart_MouseMove(button, 0, float((from + to) / 2), 300);
        w.Osc_Chart_MouseUp(button, 0, float(to), 300);
    };
    setRange(1, 1001);
    drag(ui::Chart::kRightButton, 1500 + p / 4, 1500 + p / 2);
    EXPECT_EQ(range(), "251..501");
    EXPECT_FALSE(w.Frame_Logzoom.visible());
    setRange(1, 1001);
    // Dragging from right to left must give the same range, so the two ends are put in order
    // before the zoom.
    drag(ui::Chart::kRightButton, 1500 + p / 2, 1500 + p / 4);
    EXPECT_EQ(range(), "251..501");
    setRange(1, 1001);
    drag(ui::Chart::kLeftButton, 1500 + p / 4, 1500 + p / 2);
    EXPECT_EQ(range(), "1..1001");
    EXPECT_FALSE(w.zoomDrag().active());
}

TEST_F(HighSpeedChart, AReleaseSwitchesPointSelectionOn) {
    load(100, [](int) { return 0; });
    KV_Log_HS &w = window();
    int selected = 0;
    w.Osc_Chart.setPointSelection(false);
    // The window's own handler is kept and put back at the end, because the counting lambda refers
    // to a local variable that is gone once the test returns.
    const auto before = w.Osc_Chart.onPointSelected;
    EXPECT_FALSE(w.Osc_Chart.clickPoint(1, 3, ui::Chart::kLeftButton));
    w.Osc_Chart.onPointSelected = [&](int, int, int) { ++selected; };
    // The press and release go through the chart's own entry points. They switch selection on
    // without selecting a point themselves: the count is 1 only after the later clickPoint.
    w.Osc_Chart.mouseDown(ui::Chart::kLeftButton, 0, 2000, 300);
    w.Osc_Chart.mouseUp(ui::Chart::kLeftButton, 0, 2000, 300);
    EXPECT_TRUE(w.Osc_Chart.pointSelection());
    EXPECT_TRUE(w.Osc_Chart.clickPoint(1, 3, ui::Chart::kLeftButton));
    EXPECT_EQ(selected, 1);
    w.Osc_Chart.onPointSelected = before;
}

TEST_F(HighSpeedChart, ShortPulseDetectorAndTheAnalyzer) {
    // The crank line is high but for one sample at index 2. The analyzer does not count so short a
    // dip until the detector is on.
    const int crank[] = {1, 1, 0, 1, 1, 1, 1, 1, 1};
    load(6000, [&](int i) { return i < 9 ? crank[i] : 1; });
    KV_Log_HS &w = window();
    w.frame_Analyze.setVisible(false);
    w.cmd_Analyze_Click();
    EXPECT_TRUE(w.txt_Analyze.text().contains("Crank pulses: 0\r\n"));
    EXPECT_TRUE(w.frame_Analyze.visible());
    EXPECT_EQ(w.Osc_Chart.column(), 8);
    EXPECT_EQ(w.Osc_Chart.row(), w.Osc_Chart.rowCount());
    // With the detector on and the chart redrawn, the dip shows as a single low row, 7.7 between
    // two high rows at 8.2, and the analyzer then counts it as one pulse.
    w.PeakDetect.setValue(1);
    w.Update_HSlog_chart();
    EXPECT_DOUBLE_EQ(w.Osc_Chart.data(1, 1), 8.2);
    EXPECT_DOUBLE_EQ(w.Osc_Chart.data(2, 1), 7.7);
    EXPECT_DOUBLE_EQ(w.Osc_Chart.data(3, 1), 8.2);
    w.cmd_Analyze_Click();
    EXPECT_TRUE(w.txt_Analyze.text().contains("Crank pulses: 1\r\n"));
}

// Bit 0 carries the crank and bit 1 ignition A. The std::min caps stop the flipping after an even
// number of edges, so both lines end low and 232 and 8 edges make exactly 116 and 4 pulses.
TEST_F(HighSpeedChart, AnalyzerReportsOverTheShownRange) {
    // 232 crank edges and 8 ignition A edges, every 24 and 480 samples.
    load(5760, [](int i) { return std::min(i / 24, 232) % 2 | (std::min(i / 480, 8) % 2) << 1; });
    KV_Log_HS &w = window();
    w.cmd_Analyze_Click();
    const QStringList lines = w.txt_Analyze.text().split("\r\n");
    // 5760 samples last 0.5 s. At 58 crank pulses per revolution, 116 pulses are 2 revolutions,
    // and 2 in half a second make 240 rpm.
    EXPECT_EQ(lines[1], "Tot time: 0.500");
    EXPECT_EQ(lines[2], "Number of revs: 2.00");
    EXPECT_EQ(lines[3], "RPM: 240.0");
    EXPECT_TRUE(lines.contains("Crank pulses: 116"));
    EXPECT_TRUE(lines.contains("IGN A pulses: 4"));
    w.Analyze_option[0].setValue(true);
    EXPECT_FALSE(w.Analyze_option[1].value()) << "the two options are one group";
    // With the first option the box holds the engine speed instead: 3000 rpm is 25 revolutions in
    // 0.5 s, and 116 / 25 = 4.64 pulses each.
    w.txt_RPM.setText("3000");
    w.cmd_Analyze_Click();
    EXPECT_TRUE(w.txt_Analyze.text().contains("Crank pulse/rev: 4.64\r\n"));

    // Crank pulses/rev can be chosen again.
    w.Analyze_option[1].setValue(true);
    EXPECT_FALSE(w.Analyze_option[0].value());
    w.txt_RPM.setText("58");
    w.cmd_Analyze_Click();
    EXPECT_TRUE(w.txt_Analyze.text().contains("RPM: 240.0\r\n"));
    EXPECT_FALSE(w.txt_Analyze.text().contains("Crank rev time"));
}

TEST_F(HighSpeedChart, PointBoxAndKeys) {
    load(3000, [](int i) { return i % 2 ? 0b10001 : 0; });
    KV_Log_HS &w = window();
    setRange(1, 1999);
    // Odd indexes hold 0b10001, so bits 0 and 4, crank and cam, read 1 and the rest 0. The time is
    // 999 / 11520 s = 86.72 ms.
    w.Osc_Chart_PointSelected(1, 1000); // sample 1000, index 999: odd
    EXPECT_TRUE(w.txt_LineData.visible());
    const QStringList first = w.txt_LineData.text().split("\r\n");
    EXPECT_EQ(first[0], "Time: 86.72ms\t[86.72ms]");
    EXPECT_EQ(first[1], "Crank in\t\t1");
    EXPECT_EQ(first[5], "CAM in\t\t\t1");
    EXPECT_EQ(first[6], "Dig1 in (Launch)\t0");
    EXPECT_EQ(w.txt_LineData.lineColors()[4], QColor(192, 192, 0));
    // The bracket holds the distance from the point selected before, 100 - 86.72 = 13.28 ms, so
    // the order of these two selections matters.
    w.Osc_Chart_PointSelected(2, 1153); // index 1152: 100.00 ms
    EXPECT_TRUE(w.txt_LineData.text().startsWith("Time: 100ms\t[13.28ms]\r\n"));

    // Keys move the point; at the last row the range moves one sample.
    w.Osc_Chart.setRow(w.Osc_Chart.rowCount() - 1);
    w.Osc_Chart_KeyUp(33, 0);
    EXPECT_EQ(w.Osc_Chart.row(), 1999);
    EXPECT_EQ(range(), "1..1999");
    // The point already stands on the last row, so this key shifts both ends of the range by one
    // sample and the point stays on the last row.
    w.Osc_Chart_KeyUp(50, 0);
    EXPECT_EQ(range(), "2..2000");
    EXPECT_EQ(w.Osc_Chart.row(), w.Osc_Chart.rowCount());
    EXPECT_FALSE(w.txt_LineData.visible()) << "the redraw hid the box";
    setRange(1, 1999);
    w.Osc_Chart.setRow(1);
    w.Osc_Chart_KeyUp(34, 0);
    EXPECT_EQ(range(), "1..1999") << "nothing before sample 1";
    EXPECT_EQ(logging::state().Unsaved_Log_File, false);
}

} // namespace
