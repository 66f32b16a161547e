/*
 * Turns received characters into replies and builds the blocks and stream frames the simulated box
 * sends. A character goes through receive() to dispatch(), which picks a handler by mode; handlers
 * queue bytes in pending_, and receive() joins them and applies the fault switches. Stream data is
 * pulled instead, through nextFrameReplies() and nextDigitalBytes(), which advance the counters
 * framesSent and digitalSent. Both paths use up entries of the same faults list, with stream
 * frames asking under the command 'P'.
 */
#include "boxsim/Box.h"

#include "boxsim/StockLogMemory.h"

#include <algorithm>
#include <iterator>

namespace boxsim {

// Adds the bytes modulo 65536 and takes one off: 01 02 gives 2, while empty or all-zero data wraps
// round to 65535.
uint16_t checksum(const QByteArray &bytes) {
    uint16_t sum = 0;
    for (char c : bytes)
        sum = static_cast<uint16_t>(sum + static_cast<uint8_t>(c));
    return static_cast<uint16_t>(sum - 1);
}

namespace {

constexpr int kStockBoostLimit = 23;
constexpr int kStockMapFunctions = 175;

// High byte first, so 0x1234 leaves as 12 34; checksums and channel values both go out this way.
void putWord(QByteArray &out, uint16_t v) {
    out += char(v >> 8);
    out += char(v & 0xFF);
}

// Values differ by frame and channel, so a mix-up shows: channel 2 of frame 3 holds 3 * 16 + 2 *
// 257 = 562. Markers start at channel 1 and stop early when there are fewer than seven channels.
std::vector<uint16_t> defaultValues(long index, int channels, bool markers) {
    std::vector<uint16_t> v(static_cast<size_t>(channels));
    for (int i = 0; i < channels; ++i)
        v[static_cast<size_t>(i)] = static_cast<uint16_t>(index * 16 + i * 257);
    // "PS" and "DS" as values, and split over two values ("..P" "S..", "..D" "S..").
    const uint16_t pairs[] = {0x5053, 0x4453, 0x0050, 0x5300, 0x0044, 0x5301};
    if (markers)
        for (size_t i = 0; i < std::size(pairs) && i + 1 < v.size(); ++i)
            v[i + 1] = pairs[i];
    return v;
}

} // namespace

Box::Box() {
    // A box as delivered: no boost limit (255) and the fuel compensation function its
    // firmware runs (1 in bits 3-5), the two settings an empty image would have wrong.
    image[kStockBoostLimit] = 255;
    image[kStockMapFunctions] = 8;
    logMemory = stockLogMemory();
    installCommands(*this);
}

// Busy and Silent are tested before dispatch, so the handler does not run and the mode stays as it
// was. Inside a packet the characters are data, so no fault is looked up here and the replies pass
// through as queued.
std::vector<Reply> Box::receive(char c) {
    pending_.clear();
    // Read before dispatch, because the handler may change the mode; the character that opens a
    // packet still counts as a command.
    const bool command = mode_ != Mode::Packet;
    if (command) {
        if (takeFault(FaultKind::Busy, c)) return {{QByteArray(1, kBusy), 0}};
        if (takeFault(FaultKind::Silent, c)) return {};
    }
    dispatch(c);
    if (!command || pending_.empty()) return pending_;

    Reply reply;
    for (const auto &r : pending_)
        reply.bytes += r.bytes;
    Fault f;
    // These faults are used up only when there is a reply to alter. Cutting comes before
    // appending, so the extra bytes survive a Short fault.
    if (takeFault(FaultKind::Short, c, &f)) reply.bytes.truncate(f.keep);
    if (takeFault(FaultKind::Extra, c, &f)) reply.bytes += f.extra;
    if (takeFault(FaultKind::Late, c, &f)) reply.delay = f.delay;
    return {reply};
}

void Box::dispatch(char c) {
    if (auto it = handlers_.find({mode_, c}); it != handlers_.end()) {
        it->second(*this, c);
        return;
    }
    if (auto it = fallbacks_.find(mode_); it != fallbacks_.end()) {
        it->second(*this, c);
        return;
    }
    // Retries the character as a plain command. In Plain mode an unknown character is dropped,
    // which also keeps dispatch and endPrefix from calling each other forever.
    if (mode_ != Mode::Plain) endPrefix(c);
}

// The first matching fault in insertion order wins. A count of 2 serves two calls and is then
// erased; -1 is never counted down and stays.
bool Box::takeFault(FaultKind kind, char command, Fault *out, int index) {
    for (auto it = faults.begin(); it != faults.end(); ++it) {
        if (it->kind != kind || (it->command != 0 && it->command != command) || it->count == 0) continue;
        if (index >= 0 && it->index >= 0 && it->index != index) continue;
        if (it->fromFrame > framesSent) continue;
        // Copied before the erase below, which would leave the iterator invalid.
        if (out) *out = *it;
        if (it->count > 0 && --it->count == 0) faults.erase(it);
        return true;
    }
    return false;
}

// Drops bytes left from an earlier packet and only stores done; the mode change makes receive()
// treat what follows as packet data.
void Box::startPacket(std::function<void(Box &, int, const QByteArray &, bool)> done) {
    packet.done = std::move(done);
    packet.bytes.clear();
    mode_ = Mode::Packet;
}

QByteArray Box::infoReply() const {
    QByteArray r = "VELMORA" + info.model + "\r\n";
    r += "FW:" + info.firmware + "\r\n";
    r += "Serial : " + info.serial + "\r\n";
    r += "SC ID:" + info.datasetId + "\r\n";
    r += "Status:" + info.status1 + info.status2 + "\r\n";
    r += info.master ? "Master\r\n" : "Slave mode\r\n";
    if (info.smartcard) r += "Smartcard present\r\n";
    if (info.slave) r += "Slave present\r\n";
    // The box fills its reply up to the length the program waits for.
    constexpr int kInfoLength = 129;
    // Two bytes are kept for the line end. The default Info makes 71 bytes, so 56 dots and the
    // line end bring it to 129; a text of 127 bytes or more goes out unpadded.
    if (r.size() < kInfoLength - 2) r += QByteArray(kInfoLength - 2 - r.size(), '.') + "\r\n";
    return r;
}

// first may be at most 1024, or the copy would run past the 2048-byte image. The checksum leaves
// out the lead, and the reply is 1 + 1024 + 2 + 1 = 1028 bytes.
QByteArray Box::imageBlock(char lead, int first) {
    QByteArray data(reinterpret_cast<const char *>(image.data()) + first, 1024);
    uint16_t cs = checksum(data);
    if (takeFault(FaultKind::BadChecksum, lead)) ++cs;
    QByteArray r(1, lead);
    r += data;
    putWord(r, cs);
    r += '@';
    return r;
}

QByteArray Box::logMemoryBlocks() {
    Fault f;
    // Taken once for the whole reply, so one count covers all ten blocks or the single block named
    // by index.
    const bool bad = takeFault(FaultKind::BadChecksum, 'Y', &f);
    QByteArray r(1, 'Y');
    for (int k = 0; k < 10; ++k) {
        QByteArray data(reinterpret_cast<const char *>(logMemory.data()) + 1024 * k, 1024);
        r += data;
        const bool badBlock = bad && (f.index < 0 || f.index == k);
        putWord(r, static_cast<uint16_t>(checksum(data) + (badBlock ? 1 : 0)));
        r += '\n';
    }
    r += '@';
    return r;
}

// Two hex digits a byte: 1 lead, 2048 digits and 6 closing characters make 2055 bytes.
QByteArray Box::eepromDump(bool slave) const {
    const auto &memory = slave ? slaveEeprom : masterEeprom;
    QByteArray r(1, slave ? '#' : '@');
    r += QByteArray(reinterpret_cast<const char *>(memory.data()), kEepromSize).toHex().toUpper();
    r += "\r\nOK\r\n";
    return r;
}

// A frame is "PS", the count byte, two bytes a channel, the check word and "DS": 101 bytes for 47
// channels.
QByteArray Box::nextFrame() {
    const int n = channelCount;
    std::vector<uint16_t> values =
        frameValues ? frameValues(framesSent) : defaultValues(framesSent, n, markerValues);
    // Fits what frameValues returned to the announced count, cutting extra values or adding zeros.
    values.resize(static_cast<size_t>(n));
    QByteArray body;
    // The count byte is part of the sum: one channel holding 0x0102 gives 1 + 1 + 2 - 1 = 3.
    uint16_t sum = static_cast<uint16_t>(n);
    for (uint16_t v : values) {
        putWord(body, v);
        sum = static_cast<uint16_t>(sum + (v >> 8) + (v & 0xFF));
    }
    uint16_t check = static_cast<uint16_t>(sum - 1);
    if (takeFault(FaultKind::BadChecksum, 'P')) ++check;
    Fault f;
    // Runs after the sum is made, so count and check word still describe the unaltered values; -2
    // removes two bytes, and never more than the body has.
    if (takeFault(FaultKind::FrameLength, 'P', &f)) {
        if (f.index > 0)
            body += QByteArray(f.index, '\0');
        else
            body.chop(std::min<qsizetype>(-f.index, body.size()));
    }
    QByteArray frame = "PS";
    frame += char(n);
    frame += body;
    putWord(frame, check);
    frame += "DS";
    // Counted last, so the values and faults above see the frame's index from 0.
    ++framesSent;
    return frame;
}

std::vector<Reply> Box::nextFrameReplies() {
    QByteArray frame = nextFrame();
    std::vector<Reply> out;
    Fault f;
    // The cut must fall inside the frame; otherwise the fault is still used up and the frame
    // leaves whole. Keeping 10 of 101 bytes sends 10, then 91 after the delay.
    if (takeFault(FaultKind::Split, 'P', &f) && f.keep > 0 && f.keep < frame.size()) {
        out.push_back({frame.left(f.keep), 0});
        out.push_back({frame.mid(f.keep), f.delay});
    } else {
        out.push_back({frame, 0});
    }
    if (takeFault(FaultKind::Extra, 'P', &f)) out.back().bytes += f.extra;
    return out;
}

} // namespace boxsim

namespace boxsim {

// The count carries on in digitalSent, so asking for 100 bytes twice gives the same stream as
// asking for 200 once.
QByteArray Box::nextDigitalBytes(long n) {
    QByteArray out;
    out.reserve(n);
    for (long k = 0; k < n; ++k) {
        const long count = ++digitalSent;
        if (digitalByte) {
            out += char(digitalByte(count));
        } else if (count >= 11522 && (count - 11522) % kDigitalRate == 0) {
            out += char(255);
        } else {
            // A 60-2 wheel turning once a second, 60 rpm (192 samples a tooth), the cam once a turn.
            const long tooth = count / 96 % 120;
            // Each tooth is two steps of 96 samples, high then low, and steps 116 to 119 stay low
            // for the two missing teeth. Count 1 is step 0 and gives 1 + 16 = 17; count 96 is step
            // 1 and gives 16.
            const bool crank = tooth < 116 && tooth % 2 == 0;
            out += char((crank ? 1 : 0) | (tooth < 4 ? 16 : 0));
        }
    }
    return out;
}

} // namespace boxsim
