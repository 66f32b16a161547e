#pragma once
// Runs the real pcscd over our reader entries, as a user's system runs it, without
// touching the machine's own daemon or folders.
//
// enterSandbox() moves the process (once, before it starts threads) into a private mount
// namespace with fresh temporary folders over reader.conf.d, pcscd's socket folder and the
// USB driver folder, so each test program has a service of its own at the fixed socket.
// Where the namespace is refused, and only when no other pcscd runs, the daemons read a
// temporary configuration folder (-c) instead, one test program at a time. Otherwise it
// throws: card tests never skip.
//
//   cardsim::TempDir dir;
//   cardsim::Service pcscd({{"Kalder Sorel Mini II", dir.path() / "kalder", cardsim::modulePath()}},
//                          {"Kalder Sorel Mini II 00 00"});
#include <filesystem>
#include <string>
#include <vector>

namespace cardsim {

struct ReaderEntry {
    std::string friendlyName;
    std::filesystem::path device;
    std::filesystem::path library;
};

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::filesystem::path &path() const { return path_; }

private:
    std::filesystem::path path_;
};

void enterSandbox();
// Our reader driver, the IFD handler module.
std::filesystem::path modulePath();

class Service {
public:
    enum class Start { Yes, No };
    // Starts pcscd and waits until a context lists every name of `expected`, or until a
    // context can be established when it is empty. With Start::No there is no daemon at all.
    Service(const std::vector<ReaderEntry> &entries, const std::vector<std::string> &expected,
            Start start = Start::Yes);
    ~Service();
    Service(const Service &) = delete;
    Service &operator=(const Service &) = delete;

    std::string log() const;

private:
    void stop();

    TempDir work_;
    int pid_ = -1;
    int lock_ = -1; // held while daemons share the machine's socket
};

} // namespace cardsim
