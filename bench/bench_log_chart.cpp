// The log window's chart: Update_Chart over a full log of 6500 rows and the whole
// offscreen redraw of the real window's chart that follows, for 10 and 130 signals.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cmath>

#include "BenchPlatform.h"
#include "app/App.h"
#include "logwin/KV_Log.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

constexpr int kRows = 6500;

void BM_UpdateChartAndRedraw(benchmark::State &state) {
    const int signals = int(state.range(0));
    QTemporaryDir dir;
    app::App::install(std::make_unique<app::App>(bench::benchPlatform(dir.path())));
    auto host = std::make_unique<ui::qt::QtViewHost>();
    ui::qt::QtViewHost &views = *host;
    app::app().setViews(std::move(host));
    auto &s = app::app().log.session;
    for (int r = 1; r <= kRows; ++r) {
        double *row = s.LogArray.row(r);
        row[0] = (r - 1) * 0.05;
        for (int c = 1; c <= signals; ++c)
            row[c] = 100.0 * c + 50.0 * std::sin(r * 0.01 * c);
    }
    s.Log_rows = kRows;
    s.StartRow = 1;
    s.StopRow = kRows;

    auto &log = ui::form<logwin::KV_Log>();
    for (int c = 0; c < signals && c < logging::kLogChannels - 1; ++c) {
        log.Check_SignalsToView[size_t(c)].setCaption("Signal " + QString::number(c));
        log.Check_SignalsToView[size_t(c)].setValue(1);
    }
    log.show();
    auto *plot = qobject_cast<QCustomPlot *>(views.windowOf(log)->widgetOf(log.MSChart1));
    for (auto _ : state) {
        log.Update_Chart();
        ui::qt::flushRedraws();
        plot->replot(QCustomPlot::rpImmediateRefresh);
        QCoreApplication::processEvents();
    }
    state.counters["points"] = plot->graphCount() ? plot->graph(0)->data()->size() : 0;
    app::App::uninstall();
}
BENCHMARK(BM_UpdateChartAndRedraw)->Arg(10)->Arg(130)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
