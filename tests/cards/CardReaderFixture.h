#pragma once
// The card commands against the real pcscd over the emulated Kalder reader, with the
// built card library in the program folder, as a user's installation has it.
//   K  the Kalder reader, its card an I2C card with one address byte
//   O  the Kalder reader without a card
//   E  no reader at all
//   T  another reader listed first (its own card), then the Kalder reader
//   N  no daemon
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DeviceFiles.h"
#include "Service.h"
#include "cards/frm_KalderII.h"
#include "mainwin/MainWindowParts.h"
#include "support/AppFixture.h"

namespace mainwin {
class CommPanel;
} // namespace mainwin

namespace testing_support {

enum class Reader { K, O, E, T, N };

class CardReaderFixture : public AppFixture {
protected:
    explicit CardReaderFixture(Reader reader = Reader::K);
    ~CardReaderFixture() override;

    void scenario(const std::string &text) const { kalder().scenario(text); }
    void memory(const std::vector<uint8_t> &bytes) const { kalder().memory(bytes); }
    std::vector<uint8_t> memory() const { return kalder().memory(); }
    std::vector<uint8_t> otherMemory() const { return cardsim::DeviceFiles(other_).memory(); }
    std::vector<cardsim::JournalEntry> journal() const { return kalder().journal(); }
    std::vector<uint32_t> journalCodes() const { return kalder().journalCodes(); }
    void clearJournal() const { kalder().clearJournal(); }
    // The library's requests for a connection: reset and type after the card connect.
    static std::vector<uint32_t> connectCodes(bool firstUse);
    // The reader unplugged: the service lists it no more.
    void removeReader() { service_.reset(); }

    mainwin::MainWindowParts w;
    mainwin::CommPanel &comm;
    cards::frm_KalderII &console() { return ui::form<cards::frm_KalderII>(); }
    QString status() const;

private:
    cardsim::DeviceFiles kalder() const { return cardsim::DeviceFiles(device_); }
    std::unique_ptr<cardsim::TempDir> dir_;
    std::unique_ptr<cardsim::Service> service_;
    std::filesystem::path device_;
    std::filesystem::path other_;
};

} // namespace testing_support
