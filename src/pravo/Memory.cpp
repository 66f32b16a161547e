// Reads, page and byte writes, protect bits.
#include <algorithm>

#include "Pcsc.h"
#include "Pravo.h"
#include "Protocol.h"
#include "State.h"

using namespace pravo;

namespace {

// Does nothing, successfully, for types other than Sle4442. The reads that call it ignore its
// result: the data has already arrived by then.
uint32_t EndType1Read(SCARDHANDLE handle) {
    if (!handle) return result::InvalidHandle;
    if (storedType() != Sle4442) return result::Ok;
    return pcsc::control(handle, ctl::EndRead).rc;
}

// The reply holds two bytes per address, so destination needs room for twice count. The total is
// added to *countRead, which the caller must have set to zero.
uint32_t ReadWithProtectBits(SCARDHANDLE handle, uint32_t address, uint32_t count, uint8_t *destination,
                             DWORD *countRead) {
    if (!handle) return result::InvalidHandle;
    if (!fits(address, count, Sle4428Size)) return result::OutOfRange;
    const auto reply = pcsc::control(
        handle, ctl::ReadPB, requestBlock(cmd::Sle4428ReadPB + pageBits(address), count, address), ReadRoom);
    if (!reply.ok()) return reply.rc;
    // 2ull makes the product 64 bits wide, so a large count cannot wrap round to a matching size.
    if (reply.bytes.size() != 2ull * count) return result::WrongLength;
    std::ranges::copy(reply.bytes, destination);
    *countRead += reply.bytes.size();
    return result::Ok;
}

// The zone selects the command, and a zone without one is out of range. Unlike the other reads,
// this one sets *countRead instead of adding to it.
uint32_t readSle4442(SCARDHANDLE handle, unsigned zone, uint32_t address, uint32_t count,
                     uint8_t *destination, DWORD *countRead) {
    const auto command = sle4442ReadCommand(zone);
    if (!fits(address, count, Sle4442Size) || !command) return result::OutOfRange;
    const auto reply = pcsc::control(handle, ctl::Read, requestBlock(*command, count, address), ReadRoom);
    if (!reply.ok()) return reply.rc;
    // Comes before the length check, so the read is ended even when the reply has the wrong size.
    EndType1Read(handle);
    if (reply.bytes.size() != count) return result::WrongLength;
    std::ranges::copy(reply.bytes, destination);
    *countRead = reply.bytes.size();
    return result::Ok;
}

// Page by page; a failing piece leaves the earlier ones copied and counted.
uint32_t readInPieces(SCARDHANDLE handle, uint8_t command, bool paged, uint32_t address, uint32_t count,
                      uint8_t *destination, DWORD *countRead) {
    uint8_t *at = destination;
    for (const Piece &p : pieces(address, count)) {
        // Worked out again for each piece, since the page bits follow the piece's own address.
        const uint8_t c = paged ? command + pageBits(p.address) : command;
        const auto reply = pcsc::control(handle, ctl::Read, requestBlock(c, p.count, p.address), ReadRoom);
        if (!reply.ok()) return reply.rc;
        if (reply.bytes.size() != p.count) return result::WrongLength;
        // Moves the write position past the bytes just copied, so the next piece lands directly
        // behind them.
        at = std::ranges::copy(reply.bytes, at).out;
        *countRead += reply.bytes.size();
    }
    return result::Ok;
}

// A write the reader did not acknowledge still counts when the card shows the value.
uint32_t confirm(SCARDHANDLE handle, const pcsc::Reply &reply, unsigned zone, uint32_t address,
                 uint8_t value) {
    // An acknowledged write is taken at its word; the read back happens only without one.
    if (isAck(reply.bytes)) return result::Ok;
    uint8_t back = 0;
    DWORD n = 0;
    const uint32_t rc = PravoCardRead(handle, zone, address, 1, &back, 1, &n);
    // A failed read back and a differing value give the same answer, so the read's own error code
    // is not passed on.
    return rc == result::Ok && back == value ? result::Ok : result::NotConfirmed;
}

} // namespace

// Checks the arguments and the stored type, then picks the read for that card. Except for Sle4442,
// the count is added to *countRead, so callers start it at zero, as confirm does.
uint32_t PravoCardRead(SCARDHANDLE handle, BYTE zone, DWORD address, DWORD count, BYTE *destination,
                       DWORD size, DWORD *countRead) {
    if (size < count) return result::OutOfRange;
    if (!handle) return result::InvalidHandle;
    const uint8_t type = storedType();
    if (!isCardType(type)) return result::NoType;
    // A null destination is accepted only for a read of zero bytes.
    if ((!destination && count) || !countRead) return result::OutOfRange;
    if (type == Sle4442) return readSle4442(handle, zone, address, count, destination, countRead);
    // Zones exist only for Sle4442; the other types take zone 0 alone.
    if (zone != 0) return result::OutOfRange;
    if (type == Sle4428) {
        if (!fits(address, count, Sle4428Size)) return result::OutOfRange;
        return readInPieces(handle, cmd::Sle4428Read, true, address, count, destination, countRead);
    }
    // The reader answers for the I2C card's size; a range past 32 bits cannot be addressed.
    if (!fits(address, count, 1ull << 32)) return result::OutOfRange;
    return readInPieces(handle, cmd::I2c, false, address, count, destination, countRead);
}

