// PIN verification with the cards' error-counter procedures, and PIN change.
#include "Pcsc.h"
#include "Pravo.h"
#include "Protocol.h"
#include "State.h"

using namespace pravo;

namespace {

constexpr uint8_t Sle4442PinLength = 3;
constexpr uint8_t Sle4428PinLength = 2;

// A compare that fails at the PC/SC level does not end the verification; a refused one does.
bool compareAll(SCARDHANDLE handle, uint8_t command, const uint8_t *pin, unsigned length,
                uint32_t firstAddress) {
    for (unsigned i = 0; i < length; ++i) {
        const auto reply =
            pcsc::control(handle, ctl::Compare, byteBlock(command, pin[i], firstAddress + i), 1);
        if (reply.ok() && !isAck(reply.bytes)) return false;
    }
    return true;
}

// Spends an attempt, compares the three bytes at security addresses 1 to 3, then writes the
// counter at address 0 back and reads it again. With 7 stored, 6 is written first; a right PIN
// ends at 7 again.
uint32_t verifySle4442(SCARDHANDLE handle, const uint8_t *pin) {
    uint8_t security[4] = {};
    DWORD n = 0;
    if (const uint32_t rc = PravoCardRead(handle, 2, 0, 4, security, 4, &n)) return rc;
    const auto next = nextSle4442Counter(security[0]);
    // A counter of 0, or any value but 7, 6 and 4, stops here before anything is written to the
    // card.
    if (!next) return result::WrongLength;
    if (const uint32_t rc = PravoCardWriteOneByte(handle, 2, 0, &*next)) return rc;
    // A refused byte returns before the restore, so the attempt written above stays spent.
    if (!compareAll(handle, cmd::Sle4442Compare, pin, Sle4442PinLength, 1)) return result::NotConfirmed;
    const uint8_t restore = 0xFF;
    if (const uint32_t rc = PravoCardWriteOneByte(handle, 2, 0, &restore)) return rc;
    // Only a counter back at its full three attempts shows the card took the PIN: a reader may
    // acknowledge the restore of a wrong PIN.
    if (const uint32_t rc = PravoCardRead(handle, 2, 0, 4, security, 4, &n)) return rc;
    return security[0] == 7 ? result::Ok : result::NotConfirmed;
}

uint32_t readSle4428Counter(SCARDHANDLE handle, uint8_t &counter) {
    uint8_t buffer[4] = {};
    DWORD n = 0;
    if (const uint32_t rc = PravoCardRead(handle, 0, Sle4428Counter, 1, buffer, 4, &n)) return rc;
    // Without this check an empty read would let the zeroed buffer pass for a spent counter.
    if (n != 1) return result::WrongLength;
    counter = buffer[0];
    return result::Ok;
}

// Keeps two failures apart: a PC/SC error comes back as its own code, a reply other than the
// acknowledgement as NotConfirmed.
uint32_t writeAcknowledged(SCARDHANDLE handle, uint8_t command, uint8_t value, uint32_t address) {
    const auto reply = pcsc::control(handle, ctl::WriteByte, byteBlock(command, value, address), 1);
    if (!reply.ok()) return reply.rc;
    return isAck(reply.bytes) ? result::Ok : result::NotConfirmed;
}

uint32_t verifySle4428(SCARDHANDLE handle, const uint8_t *pin) {
    uint8_t counter = 0;
    if (const uint32_t rc = readSle4428Counter(handle, counter)) return rc;
    if (counter == 0) return result::WrongLength;
    // Each set bit is one attempt and the shift takes one away: 0xFF becomes 0xFE, then 0xFC. 0x80
    // becomes 0, which the check above turns away next time.
    const auto spent = static_cast<uint8_t>(counter << 1);
    if (const uint32_t rc = writeAcknowledged(handle, cmd::Sle4428WriteCounter, spent, Sle4428Counter))
        return rc;
    // The page bits of 1022 are in the command; the address field holds its low byte.
    if (!compareAll(handle, cmd::Sle4428VerifyPin, pin, Sle4428PinLength, Sle4428Pin & 0xFF))
        return result::NotConfirmed;
    if (const uint32_t rc = writeAcknowledged(handle, cmd::Sle4428RestoreCounter, 0xFF, Sle4428Counter))
        return rc;
    if (const uint32_t rc = readSle4428Counter(handle, counter)) return rc;
    // As with the SLE4442, the acknowledgements alone do not prove success; the counter must read
    // back full, here 0xFF.
    return counter == 0xFF ? result::Ok : result::NotConfirmed;
}

} // namespace

uint32_t PravoCardVerifyPIN(SCARDHANDLE handle, BYTE, const BYTE *pin, DWORD length) {
    if (!handle) return result::InvalidHandle;
    const uint8_t type = storedType();
    if (type != Sle4442 && type != Sle4428) return result::NoType;
    // The stored type decides the length, 3 or 2, so the helpers can index pin without further
    // checks.
    if (!pin || length != (type == Sle4442 ? Sle4442PinLength : Sle4428PinLength)) return result::OutOfRange;
    return type == Sle4442 ? verifySle4442(handle, pin) : verifySle4428(handle, pin);
}

uint32_t PravoCardChangePIN(SCARDHANDLE handle, BYTE, const BYTE *pin, DWORD length) {
    if (!handle) return result::InvalidHandle;
    const uint8_t type = storedType();
    // A missing or other type gives OutOfRange here, where verification gives NoType.
    if (type != Sle4442 && type != Sle4428) return result::OutOfRange;
    const bool sle4442 = type == Sle4442;
    if (!pin || length != (sle4442 ? Sle4442PinLength : Sle4428PinLength)) return result::OutOfRange;
    // Index 2 is the security zone, where the SLE4442 PIN follows the counter. For the SLE4428,
    // 0xF3 is the plain write 0x33 plus page bits 0xC0, the page of addresses 1022 and 1023.
    const uint8_t command = sle4442 ? cmd::Sle4442Write[2] : cmd::Sle4428RestoreCounter;
    const unsigned zone = sle4442 ? 2 : 0;
    const uint32_t first = sle4442 ? 1 : Sle4428Pin;
    for (unsigned i = 0; i < length; ++i) {
        const auto reply = pcsc::control(handle, ctl::WriteByte, byteBlock(command, pin[i], first + i), 4);
        if (!reply.ok()) return result::NotConfirmed;
        if (isAck(reply.bytes)) continue;
        // Without an acknowledgement the write may still have taken, so the byte is read back and
        // a match goes on to the next one.
        uint8_t back = 0;
        DWORD n = 0;
        if (PravoCardRead(handle, zone, first + i, 1, &back, 1, &n) != result::Ok || back != pin[i])
            return result::NotConfirmed;
    }
    return result::Ok;
}
