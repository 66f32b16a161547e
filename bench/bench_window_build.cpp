// Building and first drawing the largest window: 300 byte-bound scroll bars with
// their value labels over ten tabs, declared as table rows, made into widgets and
// painted offscreen through the Qt views (the controls alone, apart from any data). Then each
// window the main window's menus and buttons and the tuning window's keys and buttons open,
// first opened after the program's start-up from a fresh installation (the shipped settings,
// default project and image; windows the start-up already built are shown for the first time,
// built_by_start_up=1). The computer has no serial port, so the windows that ask the box on
// opening time their building, not a box's silence on a port.
// Apart from those: the Setting summary window opened with a port but no box behind it, its wait for the
// box (the information query's own time-outs, reported as named_waits_ms) split from the rest.
// Goal: the tuning-settings window (1,026 controls) built and first drawn <= 30 ms (goal_ms).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <chrono>

#include "BenchPlatform.h"
#include "ShippedProject.h"
#include "WaitTrace.h"
#include "app/App.h"
#include "boxsim/Pty.h"
#include "core/Context.h"
#include "core/CoreState.h"
#include "diagnostics/KV_CrankView.h"
#include "diagnostics/KV_Debug.h"
#include "diagnostics/KV_Log_HS.h"
#include "image/ByteScroll.h"
#include "link/PortSource.h"
#include "link/PortState.h"
#include "link/TransferState.h"
#include "logwin/Display.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/KV_Setting_Summary.h"
#include "mainwin/KV_Help.h"
#include "mainwin/Map3DWindow.h"
#include "prefs/KV_prefs.h"
#include "settings/KV_settings.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/qt/QtViewHost.h"

