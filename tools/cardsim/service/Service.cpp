/*
 * Runs a pcscd for the tests, apart from the machine's own where possible. The constructor finds
 * the daemon, enters a private mount namespace or falls back to a lock shared by test programs,
 * writes the reader configuration, forks the daemon and polls it as a PC/SC client until the
 * expected readers are listed. Stopping ends the daemon before the lock is given up. The chosen
 * mode belongs to the process, so later services reuse it.
 */
#include "Service.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sched.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <winscard.h>

namespace fs = std::filesystem;

namespace cardsim {
namespace {

constexpr const char *ConfigFolder = "/etc/reader.conf.d";
constexpr const char *SocketFolder = "/run/pcscd";
constexpr const char *DriverFolder = "/usr/lib/pcsc/drivers";

enum class Mode { None, Private, Shared };

// None until enterSandbox() has decided. Private means the folders are covered by this process's
// own mounts; Shared means the machine's real ones are in use.
Mode &mode() {
    static Mode m = Mode::None;
    return m;
}

[[noreturn]] void fail(const std::string &what) {
    throw std::runtime_error(what);
}

std::string errnoText() {
    return std::strerror(errno);
}

void mountEmpty(const char *where) {
    if (mount("pravo-test", where, "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") != 0)
        fail(std::string("cannot mount a temporary folder over ") + where + ": " + errnoText());
}

bool otherPcscdRuns() {
    for (const auto &e : fs::directory_iterator("/proc")) {
        std::ifstream comm(e.path() / "comm");
        std::string name;
        // Entries of /proc that are not processes have no comm file; the open fails and they are
        // passed over.
        if (comm && std::getline(comm, name) && name == "pcscd") return true;
    }
    return false;
}

fs::path pcscdPath() {
    for (const char *p : {"/usr/sbin/pcscd", "/sbin/pcscd", "/usr/local/sbin/pcscd"})
        if (access(p, X_OK) == 0) return p;
    fail("pcscd is not installed: run scripts/install-deps.sh (packages pcscd, libpcsclite-dev, pcsc-tools)");
}

std::string readFile(const fs::path &p) {
    std::ifstream in(p);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every name of `expected` listed, or, with none expected, a context at all.
bool answers(const std::vector<std::string> &expected, std::string &listed) {
    SCARDCONTEXT context = 0;
    // Fails as long as the daemon is not accepting clients, which simply counts as not ready yet.
    if (SCardEstablishContext(SCARD_SCOPE_SYSTEM, nullptr, nullptr, &context) != SCARD_S_SUCCESS)
        return false;
    bool ok = expected.empty();
    char *list = nullptr;
    // Makes the library allocate the list and store its address through the pointer argument,
    // hence the cast of &list below. SCardFreeMemory has to give it back while the context is
    // still valid.
    DWORD length = SCARD_AUTOALLOCATE;
    if (!ok &&
        SCardListReaders(context, nullptr, reinterpret_cast<char *>(&list), &length) == SCARD_S_SUCCESS) {
        std::vector<std::string> names;
        listed.clear();
        // Names are zero-terminated and an empty one ends the list. In "AB\0C\0\0" the names start
        // at 0 and 3, and the loop stops at 5.
        for (const char *at = list; *at; at += names.back().size() + 1) {
            names.emplace_back(at);
            listed += "\"" + names.back() + "\" ";
        }
        ok = true;
        for (const auto &name : expected)
            ok = ok && std::find(names.begin(), names.end(), name) != names.end();
        SCardFreeMemory(context, list);
    }
    SCardReleaseContext(context);
    return ok;
}

} // namespace

TempDir::TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "pravo-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so the path is taken from it only afterwards.
    if (!mkdtemp(tmpl.data())) fail("cannot make a temporary folder: " + errnoText());
    path_ = tmpl;
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ec);
}

