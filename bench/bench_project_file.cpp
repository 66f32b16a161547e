// Saving and opening a project of 6500 log rows, against reading the file's bytes; the open
// also at 1,000 and 3,250 rows for its growth. Goal: a 6,500-row project opened <= 3 ms (goal_ms).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "BenchPlatform.h"
#include "app/App.h"
#include "core/CoreState.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Setting_Summary.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogSignalSelector.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

struct Project {
    QTemporaryDir dir;
    QString path;
    explicit Project(int rows = 6500) {
        app::App::install(std::make_unique<app::App>(bench::benchPlatform(dir.path())));
        auto &app = app::app();
        // The readable report asks the box at every save: no box is asked here.
        app.stream.Box_Online = true;
        ui::form<logwin::KV_Setting_Summary>().Connect_Info_Click = [] {};
        app.stream.Box_Online = false;
        app.core.Dataset_ID = 220;
        app.imageState.CardBytes[255] = 220;
        auto &s = app.log.session;
        for (int r = 1; r <= rows; ++r)
            for (int c = 0; c < 51; ++c)
                s.LogRawArray.at(r, c) = (r * 131 + c * 977) % 65536;
        s.Log_rows = rows;
        // Section texts of a usual size, as the log setup builds them.
        auto block = [](const QString &name, int lines, const QString &line) {
            QString text = "[" + name + "]\r\n";
            for (int i = 0; i < lines; ++i)
                text += line.arg(i) + "\r\n";
            return text + "[end " + name + "]\r\n";
        };
        auto &log = app.log;
        log.Log_row_def_text = block("log_row_def", 129, "Log_Row_Def=\t%1\tRPM\t1\t\t0\t0\t1\t0\t0\t0\t0\t");
        log.Log_sens_def_text =
            block("log_sens_def", 151, "Log_Sens_Def=\t%1\tSensor\tLIN\tV\tkPa\t1\t0.5\t0\t");
        log.Readable_settings_text = block("readable_settings", 400, "Setting %1: 12.5 ms");
        log.Log_settings_text = block("log_settings", 23, "Log_Settings=\t%1\tKey\tValue\t");
        path = dir.filePath("run1.vpj");
    }
    ~Project() { app::App::uninstall(); }
};

void BM_SaveProject(benchmark::State &state) {
    Project p;
    auto &log = ui::form<logwin::KV_Log>();
    for (auto _ : state)
        log.files().Save_File(p.path);
    state.SetBytesProcessed(state.iterations() * QFile(p.path).size());
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_OpenProject(benchmark::State &state) {
    Project p(int(state.range(0)));
    auto &log = ui::form<logwin::KV_Log>();
    log.files().Save_File(p.path);
    for (auto _ : state) {
        log.files().Open_File(p.path);
        benchmark::DoNotOptimize(app::app().log.session.Log_rows);
    }
    state.SetBytesProcessed(state.iterations() * QFile(p.path).size());
    if (state.range(0) == 6500) state.counters["goal_ms"] = 3;
}
BENCHMARK(BM_OpenProject)->ArgName("rows")->Arg(1000)->Arg(3250)->Arg(6500)->Unit(benchmark::kMillisecond);

// The same open into the shown window with 10 signals ticked, up to the chart drawn.
void BM_OpenProjectIntoTheShownWindow(benchmark::State &state) {
    Project p;
    auto host = std::make_unique<ui::qt::QtViewHost>();
    ui::qt::QtViewHost &views = *host;
    app::app().setViews(std::move(host));
    auto &log = ui::form<logwin::KV_Log>();
    log.files().Save_File(p.path);
    for (int c = 0; c < 10; ++c)
        log.selector().Check_SignalsToView[size_t(c)].setValue(1);
    log.show();
    auto *plot = qobject_cast<QCustomPlot *>(views.windowOf(log)->widgetOf(log.chart().MSChart1));
    for (auto _ : state) {
        // The file's view window is its whole log.
        log.files().Open_File(p.path);
        app::app().log.session.StartRow = 1;
        app::app().log.session.StopRow = app::app().log.session.Log_rows;
        log.chart().Update_Chart();
        ui::qt::flushRedraws();
        plot->replot(QCustomPlot::rpImmediateRefresh);
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = app::app().log.session.Log_rows;
    state.counters["points"] = plot->graphCount() ? plot->graph(0)->data()->size() : 0;
}
BENCHMARK(BM_OpenProjectIntoTheShownWindow)->Unit(benchmark::kMillisecond);

// The floors the open is measured against: the file's bytes read whole, and read as text.
void BM_ReadProjectBytes(benchmark::State &state) {
    Project p;
    ui::form<logwin::KV_Log>().files().Save_File(p.path);
    for (auto _ : state) {
        QFile f(p.path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
    state.SetBytesProcessed(state.iterations() * QFile(p.path).size());
}
BENCHMARK(BM_ReadProjectBytes)->Unit(benchmark::kMillisecond);

void BM_ReadProjectText(benchmark::State &state) {
    Project p;
    ui::form<logwin::KV_Log>().files().Save_File(p.path);
    for (auto _ : state) {
        QFile f(p.path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(QString::fromLatin1(f.readAll()));
    }
    state.SetBytesProcessed(state.iterations() * QFile(p.path).size());
}
BENCHMARK(BM_ReadProjectText)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
