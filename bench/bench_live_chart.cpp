// The live display: 20 rows a second for 10 s into a 6500-row chart of 16 signals
// read from the log table, the 16 current-value texts and a map cursor set for each
// row, drawn offscreen through the Qt views at the refresh tick. Time runs simulated:
// the tick is driven by hand every 40 ms of it. The figure that counts is the GUI
// thread's share of the 10 s (gui_cpu_pct; gui_wall_pct when nothing else runs).
// The last case runs the real windows with the live display at 5 Hz, the operating point
// placed on both 3-D maps (the ignition map in front) and the PWM map's row.
// Goal: the GUI thread's share <= 3 % in LiveRowsIntoTheChart and LiveDisplayInTheRealWindows
// (goal_gui_pct).
#include <benchmark/benchmark.h>

#include <QEvent>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <ctime>
#include <functional>

#include "BenchPlatform.h"
#include "app/App.h"
#include "image/SettingsState.h"
#include "logging/LogChartSeries.h"
#include "logwin/Display.h"
#include "logwin/KV_Log.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogSignalSelector.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/Map3DViews.h"
#include "ui/Chart.h"
#include "ui/Grid.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

constexpr int kSignals = 16;
constexpr int kLastRow = 6500;
constexpr int kRowsPerSecond = 20;
constexpr int kSeconds = 10;
constexpr int kFirstLiveRow = kLastRow - kRowsPerSecond * kSeconds + 1;
constexpr int kTickMs = 40;
constexpr int kMapSize = 17;

class LiveView : public ui::Form {
public:
    LiveView() : ui::Form("LiveView") {
        buildControls();
        move(0, 0, 15000, 9600);
    }
    UI_CONTROL(ui::Chart, LogChart, .at(120, 120, 10500, 6000));
    UI_ARRAY(ui::TextBox, kSignals, Current_value, .down(10800, 120, 1500, 285));
    UI_CONTROL(ui::Grid, Map, .at(120, 6300, 10500, 3000).cells(kMapSize, kMapSize));
};

// Counts the paints of a widget: the drawing really happens.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
    int paints = 0;
};

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void fillLog(logging::LogTable &table) {
    for (int c = 1; c <= kSignals; ++c)
        table.names[size_t(c)] = "Signal " + QString::number(c);
    for (int r = 1; r <= kLastRow; ++r)
        for (int c = 1; c <= kSignals; ++c)
            table.at(r, c) = 100.0 * c + 50.0 * std::sin(r * 0.01 * c);
}

// Runs the stream for kSeconds of simulated time per iteration: `restart` goes back to
// the rows before the stream (not timed), `at(ms, row)` runs every 10 ms with the newest
// row; the refresh tick is driven every 40 ms. Records the GUI thread's share.
void runStream(benchmark::State &state, PaintCounter &painted, const std::function<void()> &restart,
               const std::function<void(int ms, int row)> &at) {
    double cpuTotal = 0, wallTotal = 0;
    for (auto _ : state) {
        restart();
        ui::qt::flushRedraws();
        QCoreApplication::processEvents();
        painted.paints = 0;

        const double cpu0 = threadCpuSeconds();
        const auto wall0 = std::chrono::steady_clock::now();
        int row = kFirstLiveRow - 1;
        for (int ms = 10; ms <= kSeconds * 1000; ms += 10) {
            if (ms % (1000 / kRowsPerSecond) == 0) ++row;
            at(ms, row);
            if (ms % kTickMs == 0) {
                ui::qt::flushRedraws();
                QCoreApplication::processEvents();
            }
        }
        QCoreApplication::processEvents();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
        const double cpu = threadCpuSeconds() - cpu0;
        state.SetIterationTime(wall);
        cpuTotal += cpu;
        wallTotal += wall;
    }
    const double runs = double(state.iterations());
    state.counters["gui_cpu_pct"] = 100.0 * cpuTotal / runs / kSeconds;
    state.counters["gui_wall_pct"] = 100.0 * wallTotal / runs / kSeconds;
    state.counters["chart_paints"] = painted.paints;
}

ui::qt::QtViewHost &installViews(const QTemporaryDir &dir) {
    app::App::install(std::make_unique<app::App>(bench::benchPlatform(dir.path())));
    auto host = std::make_unique<ui::qt::QtViewHost>();
    ui::qt::QtViewHost &views = *host;
    app::app().setViews(std::move(host));
    return views;
}

