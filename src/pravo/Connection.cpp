// Reader listing, connection, card type and reset.
#include <algorithm>

#include "Pcsc.h"
#include "Pravo.h"
#include "Protocol.h"
#include "State.h"

using namespace pravo;

// A missing reader and a failed listing both return NotListed; only the notice tells them apart.
// For a listed reader the result is the listing's freeRc, not a fixed Ok.
uint32_t PravoInitial(const char *readerName, SCARDCONTEXT context) {
    const auto list = pcsc::listReaders(context);
    if (list.rc == static_cast<uint32_t>(SCARD_E_NO_READERS_AVAILABLE)) {
        notice("Reader is not in groups");
        return result::NotListed;
    }
    if (list.rc != 0) {
        notice("Failed SCardListReaders");
        return result::NotListed;
    }
    // The null test comes first because the search compares names with readerName as a string.
    const bool found = readerName && std::ranges::find(list.names, readerName) != list.names.end();
    return found ? list.freeRc : result::NotListed;
}

uint32_t PravoFinish(SCARDCONTEXT context) {
    return pcsc::releaseContext(context);
}

uint32_t PravoCardConnect(const char *readerName, SCARDCONTEXT context, SCARDHANDLE *handle) {
    if (!handle) return result::OutOfRange;
    if (const uint32_t rc = pcsc::connectDirect(context, readerName, handle)) return rc;
    // The handle is filled by now and is not disconnected here if this second step fails.
    return pcsc::control(*handle, ctl::Connect, {}, 1).rc;
}

uint32_t PravoCardDisconnect(SCARDHANDLE handle) {
    if (!handle) return result::InvalidHandle;
    // The reply is ignored, so the type is forgotten and the handle released even if the reader
    // refuses.
    pcsc::control(handle, ctl::Disconnect);
    storeType(NoCard);
    return pcsc::disconnectEject(handle);
}

// The type is stored only once accepted; a refusal keeps the earlier one.
uint32_t PravoSetCardType(SCARDHANDLE handle, BYTE type) {
    if (!handle) return result::InvalidHandle;
    const uint8_t request[] = {type};
    const auto reply = pcsc::control(handle, ctl::SetType, request, 1);
    if (!reply.ok()) return reply.rc;
    // Only the type echoed alone is an acceptance; an empty or longer reply is not.
    if (reply.bytes.size() != 1 || reply.bytes[0] != type) {
        notice("Set Card Type not support! ");
        return result::NoType;
    }
    storeType(type);
    return result::Ok;
}

// Needs a type set by PravoSetCardType first. An I2C type is reported back as stored, others are
// worked out from the ATR; the stored type itself does not change.
uint32_t PravoCardReset(SCARDHANDLE handle, BYTE *status, BYTE *atr, DWORD *atrLength, BYTE *type) {
    if (!handle) return result::InvalidHandle;
    if (!isCardType(storedType())) return result::NoType;
    if (!status || !atr || !atrLength || !type) return result::OutOfRange;
    const auto reply = pcsc::control(handle, ctl::Reset, {}, ResetReplySize);
    if (!reply.ok()) return reply.rc;
    const auto parsed = parseResetReply(reply.bytes);
    if (!parsed) return result::WrongLength;
    if (parsed->status != 0) return result::ResetFailed;
    if (parsed->atrLength == 0) {
        *atrLength = 0;
        *status = 0;
        // Succeeds without touching atr or type, so callers must look at *atrLength before using
        // either.
        return result::Ok;
    }
    // The caller's ATR buffer has room for the longest ATR only.
    if (parsed->atrLength > CallerAtrRoom) return result::WrongLength;
    std::ranges::copy(parsed->atr, atr);
    *atrLength = parsed->atrLength;
    *status = 0;
    *type = isI2c(storedType()) ? storedType() : detectCardTypeFromAtr(parsed->atr);
    return result::Ok;
}
