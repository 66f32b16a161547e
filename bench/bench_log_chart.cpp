// The log window's chart over a user's project (the shipped default project's layout and
// sensors, a log as the simulator streams it, the signals shown as the file says): the
// first draw of a log after the window shows (at 1,000, 3,250 and 6,500 rows), a view new
// to the chart, the same view drawn again from the chart's cache, zoom, scroll and drag
// zoom, each with the offscreen redraw of the real window's chart that follows, for 10 and
// 100 signals (every signal the layout logs); the RPM graph over the whole log; a point
// click, a key step, a resize of the window and the opening of a compare log.
// Goals (goal_ms beside each figure): the first draw of 6,500 rows <= 50 ms at 100
// signals and <= 15 ms at 10; a resize <= 16 ms; a compare log opened and drawn <= 50 ms.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include "BenchPlatform.h"
#include "ShippedProject.h"
#include "app/App.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_RPM.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogSignalSelector.h"
#include "mainwin/MainWindowParts.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

constexpr int kRows = 6500;
// Every signal the shipped layout logs.
constexpr int kAll = bench::kShippedLoggedSignals;

// A user's project of `signals` shown signals (the shipped default project's layout and
// sensors, a log as the simulator streams it), opened in the program started from a fresh
// installation, then the log window shown; drawn offscreen.
struct ShownLog {
    // `opened`: the project is opened; otherwise its log is only calculated, its signals
    // ticked and the window shown, the chart not drawn yet.
    explicit ShownLog(int signals, int rows = kRows, bool opened = true)
        : program(bench::ShippedInstallation::Views::Drawn) {
        const QString path = program.path(QStringLiteral("run1.vpj"));
        program.saveProject(path, rows, signals);
        views = program.views;
        logwin::KV_Log &log = window();
        if (opened) {
            log.files().Open_File(path);
        } else {
            ui::form<logwin::KV_Log_Setup>().Show_Log_Row_Def();
            log.KV_Show_LogArray_Data();
        }
        log.show();
        // The INI holds the window's geometry, as at every opening but an installation's
        // first: the activation that follows the show stores it unchanged, and writes nothing.
        log.Save_Log_Window_Size();
        plot = qobject_cast<QCustomPlot *>(views->windowOf(log)->widgetOf(log.chart().MSChart1));
    }
    void view(int start, int stop) {
        app::app().logView.rows.StartRow = start;
        app::app().logView.rows.StopRow = stop;
    }
    // What the next refresh tick draws, now: the tick hands the chart its data, the
    // queued replot draws it and the paint puts it on the window. Replotting here as
    // well would count each redraw twice.
    static void redraw(QCustomPlot *) {
        ui::qt::flushRedraws();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    bench::ShippedInstallation program;
    ui::qt::QtViewHost *views = nullptr;
    static logwin::KV_Log &window() { return ui::form<logwin::KV_Log>(); }
    QCustomPlot *plot = nullptr;
};

// The whole program's: Qt's painter fills large areas on a thread pool of its own.
double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// The first draw of a whole log after the window shows: each time a fresh program with
// the window just shown over a calculated log, as after opening the log window on a loaded log.
// cpu_ms: the draw's own CPU time (the program's setup left out), steadier than the
// wall time on a loaded machine; the wall time also holds the file writes' waits.
void BM_FirstDrawAfterShow(benchmark::State &state) {
    const int signals = int(state.range(0));
    const int rows = int(state.range(1));
    double points = 0, cpu = 0, cpuMin = 1e9;
    for (auto _ : state) {
        ShownLog shown(signals, rows, false);
        const auto start = std::chrono::steady_clock::now();
        const double cpu0 = processCpuSeconds();
        shown.window().chart().Update_Chart();
        ShownLog::redraw(shown.plot);
        const double used = processCpuSeconds() - cpu0;
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        cpu += used;
        cpuMin = std::min(cpuMin, used);
        points = shown.plot->graphCount() ? shown.plot->graph(0)->data()->size() : 0;
    }
    state.counters["points"] = points;
    state.counters["cpu_ms"] = 1000 * cpu / double(state.iterations());
    state.counters["cpu_min_ms"] = 1000 * cpuMin;
    if (rows == kRows) state.counters["goal_ms"] = signals > 10 ? 50 : 15;
}
BENCHMARK(BM_FirstDrawAfterShow)
    ->ArgNames({"signals", "rows"})
    ->Args({10, kRows})
    ->Args({kAll, 1000})
    ->Args({kAll, 3250})
    ->Args({kAll, kRows})
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// A view the chart has not drawn before: half the log, starting at a row not shown yet.
void BM_NewViewDraw(benchmark::State &state) {
    ShownLog shown(int(state.range(0)));
    shown.window().chart().Update_Chart();
    ShownLog::redraw(shown.plot);
    int start = 1;
    for (auto _ : state) {
        start = start % (kRows / 2 - 10) + 7;
        shown.view(start, start + kRows / 2);
        shown.window().chart().Update_Chart();
        ShownLog::redraw(shown.plot);
    }
}
BENCHMARK(BM_NewViewDraw)->ArgName("signals")->Arg(10)->Arg(kAll)->Unit(benchmark::kMillisecond);

// The same whole-log view drawn again and again: after the first time, a redraw from
// the chart's cached per-pixel extremes.
void BM_CachedRedrawSameView(benchmark::State &state) {
    ShownLog shown(int(state.range(0)));
    for (auto _ : state) {
        shown.window().chart().Update_Chart();
        ShownLog::redraw(shown.plot);
    }
    state.counters["points"] = shown.plot->graphCount() ? shown.plot->graph(0)->data()->size() : 0;
}
BENCHMARK(BM_CachedRedrawSameView)->ArgName("signals")->Arg(10)->Arg(kAll)->Unit(benchmark::kMillisecond);

// One navigation step from the whole log (or its first half for the scroll), the
// chart's model and its redraw. The window it starts from is drawn first, untimed, so
// the step's rows are new to the chart each time, as they are to a user's step.
template <class Step> void navigation(benchmark::State &state, int start, int stop, Step step) {
    ShownLog shown(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        shown.view(start, stop);
        shown.window().chart().Update_Chart();
        ShownLog::redraw(shown.plot);
        state.ResumeTiming();
        step(shown.window());
        ShownLog::redraw(shown.plot);
    }
}

void BM_ZoomIn(benchmark::State &state) {
    navigation(state, 1, kRows, [](logwin::KV_Log &log) { log.chart().cmd_ZoomIn_Click(); });
}
void BM_ZoomOut(benchmark::State &state) {
    navigation(state, 1626, 4875, [](logwin::KV_Log &log) { log.chart().cmd_ZoomOut_Click(); });
}
void BM_ScrollStep(benchmark::State &state) {
    navigation(state, 1, kRows / 2, [](logwin::KV_Log &log) { log.chart().cmd_Scroll_Right_MouseDown(1); });
}
void BM_DragZoom(benchmark::State &state) {
    navigation(state, 1, kRows, [](logwin::KV_Log &log) {
        const double span = log.chart().MSChart1.virtualSpan();
        log.chart().MSChart1.mouseDown(2, 0, float(1500 + span / 4), 500);
        log.chart().MSChart1.mouseMove(2, 0, float(1500 + span / 2), 500);
        log.chart().MSChart1.mouseUp(2, 0, float(1500 + span / 2), 500);
    });
}
BENCHMARK(BM_ZoomIn)->Arg(10)->Arg(kAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomOut)->Arg(10)->Arg(kAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollStep)->Arg(10)->Arg(kAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragZoom)->Arg(10)->Arg(kAll)->Unit(benchmark::kMillisecond);

// The RPM graph over the whole log: its model and its redraw.
void BM_RpmGraph(benchmark::State &state) {
    ShownLog shown(int(state.range(0)));
    auto &graph = ui::form<logwin::KV_RPM>();
    graph.show();
    auto *plot = qobject_cast<QCustomPlot *>(shown.views->windowOf(graph)->widgetOf(graph.MSChart2));
    for (auto _ : state) {
        graph.Show_RPM();
        ShownLog::redraw(plot);
    }
    state.counters["series"] = plot->plottableCount();
}
BENCHMARK(BM_RpmGraph)->Arg(10)->Unit(benchmark::kMillisecond);

// A click on a point of the whole log's chart: the values box and the live display of
// its row on the main window, and the redraw.
void BM_ChartClick(benchmark::State &state) {
    ShownLog shown(int(state.range(0)));
    mainwin::MainWindowParts::built();
    shown.window().chart().Update_Chart();
    ShownLog::redraw(shown.plot);
    int point = 1;
    for (auto _ : state) {
        point = point % 6000 + 97;
        shown.window().chart().MSChart1.onPointSelected(1, point, ui::Chart::kLeftButton);
        ShownLog::redraw(shown.plot);
    }
}
BENCHMARK(BM_ChartClick)->Arg(10)->Arg(kAll)->Unit(benchmark::kMillisecond);

// PageUp on the last point of half the log: the view moves a row, the chart is drawn
// again and the point's values follow.
void BM_KeyStepScroll(benchmark::State &state) {
    ShownLog shown(int(state.range(0)));
    mainwin::MainWindowParts::built();
    logwin::KV_Log &log = shown.window();
    for (auto _ : state) {
        state.PauseTiming();
        shown.view(1, kRows / 2);
        log.chart().Update_Chart();
        log.chart().MSChart1.onPointSelected(1, kRows / 2, ui::Chart::kLeftButton);
        ShownLog::redraw(shown.plot);
        state.ResumeTiming();
        log.chart().MSChart1.keyUp(33, 0);
        ShownLog::redraw(shown.plot);
    }
}
BENCHMARK(BM_KeyStepScroll)->Arg(10)->Arg(kAll)->Unit(benchmark::kMillisecond);

// A resize of the log window with every panel shown: the layout and the redraw.
void BM_ResizeLogWindow(benchmark::State &state) {
    ShownLog shown(int(state.range(0)));
    logwin::KV_Log &log = shown.window();
    bool wide = false;
    for (auto _ : state) {
        wide = !wide;
        log.move(log.left(), log.top(), wide ? 16000 : 14415, wide ? 11000 : 10650);
        log.Form_Resize();
        ShownLog::redraw(shown.plot);
    }
    state.counters["goal_ms"] = 16;
}
BENCHMARK(BM_ResizeLogWindow)->Arg(10)->Arg(kAll)->Unit(benchmark::kMillisecond);

// Opening a 6500-row project as the compare log, and the chart's redraw with it.
void BM_OpenCompareLog(benchmark::State &state) {
    ShownLog shown(int(state.range(0)));
    logwin::KV_Log &log = shown.window();
    const QString path = shown.program.path(QStringLiteral("compare.vpj"));
    log.files().Save_File(path);
    for (auto _ : state) {
        state.PauseTiming();
        app::app().logView.Compare_mode = false;
        shown.view(1, kRows);
        state.ResumeTiming();
        app::app().logView.Compare_mode = true;
        log.Clear_Compare_Data_Arrays();
        log.files().Open_File(path);
        log.chart().Update_Chart();
        ShownLog::redraw(shown.plot);
    }
    state.counters["rows"] = app::app().log.session.Log_rows;
    state.counters["goal_ms"] = 50;
}
BENCHMARK(BM_OpenCompareLog)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