void BM_LiveRowsIntoTheChart(benchmark::State &state) {
    QTemporaryDir dir;
    ui::qt::QtViewHost &views = installViews(dir);
    logging::LogTable &table = app::app().log.session.LogArray;
    fillLog(table);

    std::vector<int> channels;
    for (int c = 1; c <= kSignals; ++c)
        channels.push_back(c);
    logging::LogChartSeries series(table, channels);
    LiveView &view = ui::form<LiveView>();
    for (int r = 0; r < kMapSize; ++r)
        for (int c = 0; c < kMapSize; ++c)
            view.Map.setTextMatrix(r, c, QString::number(r * c));
    series.showRowsUpTo(kFirstLiveRow - 1);
    view.LogChart.setSource(&series);
    view.show();
    PaintCounter painted;
    views.windowOf(view)->widgetOf(view.LogChart)->installEventFilter(&painted);

    runStream(
        state, painted, [&] { series.appendRowsUpTo(kFirstLiveRow - 1, view.LogChart); },
        [&](int ms, int row) {
            if (ms % (1000 / kRowsPerSecond) != 0) return;
            series.appendRowsUpTo(row, view.LogChart);
            const double *cells = table.row(row);
            for (int i = 0; i < kSignals; ++i)
                view.Current_value[size_t(i)].setText(QString::number(cells[i + 1], 'f', 1));
            view.Map.setRow(1 + row % (kMapSize - 1));
            view.Map.setCol(1 + (row / 7) % (kMapSize - 1));
        });
    view.LogChart.setSource(nullptr);
    app::App::uninstall();
    state.counters["goal_gui_pct"] = 3;
}
BENCHMARK(BM_LiveRowsIntoTheChart)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// The same stream into the real log window: each 100 ms recording tick moves the view
// window's end to the newest row and calls Update_Chart, which adds the new rows.
void BM_LiveRowsIntoTheLogWindow(benchmark::State &state) {
    QTemporaryDir dir;
    ui::qt::QtViewHost &views = installViews(dir);
    auto &session = app::app().log.session;
    fillLog(session.LogArray);
    for (int r = 1; r <= kLastRow; ++r)
        session.LogArray.at(r, 0) = (r - 1) * 0.05;
    auto &log = ui::form<logwin::KV_Log>();
    for (int c = 0; c < kSignals; ++c) {
        // The chart draws the logged signals of the layout that are ticked.
        auto &a = app::app().log.Log_Row_Def[size_t(c)];
        a[6] = a[7] = QStringLiteral("1");
        log.selector().Check_SignalsToView[size_t(c)].setValue(1);
    }
    app::app().logView.rows.StartRow = 1;
    log.show();
    PaintCounter painted;
    views.windowOf(log)->widgetOf(log.chart().MSChart1)->installEventFilter(&painted);

    runStream(
        state, painted,
        [&] {
            app::app().logView.rows.StopRow = kFirstLiveRow - 1;
            log.chart().Update_Chart();
        },
        [&](int ms, int row) {
            if (ms % 100 != 0) return;
            app::app().logView.rows.StopRow = row;
            log.chart().Update_Chart();
        });
    app::App::uninstall();
}
BENCHMARK(BM_LiveRowsIntoTheLogWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Both 3-D maps with 16 x 16 break-points in their grids, loaded by a shown value, and
// the ignition map's page in front.
void layOutMaps(const mainwin::MainWindowParts &main) {
    auto &s = image::settingsState();
    s.Ign_3D_cols = s.Ign_3D_rows = s.Fuel_3D_cols = s.Fuel_3D_rows = kMapSize - 1;
    s.Slot_Ign_load = 4;
    s.Slot_Fuel_load = 5;
    for (ui::Grid *g : {&main.maps3d().Ignition_3D_Grid, &main.maps3d().Fuel_3D_Grid}) {
        g->setRows(kMapSize);
        g->setCols(kMapSize);
        for (int i = 1; i < kMapSize; ++i) {
            g->setColWidth(i, 510);
            g->setTextMatrix(0, i, QString::number(500 * i));
            g->setTextMatrix(i, 0, QString::number(12.5 * i));
        }
    }
    main.mapTabs().setTab(1);
}

// The real windows together: the rows into the log window's chart as above, and every
// 200 ms the live display of the newest row on the main window's nine bars, the gauge
// window's sixteen gauges and the operating point on the maps; all three windows shown.
void BM_LiveDisplayInTheRealWindows(benchmark::State &state) {
    QTemporaryDir dir;
    ui::qt::QtViewHost &views = installViews(dir);
    auto &log = app::app().log;
    auto &session = log.session;
    fillLog(session.LogArray);
    for (int r = 1; r <= kLastRow; ++r)
        session.LogArray.at(r, 0) = (r - 1) * 0.05;
    const mainwin::MainWindowParts main = mainwin::MainWindowParts::built();
    auto &window = ui::form<logwin::KV_Log>();
    for (int c = 0; c < kSignals; ++c) {
        log.Log_Row_Def[size_t(c)][6] = log.Log_Row_Def[size_t(c)][7] = QStringLiteral("1");
        window.selector().Check_SignalsToView[size_t(c)].setValue(1);
        log.Log_Row_Def[size_t(c)][3] = c % 2 ? "SPE" : "ST1";
    }
    image::settingsState().Fuel_grid_top_rpm = 7000;
    layOutMaps(main);
    app::app().logView.rows.StartRow = 1;
    main.form().show();
    window.show();
    auto &display = ui::form<logwin::Display>();
    display.show();
    display.setWindowState(ui::WindowState::Normal);
    display.Form_Resize();
    PaintCounter painted;
    views.windowOf(window)->widgetOf(window.chart().MSChart1)->installEventFilter(&painted);

    runStream(
        state, painted,
        [&] {
            app::app().logView.rows.StopRow = kFirstLiveRow - 1;
            window.chart().Update_Chart();
        },
        [&](int ms, int row) {
            if (ms % 100 == 0) {
                app::app().logView.rows.StopRow = row;
                window.chart().Update_Chart();
            }
            if (ms % 200 == 0) window.cmd_Show_Current_DataPoint(row);
        });
    app::App::uninstall();
    state.counters["goal_gui_pct"] = 3;
}
BENCHMARK(BM_LiveDisplayInTheRealWindows)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
