/*
 * Plots the viewed log signals against RPM or MAP as XY lines and lists the values of the lines at
 * a clicked point. Loading, activating and the command button all go through Command1_Click, which
 * reads the option and has plot build a new data source for the chart. For a click, the mouse
 * handler stores the position first, and the point handler then uses it to place the value box and
 * the vertical line. Resizing, or a click on the chart itself, brings the hint text back.
 */
#include "logwin/KV_RPM.h"

#include <QPrinter>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "logging/LogState.h"
#include "logging/LogView.h"
#include "logging/SignalSelector.h"
#include "logwin/ChartExport.h"
#include "logwin/PrintTarget.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"
#include "ui/qt/Pictures.h"

namespace logwin {
using namespace logging;

namespace {

const QString kHint = QStringLiteral("Show value by clicking at a line.");

} // namespace

KV_RPM::KV_RPM() : ui::Form("KV_RPM") {
    buildControls();
    setCaption(QStringLiteral("RPM Graph"));
    setLeft(120);
    setTop(720);
    setWidth(kWidth);
    setHeight(kHeight);
}

void KV_RPM::setUpChart() {
    MSChart2.kind = ui::Chart::Kind::LineXY;
    MSChart2.onMouseDown = [this](int button, int shift, float x, float y) {
        MSChart2_MouseDown(button, shift, x, y);
    };
    MSChart2.onPointSelected = [this](int series, int point, int) { MSChart2_PointSelected(series, point); };
    MSChart2.onChartClicked = [this] { Clear_LineTextWindow(); };
    // Point selection is switched on again after each change of the plot, because the value list
    // depends on the chart reporting selected points.
    MSChart2.onPlotChanged = [this] { MSChart2.setPointSelection(true); };
}

void KV_RPM::Form_Load() {
    core::ErrorScope es(QString{});
    es.step([&] { Command1_Click(); });
}

void KV_RPM::Form_Activate() {
    Command1_Click();
}

void KV_RPM::Form_Resize() {
    if (windowState() == ui::WindowState::Minimized) return;
    core::ErrorScope es(QString{});
    es.step([&] { MSChart2.setWidth(width() - 500); });
    es.step([&] { MSChart2.setHeight(height() - 500 - MSChart2.top()); });
    es.step([&] { Clear_LineTextWindow(); });
}

void KV_RPM::Command1_Click() {
    if (RPM_Option.value())
        Show_RPM();
    else
        Show_MAP();
}

void KV_RPM::Show_RPM() {
    const auto &log = project::document().log();
    MSChart2.footnote = logging::logView().Compare_mode
                            ? log.Current_file_name + "  compared with  " + log.Compare_file_name
                            : log.Current_file_name;
    // Two different channels are used here: RPM2 is the reference the lines are drawn against,
    // while RPM is the one left out of them. For MAP one channel serves as both, and compared rows
    // are not drawn.
    plot(log.Signal_channel_RPM2, log.Signal_channel_RPM, QStringLiteral("RPM"),
         logging::logView().Compare_mode);
}

void KV_RPM::Show_MAP() {
    const int map = project::document().log().Signal_channel_MAP;
    plot(map, map, QStringLiteral("MAP"), false);
}

// Channel arguments count from 1 but viewed signals count from 0, hence the shifts: a leftOut of 5
// skips the viewed channel 4, and viewed channel 6 is passed on as 7.
void KV_RPM::plot(int reference, int leftOut, const QString &label, bool withCompare) {
    const auto &log = project::document().log();
    const LogSession &session = log.session;
    const logging::ViewSpan &view = project::document().viewRows();
    core::ErrorScope es(QString{});
    std::vector<RpmGraphSeries::Signal> signals;
    for (const logging::ViewedSignal &s : logging::viewedSignals(log))
        if (s.channel != leftOut - 1) signals.push_back({s.channel + 1, s.caption, s.secondAxis});
    // Repainting stays off while title and source change, so the chart is not drawn with one new
    // and the other old. It is switched on again outside the step, so that a failed step does not
    // leave it off.
    MSChart2.setRepaint(false);
    MSChart2.axisX.title = label;
    es.step([&] {
        auto next = std::make_unique<RpmGraphSeries>(
            session.LogArray, session.LogCompareArray, std::move(signals), reference, label,
            RpmGraphSeries::View{view.StartRow, view.StopRow, view.Compare_start_row, withCompare});
        // The chart gets the new source before series_ takes it over. The old series is freed by
        // that assignment, so the other order would leave the chart pointing at a deleted object
        // for a moment.
        MSChart2.setSource(next.get());
        series_ = std::move(next);
    });
    MSChart2.setRepaint(true);
}

void KV_RPM::MSChart2_MouseDown(int, int, float x, float y) {
    Graph_click_x = x;
    Graph_click_y = y;
}

void KV_RPM::MSChart2_PointSelected(int series, int dataPoint) {
    core::ErrorScope es(QString{});
    // Uses the position kept by the last mouse press, with the box 100 below it so that it does
    // not cover the point.
    es.step([&] { txt_LineData.setTop(MSChart2.top() + int(Graph_click_y) + 100); });
    es.step([&] { txt_LineData.setLeft(MSChart2.left() + int(Graph_click_x)); });
    es.step([&] { MSChart2.setColumn(series); });
    // Column and row must be set before the values are listed, since Show_All_Point_Values asks
    // the chart for its current row.
    es.step([&] { MSChart2.setRow(dataPoint); });
    es.step([&] { Show_All_Point_Values(); });
}

void KV_RPM::Show_All_Point_Values() {
    core::ErrorScope es(QString{});
    auto shown = [](double v) { return core::plainNumber(core::roundHalfEven(v, 2)); };
    QString text;
    int longest = 0, pairs = 0;
    // Columns come in pairs, the x value and then the y value of one line: four columns give the
    // pairs 1 and 2, 3 and 4. A last column without a partner is left out.
    for (int c = 1; c + 1 <= MSChart2.columnCount(); c += 2) {
        es.step([&] {
            const int r = MSChart2.row();
            const QString line = MSChart2.columnLabel(c) + " - " + shown(MSChart2.data(r, c)) + " ; " +
                                 shown(MSChart2.data(r, c + 1)) + "\r\n";
            text += line;
            longest = std::max(longest, int(line.size()));
            ++pairs;
        });
    }
    txt_LineData.setText(text);
    // The box grows with its text: a longest line of 20 characters, line break included, gives a
    // width of 1750, and three lines give a height of 700.
    txt_LineData.setWidth(80 * longest + 150);
    txt_LineData.setHeight(100 + 200 * pairs);
    // Marks the clicked x position over the chart. A chart 2950 high gets a line of 1000, and one
    // lower than 1950 gets 0 instead of a negative height.
    frame_Vertical_line.move(MSChart2.left() + int(Graph_click_x), MSChart2.top() + 600, 10,
                             std::max(0, MSChart2.height() - 1950));
    frame_Vertical_line.setVisible(true);
}

void KV_RPM::Clear_LineTextWindow() {
    txt_LineData.setText(kHint);
    txt_LineData.move(kHintLeft, kHintTop, kHintWidth, kHintHeight);
    txt_LineData.setVisible(true);
    frame_Vertical_line.setVisible(false);
}

void KV_RPM::mnu_Print_Click() {
    QPrinter printer;
    // Nothing is printed when no target is chosen.
    if (!choosePrintTarget(printer, false, printName(project::document().log().Current_file_name))) return;
    core::ErrorScope es(QString{});
    // A false result from the step means printing failed, and only then is the user told.
    if (!es.step([&] { printLandscapeCopies(printer, ui::qt::formPicture(*this)); }))
        tellPrintFailed(printer);
}

void KV_RPM::mnu_export_Click() {
    exportChart(MSChart2, RPM_Option.value() ? QStringLiteral("Row\tRPM") : QStringLiteral("Row\tMAP"),
                QString{});
}

} // namespace logwin
