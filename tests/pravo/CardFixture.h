#pragma once
// A card test's reader set-up, started afresh for every test:
//   K  the Kalder reader (our driver over the device folder `device()`)
//   E  no reader entry at all
//   T  another reader first (a second copy of the driver), then the Kalder reader
//   N  no daemon
// The device folder's scenario starts as "card=sle4442"; a test rewrites it at any time,
// the driver reads it at every request.
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "DeviceFiles.h"
#include "Pravo.h"
#include "Service.h"

namespace pravo_test {

enum class Variant { K, E, T, N };

inline const std::string KalderName = "Kalder Sorel Mini II";
inline const std::string KalderReader = "Kalder Sorel Mini II 00 00";

using JournalEntry = cardsim::JournalEntry;

// Hex without blanks: "0E000000 38000000" -> "0E00000038000000".
std::string hex(const std::string &spaced);
std::string hex(const std::vector<uint8_t> &bytes);

class CardFixture : public ::testing::Test {
protected:
    explicit CardFixture(Variant variant = Variant::K) : variant_(variant) {}
    void SetUp() override;
    void TearDown() override;

    const std::filesystem::path &device() const { return device_; }
    SCARDCONTEXT context() const { return context_; }
    std::vector<std::string> listedReaders() const;

    void scenario(const std::string &text) const { files().scenario(text); }
    std::string scenarioText() const { return files().scenarioText(); }
    void memory(const std::vector<uint8_t> &bytes) const { files().memory(bytes); }
    std::vector<uint8_t> memory() const { return files().memory(); }
    void protect(const std::vector<uint8_t> &flags) const { files().protect(flags); }
    std::vector<JournalEntry> journal() const { return files().journal(); }
    std::vector<uint32_t> journalCodes() const { return files().journalCodes(); }
    void clearJournal() const { files().clearJournal(); }

    // Connects to `reader` and stores `type` (asserting both).
    SCARDHANDLE connect(uint8_t type, const std::string &reader = KalderReader);

    SCARDHANDLE handle = 0;

private:
    cardsim::DeviceFiles files() const { return cardsim::DeviceFiles(device_); }
    Variant variant_;
    std::unique_ptr<cardsim::TempDir> dir_;
    std::unique_ptr<cardsim::Service> service_;
    std::filesystem::path device_;
    SCARDCONTEXT context_ = 0;
};

// Collects what is written to stderr (file descriptor 2) while it lives.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    std::string text();

private:
    int saved_ = -1;
    std::FILE *file_ = nullptr;
};

} // namespace pravo_test