// Takes effect once per process. unshare moves only the calling thread, and threads started later
// inherit the namespace, so call this before starting others.
void enterSandbox() {
    if (mode() != Mode::None) return;
    if (unshare(CLONE_NEWNS) == 0) {
        // Nothing mounted here may reach the machine's own namespace.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            fail("cannot make the mount namespace private: " + errnoText());
        mountEmpty(ConfigFolder);
        // Over the socket folder when it exists, else over its parent: nothing is made in /run.
        mountEmpty(fs::exists(SocketFolder) ? SocketFolder : "/run");
        // Keeps the machine's USB readers out of the test daemon.
        if (fs::exists(DriverFolder)) mountEmpty(DriverFolder);
        mode() = Mode::Private;
        return;
    }
    mode() = Mode::Shared;
}

fs::path modulePath() {
    return CARDSIM_MODULE;
}

Service::Service(const std::vector<ReaderEntry> &entries, const std::vector<std::string> &expected,
                 Start start) {
    const fs::path pcscd = pcscdPath();
    enterSandbox();
    fs::path config = ConfigFolder;
    if (mode() == Mode::Shared) {
        // One test program at a time owns the machine's socket.
        const fs::path lockFile = fs::temp_directory_path() / "pravo-pcscd.lock";
        lock_ = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        // Blocks until another test program holding the lock lets go. The search for a running
        // pcscd has to follow, or that program's daemon would be taken for the machine's own.
        if (lock_ < 0 || flock(lock_, LOCK_EX) != 0)
            fail("cannot lock " + lockFile.string() + ": " + errnoText());
        if (otherPcscdRuns())
            fail("no private mount namespace (unshare needs root) and another pcscd runs: "
                 "the card tests cannot run their own service");
        config = work_.path() / "reader.conf.d";
        fs::create_directory(config);
    }

    // The sandbox or the lock is already in place here; only the daemon is left out.
    if (start == Start::No) return;

    std::ofstream conf(config / "readers");
    for (const auto &e : entries)
        conf << "FRIENDLYNAME \"" << e.friendlyName << "\"\nDEVICENAME " << e.device.string() << "\nLIBPATH "
             << e.library.string() << "\n\n";
    // Closed before the fork so that the daemon finds the complete file on disk.
    conf.close();

    const fs::path log = work_.path() / "pcscd.log";
    pid_ = fork();
    if (pid_ < 0) fail("cannot start pcscd: " + errnoText());
    if (pid_ == 0) {
        // Survives the exec, so the daemon is killed even when the test program dies without
        // running its destructors.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(out, 1);
        dup2(out, 2);
        const std::string configArg = config.string();
        if (mode() == Mode::Shared)
            execl(pcscd.c_str(), "pcscd", "--foreground", "-c", configArg.c_str(),
                  static_cast<char *>(nullptr));
        else
            execl(pcscd.c_str(), "pcscd", "--foreground", static_cast<char *>(nullptr));
        // Reached only when exec failed. _exit skips the exit handlers and stream buffers copied
        // from the parent; the parent then sees the child end and reports it.
        _exit(127);
    }

    // Generous and bounded: the daemon may start slowly on a loaded machine.
    std::string listed = "none";
    // 3000 rounds with 10 ms pauses allow about 30 seconds, plus the time the queries take.
    for (int i = 0; i < 3000; ++i) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // The child has been reaped, so its number may be given to another process and must
            // not be signalled again.
            pid_ = -1;
            fail(std::string("pcscd ended while starting") +
                 (mode() == Mode::Shared ? " (no private mount namespace: card tests need root)" : "") +
                 ":\n" + this->log());
        }
        if (answers(expected, listed)) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A constructor that throws runs no destructor of its own class, so the daemon has to be
    // stopped by hand.
    stop();
    fail("pcscd did not list the readers (listed: " + listed + "):\n" + this->log());
}

Service::~Service() {
    // Stops first, so that the next program to get the lock does not find this daemon still
    // running.
    stop();
    if (lock_ >= 0) close(lock_);
}

// Asks with SIGTERM, polls for about 30 seconds, then kills and waits without a limit, so no
// zombie is left. Resetting pid_ makes a second call do nothing.
void Service::stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    for (int i = 0; i < 3000; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

std::string Service::log() const {
    return readFile(work_.path() / "pcscd.log");
}

} // namespace cardsim
