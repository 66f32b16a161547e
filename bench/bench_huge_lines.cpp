// A file with one huge line costs in proportion to its size, through the program's own
// reads: the preference file at start-up (its check and every preference the start-up
// reads), a project opened in the log window and a capture opened in the high-speed
// logger, each with a line of 10 MB and of 100 MB.
// Goals: each read's time and peak memory at 100 MB within 12 x those at 10 MB, and the
// peak memory at most 2 x the file's size (peak_x_file). The preference file and the
// project are refused at their line limits, the capture is taken up to its last sample.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <fstream>
#include <malloc.h>
#include <string>

#include "ShippedProject.h"
#include "core/IniCheck.h"
#include "core/IniStore.h"
#include "diagnostics/KV_Log_HS.h"
#include "project/CaptureFile.h"

namespace {

constexpr qsizetype kMB = 1000 * 1000;

long residentKb(const std::string &field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

void resetResidentPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

enum class Kind { Preferences, Project, Capture };

// The shipped file of the kind with a line of `size` bytes in it.
QByteArray withHugeLine(Kind kind, qsizetype size, const bench::ShippedInstallation &installed) {
    const QByteArray line(size, 'x');
    switch (kind) {
    case Kind::Preferences:
        return "start_dir=" + line + "\r\n" + fileBytes(installed.path("RX30.ini"));
    case Kind::Project: {
        QByteArray project = fileBytes(installed.path("RX30_Default_Project_Settings.vpj"));
        const qsizetype at = project.indexOf("\n", project.indexOf("[readable_settings]")) + 1;
        return project.insert(at, line + "\r\n");
    }
    case Kind::Capture:
        return project::captureHeader("16-12-2026", "06:00:00") + line + "\r\n" + project::captureEnd(1);
    }
    return {};
}

// Opens the file as the program does: the start-up's preference reads, File > Open of
// the log window, Open of the high-speed logger.
void openAs(Kind kind, const QString &path) {
    switch (kind) {
    case Kind::Preferences:
        core::checkIniFile();
        core::Init_ini_file();
        return;
    case Kind::Project:
        bench::ShippedInstallation::logWindow().files().Open_File(path);
        return;
    case Kind::Capture:
        ui::form<diagnostics::KV_Log_HS>().Open_File(path);
        return;
    }
}

void BM_HugeLine(benchmark::State &state) {
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    const auto kind = Kind(state.range(0));
    const qsizetype size = state.range(1) * kMB;
    bench::ShippedInstallation installed(bench::ShippedInstallation::Views::None);
    const QString path = installed.path(kind == Kind::Preferences ? "RX30.ini"
                                        : kind == Kind::Project   ? "huge.vpj"
                                                                  : "huge.vbo");
    const QByteArray original = kind == Kind::Preferences ? fileBytes(path) : QByteArray();
    double peak = 0, ms = 0, file = 0;
    for (auto _ : state) {
        state.PauseTiming();
        writeBytes(path, withHugeLine(kind, size, installed));
        file = double(QFile(path).size());
        const long before = residentKb("VmRSS");
        resetResidentPeak();
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        openAs(kind, path);
        ms = double(timer.nsecsElapsed()) / 1e6;
        peak = double(residentKb("VmHWM") - before) * 1024;
    }
    if (kind == Kind::Preferences) writeBytes(path, original);
    state.counters["file_MB"] = file / 1e6;
    state.counters["open_ms"] = ms;
    state.counters["peak_x_file"] = peak / file;
}
BENCHMARK(BM_HugeLine)
    ->ArgNames({"kind", "line_MB"})
    ->ArgsProduct({{int(Kind::Preferences), int(Kind::Project), int(Kind::Capture)}, {10, 100}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv) {
    return bench::runWindowBenchmarks(argc, argv);
}
