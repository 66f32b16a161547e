// Write Card and Read Card of the main window against the real pcscd over the emulated
// Kalder reader, which spends a fixed time on every request. The card's own transfer
// time is that time summed over the journal; "ratio" is the command's time over it.
// The argument is the request time in microseconds: 1000 is a reader's USB round trip
// (a byte write's EEPROM cycle takes longer still); 200 shows the fixed cost per request
// of the PC/SC service and the emulation, which weighs more the faster the card.
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <string>

#include "BenchPlatform.h"
#include "DeviceFiles.h"
#include "Service.h"
#include "app/App.h"
#include "core/CoreState.h"
#include "link/CardLibrary.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainWindowParts.h"
#include "ui/Env.h"

namespace fs = std::filesystem;

namespace {

struct CardBench {
    QTemporaryDir program;
    cardsim::TempDir dir;
    fs::path device = dir.path() / "kalder";
    std::unique_ptr<cardsim::Service> service;
    int requestMicroseconds;

    explicit CardBench(int requestUs) : requestMicroseconds(requestUs) {
        fs::create_directory(device);
        cardsim::DeviceFiles(device).scenario(
            "card=i2c1\nrequest_time_us=" + std::to_string(requestMicroseconds) + "\n");
        service = std::make_unique<cardsim::Service>(
            std::vector<cardsim::ReaderEntry>{{"Kalder Sorel Mini II", device, cardsim::modulePath()}},
            std::vector<std::string>{"Kalder Sorel Mini II 00 00"});
        fs::copy_file(PRAVO_LIBRARY, fs::path(program.path().toStdString()) / "libpravo.so");
        app::App::install(std::make_unique<app::App>(bench::benchPlatform(program.path())));
        app::app().core.Dataset_ID = 211;
        app::app().imageState.CardBytes[255] = 211;
    }
    ~CardBench() { app::App::uninstall(); }

    size_t requests() const { return cardsim::DeviceFiles(device).journal().size(); }
    void clearJournal() const { cardsim::DeviceFiles(device).clearJournal(); }
};

template <class Command> void runCardCommand(benchmark::State &state, Command command) {
    CardBench bench(static_cast<int>(state.range(0)));
    auto &comm = mainwin::MainWindowParts{}.comm();
    comm.cmd_FindKalder_Click();
    double commandSeconds = 0;
    double cardSeconds = 0;
    for (auto _ : state) {
        bench.clearJournal();
        const auto start = std::chrono::steady_clock::now();
        command(comm);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(took);
        commandSeconds += took;
        cardSeconds += static_cast<double>(bench.requests()) * bench.requestMicroseconds / 1e6;
    }
    state.counters["card_ms"] = cardSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["ratio"] = commandSeconds / cardSeconds;
}

void BM_WriteCard(benchmark::State &state) {
    runCardCommand(state, [](mainwin::CommPanelFace &c) { c.cmd_WriteKalder_Click(); });
}
BENCHMARK(BM_WriteCard)->Arg(1000)->Arg(200)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_ReadCard(benchmark::State &state) {
    runCardCommand(state, [](mainwin::CommPanelFace &c) { c.cmdReadKalder_Click(); });
}
BENCHMARK(BM_ReadCard)->Arg(1000)->Arg(200)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // The private mount namespace must be entered before any thread starts.
    cardsim::enterSandbox();
    return bench::runBenchmarks(argc, argv);
}
