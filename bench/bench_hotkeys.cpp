// One repeat of a held hotkey: A on the main window selects the Ignition page and runs
// "+1 deg" (its fast-write request and the full redraw), drawn. The keyboard repeats at
// about 30 Hz, so one action must stay well inside 33 ms (budget 20 ms).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "TuningWindows.h"
#include "mainwin/MainWindowParts.h"
#include "ui/qt/RedrawTick.h"

namespace {

void BM_HeldAOneRepeat(benchmark::State &state) {
    QTemporaryDir dir;
    bench::TuningWindows b(dir.path(), bench::TuningWindows::Views::Drawn);
    b.showMain(0);
    ui::qt::flushRedraws();
    const mainwin::MainWindowParts w = mainwin::MainWindowParts::built();
    // The first press only arms the hold.
    w.form().Form_KeyPress('A');
    for (auto _ : state) {
        w.form().Form_KeyPress('A');
        ui::qt::flushRedraws();
    }
    w.form().Form_KeyUp('A', 0);
}
BENCHMARK(BM_HeldAOneRepeat)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
