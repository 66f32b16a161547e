// The card library over pcsc-lite and the Pravo shared library, bound with dlopen.
#include <dlfcn.h>
#include <map>
#include <winscard.h>

#include "core/Context.h"
#include "link/CardLibrary.h"
#include "link/LinkState.h"

namespace boxlink {
namespace {

// A bare file name, so that the second dlopen in library() searches the loader's own paths.
constexpr const char *kLibraryName = "libpravo.so";
// The reader listing's buffer, as the console has always sized it.
constexpr DWORD kListRoom = 255;
// How long a reader's first state may take to arrive.
constexpr DWORD kFirstStateWaitMs = 500;

// Reader calls go straight to pcsc-lite, card calls through call(), which finds the function by
// name in the Pravo library. That library is loaded at the first card call, so contexts and reader
// listings work without it. Return codes are passed on unchanged, with kNotLoaded added for a
// function that could not be bound.
class PravoLibrary final : public CardLibrary {
public:
    explicit PravoLibrary(QString programFolder) : folder_(std::move(programFolder)) {}
    ~PravoLibrary() override {
        // The addresses in symbols_ point into the library and are void from here on.
        if (handle_) dlclose(handle_);
    }
    // A copy would close the same library handle a second time.
    PravoLibrary(const PravoLibrary &) = delete;
    PravoLibrary &operator=(const PravoLibrary &) = delete;

    uint32_t establishContext(CardContext &context) override {
        SCARDCONTEXT c = 0;
        const auto rc = static_cast<uint32_t>(SCardEstablishContext(SCARD_SCOPE_USER, nullptr, nullptr, &c));
        // On failure the caller's context keeps its value.
        if (rc == SCARD_S_SUCCESS) context = static_cast<CardContext>(c);
        return rc;
    }
    uint32_t releaseContext(CardContext context) override {
        return static_cast<uint32_t>(SCardReleaseContext(static_cast<SCARDCONTEXT>(context)));
    }
    // The names arrive as one string in which a null ends each name and a further null ends the
    // list. The nulls are kept, so the result must be read by its length, not as a C string.
    uint32_t listReaders(CardContext context, std::string &names) override {
        names.clear();
        CardContext used = context;
        // A zero context means that the caller has none: one is opened for this call alone.
        if (!used) {
            const uint32_t rc = establishContext(used);
            if (rc != SCARD_S_SUCCESS) return rc;
        }
        // One char more than the library is told of, so a null follows even a full buffer.
        std::vector<char> buffer(kListRoom + 1, '\0');
        DWORD length = kListRoom;
        const auto rc = static_cast<uint32_t>(
            SCardListReaders(static_cast<SCARDCONTEXT>(used), nullptr, buffer.data(), &length));
        // Released before the result is looked at, so a failed listing does not leave the context
        // open.
        if (!context) releaseContext(used);
        if (rc != SCARD_S_SUCCESS) return rc;
        // After the call, length holds the characters used, nulls included; the bound keeps the
        // copy inside the buffer.
        names.assign(buffer.data(), std::min<size_t>(length, kListRoom));
        return rc;
    }
    // Asks at most twice and can block for kFirstStateWaitMs. A failed first question gives
    // Unknown without a second one.
    CardPresence cardPresence(CardContext context, const std::string &reader) override {
        SCARD_READERSTATE slot{};
        slot.szReader = reader.c_str();
        // With this state pcsc-lite reports the present state instead of waiting for a change.
        slot.dwCurrentState = SCARD_STATE_UNAWARE;
        const auto known = [&slot] {
            return (slot.dwEventState & (SCARD_STATE_EMPTY | SCARD_STATE_PRESENT)) != 0;
        };
        const auto ask = [&](DWORD waitMs) {
            return SCardGetStatusChange(static_cast<SCARDCONTEXT>(context), waitMs, &slot, 1) ==
                   SCARD_S_SUCCESS;
        };
        if (!ask(0)) return CardPresence::Unknown;
        // A reader just found may not have been looked at yet: its first state is on its way.
        if (!known()) {
            // Handing the reported state back as the known one makes the next call wait for a
            // change; left unaware, it would not wait for one.
            slot.dwCurrentState = slot.dwEventState;
            // The result is not needed: if no state arrives in time, neither bit is set and the
            // answer is Unknown.
            ask(kFirstStateWaitMs);
        }
        if (slot.dwEventState & SCARD_STATE_EMPTY) return CardPresence::Absent;
        if (slot.dwEventState & SCARD_STATE_PRESENT) return CardPresence::Present;
        return CardPresence::Unknown;
    }

