// The engine setup: one step of a crank-offset drag (its handler, texts and the crank
// view drawn through its Qt view), and a configuration pick with the full refresh it
// runs, on a stand-alone image.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QWidget>

#include "TuningWindows.h"
#include "app/App.h"
#include "core/Context.h"
#include "core/CoreState.h"
#include "diagnostics/KV_CrankView.h"
#include "image/ByteDefinitions.h"
#include "image/CardImage.h"
#include "image/EngineConfig.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"
#include "ui/qt/QtViewHost.h"

namespace {

struct EngineSetupBench : bench::TuningWindows {
    explicit EngineSetupBench(const QString &folder) : TuningWindows(folder, Views::Drawn) {
        for (int row = 0; row < 2; ++row) {
            image::EngineConfigRow &e = core::state().Engine_Config_Tab[size_t(row)];
            e[10] = "4 cyl";
            e[12] = QString::number(row + 1);
            e[18] = row == 0 ? "6" : "10";
            e[7] = row == 0 ? "Sequential" : "Semiseq";
            tuning->engine().Engine_setup_combo.addItem(image::engineConfigEntry(e));
        }
        tuning->engine().Engine_setup_combo.setListIndex(0);
        crankView = &ui::form<diagnostics::KV_CrankView>();
        crankView->show();
        ui::qt::flushRedraws();
    }
    diagnostics::KV_CrankView *crankView = nullptr;
};

void BM_CrankOffsetDragStep(benchmark::State &state) {
    QTemporaryDir dir;
    EngineSetupBench b(dir.path());
    QWidget *window = b.views->windowOf(*b.crankView);
    int v = 100;
    for (auto _ : state) {
        v = v == 100 ? 105 : 100; // one degree: the crank view turns
        b.tuning->engine().Crank_Offset_scroll.setValue(v);
        ui::qt::flushRedraws();
        window->repaint();
    }
}
BENCHMARK(BM_CrankOffsetDragStep)->Unit(benchmark::kMillisecond);

void BM_ConfigurationPickWithRefresh(benchmark::State &state) {
    QTemporaryDir dir;
    EngineSetupBench b(dir.path());
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;
        b.tuning->engine().Engine_setup_combo.setListIndex(row);
    }
}
BENCHMARK(BM_ConfigurationPickWithRefresh)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
