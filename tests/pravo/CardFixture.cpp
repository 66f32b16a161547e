/*
 * Builds a card environment for one test: a temporary folder with the emulated reader's files, a
 * card service over the chosen reader entries, and a PC/SC context on top. SetUp() goes from
 * folder to service to context, and TearDown() takes them down in the opposite order. connect()
 * then gives a test a handle with a stored type and an empty journal. StderrCapture stands apart
 * and sends descriptor 2 to a temporary file for its lifetime.
 */
#include "CardFixture.h"

#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace pravo_test {
namespace {

void writeFile(const fs::path &p, const std::string &text) {
    std::ofstream(p, std::ios::binary) << text;
}

} // namespace

// Upper case matches the digits of the byte overload below, so texts from both can be compared
// directly.
std::string hex(const std::string &spaced) {
    std::string out;
    for (char c : spaced)
        if (c != ' ') out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string hex(const std::vector<uint8_t> &bytes) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    for (uint8_t b : bytes)
        (out += digits[b >> 4]) += digits[b & 15];
    return out;
}

void CardFixture::SetUp() {
    try {
        dir_ = std::make_unique<cardsim::TempDir>();
        device_ = dir_->path() / "kalder";
        fs::create_directory(device_);
        scenario("card=sle4442\n");
        std::vector<cardsim::ReaderEntry> entries;
        std::vector<std::string> expected;
        if (variant_ == Variant::T) {
            // A reader entry of its own library path gets a driver instance of its own.
            const fs::path other = dir_->path() / "other";
            fs::create_directory(other);
            writeFile(other / "scenario", "card=i2c1\n");
            const fs::path copy = dir_->path() / "other-driver.so";
            fs::copy_file(cardsim::modulePath(), copy);
            entries.push_back({"Other Reader", other, copy});
            expected.push_back("Other Reader 00 00");
        }
        if (variant_ == Variant::K || variant_ == Variant::T) {
            entries.push_back({KalderName, device_, cardsim::modulePath()});
            expected.push_back(KalderReader);
        }
        // With variant E both lists are still empty here, so the service starts without a reader.
        service_ = std::make_unique<cardsim::Service>(entries, expected,
                                                      variant_ == Variant::N ? cardsim::Service::Start::No
                                                                             : cardsim::Service::Start::Yes);
    } catch (const std::exception &e) {
        FAIL() << "card service: " << e.what();
    }
    // Variant N has no service to talk to; context_ stays 0 and TearDown() skips its release.
    if (variant_ != Variant::N) {
        ASSERT_EQ(SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &context_), SCARD_S_SUCCESS);
    }
}

void CardFixture::TearDown() {
    // Leaves the library without a stored type for the next test in this process.
    if (handle) PravoCardDisconnect(handle);
    // The handle goes before its context, and the context before the service that answers for it.
    if (context_) SCardReleaseContext(context_);
    service_.reset();
    dir_.reset();
}

std::vector<std::string> CardFixture::listedReaders() const {
    std::vector<std::string> names;
    char *list = nullptr;
    // Asks the library to allocate the list itself, hence the cast of a pointer's address and the
    // SCardFreeMemory() below.
    DWORD length = SCARD_AUTOALLOCATE;
    if (SCardListReaders(context_, nullptr, reinterpret_cast<char *>(&list), &length) != SCARD_S_SUCCESS)
        return names;
    // The names lie end to end, each closed by a zero byte, and an empty name ends the list:
    // "A\0B\0\0" gives A and B.
    for (const char *at = list; *at; at += names.back().size() + 1)
        names.emplace_back(at);
    SCardFreeMemory(context_, list);
    return names;
}

SCARDHANDLE CardFixture::connect(uint8_t type, const std::string &reader) {
    EXPECT_EQ(PravoCardConnect(reader.c_str(), context_, &handle), 0u);
    EXPECT_EQ(PravoSetCardType(handle, type), 0u);
    // Drops the requests made so far, so a test's journal begins with its own first call.
    clearJournal();
    return handle;
}

StderrCapture::StderrCapture() {
    std::fflush(stderr);
    file_ = std::tmpfile();
    saved_ = dup(2);
    dup2(fileno(file_), 2);
}

StderrCapture::~StderrCapture() {
    if (saved_ >= 0) {
        // Text still buffered belongs to the capture and must reach the file before descriptor 2
        // is put back.
        std::fflush(stderr);
        dup2(saved_, 2);
        close(saved_);
    }
    if (file_) std::fclose(file_);
}

std::string StderrCapture::text() {
    std::fflush(stderr);
    std::string out;
    // Descriptor 2 shares this file's position; reading to the end leaves it there, so later
    // output is appended.
    std::rewind(file_);
    for (int c; (c = std::fgetc(file_)) != EOF;)
        out += static_cast<char>(c);
    return out;
}

} // namespace pravo_test