namespace {

constexpr int kBarsPerTab = 30;
constexpr int kTabs = 10;

// One settings row: the bar for image byte n and its value label, on tab n / 30.
#define SETTING_ROW(id, n)                                                                                   \
    UI_CONTROL(ui::Label, Value_##id,                                                                        \
               .in(Tabs, (n) / kBarsPerTab).at(6000, 480 + 300 * ((n) % kBarsPerTab), 900, 255));            \
    UI_CONTROL(image::ByteScroll, Scroll_##id,                                                               \
               .in(Tabs, (n) / kBarsPerTab)                                                                  \
                   .at(120, 480 + 300 * ((n) % kBarsPerTab), 5700, 255)                                      \
                   .range(0, 255)                                                                            \
                   .changes(1, 16)                                                                           \
                   .byte(n)                                                                                  \
                   .valueLabel(Value_##id));
#define SETTING_ROWS10(id, n)                                                                                \
    SETTING_ROW(id##0, (n) + 0)                                                                              \
    SETTING_ROW(id##1, (n) + 1)                                                                              \
    SETTING_ROW(id##2, (n) + 2)                                                                              \
    SETTING_ROW(id##3, (n) + 3)                                                                              \
    SETTING_ROW(id##4, (n) + 4)                                                                              \
    SETTING_ROW(id##5, (n) + 5)                                                                              \
    SETTING_ROW(id##6, (n) + 6)                                                                              \
    SETTING_ROW(id##7, (n) + 7)                                                                              \
    SETTING_ROW(id##8, (n) + 8)                                                                              \
    SETTING_ROW(id##9, (n) + 9)
#define SETTING_ROWS100(id, n)                                                                               \
    SETTING_ROWS10(id##0, (n) + 0)                                                                           \
    SETTING_ROWS10(id##1, (n) + 10)                                                                          \
    SETTING_ROWS10(id##2, (n) + 20)                                                                          \
    SETTING_ROWS10(id##3, (n) + 30)                                                                          \
    SETTING_ROWS10(id##4, (n) + 40)                                                                          \
    SETTING_ROWS10(id##5, (n) + 50)                                                                          \
    SETTING_ROWS10(id##6, (n) + 60)                                                                          \
    SETTING_ROWS10(id##7, (n) + 70)                                                                          \
    SETTING_ROWS10(id##8, (n) + 80)                                                                          \
    SETTING_ROWS10(id##9, (n) + 90)

class SettingsShell : public ui::Form {
public:
    SettingsShell() : ui::Form("SettingsShell") {
        buildControls();
        move(0, 0, 13500, 11400);
    }
    UI_CONTROL(ui::TabControl, Tabs, .at(120, 120, 13200, 10800).tabs(kTabs));
    SETTING_ROWS100(1, 0)
    SETTING_ROWS100(2, 100)
    SETTING_ROWS100(3, 200)
};

void BM_BuildAndDrawTheLargestWindowControlsOnly(benchmark::State &state) {
    QTemporaryDir dir;
    app::App::install(std::make_unique<app::App>(bench::benchPlatform(dir.path())));
    app::app().setViews(std::make_unique<ui::qt::QtViewHost>());
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        SettingsShell &shell = ui::form<SettingsShell>();
        shell.show();
        QCoreApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(&shell);
        app::app().forms.unload<SettingsShell>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["controls"] = 1 + 2 * kBarsPerTab * kTabs;
    app::App::uninstall();
}
BENCHMARK(BM_BuildAndDrawTheLargestWindowControlsOnly)
    ->UseManualTime()
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);

// The goal of a window's build, where the window has one.
template <class W> double buildGoalMs() {
    if constexpr (std::is_same_v<W, settings::KV_settings>)
        return 30;
    else
        return 0;
}

template <class W> void BM_BuildAndDrawWindow(benchmark::State &state) {
    size_t controls = 0;
    bool builtByStartUp = false;
    for (auto _ : state) {
        const bench::ShippedInstallation program(bench::ShippedInstallation::Views::Drawn);
        ui::qt::flushRedraws();
        QCoreApplication::processEvents();
        builtByStartUp = ui::forms().loaded<W>();
        const auto start = std::chrono::steady_clock::now();
        W &w = ui::form<W>();
        w.show();
        QCoreApplication::processEvents();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        controls = w.controls().size();
    }
    state.counters["controls"] = double(controls);
    state.counters["built_by_start_up"] = builtByStartUp;
    if (buildGoalMs<W>() > 0) state.counters["goal_ms"] = buildGoalMs<W>();
}
BENCHMARK(BM_BuildAndDrawWindow<settings::KV_settings>)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndDrawWindow<prefs::KV_prefs>)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndDrawWindow<logwin::KV_Log>)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndDrawWindow<logwin::KV_Log_Setup>)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndDrawWindow<logwin::KV_Sensor_Editor>)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndDrawWindow<logwin::KV_Setting_Summary>)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndDrawWindow<diagnostics::KV_CrankView>)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndDrawWindow<diagnostics::KV_Debug>)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
// The windows the tuning window's keys and buttons and the "General" tab's buttons open
// besides those above.
BENCHMARK(BM_BuildAndDrawWindow<mainwin::Map3DWindow>)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndDrawWindow<diagnostics::KV_Log_HS>)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndDrawWindow<mainwin::KV_Help>)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndDrawWindow<logwin::Display>)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildAndDrawWindow<logwin::KV_CarSettings>)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// The Setting summary window opened offline on a port whose line nobody answers: the
// window asks the box and the query waits its time-outs out (the information query's
// wake, reply and settle times: named_waits_ms each time it asks; it asks at its load and
// again at its activation). What the opening waited in those (waits_ms: sleeps and waits
// for the line's input) and what the rest cost (rest_ms) are reported apart.
void BM_SettingSummaryOnPortWithoutBox(benchmark::State &state) {
    constexpr int kCom = 5;
    double waited = 0, rest = 0, named = 0;
    for (auto _ : state) {
        QTemporaryDir dir;
        auto platform = bench::benchPlatform(dir.path());
        bench::WaitTrace trace;
        platform->clock = std::make_unique<bench::TracingClock>(trace);
        app::App::install(std::make_unique<app::App>(std::move(platform)));
        app::app().setViews(std::make_unique<ui::qt::QtViewHost>());
        boxsim::Pty silentLine;
        auto source = std::make_unique<boxlink::ListedPortSource>();
        source->add(kCom, silentLine.slavePath());
        boxlink::portState().portSource = std::move(source);
        boxlink::portState().transports =
            [&trace](const QString &path) -> std::unique_ptr<boxlink::Transport> {
            return std::make_unique<bench::TracingLine>(boxlink::makeSerialTransport(path), trace);
        };
        core::state().COM_port = kCom;
        const boxlink::InfoQueryTimes &times = boxlink::transferState().infoQueryTimes;
        named = 1000 * (times.wake + times.info + times.settle);
        const auto start = std::chrono::steady_clock::now();
        ui::form<logwin::KV_Setting_Summary>().show();
        QCoreApplication::processEvents();
        const double whole = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(whole);
        waited += bench::waitedSeconds(trace);
        rest += whole - bench::waitedSeconds(trace);
        app::App::uninstall();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const double n = double(state.iterations());
    state.counters["waits_ms"] = 1000 * waited / n;
    state.counters["rest_ms"] = 1000 * rest / n;
    state.counters["named_waits_ms"] = named;
}
BENCHMARK(BM_SettingSummaryOnPortWithoutBox)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
