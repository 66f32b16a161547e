// A digit typed into a 21-row selection of the fuel MAP table: the bytes stored and
// marked, the chart's points moved and the main window's views drawn.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "BenchPlatform.h"
#include "app/App.h"
#include "core/Context.h"
#include "image/ByteDefinitions.h"
#include "image/CardImage.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/FuelPages.h"
#include "mainwin/Tables2D.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"
#include "ui/qt/QtViewHost.h"

namespace {

struct TypingBench {
    explicit TypingBench(const QString &folder) {
        app::App::install(std::make_unique<app::App>(bench::benchPlatform(folder)));
        app::app().setViews(std::make_unique<ui::qt::QtViewHost>());
        core::Init_Cardbyte();
        core::Set_StandAlone_ScrollFactors();
        core::state().CardBytes[175] = 1 << 3; // the percent function
        main = &ui::form<mainwin::BoostProgMain>();
        main->Init_Tabs();
        ui::form<settings::KV_settings>();
        main->Update_All();
        main->show();
        main->sstab_Main.setTab(2);
        main->fuel().SSTab_Fuel.setTab(1);
        ui::qt::flushRedraws();
        grid = &main->tables2d().Fuel_MAP_Grid;
        grid->setCol(2);
        grid->setRow(1);
        grid->setRowSel(21);
    }
    ~TypingBench() { app::App::uninstall(); }
    mainwin::BoostProgMain *main = nullptr;
    ui::Grid *grid = nullptr;
};

void BM_DigitIntoFuelMapSelection(benchmark::State &state) {
    QTemporaryDir dir;
    TypingBench b(dir.path());
    int digit = 48;
    for (auto _ : state) {
        digit = digit == 48 ? 53 : 48;
        core::state().KeyEdit_replace = true;
        b.grid->onKeyUp(digit, 0);
        ui::qt::flushRedraws();
    }
}
BENCHMARK(BM_DigitIntoFuelMapSelection)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
