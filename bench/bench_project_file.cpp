// Saving and opening a project as a user's: the shipped default project's log layout and
// sensors (a fresh installation started by the program's start-up) with a log of 6,500
// rows as the simulator streams it, the signals shown as the file says. The open also at
// 1,000 and 3,250 rows for its growth, and into the shown log window up to the chart drawn;
// against reading the file's bytes. Goal: a 6,500-row project opened <= 6 ms (goal_ms).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include "BenchPlatform.h"
#include "ShippedProject.h"
#include "logwin/KV_Log.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

using bench::ShippedInstallation;

constexpr int kRows = 6500;

void BM_SaveProject(benchmark::State &state) {
    ShippedInstallation program(ShippedInstallation::Views::None);
    const QString path = program.path(QStringLiteral("run1.vpj"));
    program.saveProject(path, kRows);
    auto &files = ShippedInstallation::logWindow().files();
    for (auto _ : state)
        files.Save_File(path);
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_OpenProject(benchmark::State &state) {
    ShippedInstallation program(ShippedInstallation::Views::None);
    const QString path = program.path(QStringLiteral("run1.vpj"));
    program.saveProject(path, int(state.range(0)));
    auto &files = ShippedInstallation::logWindow().files();
    for (auto _ : state) {
        files.Open_File(path);
        benchmark::DoNotOptimize(app::app().log.session.Log_rows);
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
    state.counters["rows"] = app::app().log.session.Log_rows;
    if (state.range(0) == kRows) state.counters["goal_ms"] = 6;
}
BENCHMARK(BM_OpenProject)->ArgName("rows")->Arg(1000)->Arg(3250)->Arg(kRows)->Unit(benchmark::kMillisecond);

// The same open into the shown log window, up to the chart drawn offscreen
// (bench_open_to_chart times the whole double-click on the screen).
void BM_OpenProjectIntoTheShownWindow(benchmark::State &state) {
    ShippedInstallation program(ShippedInstallation::Views::Drawn);
    const QString path = program.path(QStringLiteral("run1.vpj"));
    program.saveProject(path, kRows);
    logwin::KV_Log &log = ShippedInstallation::logWindow();
    log.show();
    auto *plot = qobject_cast<QCustomPlot *>(program.views->windowOf(log)->widgetOf(log.chart().MSChart1));
    for (auto _ : state) {
        log.files().Open_File(path);
        ui::qt::flushRedraws();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = app::app().log.session.Log_rows;
    state.counters["curves"] = plot->graphCount();
    state.counters["points"] = plot->graphCount() ? plot->graph(0)->data()->size() : 0;
}
BENCHMARK(BM_OpenProjectIntoTheShownWindow)->Unit(benchmark::kMillisecond);

// The floors the open is measured against: the file's bytes read whole, and read as text.
void BM_ReadProjectBytes(benchmark::State &state) {
    ShippedInstallation program(ShippedInstallation::Views::None);
    const QString path = program.path(QStringLiteral("run1.vpj"));
    program.saveProject(path, kRows);
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_ReadProjectBytes)->Unit(benchmark::kMillisecond);

void BM_ReadProjectText(benchmark::State &state) {
    ShippedInstallation program(ShippedInstallation::Views::None);
    const QString path = program.path(QStringLiteral("run1.vpj"));
    program.saveProject(path, kRows);
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(QString::fromLatin1(f.readAll()));
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_ReadProjectText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
