// The 2-D table tools on a whole 21-row table and the 3-D map tools on a whole 19 x 18
// fuel map, each with its one full refresh (3-D windows closed); undo and redo of a
// whole-table change, refresh included; snapshots on a full undo list.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <functional>

#include "TuningWindows.h"
#include "app/App.h"
#include "core/Context.h"
#include "core/UndoList.h"
#include "image/ByteDefinitions.h"
#include "image/CardImage.h"
#include "image/ImageState.h"
#include "mainwin/FastWriteUndo.h"
#include "mainwin/FuelPages.h"
#include "mainwin/MainState.h"
#include "mainwin/Map3DViews.h"
#include "mainwin/TableTools.h"
#include "mainwin/TableTools3D.h"
#include "mainwin/Tables2D.h"
#include "settings/KV_settings.h"
#include "ui/Env.h"
#include "ui/qt/QtViewHost.h"

namespace {

// Brings the windows to the state the 2-D tools start from: the fuel page in front and rows 1 to
// 21 of its grid selected, which is the whole table without row 0. The 3-D benchmarks build on it
// too, but then move to another tab and make their own selection.
struct ToolBench : bench::TuningWindows {
    explicit ToolBench(const QString &folder) : TuningWindows(folder, Views::Drawn, bench::percentFunction) {
        showMain(2);
        main.fuel().SSTab_Fuel.setTab(1);
        ui::qt::flushRedraws();
        ui::Grid &grid = main.tables2d().Fuel_MAP_Grid;
        grid.setRow(1);
        grid.setRowSel(21);
    }
};

// Each tool once per iteration, the refresh it runs drawn.
void runTool(benchmark::State &state, const std::function<void(mainwin::TableTools &)> &tool) {
    // Declared before the bench so that the folder outlives the windows working in it.
    QTemporaryDir dir;
    ToolBench b(dir.path());
    mainwin::TableTools &tools = b.main.tableTools();
    // The input texts are filled in once, outside the timed loop, so each iteration runs with the
    // same input. The table itself is not reset between iterations: a tool works on the values its
    // previous run left.
    tools.scale_table_text.setText("100");
    b.main.tables2d().set_table_text.setText("10");
    for (auto _ : state) {
        tool(tools);
        // Drawing is part of the measured cost. Without the flush here, redraws still pending
        // would be left out of the iteration that caused them.
        ui::qt::flushRedraws();
    }
}

void BM_Plus(benchmark::State &s) {
    runTool(s, &mainwin::TableTools::plus_Click);
}
void BM_Minus(benchmark::State &s) {
    runTool(s, &mainwin::TableTools::minus_Click);
}
void BM_Steep(benchmark::State &s) {
    // ramp() takes the kind of ramp as an argument, so it needs a lambda, whereas the click
    // handlers without arguments are passed as plain member pointers.
    runTool(s, [](mainwin::TableTools &t) { t.ramp(image::tools2d::Ramp::Steep); });
}
void BM_Flat(benchmark::State &s) {
    runTool(s, [](mainwin::TableTools &t) { t.ramp(image::tools2d::Ramp::Flat); });
}
void BM_SteepL(benchmark::State &s) {
    runTool(s, [](mainwin::TableTools &t) { t.ramp(image::tools2d::Ramp::SteepL); });
}
void BM_FlatL(benchmark::State &s) {
    runTool(s, [](mainwin::TableTools &t) { t.ramp(image::tools2d::Ramp::FlatL); });
}
void BM_Scale(benchmark::State &s) {
    runTool(s, &mainwin::TableTools::scale_table_Click);
}
void BM_SetValue(benchmark::State &s) {
    runTool(s, &mainwin::TableTools::set_table_Click);
}
BENCHMARK(BM_Plus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Minus)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Steep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Flat)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteepL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FlatL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scale)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetValue)->Unit(benchmark::kMillisecond);

