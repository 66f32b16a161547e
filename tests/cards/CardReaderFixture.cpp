#include "cards/CardReaderFixture.h"

#include "Protocol.h"
#include "link/CardLibrary.h"
#include "mainwin/CommPanel.h"

namespace fs = std::filesystem;

namespace testing_support {
namespace {

// Before any thread starts: the test program gets a mount namespace of its own, so its
// daemon never meets the machine's.
const bool sandboxed = (cardsim::enterSandbox(), true);

const std::string kKalder = "Kalder Sorel Mini II";

} // namespace

CardReaderFixture::CardReaderFixture(Reader reader) : w(mainwin::MainWindowParts::built()), comm(w.comm()) {
    (void)sandboxed;
    dir_ = std::make_unique<cardsim::TempDir>();
    device_ = dir_->path() / "kalder";
    fs::create_directory(device_);
    scenario(reader == Reader::O ? "card=none\n" : "card=i2c1\n");
    std::vector<cardsim::ReaderEntry> entries;
    std::vector<std::string> expected;
    if (reader == Reader::T) {
        other_ = dir_->path() / "other";
        fs::create_directory(other_);
        cardsim::DeviceFiles(other_).scenario("card=i2c1\n");
        const fs::path copy = dir_->path() / "other-driver.so";
        fs::copy_file(cardsim::modulePath(), copy);
        entries.push_back({"Other Reader", other_, copy});
        expected.push_back("Other Reader 00 00");
    }
    if (reader == Reader::K || reader == Reader::O || reader == Reader::T) {
        entries.push_back({kKalder, device_, cardsim::modulePath()});
        expected.push_back(kKalder + " 00 00");
    }
    service_ = std::make_unique<cardsim::Service>(
        entries, expected, reader == Reader::N ? cardsim::Service::Start::No : cardsim::Service::Start::Yes);
    // The program binds the library it finds in its own folder.
    fs::copy_file(PRAVO_LIBRARY, fs::path(programFile("libpravo.so").toStdString()));
    app().transfer.cardLibrary = boxlink::makePravoLibrary(fakes->folders->program);
}

CardReaderFixture::~CardReaderFixture() {
    // The console lets go of the card before the daemon goes.
    ui::forms().close(typeid(cards::frm_KalderII));
    app().transfer.cardLibrary.reset();
    service_.reset();
    dir_.reset();
}

std::vector<uint32_t> CardReaderFixture::connectCodes(bool firstUse) {
    using namespace pravo::ctl;
    std::vector<uint32_t> codes;
    if (firstUse) codes.push_back(Connect);
    for (uint32_t c : {SetType, Reset, SetType})
        codes.push_back(c);
    return codes;
}

QString CardReaderFixture::status() const {
    return comm.txt_KalderStatus.text();
}

} // namespace testing_support
