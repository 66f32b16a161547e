// A tune card's kilobyte through the card-access library and the real pcscd: 1024
// single-byte writes and one 1024-byte read (1028 control round trips), with the emulated
// card answering at once. A user's transfer must stay well under 3 s.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Pravo.h"
#include "Service.h"

namespace {

const char *const Reader = "Kalder Sorel Mini II 00 00";

// The destructor body runs before any member is destroyed, so the card is disconnected and the
// context released while the service still runs. The members then go in reverse order of
// declaration, the service before the directory that holds its scenario file, so dir must stay
// declared above service.
struct KalderReader {
    cardsim::TempDir dir;
    std::unique_ptr<cardsim::Service> service;
    SCARDCONTEXT context = 0;
    SCARDHANDLE handle = 0;

    KalderReader() {
        const auto device = dir.path() / "kalder";
        std::filesystem::create_directory(device);
        // The stream is a temporary, closed at the end of this statement, so the whole scenario is
        // on disk before the service is constructed.
        std::ofstream(device / "scenario") << "card=i2c1\nrequest_time_us=0\n";
        service = std::make_unique<cardsim::Service>(
            std::vector<cardsim::ReaderEntry>{{"Kalder Sorel Mini II", device, cardsim::modulePath()}},
            std::vector<std::string>{Reader});
        // The order matters: each call uses the context or handle that an earlier one filled in,
        // and the || chain stops at the first failure.
        if (SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &context) != SCARD_S_SUCCESS ||
            PravoInitial(Reader, context) != 0 || PravoCardConnect(Reader, context, &handle) != 0 ||
            PravoSetCardType(handle, 3) != 0)
            throw std::runtime_error("cannot reach the emulated reader");
    }
    ~KalderReader() {
        PravoCardDisconnect(handle);
        SCardReleaseContext(context);
    }
};

// Built on the first call and then shared by the three benchmarks. A namespace-scope object would
// be built before main() had entered the sandbox.
KalderReader &reader() {
    static KalderReader r;
    return r;
}

void writeKilobyte(SCARDHANDLE h, uint8_t seed) {
    for (DWORD a = 0; a < 1024; ++a) {
        // The conversion keeps the low eight bits: address 100 with seed 5 gives 705, stored as
        // 193. The callers raise the seed on every pass, so each byte differs from the one written
        // there before (194 on the next pass).
        const BYTE value = static_cast<BYTE>(a * 7 + seed);
        if (PravoCardWriteOneByte(h, 0, a, &value) != 0) throw std::runtime_error("write failed");
    }
}

void readKilobyte(SCARDHANDLE h, std::vector<BYTE> &buffer) {
    DWORD n = 0;
    // A short read counts as a failure too, since the timing is only meaningful for the full 1024
    // bytes.
    if (PravoCardRead(h, 0, 0, 1024, buffer.data(), static_cast<DWORD>(buffer.size()), &n) != 0 || n != 1024)
        throw std::runtime_error("read failed");
}

void BM_WriteKilobyteByteByByte(benchmark::State &state) {
    const SCARDHANDLE h = reader().handle;
    uint8_t seed = 0;
    for (auto _ : state)
        writeKilobyte(h, seed++);
    // Each iteration makes 1024 write calls, and kIsRate divides their total by the measured time,
    // which is wall time because of UseRealTime below.
    state.counters["requests/s"] =
        benchmark::Counter(1024.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WriteKilobyteByteByByte)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadKilobyte(benchmark::State &state) {
    const SCARDHANDLE h = reader().handle;
    std::vector<BYTE> buffer(70000);
    for (auto _ : state)
        readKilobyte(h, buffer);
    state.SetBytesProcessed(1024 * state.iterations());
}
BENCHMARK(BM_ReadKilobyte)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TuneCardWriteAndRead(benchmark::State &state) {
    const SCARDHANDLE h = reader().handle;
    std::vector<BYTE> buffer(70000);
    uint8_t seed = 0;
    for (auto _ : state) {
        writeKilobyte(h, seed++);
        readKilobyte(h, buffer);
    }
}
BENCHMARK(BM_TuneCardWriteAndRead)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    // The private mount namespace must be entered before any thread starts.
    cardsim::enterSandbox();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
