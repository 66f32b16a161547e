// A recording's gap labels on the log chart over a user's project (the shipped default
// project's layout, 6,500 rows, 10 signals shown): the labels placed for 200, 1,600 and
// 6,500 gap notes spread over the rows, on the plot as the log window draws it; and the
// project opened and drawn whole with 6,500 and 100,000 notes.
// Goals (goal_ms beside each figure): 6,500 notes placed <= 50 ms, the placement growing
// in proportion (1,600 notes within 16 times 200: see per_note_us); a file of 100,000
// notes opened and drawn within seconds.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>

#include "ShippedProject.h"
#include "app/App.h"
#include "logwin/KV_Log.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "ui/qt/ChartRowMarks.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

constexpr int kRows = 6500;
constexpr int kSignals = 10;

// `notes` gaps spread evenly over the rows, some seconds each, a second of the day apart.
std::vector<logging::StreamGap> spreadGaps(int notes) {
    std::vector<logging::StreamGap> gaps;
    for (int i = 0; i < notes; ++i)
        gaps.push_back({1 + int(qint64(i) * kRows / notes), QTime(8, 0).addSecs(i), 0.8 + (i % 50) * 0.1});
    return gaps;
}

// A user's project of kRows rows and `notes` gap notes saved by the log window, opened
// and shown in it and drawn offscreen.
struct NotedLog {
    explicit NotedLog(int notes, bool opened = true) : program(bench::ShippedInstallation::Views::Drawn) {
        path = program.path(QStringLiteral("gaps.vpj"));
        app::app().log.session.gaps = spreadGaps(notes);
        program.saveProject(path, kRows, kSignals);
        app::app().log.session.gaps.clear();
        views = program.views;
        if (opened) open();
    }
    void open() {
        logwin::KV_Log &log = window();
        log.files().Open_File(path);
        log.show();
        redraw();
        plot = qobject_cast<QCustomPlot *>(views->windowOf(log)->widgetOf(log.chart().MSChart1));
    }
    static void redraw() {
        ui::qt::flushRedraws();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    static logwin::KV_Log &window() { return ui::form<logwin::KV_Log>(); }
    bench::ShippedInstallation program;
    QString path;
    ui::qt::QtViewHost *views = nullptr;
    QCustomPlot *plot = nullptr;
};

// The labels of every note, placed on the plot of the whole log as it is laid out.
void BM_GapLabelPlacement(benchmark::State &state) {
    const int notes = int(state.range(0));
    NotedLog shown(notes);
    const ui::Chart &chart = NotedLog::window().chart().MSChart1;
    if (int(chart.rowMarks().size()) != notes) state.SkipWithError("the notes are not all marked");
    size_t labels = 0;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<ui::RowMarkLabel> placed =
            ui::qt::rowMarkLabels(chart.rowMarks(), chart.rowMarksText, *shown.plot);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        labels = placed.size();
        benchmark::DoNotOptimize(labels);
    }
    state.counters["labels"] = double(labels);
    state.counters["per_note_us"] = 1e6 * seconds / double(state.iterations()) / notes;
    if (notes == 6500) state.counters["goal_ms"] = 50;
}
BENCHMARK(BM_GapLabelPlacement)
    ->ArgName("notes")
    ->Arg(200)
    ->Arg(1600)
    ->Arg(6500)
    ->Unit(benchmark::kMillisecond);

// The project opened from its file and its chart drawn, notes, labels and all.
void BM_OpenAndDrawNoted(benchmark::State &state) {
    const int notes = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        NotedLog shown(notes, false);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        shown.open();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (notes == 100000) state.counters["goal_ms"] = 3000;
}
BENCHMARK(BM_OpenAndDrawNoted)
    ->ArgName("notes")
    ->Arg(6500)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