    uint32_t initial(const std::string &reader, CardContext context) override {
        // The signature written here is all that describes the function. dlsym gives a bare
        // address, so the compiler cannot notice a type that differs from the library's.
        return call<uint32_t(const char *, SCARDCONTEXT)>("PravoInitial", reader.c_str(),
                                                          static_cast<SCARDCONTEXT>(context));
    }
    uint32_t connect(const std::string &reader, CardContext context, CardHandle &handle) override {
        SCARDHANDLE h = static_cast<SCARDHANDLE>(handle);
        const uint32_t rc = call<uint32_t(const char *, SCARDCONTEXT, SCARDHANDLE *)>(
            "PravoCardConnect", reader.c_str(), static_cast<SCARDCONTEXT>(context), &h);
        // Copied back whatever the return code; when the function could not be bound, the caller's
        // handle comes back unchanged.
        handle = static_cast<CardHandle>(h);
        return rc;
    }
    uint32_t setCardType(CardHandle handle, uint8_t type) override {
        return call<uint32_t(SCARDHANDLE, BYTE)>("PravoSetCardType", static_cast<SCARDHANDLE>(handle), type);
    }
    uint32_t reset(CardHandle handle, uint8_t &status, std::array<uint8_t, 33> &atr, uint32_t &atrLength,
                   uint8_t &type) override {
        // A DWORD can be wider than 32 bits in pcsc-lite on Linux, so the library gets the address
        // of a local one and the result is narrowed afterwards. The caller's length goes in as the
        // starting value.
        DWORD length = atrLength;
        const uint32_t rc = call<uint32_t(SCARDHANDLE, BYTE *, BYTE *, DWORD *, BYTE *)>(
            "PravoCardReset", static_cast<SCARDHANDLE>(handle), &status, atr.data(), &length, &type);
        atrLength = static_cast<uint32_t>(length);
        return rc;
    }
    // The library is told the buffer's size, not its capacity, so the caller has to size the
    // vector before the call.
    uint32_t read(CardHandle handle, uint8_t zone, uint32_t address, uint32_t count,
                  std::vector<uint8_t> &buffer, uint32_t &countRead) override {
        DWORD got = countRead;
        const uint32_t rc = call<uint32_t(SCARDHANDLE, BYTE, DWORD, DWORD, BYTE *, DWORD, DWORD *)>(
            "PravoCardRead", static_cast<SCARDHANDLE>(handle), zone, address, count, buffer.data(),
            static_cast<DWORD>(buffer.size()), &got);
        countRead = static_cast<uint32_t>(got);
        return rc;
    }
    uint32_t writeOneByte(CardHandle handle, uint8_t zone, uint32_t address, uint8_t value) override {
        // The byte is passed by address and lives only until this call returns.
        return call<uint32_t(SCARDHANDLE, BYTE, DWORD, const BYTE *)>(
            "PravoCardWriteOneByte", static_cast<SCARDHANDLE>(handle), zone, address, &value);
    }
    uint32_t disconnect(CardHandle handle) override {
        return call<uint32_t(SCARDHANDLE)>("PravoCardDisconnect", static_cast<SCARDHANDLE>(handle));
    }

private:
    // A failed load is not remembered: the next card call tries both places again. The copy in the
    // program folder comes before one on the loader's paths.
    void *library() {
        if (handle_) return handle_;
        const QString own = folder_ + "/" + kLibraryName;
        // RTLD_NOW makes a library with unresolved symbols fail here, not in the middle of a later
        // call; RTLD_LOCAL keeps its names from serving other libraries.
        handle_ = dlopen(own.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle_) handle_ = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
        return handle_;
    }

    // Resolved at the first call and kept; a call that cannot be bound runs nothing.
    template <class Signature, class... Args> uint32_t call(const char *name, Args... args) {
        auto found = symbols_.find(name);
        if (found == symbols_.end()) {
            void *lib = library();
            found = symbols_.emplace(name, lib ? dlsym(lib, name) : nullptr).first;
            // A null address is not kept, so a later call looks the name up again.
            if (!found->second) symbols_.erase(found), found = symbols_.end();
        }
        if (found == symbols_.end()) return kNotLoaded;
        return reinterpret_cast<Signature *>(found->second)(args...);
    }

    QString folder_;
    void *handle_ = nullptr;
    std::map<std::string, void *> symbols_;
};

} // namespace

std::unique_ptr<CardLibrary> makePravoLibrary(const QString &programFolder) {
    return std::make_unique<PravoLibrary>(programFolder);
}

// The instance is made at first use and shared through the link state. A library already set there
// is used as it is.
CardLibrary &cardLibrary() {
    auto &link = state();
    if (!link.cardLibrary) link.cardLibrary = makePravoLibrary(core::platform().folders->programFolder());
    return *link.cardLibrary;
}

} // namespace boxlink
