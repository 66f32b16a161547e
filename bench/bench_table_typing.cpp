// A digit typed into a 21-row selection of the fuel MAP table, and into a PWM map:
// the bytes stored and marked, the chart's points moved and the main window's views drawn.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "TuningWindows.h"
#include "app/App.h"
#include "core/Context.h"
#include "image/ByteDefinitions.h"
#include "image/CardImage.h"
#include "mainwin/FuelPages.h"
#include "mainwin/PwmPages.h"
#include "mainwin/Tables2D.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"
#include "ui/qt/QtViewHost.h"

namespace {

// Which grid is typed into, on which page of the main window.
struct Target {
    int mainTab;
    ui::Grid &(*grid)(const mainwin::MainWindowParts &);
    ui::TabControl &(*pages)(const mainwin::MainWindowParts &);
    int page;
    int col;
};

struct TypingBench : bench::TuningWindows {
    TypingBench(const QString &folder, const Target &t)
        : TuningWindows(folder, Views::Drawn, bench::percentFunction) {
        showMain(t.mainTab);
        t.pages(main).setTab(t.page);
        ui::qt::flushRedraws();
        grid = &t.grid(main);
        grid->setCol(t.col);
        grid->setRow(1);
        grid->setRowSel(21);
    }
    ui::Grid *grid = nullptr;
};

void typeDigits(benchmark::State &state, const Target &target) {
    QTemporaryDir dir;
    TypingBench b(dir.path(), target);
    int digit = 48;
    for (auto _ : state) {
        digit = digit == 48 ? 53 : 48;
        ui::env().KeyEdit_replace = true;
        b.grid->onKeyUp(digit, 0);
        ui::qt::flushRedraws();
    }
}

void BM_DigitIntoFuelMapSelection(benchmark::State &state) {
    typeDigits(state,
               {2, [](const mainwin::MainWindowParts &m) -> ui::Grid & { return m.tables2d().Fuel_MAP_Grid; },
                [](const mainwin::MainWindowParts &m) -> ui::TabControl & { return m.fuel().SSTab_Fuel; }, 1,
                2});
}
BENCHMARK(BM_DigitIntoFuelMapSelection)->Unit(benchmark::kMillisecond);

void BM_DigitIntoPwmMapSelection(benchmark::State &state) {
    typeDigits(
        state,
        {3, [](const mainwin::MainWindowParts &m) -> ui::Grid & { return m.pwm().PWM_MAP_Grid.byIndex(2); },
         [](const mainwin::MainWindowParts &m) -> ui::TabControl & { return m.pwm().SSTab_PWM; }, 2, 2});
}
BENCHMARK(BM_DigitIntoPwmMapSelection)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