// One block goes out in one request. A missing acknowledgement is reported as NotConfirmed without
// reading the card back, unlike PravoCardWriteOneByte.
uint32_t PravoCardPageWrite(SCARDHANDLE handle, BYTE zone, DWORD address, const BYTE *data, DWORD length) {
    if (length > PageData) return result::OutOfRange;
    if (!handle) return result::InvalidHandle;
    const uint8_t type = storedType();
    if (!isCardType(type)) return result::NoType;
    if (!data && length) return result::OutOfRange;
    uint8_t command = cmd::I2c;
    if (type == Sle4442) {
        const auto c = sle4442WriteCommand(zone);
        if (!c) return result::OutOfRange;
        command = *c;
    } else if (type == Sle4428) {
        // One page of the card at a time, as the reads go.
        if (!fits(address, length, Sle4428Size) || address % 256 + length > 256) return result::OutOfRange;
        // The page bits of the start address hold for the whole block because of the check above:
        // at address 250, 6 bytes end exactly at 256 and pass, while 7 would reach the next page
        // and are refused.
        command = cmd::Sle4428Write + pageBits(address);
    }
    const auto block = pageBlock(command, {data, length}, static_cast<uint32_t>(address));
    const auto reply = pcsc::control(handle, ctl::PageWrite, block, 1);
    if (!reply.ok()) return reply.rc;
    return isAck(reply.bytes) ? result::Ok : result::NotConfirmed;
}

uint32_t PravoCardWriteOneByte(SCARDHANDLE handle, BYTE zone, DWORD address, const BYTE *value) {
    if (!handle) return result::InvalidHandle;
    const uint8_t type = storedType();
    if (!isCardType(type)) return result::NoType;
    // Yields no command when type, zone and address do not go together, which is reported as out
    // of range.
    const auto command = byteWriteCommand(type, zone, address);
    if (!command || !value) return result::OutOfRange;
    const auto reply = pcsc::control(handle, ctl::WriteByte, byteBlock(*command, *value, address), 1);
    if (!reply.ok()) return reply.rc;
    return confirm(handle, reply, zone, address, *value);
}

// A flag of 0 means protected, as PravoCardMemWritePB reads it. I2C types and an unset type end in
// OutOfRange.
uint32_t PravoCardMemReadPB(SCARDHANDLE handle, DWORD address, BYTE *flag) {
    if (!handle) return result::InvalidHandle;
    if (!flag) return result::OutOfRange;
    switch (storedType()) {
    case Sle4442: {
        if (address >= Sle4442ProtectedBytes) return result::OutOfRange;
        // The four reply bytes hold one bit per address, lowest bit first: address 10 is bit 2 of
        // byte 1. Sle4442ProtectedBytes must therefore not exceed 32, or the index would leave the
        // reply.
        const auto reply = pcsc::control(
            handle, ctl::Read, requestBlock(cmd::Sle4442Read[1], 4, static_cast<uint32_t>(address)), 4);
        if (!reply.ok()) return reply.rc;
        EndType1Read(handle);
        if (reply.bytes.size() != 4) return result::WrongLength;
        *flag = (reply.bytes[address / 8] >> (address % 8)) & 1;
        return result::Ok;
    }
    case Sle4428: {
        if (address >= Sle4428Size) return result::OutOfRange;
        // One address gives two bytes, the value and then its flag; n starts at zero because the
        // read adds to it.
        uint8_t pair[2] = {};
        DWORD n = 0;
        if (const uint32_t rc = ReadWithProtectBits(handle, static_cast<uint32_t>(address), 1, pair, &n))
            return rc;
        if (n != 2) return result::WrongLength;
        *flag = pair[1];
        return result::Ok;
    }
    default:
        return result::OutOfRange;
    }
}

// Works in three steps: check that the address is still open, write the value, then protect it. If
// the last step fails, the error comes back with the new value already on the card.
uint32_t PravoCardMemWritePB(SCARDHANDLE handle, DWORD address, BYTE value) {
    if (!handle) return result::InvalidHandle;
    const uint8_t type = storedType();
    if (!isCardType(type)) return result::NoType;
    if (isI2c(type)) return result::OutOfRange;
    const bool sle4442 = type == Sle4442;
    if (address >= (sle4442 ? Sle4442ProtectedBytes : Sle4428Size)) return result::OutOfRange;
    const auto at = static_cast<uint32_t>(address);

    uint8_t flag = 0;
    // Asked before anything is written, so a protected address returns Protected without a write
    // attempt.
    if (const uint32_t rc = PravoCardMemReadPB(handle, at, &flag)) return rc;
    if (flag == 0) return result::Protected;

    // The page bits belong to the Sle4428 branch only, since + binds tighter than the conditional.
    const uint8_t write = sle4442 ? cmd::Sle4442Write[0] : cmd::Sle4428WriteWithPB + pageBits(at);
    const auto written = pcsc::control(handle, ctl::WriteByte, byteBlock(write, value, at), 4);
    if (!written.ok()) return written.rc;
    // Protection must wait until the value is confirmed, because the next command compares against
    // it.
    if (const uint32_t rc = confirm(handle, written, 0, at, value)) return rc;

    // The value is the comparison byte: the card protects the address only when it holds it.
    const auto protect =
        sle4442 ? pcsc::control(handle, ctl::WriteByte, byteBlock(cmd::Sle4442Write[1], value, at), 4)
                : pcsc::control(handle, ctl::Compare,
                                byteBlock(cmd::Sle4428WritePB + pageBits(at), value, at), 4);
    if (!protect.ok()) return protect.rc;
    // Here only an acknowledgement counts; the protect bit is not read back.
    return isAck(protect.bytes) ? result::Ok : result::NotConfirmed;
}
