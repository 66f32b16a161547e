/*
 * Turns PC/SC calls into 32-bit result codes and C++-owned reply bytes and reader names, so that
 * callers handle no service memory.
 */
#include "Pcsc.h"

#include <algorithm>
#include <cstring>

namespace pravo::pcsc {
namespace {

// LONG can be wider than 32 bits; the cast keeps the low 32, so a code such as 0x80100003 compares
// equal to the constants.
uint32_t code32(LONG rc) {
    return static_cast<uint32_t>(rc);
}

} // namespace

Reply control(SCARDHANDLE handle, uint32_t code, std::span<const uint8_t> request, size_t room) {
    Reply r;
    r.bytes.resize(room);
    DWORD returned = 0;
    r.rc = code32(SCardControl(handle, code, request.empty() ? nullptr : request.data(), request.size(),
                               room ? r.bytes.data() : nullptr, room, &returned));
    // A failed call yields no bytes, and a returned count above the room is capped, so the resize
    // never grows the buffer.
    r.bytes.resize(r.ok() ? std::min<size_t>(returned, room) : 0);
    return r;
}

ReaderList listReaders(SCARDCONTEXT context) {
    ReaderList out;
    char *list = nullptr;
    DWORD length = SCARD_AUTOALLOCATE;
    out.rc = code32(SCardListReaders(context, nullptr, reinterpret_cast<char *>(&list), &length));
    if (out.rc != 0) return out;
    // Double-NUL terminated; the service's length bounds the walk.
    for (const char *at = list; at && at < list + length && *at; at += out.names.back().size() + 1)
        out.names.emplace_back(at, strnlen(at, list + length - at));
    // The names are copies by now, so the list the service allocated can go.
    out.freeRc = code32(SCardFreeMemory(context, list));
    return out;
}

uint32_t connectDirect(SCARDCONTEXT context, const char *name, SCARDHANDLE *handle) {
    DWORD protocol = 0;
    return code32(SCardConnect(context, name, SCARD_SHARE_DIRECT, 0, handle, &protocol));
}

uint32_t disconnectEject(SCARDHANDLE handle) {
    return code32(SCardDisconnect(handle, SCARD_EJECT_CARD));
}

uint32_t releaseContext(SCARDCONTEXT context) {
    return code32(SCardReleaseContext(context));
}

} // namespace pravo::pcsc
