/*
 * Carries out one control request at a time against a card whose state lives in the device folder.
 * Each request loads the scenario, takes its number from the journal, loads the card, dispatches
 * on the code, saves what changed, applies the reply faults and journals the outcome. Between
 * requests only the card's session has to survive in memory; the card data is loaded again. Faults
 * on single requests are picked by comparing a scenario number with the request's own.
 */
#include "Reader.h"

#include <algorithm>
#include <chrono>
#include <thread>

extern "C" {
#include <ifdhandler.h>
}

namespace cardsim {
namespace {

constexpr uint32_t Connect = 0x00312000, SetType = 0x00312004, Reset = 0x00312008, Read = 0x0031200C,
                   PageWrite = 0x00312010, Compare = 0x00312014, ReadPB = 0x00312018, WriteByte = 0x0031201C,
                   Disconnect = 0x00312020, EndRead = 0x00312024;

// Little-endian: 10 01 00 00 gives 0x110, or 272. The caller must have checked that four bytes
// follow `at`. The cast keeps a top byte of 0x80 or more from being shifted into the sign bit of
// an int.
uint32_t get32(const Bytes &b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

Bytes defaultAtr(Kind kind) {
    switch (kind) {
    case Kind::Sle4442:
        return {0xA2, 0x13, 0x10, 0x91};
    case Kind::Sle4428:
        return {0x92, 0x23, 0x10, 0x91};
    default:
        return {0xFF, 0xFF, 0xFF, 0xFF};
    }
}

// A plain sleep wakes late by a scheduler tick or more, which would bill the card for
// time the emulation lost; the last stretch is waited out on the clock.
void takeTime(std::chrono::microseconds time) {
    using Clock = std::chrono::steady_clock;
    const auto until = Clock::now() + time;
    constexpr auto kCoarse = std::chrono::milliseconds(2);
    // For 5000 us this sleeps 3 ms and yields through the rest; times of up to 2 ms are spent
    // yielding only.
    if (time > kCoarse) std::this_thread::sleep_for(time - kCoarse);
    while (Clock::now() < until)
        std::this_thread::yield();
}

// Compares exactly the four parts that Folder::saveCard can store; the kind is not among them.
bool sameCard(const CardData &a, const CardData &b) {
    return a.memory == b.memory && a.protect == b.protect && a.pin == b.pin && a.counter == b.counter;
}

} // namespace

bool Reader::cardPresent() const {
    return kindFrom(folder_.scenario().text("card", "none")) != Kind::None;
}

Bytes Reader::atr() const {
    const Scenario s = folder_.scenario();
    return s.bytes("atr", defaultAtr(kindFrom(s.text("card", "none"))));
}

long Reader::transmit(const Bytes &apdu) {
    // The library speaks to memory cards through control requests only.
    folder_.journal(0, apdu, {}, IFD_COMMUNICATION_ERROR);
    return IFD_COMMUNICATION_ERROR;
}

long Reader::control(uint32_t code, const Bytes &request, size_t room, Bytes &reply) {
    Scenario s = folder_.scenario();
    const uint64_t n = folder_.nextRequest();
    // The wait comes before the fault check, so a request made to fail takes its time as well.
    if (const auto us = s.number("request_time_us", 0)) takeTime(std::chrono::microseconds(us));

    long rc = IFD_COMMUNICATION_ERROR;
    reply.clear();
    // Requests count from 1, so the default 0 matches none; the same holds for short_reply and
    // long_reply. A request failed here never reaches the card, and nothing is stored.
    if (s.number("fail_request", 0) != n) {
        card_.data = folder_.card(s);
        const CardData before = card_.data;
        rc = handle(code, request, s, reply);
        // Saved before the reply is tampered with: a write whose answer is then shortened,
        // lengthened or dropped has still happened on the card.
        if (!sameCard(before, card_.data)) folder_.saveCard(card_.data, before, s);
        if (rc == IFD_SUCCESS && s.number("short_reply", 0) == n && !reply.empty()) reply.pop_back();
        if (rc == IFD_SUCCESS && s.number("long_reply", 0) == n) reply.push_back(0x00);
        // Checked after the extra byte is added, so a 1-byte reply with room for 1 overflows under
        // long_reply and the caller gets no bytes at all.
        if (reply.size() > room) {
            rc = IFD_ERROR_INSUFFICIENT_BUFFER;
            reply.clear();
        }
    }
    folder_.journal(code, request, reply, rc);
    return rc;
}

// Shared by page and byte writes. With refuse_writes=lost the card is not asked and the reply is
// 0x00; with `stored` the card handles the write but the reply is 0x00 all the same. Otherwise the
// reply follows the card's verdict, and ack_refused turns a refusal into 0x01.
long Reader::write(uint8_t command, std::span<const uint8_t> bytes, uint32_t address, const Scenario &s,
                   Bytes &reply) {
    const std::string refuse = s.text("refuse_writes", "");
    if (refuse == "lost") {
        reply = {0x00};
        return IFD_SUCCESS;
    }
    const auto took = card_.write(command, bytes, address);
    if (!took) return IFD_COMMUNICATION_ERROR;
    const bool ack = refuse != "stored" && (*took || s.number("ack_refused", 0) != 0);
    reply = {static_cast<uint8_t>(ack ? 0x01 : 0x00)};
    return IFD_SUCCESS;
}

// The request size is checked before the card's presence and before any field is read, so a
// malformed request gets a communication error even with no card in. The reply is filled only on
// paths that return success.
long Reader::handle(uint32_t code, const Bytes &request, const Scenario &s, Bytes &reply) {
    const bool present = card_.data.kind != Kind::None;
    switch (code) {
    case Connect:
    case Reset:
        if (!request.empty()) return IFD_COMMUNICATION_ERROR;
        if (!present) return IFD_ICC_NOT_PRESENT;
        card_.session = {};
        if (code == Connect) {
            reply = {0x01};
        } else {
            const Bytes atr = s.bytes("atr", defaultAtr(card_.data.kind));
            // Fixed layout of 40 bytes: status at 0, up to 35 ATR bytes from 1, and the ATR length
            // at 36..39, lowest byte first. Unused ATR places stay zero.
            reply.assign(40, 0);
            reply[0] = static_cast<uint8_t>(s.number("reset_status", 0));
            std::copy_n(atr.begin(), std::min<size_t>(atr.size(), 35), reply.begin() + 1);
            // The full ATR size unless the scenario names another, so the stated length can
            // disagree with the bytes sent. A 4-byte ATR normally gives 04 00 00 00.
            const auto length = static_cast<uint32_t>(s.number("atr_length", atr.size()));
            for (int i = 0; i < 4; ++i)
                reply[36 + i] = static_cast<uint8_t>(length >> (8 * i));
        }
        return IFD_SUCCESS;
    case SetType:
        // Works without a card. Types 1 to 4 are echoed, while 5 comes back as 0xFA; a complement
        // never equals its input.
        if (request.size() != 1) return IFD_COMMUNICATION_ERROR;
        // A type the reader does not know comes back as another byte.
        reply = {static_cast<uint8_t>(request[0] >= 1 && request[0] <= 4 ? request[0] : ~request[0])};
        return IFD_SUCCESS;
    case Disconnect:
    case EndRead:
        if (!request.empty()) return IFD_COMMUNICATION_ERROR;
        // Only Disconnect forgets the PIN compares; EndRead leaves the session as it is.
        if (code == Disconnect) card_.session = {};
        return IFD_SUCCESS;
    case Read:
    case ReadPB: {
        // Command at 0, count at 4, address at 8; bytes 1 to 3 are not looked at.
        if (request.size() != 12) return IFD_COMMUNICATION_ERROR;
        if (!present) return IFD_ICC_NOT_PRESENT;
        const uint32_t count = get32(request, 4), address = get32(request, 8);
        const auto data = code == Read ? card_.read(request[0], count, address)
                                       : card_.readWithProtectBits(request[0], count, address);
        if (!data) return IFD_COMMUNICATION_ERROR;
        reply = *data;
        return IFD_SUCCESS;
    }
    case PageWrite: {
        if (request.size() != 268) return IFD_COMMUNICATION_ERROR;
        if (!present) return IFD_ICC_NOT_PRESENT;
        const uint32_t length = get32(request, 260);
        // The data field takes bytes 1 to 256 and the length stands at 260, so this bound keeps
        // the span below inside the data.
        if (length > 256) return IFD_COMMUNICATION_ERROR;
        return write(request[0], std::span(request).subspan(1, length), get32(request, 264), s, reply);
    }
    case WriteByte:
        if (request.size() != 8) return IFD_COMMUNICATION_ERROR;
        if (!present) return IFD_ICC_NOT_PRESENT;
        return write(request[0], std::span(request).subspan(1, 1), get32(request, 4), s, reply);
    case Compare: {
        if (request.size() != 8) return IFD_COMMUNICATION_ERROR;
        if (!present) return IFD_ICC_NOT_PRESENT;
        const auto took = card_.compare(request[0], request[1], get32(request, 4));
        if (!took) return IFD_COMMUNICATION_ERROR;
        // refuse_writes has no effect on compares, but ack_refused does.
        reply = {static_cast<uint8_t>(*took || s.number("ack_refused", 0) ? 0x01 : 0x00)};
        return IFD_SUCCESS;
    }
    default:
        return IFD_ERROR_NOT_SUPPORTED;
    }
}

} // namespace cardsim
