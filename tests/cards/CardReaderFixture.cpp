#include "cards/CardReaderFixture.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include "Protocol.h"
#include "link/CardLibrary.h"

namespace fs = std::filesystem;

namespace testing_support {
namespace {

// Before any thread starts: the test program gets a mount namespace of its own, so its
// daemon never meets the machine's.
const bool sandboxed = (cardsim::enterSandbox(), true);

const std::string kKalder = "Kalder Sorel Mini II";

std::string readFile(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path &p, const std::string &text) {
    std::ofstream(p, std::ios::binary) << text;
}

} // namespace

CardReaderFixture::CardReaderFixture(Reader reader) : w(ui::form<mainwin::BoostProgMain>()), comm(w.comm()) {
    (void)sandboxed;
    dir_ = std::make_unique<cardsim::TempDir>();
    device_ = dir_->path() / "kalder";
    fs::create_directory(device_);
    scenario("card=i2c1\n");
    std::vector<cardsim::ReaderEntry> entries;
    std::vector<std::string> expected;
    if (reader == Reader::T) {
        other_ = dir_->path() / "other";
        fs::create_directory(other_);
        writeFile(other_ / "scenario", "card=i2c1\n");
        const fs::path copy = dir_->path() / "other-driver.so";
        fs::copy_file(cardsim::modulePath(), copy);
        entries.push_back({"Other Reader", other_, copy});
        expected.push_back("Other Reader 00 00");
    }
    if (reader == Reader::K || reader == Reader::T) {
        entries.push_back({kKalder, device_, cardsim::modulePath()});
        expected.push_back(kKalder + " 00 00");
    }
    service_ = std::make_unique<cardsim::Service>(
        entries, expected, reader == Reader::N ? cardsim::Service::Start::No : cardsim::Service::Start::Yes);
    // The program binds the library it finds in its own folder.
    fs::copy_file(PRAVO_LIBRARY, fs::path(programFile("libpravo.so").toStdString()));
    app().link.cardLibrary = boxlink::makePravoLibrary(fakes->folders->program);
}

CardReaderFixture::~CardReaderFixture() {
    // The console lets go of the card before the daemon goes.
    ui::forms().close(typeid(cards::frm_KalderII));
    app().link.cardLibrary.reset();
    service_.reset();
    dir_.reset();
}

void CardReaderFixture::scenario(const std::string &text) const {
    // Replaced whole: the driver reads it from the daemon's thread at any time.
    writeFile(device_ / "scenario.new", text);
    fs::rename(device_ / "scenario.new", device_ / "scenario");
}

void CardReaderFixture::memory(const std::vector<uint8_t> &bytes) const {
    writeFile(device_ / "memory", std::string(bytes.begin(), bytes.end()));
}

std::vector<uint8_t> CardReaderFixture::memory() const {
    const std::string text = readFile(device_ / "memory");
    return {text.begin(), text.end()};
}

std::vector<uint8_t> CardReaderFixture::otherMemory() const {
    const std::string text = readFile(other_ / "memory");
    return {text.begin(), text.end()};
}

std::vector<JournalLine> CardReaderFixture::journal() const {
    std::vector<JournalLine> out;
    std::istringstream in(readFile(device_ / "journal"));
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        std::string code;
        JournalLine e{};
        fields >> code >> e.request >> e.reply >> e.result;
        e.code = static_cast<uint32_t>(std::stoul(code, nullptr, 16));
        out.push_back(e);
    }
    return out;
}

std::vector<uint32_t> CardReaderFixture::journalCodes() const {
    std::vector<uint32_t> codes;
    for (const auto &e : journal())
        codes.push_back(e.code);
    return codes;
}

void CardReaderFixture::clearJournal() const {
    writeFile(device_ / "journal", "");
}

std::vector<uint32_t> CardReaderFixture::connectCodes(bool firstUse) {
    using namespace pravo::ctl;
    std::vector<uint32_t> codes;
    if (firstUse) codes.push_back(Connect);
    for (uint32_t c : {SetType, Reset, SetType})
        codes.push_back(c);
    return codes;
}

} // namespace testing_support
