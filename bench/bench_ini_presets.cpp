// Start-up reading the preference file of a dealer with many model presets.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include "BenchPlatform.h"
#include "app/App.h"
#include "core/CoreState.h"
#include "core/IniStore.h"

namespace {

// Writes a preference file with a chosen number of `preset_list` lines into a temporary folder,
// with the app installed on that folder, then times repeated `core::Init_ini_file` calls over the
// unchanged file.
struct PresetIni {
    // Destroyed after the destructor's body, so the folder outlives the app uninstalled there.
    QTemporaryDir dir;
    explicit PresetIni(int presets) {
        app::App::install(std::make_unique<app::App>(bench::benchPlatform(dir.path())));
        QByteArray text = "comport1=3\r\ncard_data_dir=/cards\r\n";
        for (int i = 0; i < presets; ++i)
            text += "preset_list=C9002640<Model " + QByteArray::number(i) +
                    ">@40,100,s8,r247$note!InjKey\xA3\r\n";
        text += "User_Preset=7\r\n";
        // Closed at the end of the constructor, which flushes the text before the first timed
        // read.
        QFile f(dir.filePath("RX30.ini"));
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
    ~PresetIni() { app::App::uninstall(); }
};

void BM_StartUpReadsPresets(benchmark::State &state) {
    PresetIni ini(int(state.range(0)));
    for (auto _ : state) {
        core::Init_ini_file();
        benchmark::DoNotOptimize(app::app().core.User_Preset_count);
    }
    // Counts presets, not files: 10 iterations at 8000 give 80,000 items, so the rates of both
    // sizes compare directly.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StartUpReadsPresets)->Arg(500)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runBenchmarks(argc, argv);
}
