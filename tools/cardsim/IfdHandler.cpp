// The IFD handler entry points pcscd loads. One reader per logical unit, each with its own
// device folder; pcscd calls from several threads, so every entry takes the one lock.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "Reader.h"

extern "C" {
#include <ifdhandler.h>
}

namespace {

// `lock` guards the map and also the readers in it, which have no locking of their own.
struct Readers {
    std::mutex lock;
    std::map<DWORD, std::unique_ptr<cardsim::Reader>> byLun;
};

// Built on the first call; C++ makes the initialization of a local static thread-safe, so no entry
// point has to set it up.
Readers &readers() {
    static Readers r;
    return r;
}

// The lock is held while `f` runs, so no other thread can close the reader in the middle of a
// call. It also means that a slow request on one reader holds up calls for the others. `f` must
// not come back here, since the mutex is not recursive. An unknown Lun is answered without calling
// `f`.
template <class F> RESPONSECODE withReader(DWORD lun, F f) {
    auto &r = readers();
    std::lock_guard guard(r.lock);
    const auto it = r.byLun.find(lun);
    if (it == r.byLun.end()) return IFD_NO_SUCH_DEVICE;
    return f(*it->second);
}

} // namespace

extern "C" {

__attribute__((visibility("default"))) RESPONSECODE IFDHCreateChannelByName(DWORD Lun, LPSTR DeviceName) {
    auto &r = readers();
    std::lock_guard guard(r.lock);
    // Creating a Lun that already exists replaces its reader, and the PIN session kept in the old
    // one goes with it.
    r.byLun[Lun] = std::make_unique<cardsim::Reader>(DeviceName);
    return IFD_SUCCESS;
}

__attribute__((visibility("default"))) RESPONSECODE IFDHCreateChannel(DWORD, DWORD) {
    // The reader is named by its device folder only.
    return IFD_COMMUNICATION_ERROR;
}

__attribute__((visibility("default"))) RESPONSECODE IFDHCloseChannel(DWORD Lun) {
    auto &r = readers();
    std::lock_guard guard(r.lock);
    // Erasing an unknown Lun does nothing, so closing twice still succeeds.
    r.byLun.erase(Lun);
    return IFD_SUCCESS;
}

__attribute__((visibility("default"))) RESPONSECODE IFDHGetCapabilities(DWORD Lun, DWORD Tag, PDWORD Length,
                                                                        PUCHAR Value) {
    return withReader(Lun, [&](cardsim::Reader &reader) -> RESPONSECODE {
        switch (Tag) {
        case TAG_IFD_ATR: {
            const auto atr = reader.atr();
            // Length carries the caller's room in and the copied size out, so it has to be read
            // before it is overwritten. With room for 2 bytes, a 4-byte ATR is cut to 2 and still
            // reported as success.
            const DWORD n = std::min<DWORD>(atr.size(), std::min<DWORD>(*Length, MAX_ATR_SIZE));
            std::copy_n(atr.begin(), n, Value);
            *Length = n;
            return IFD_SUCCESS;
        }
        case TAG_IFD_SLOTS_NUMBER:
        case TAG_IFD_SIMULTANEOUS_ACCESS:
            if (*Length < 1) return IFD_ERROR_INSUFFICIENT_BUFFER;
            *Length = 1;
            Value[0] = 1;
            return IFD_SUCCESS;
        default:
            return IFD_ERROR_TAG;
        }
    });
}

__attribute__((visibility("default"))) RESPONSECODE IFDHSetCapabilities(DWORD, DWORD, DWORD, PUCHAR) {
    return IFD_ERROR_TAG;
}

// Refused for any Lun: the cards are reached through control requests, not through a T=0 or T=1
// protocol.
__attribute__((visibility("default"))) RESPONSECODE IFDHSetProtocolParameters(DWORD, DWORD, UCHAR, UCHAR,
                                                                              UCHAR, UCHAR) {
    return IFD_PROTOCOL_NOT_SUPPORTED;
}

__attribute__((visibility("default"))) RESPONSECODE IFDHPowerICC(DWORD Lun, DWORD Action, PUCHAR Atr,
                                                                 PDWORD AtrLength) {
    return withReader(Lun, [&](cardsim::Reader &reader) -> RESPONSECODE {
        *AtrLength = 0;
        // Power-down succeeds with or without a card. Every other action, power-up and reset
        // alike, needs a card and hands back its ATR; the length was zeroed above so that a
        // refusal reports none.
        if (Action == IFD_POWER_DOWN) return IFD_SUCCESS;
        if (!reader.cardPresent()) return IFD_ERROR_POWER_ACTION;
        const auto atr = reader.atr();
        const size_t n = std::min<size_t>(atr.size(), MAX_ATR_SIZE);
        std::copy_n(atr.begin(), n, Atr);
        *AtrLength = n;
        return IFD_SUCCESS;
    });
}

__attribute__((visibility("default"))) RESPONSECODE IFDHTransmitToICC(DWORD Lun, SCARD_IO_HEADER,
                                                                      PUCHAR TxBuffer, DWORD TxLength, PUCHAR,
                                                                      PDWORD RxLength, PSCARD_IO_HEADER) {
    return withReader(Lun, [&](cardsim::Reader &reader) -> RESPONSECODE {
        *RxLength = 0;
        return reader.transmit(cardsim::Bytes(TxBuffer, TxBuffer + TxLength));
    });
}

__attribute__((visibility("default"))) RESPONSECODE IFDHControl(DWORD Lun, DWORD dwControlCode,
                                                                PUCHAR TxBuffer, DWORD TxLength,
                                                                PUCHAR RxBuffer, DWORD RxLength,
                                                                LPDWORD pdwBytesReturned) {
    return withReader(Lun, [&](cardsim::Reader &reader) -> RESPONSECODE {
        // A null buffer becomes an empty request, whatever TxLength says.
        const cardsim::Bytes request =
            TxBuffer ? cardsim::Bytes(TxBuffer, TxBuffer + TxLength) : cardsim::Bytes();
        cardsim::Bytes reply;
        // A null RxBuffer is passed on as no room. Any reply is then turned into an
        // insufficient-buffer result and emptied, so the copy below has nothing to write.
        const long rc =
            reader.control(static_cast<uint32_t>(dwControlCode), request, RxBuffer ? RxLength : 0, reply);
        // Needs no bounds check of its own, because the reader never returns more than the room it
        // was given.
        std::copy(reply.begin(), reply.end(), RxBuffer);
        if (pdwBytesReturned) *pdwBytesReturned = reply.size();
        return rc;
    });
}

// Each poll reads the scenario again, so changing its `card` key inserts or removes the card while
// the daemon runs.
__attribute__((visibility("default"))) RESPONSECODE IFDHICCPresence(DWORD Lun) {
    return withReader(Lun, [&](cardsim::Reader &reader) -> RESPONSECODE {
        return reader.cardPresent() ? IFD_ICC_PRESENT : IFD_ICC_NOT_PRESENT;
    });
}

} // extern "C"
