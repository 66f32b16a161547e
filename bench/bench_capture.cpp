// The high-speed capture keeps up with the box and its files stay quick to look at:
// - each 1000-byte receive chunk (11,520 B/s) decoded and written: <= 1 ms on average;
// - a 10-minute capture file opened (read, located, counted, first chart model): <= 1 s,
//   its peak memory <= 2 x the file's size; the open also of 1- and 5-minute files for
//   its growth (goal_ms beside the 10-minute figure);
// - the full-range chart model of it: <= 50 ms without S-detect, <= 1 s with it;
// - zoom and scroll redraws with S-detect on ranges up to 60 s: <= 100 ms each;
// - the analyzer over 2000 points x 8 traces: <= 5 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>
#include <fstream>
#include <malloc.h>
#include <string>

#include "BenchPlatform.h"
#include "app/App.h"
#include "diagnostics/KV_Log_HS.h"
#include "link/DigitalStream.h"
#include "logging/DigitalChart.h"
#include "logging/SignalAnalyzer.h"
#include "project/CaptureFile.h"

namespace {

constexpr int kChunk = 1000;
constexpr long kTenMinutes = 10L * 60 * boxlink::kDigitalSamplesPerSecond;
constexpr long kSixtySeconds = 60L * boxlink::kDigitalSamplesPerSecond;

// A turning crank wheel on bit 0, the cam on bit 1, ignition on bit 2, the rest quiet;
// 255 at the sync counts.
uint8_t sampleByte(long count) {
    if (boxlink::isSyncCount(count)) return 255;
    const int crank = (count / 3) % 2, cam = (count / 200) % 2, ign = (count % 100) < 4;
    return uint8_t(crank | cam << 1 | ign << 2 | 0x10);
}

QByteArray streamBytes(long from, long n) {
    QByteArray out(n, '\0');
    for (qsizetype i = 0; i < n; ++i)
        out[i] = char(sampleByte(from + long(i) + 1));
    return out;
}

// One receive event as the capture's handler takes it: decode, one write.
void BM_CaptureChunk(benchmark::State &state) {
    QTemporaryDir dir;
    QFile file(dir.filePath("capture.vbo"));
    file.open(QIODevice::WriteOnly);
    // A minute of chunks, cycled: the sync checks fall where the stream puts them.
    std::vector<QByteArray> chunks;
    for (long at = 0; at + kChunk <= kSixtySeconds; at += kChunk)
        chunks.push_back(streamBytes(at, kChunk));
    long rows = 0;
    size_t next = 0;
    for (auto _ : state) {
        const boxlink::DigitalChunk chunk = boxlink::decodeDigitalChunk(chunks[next], rows);
        rows = chunk.rows;
        if (file.write(chunk.lines) != chunk.lines.size()) state.SkipWithError("write failed");
        if (chunk.badSync) state.SkipWithError("bad sync");
        if (++next == chunks.size()) {
            next = 0;
            rows = 0;
            file.seek(0);
        }
    }
    state.counters["bytes_per_s"] =
        benchmark::Counter(double(state.iterations()) * kChunk, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CaptureChunk)->Unit(benchmark::kMicrosecond);

// The window on a written 10-minute capture file.
class CaptureWindow {
public:
    CaptureWindow() {
        app::App::install(std::make_unique<app::App>(bench::benchPlatform(dir_.path())));
        path_ = dir_.filePath("ten_minutes.vbo");
        fileBytes_ = write(path_, kTenMinutes);
    }
    // A capture of `minutes` beside the 10-minute one, written once.
    QString pathOf(int minutes) {
        if (minutes == 10) return path_;
        const QString path = dir_.filePath(QString::number(minutes) + "_minutes.vbo");
        if (!QFile::exists(path)) write(path, minutes * 60L * boxlink::kDigitalSamplesPerSecond);
        return path;
    }
    static qint64 write(const QString &path, long samples) {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(project::captureHeader("14-12-2026", "05:00:00"));
        long rows = 0;
        while (rows < samples) {
            const auto chunk = boxlink::decodeDigitalChunk(streamBytes(rows, kChunk), rows);
            rows = chunk.rows;
            f.write(chunk.lines);
        }
        f.write(project::captureEnd(rows));
        return f.size();
    }
    ~CaptureWindow() { app::App::uninstall(); }
    diagnostics::KV_Log_HS &window() { return ui::form<diagnostics::KV_Log_HS>(); }
    const QString &path() const { return path_; }
    qint64 fileBytes() const { return fileBytes_; }
    void show(long start, long stop, bool shortPulses) {
        auto &w = window();
        w.PeakDetect.setValue(shortPulses ? 1 : 0);
        w.txt_start.setText(QString::number(start));
        w.txt_stop.setText(QString::number(stop));
        w.Update_HSlog_chart();
    }

private:
    QTemporaryDir dir_;
    QString path_;
    qint64 fileBytes_ = 0;
};

CaptureWindow &capture() {
    static CaptureWindow c;
    return c;
}

// Resident kilobytes of the process: now ("VmRSS") or at the peak since the last reset ("VmHWM").
long residentKb(const std::string &field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

void resetResidentPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The memory an open takes at its peak, over what the process held before it. Counted
// as resident pages, not by a counting operator new: the file's bytes are allocated with
// malloc, which operator new never sees. Large blocks get their own mappings so that what
// an open frees is given back and what it takes shows.
double openPeakBytes(CaptureWindow &c) {
    const long before = residentKb("VmRSS");
    resetResidentPeak();
    if (!c.window().Open_File(c.path())) return -1;
    return double(residentKb("VmHWM") - before) * 1024;
}

void BM_OpenTenMinuteCapturePeakMemory(benchmark::State &state) {
    mallopt(M_MMAP_THRESHOLD, 64 * 1024);
    CaptureWindow &c = capture();
    c.window().PeakDetect.setValue(0);
    double first = 0, again = 0;
    for (auto _ : state) {
        // As a window that has loaded nothing yet.
        c.window().Osc_File_Text = QByteArray();
        c.window().Osc_Data_offset = c.window().Osc_Data_length = 0;
        first = openPeakBytes(c);
        // Opening another capture over a loaded one: the loaded one stays until the new
        // one is known to be a capture.
        again = openPeakBytes(c);
    }
    if (first < 0 || again < 0) state.SkipWithError("not opened");
    const double file = double(c.fileBytes());
    state.counters["file_MB"] = file / 1e6;
    state.counters["first_open_x_file"] = first / file;
    state.counters["reopen_x_file"] = again / file;
    if (first > 2 * file || again > 2 * file) state.SkipWithError("peak over 2 x the file's size");
}
BENCHMARK(BM_OpenTenMinuteCapturePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OpenCapture(benchmark::State &state) {
    CaptureWindow &c = capture();
    const int minutes = int(state.range(0));
    const QString path = c.pathOf(minutes);
    c.window().PeakDetect.setValue(0);
    for (auto _ : state)
        if (!c.window().Open_File(path)) state.SkipWithError("not opened");
    state.counters["file_MB"] = double(QFile(path).size()) / 1e6;
    state.counters["samples"] = c.window().Osc_Samples;
    if (minutes == 10) state.counters["goal_ms"] = 1000;
}
BENCHMARK(BM_OpenCapture)
    ->ArgName("minutes")
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_FullRangeRedraw(benchmark::State &state) {
    CaptureWindow &c = capture();
    c.window().Open_File(c.path());
    const bool shortPulses = state.range(0) != 0;
    for (auto _ : state)
        c.show(1, c.window().Osc_Samples, shortPulses);
}
BENCHMARK(BM_FullRangeRedraw)->ArgName("s_detect")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Zoom and scroll steps over a 60-second range with S-detect, each a fresh range.
void BM_ZoomScrollSixtySeconds(benchmark::State &state) {
    CaptureWindow &c = capture();
    c.window().Open_File(c.path());
    long start = 1;
    for (auto _ : state) {
        c.show(start, start + kSixtySeconds - 1, true);
        start = (start + kSixtySeconds / 4) % (kTenMinutes - kSixtySeconds) + 1;
    }
}
BENCHMARK(BM_ZoomScrollSixtySeconds)->Unit(benchmark::kMillisecond);

void BM_Analyzer2000Points(benchmark::State &state) {
    CaptureWindow &c = capture();
    c.window().Open_File(c.path());
    // A range thinned to exactly 2000 drawn points, whatever step the thinning takes.
    auto points = logging::DigitalPoints::build(c.window().samples(), 1, 2000, false);
    for (int step = 2; points.rowCount() != 2000 && step <= 64; ++step)
        points = logging::DigitalPoints::build(c.window().samples(), 1, 1 + 1999 * step, false);
    if (points.rowCount() != 2000) state.SkipWithError("not 2000 points");
    for (auto _ : state) {
        const auto edges = logging::countEdges(points);
        benchmark::DoNotOptimize(logging::analyzerReport(2000, edges, logging::RevolutionBasis::CrankPulses,
                                                         QStringLiteral("58")));
    }
}
BENCHMARK(BM_Analyzer2000Points)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv) {
    return bench::runBenchmarks(argc, argv);
}
