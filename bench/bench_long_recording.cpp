// One hour of recording at 20 rows a second (72,000 frames, 12 numbered files) through
// the parse tick, the stream reader and the saves at each file boundary: memory grows
// by at most 64 MB, a row of the last file costs at most 1.2 x a row of the first, and
// each boundary's save takes at most 0.5 s.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <unistd.h>

#include "BenchPlatform.h"
#include "app/App.h"
#include "boxsim/Box.h"
#include "link/StreamFrames.h"
#include "logging/LogState.h"
#include "logwin/KV_Log.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "project/ProjectDocument.h"

namespace {

constexpr long kFrames = 72000;
// Frames a 200 ms parse tick finds.
constexpr int kFramesPerTick = 4;

double residentMB() {
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = f.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1e6 : 0;
}

void BM_OneHourRecording(benchmark::State &state) {
    QTemporaryDir dir;
    app::App::install(std::make_unique<app::App>(bench::benchPlatform(dir.path())));
    auto &stream = app::app().stream;
    app::app().log.Log_Settings_Tab[logging::kUnitNameRow][logging::kUnitNameCell] = "RX30";
    auto &log = ui::form<logwin::KV_Log>();
    boxsim::Box box;
    box.frameValues = [](long index) {
        std::vector<uint16_t> v(size_t(boxlink::kStreamChannels), 1000);
        v[0] = uint16_t(index);
        v[1] = uint16_t(500 + index % 3000);
        return v;
    };
    std::vector<double> rowSeconds(13, 0.0);
    std::vector<long> rowsIn(13, 0);
    double worstBoundary = 0;
    int boundaries = 0;
    double growth = 0;

    for (auto _ : state) {
        // Online as GO ONLINE leaves it, with no port: the frames are put where the port's
        // reads would put them.
        app::app().session.beginStart();
        app::app().session.streamUp();
        project::document().setSaveFolder(dir.path());
        log.online().cmd_Start_Recording_Click();
        const double before = residentMB();
        const auto start = std::chrono::steady_clock::now();
        for (long sent = 0; sent < kFrames; sent += kFramesPerTick) {
            for (int f = 0; f < kFramesPerTick; ++f)
                stream.Log_receive_buffer += box.nextFrame();
            const int part = app::app().log.Log_part_counter;
            const long rows = stream.Online_row_counter;
            const auto t0 = std::chrono::steady_clock::now();
            log.online().stream().tick.fire();
            const double dt = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            if (app::app().log.Log_part_counter != part) {
                worstBoundary = std::max(worstBoundary, dt);
                ++boundaries;
            } else if (part < int(rowSeconds.size())) {
                rowSeconds[size_t(part)] += dt;
                rowsIn[size_t(part)] += stream.Online_row_counter - rows;
            }
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        growth = residentMB() - before;
    }
    const auto perRow = [&](size_t part) {
        return rowsIn[part] ? rowSeconds[part] / double(rowsIn[part]) : 0;
    };
    // Part 0 is the first file until its first save numbers it.
    const double first = perRow(0), last = perRow(size_t(std::min(app::app().log.Log_part_counter, 12)));
    state.counters["files"] = double(QDir(dir.path()).entryList({"*.vpj"}).size());
    state.counters["boundaries"] = boundaries;
    state.counters["memory_growth_MB"] = growth;
    state.counters["first_file_us_per_row"] = first * 1e6;
    state.counters["last_file_us_per_row"] = last * 1e6;
    state.counters["last_over_first"] = first > 0 ? last / first : 0;
    state.counters["worst_boundary_s"] = worstBoundary;
    app::App::uninstall();
}
BENCHMARK(BM_OneHourRecording)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runBenchmarks(argc, argv);
}
