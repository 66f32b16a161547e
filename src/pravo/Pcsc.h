#pragma once
// The library's only contact with the PC/SC service.
#include <cstdint>
#include <span>
#include <string>
#include <vector>
#include <winscard.h>

#include "Protocol.h"

namespace pravo::pcsc {

struct Reply {
    uint32_t rc = 0; // the PC/SC result as its 32-bit value
    Bytes bytes;     // as many as the reader returned
    bool ok() const { return rc == 0; }
};

// One control request with `room` bytes of reply room.
Reply control(SCARDHANDLE handle, uint32_t code, std::span<const uint8_t> request = {}, size_t room = 0);

struct ReaderList {
    uint32_t rc = 0;
    std::vector<std::string> names;
    uint32_t freeRc = 0; // the result of releasing the service's list
};
ReaderList listReaders(SCARDCONTEXT context);

uint32_t connectDirect(SCARDCONTEXT context, const char *name, SCARDHANDLE *handle);
uint32_t disconnectEject(SCARDHANDLE handle);
uint32_t releaseContext(SCARDCONTEXT context);

} // namespace pravo::pcsc
