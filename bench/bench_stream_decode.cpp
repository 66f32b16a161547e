// Decoding a 10-second burst of the live stream (200 frames, some with marker byte
// pairs inside their values) must run far faster than the 10 seconds it covers.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <random>
#include <vector>

#include "app/App.h"
#include "link/StreamFrames.h"
#include "logging/LogTable.h"
#include "logwin/KV_Log.h"
#include "logwin/LogOnlinePanel.h"
#include "platform/Platform.h"

namespace {

constexpr int kFrames = 200; // 10 s at 20 frames a second

QByteArray burst() {
    std::mt19937 rng(7);
    QByteArray out;
    for (int f = 0; f < kFrames; ++f) {
        QByteArray body(1, char(boxlink::kStreamChannels));
        int sum = boxlink::kStreamChannels;
        for (int c = 0; c < boxlink::kStreamChannels; ++c) {
            const uint16_t v = c % 11 == 0 ? 0x5053 : c % 13 == 0 ? 0x4453 : uint16_t(rng());
            body += char(v >> 8);
            body += char(v & 0xFF);
            sum += (v >> 8) + (v & 0xFF);
        }
        body += char((sum - 1) >> 8);
        body += char((sum - 1) & 0xFF);
        out += "PS" + body + "DS";
    }
    return out;
}

// Cut and decode as the parse tick does, a read of about four frames at a time.
void BM_DecodeTenSecondBurst(benchmark::State &state) {
    const QByteArray stream = burst();
    logging::LogTable raw;
    constexpr int kRead = 4 * boxlink::streamFrameLength(boxlink::kStreamChannels) + 17;
    for (auto _ : state) {
        int row = 0;
        QByteArray pending;
        for (qsizetype at = 0; at < stream.size(); at += kRead) {
            pending += stream.mid(at, kRead);
            boxlink::FrameCutter cutter(pending, boxlink::kStreamChannels);
            for (auto item = cutter.next(); item.kind != boxlink::StreamItem::Kind::End;
                 item = cutter.next()) {
                if (item.kind != boxlink::StreamItem::Kind::Frame) continue;
                row = row % 6500 + 1;
                boxlink::decodeFrameBody(reinterpret_cast<const uint8_t *>(pending.constData()) + item.at + 2,
                                         item.length - 4, raw.row(row), logging::kLogTableColumns);
            }
            pending = cutter.rest();
        }
        benchmark::DoNotOptimize(raw.row(row));
        if (row != kFrames) state.SkipWithError("frames lost");
    }
    // Seconds of stream decoded per second of work: the real-time factor.
    state.counters["x_real_time"] =
        benchmark::Counter(10.0 * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeTenSecondBurst);

// The log window's frame reader as the parse tick runs it: notes, row counting and the
// decoder on the shared log table, with the same reads.
void BM_FrameReaderTenSecondBurst(benchmark::State &state) {
    app::App::install(std::make_unique<app::App>(platform::makeDesktopPlatform()));
    auto &link = app::app().stream;
    auto &reader = ui::form<logwin::KV_Log>();
    link.Box_Online = true;
    link.Box_Online_Recording = true;
    const QByteArray stream = burst();
    constexpr int kRead = 4 * boxlink::streamFrameLength(boxlink::kStreamChannels) + 17;
    for (auto _ : state) {
        link.Online_row_counter = 0;
        link.Log_receive_buffer.clear();
        reader.online().stream().clearPending();
        for (qsizetype at = 0; at < stream.size(); at += kRead) {
            link.Log_receive_buffer += stream.mid(at, kRead);
            reader.online().stream().read();
        }
        if (link.Online_row_counter != kFrames) state.SkipWithError("frames lost");
    }
    state.counters["x_real_time"] =
        benchmark::Counter(10.0 * double(state.iterations()), benchmark::Counter::kIsRate);
    app::App::uninstall();
}
BENCHMARK(BM_FrameReaderTenSecondBurst);

} // namespace

BENCHMARK_MAIN();