// Each 3-D tool once per iteration on the whole 19 x 18 fuel map, its refresh drawn.
void runTool3D(benchmark::State &state, const std::function<void(mainwin::TableTools3D &)> &tool) {
    QTemporaryDir dir;
    ToolBench b(dir.path());
    // Replaces the whole byte with 8, clearing its other bits. Update_All() must follow, so that
    // the windows take up the new map size before the selection below is made.
    image::imageState().CardBytes[175] = 1 << 3; // 19 x 18 fuel, 18 x 11 ignition
    b.main.Update_All();
    b.main.fuel().SSTab_Fuel.setTab(0);
    b.main.fuel().scale_table_text_3D.setText("100");
    b.main.fuel().set_table_text_3D.setText("10");
    ui::Grid &grid = b.main.maps3d().Fuel_3D_Grid;
    // Rows 1 to 18 and columns 1 to 19 make 342 selected cells, leaving out row 0 and column 0. A
    // different map size in the byte set above needs different limits here.
    grid.setRow(1);
    grid.setCol(1);
    grid.setRowSel(18);
    grid.setColSel(19);
    // Draws what the setup changed, so that the first timed iteration does not pay for it.
    ui::qt::flushRedraws();
    mainwin::TableTools3D &tools = b.main.tableTools3D();
    for (auto _ : state) {
        tool(tools);
        ui::qt::flushRedraws();
    }
}

void BM_Plus3D(benchmark::State &s) {
    runTool3D(s, [](mainwin::TableTools3D &t) { t.plus_3d_Click(0); });
}
void BM_Ramp3D(benchmark::State &s) {
    runTool3D(s, [](mainwin::TableTools3D &t) { t.ramp(image::tools3d::Ramp::SteepLoad); });
}
void BM_Scale3D(benchmark::State &s) {
    runTool3D(s, &mainwin::TableTools3D::scale_table_3D_Click);
}
void BM_SetValue3D(benchmark::State &s) {
    runTool3D(s, &mainwin::TableTools3D::set_table_3D_Click);
}
void BM_SmoothColumns3D(benchmark::State &s) {
    runTool3D(s, &mainwin::TableTools3D::Even_Cols_cmd_Click);
}
void BM_SmoothRows3D(benchmark::State &s) {
    runTool3D(s, &mainwin::TableTools3D::Even_Rows_cmd_Click);
}
BENCHMARK(BM_Plus3D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ramp3D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Scale3D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetValue3D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmoothColumns3D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmoothRows3D)->Unit(benchmark::kMillisecond);

// Undo then redo of a change of the whole fuel MAP table: two restores, two refreshes.
void BM_UndoRedoWholeTable(benchmark::State &state) {
    QTemporaryDir dir;
    ToolBench b(dir.path());
    mainwin::FastWriteUndo &undo = b.main.fastWriteUndo();
    // The snapshot has to come before the change, so that the list holds the old bytes for undo to
    // go back to. The loop below then writes 21 bytes, 100 to 120 inclusive, each with its own
    // index as its value.
    undo.save_to_undolist();
    for (int i = 100; i <= 120; ++i)
        image::imageState().CardBytes[size_t(i)] = uint8_t(i);
    for (auto _ : state) {
        // Undo and redo run as a pair so that every iteration finds a step to undo again. The
        // flush comes once, after both.
        undo.edit_undo_Click();
        undo.edit_redo_Click();
        ui::qt::flushRedraws();
    }
    // The rate flag multiplies 2 by the iterations and divides by the time, and kInvert turns
    // steps per second into seconds per step. With 10 ms an iteration, 100 iterations take 1 s,
    // which gives 200 steps a second and so 5 ms a step.
    state.counters["per step"] =
        benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UndoRedoWholeTable)->Unit(benchmark::kMillisecond);

// Snapshots on a full list: each shifts every row down by one.
void BM_SnapshotOnFullList(benchmark::State &state) {
    QTemporaryDir dir;
    ToolBench b(dir.path());
    mainwin::FastWriteUndo &undo = b.main.fastWriteUndo();
    // Fills the list before timing starts, so the timed calls do not include cheaper ones on a
    // list still growing.
    for (int i = 0; i < core::kUndoRows; ++i)
        undo.save_to_undolist();
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            // Changes one byte so that each snapshot differs from the one before it. The value
            // wraps at 256, and the last one, 9999, is stored as 15, so the 0 that starts the next
            // iteration is a change as well.
            image::imageState().CardBytes[0] = uint8_t(i);
            undo.save_to_undolist();
        }
        benchmark::DoNotOptimize(mainwin::mainState().undoList.Undo_list[0][0]);
    }
    // Turns the time of an iteration into the time of one of its 10000 calls: 5 ms an iteration
    // shows as 500 ns. The number must match the limit of the inner loop.
    state.counters["per call"] = benchmark::Counter(10000, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}
BENCHMARK(BM_SnapshotOnFullList)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
