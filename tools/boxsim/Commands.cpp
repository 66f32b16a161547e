// The box's command table. Each entry answers one character in one mode; the reply
// lengths are what the program waits for.
#include "boxsim/Box.h"

namespace boxsim {
namespace {

// Text that does not parse as hexadecimal, an empty array included, gives -1, which the callers'
// range tests (address >= 0, n > 0) then turn away.
int hexValue(const QByteArray &digits) {
    bool ok = false;
    int v = digits.toInt(&ok, 16);
    return ok ? v : -1;
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// High byte first: 0x01 0x02 gives 258. The casts keep a char of 0x80 or more from being
// sign-extended into the result. The caller makes sure that at + 1 exists.
int word(const QByteArray &b, int at) {
    return (static_cast<uint8_t>(b[at]) << 8) | static_cast<uint8_t>(b[at + 1]);
}

// Collects the header (address, count, checksum) and the data of a block packet.
void packetByte(Box &box, char c) {
    auto &p = box.packet;
    p.bytes += c;
    // The order of the two tests matters: the count sits in bytes 2 and 3, which may only be read
    // once the six header bytes are in. A count of 3 completes the packet at its ninth byte, a
    // count of 0 at its sixth.
    if (p.bytes.size() < 6 || p.bytes.size() < 6 + word(p.bytes, 2)) return;
    const int address = word(p.bytes, 0);
    const QByteArray data = p.bytes.mid(6);
    const bool ok = checksum(data) == word(p.bytes, 4);
    // Mode and packet state are put back before the handler runs, so a handler that changes either
    // is not overwritten afterwards. The handler is moved out first because clearing the packet
    // would destroy it.
    box.setMode(Mode::Plain);
    ++box.packetsReceived;
    auto done = std::move(p.done);
    p = {};
    if (done) done(box, address, data, ok);
}

// All or nothing: in a 2048-byte memory 256 bytes fit at 1792, while at 1793 nothing is written.
template <size_t N> bool store(std::array<uint8_t, N> &memory, int address, const QByteArray &data) {
    if (address < 0 || address + data.size() > static_cast<qsizetype>(N)) return false;
    std::copy(data.begin(), data.end(), memory.begin() + address);
    return true;
}

void acknowledge(Box &box, bool written, const QByteArray &good, const QByteArray &bad) {
    // Queued answers go out first, one per packet, whatever became of the block. By then the block
    // has already been stored or turned down, since the caller works out `written` before the
    // call.
    if (!box.packetAcks.empty()) {
        box.send(box.packetAcks.front());
        box.packetAcks.pop_front();
        return;
    }
    box.send(written ? good : bad);
}

// "w": four address digits, then two digits per byte, "$", "u" and "e".
void eepromWriteByte(Box &box, char c) {
    // The step holds the position between calls: 0 to 3 count address digits, 4 takes data pairs,
    // 5 waits for "u" and 6 for "e".
    auto &s = box.sequence;
    if (s.step < 4) {
        if (!isHexDigit(c)) return box.endPrefix(c);
        s.digits += c;
        box.send(QByteArray(1, c));
        // "00A0" ends here as address 160. The digits are cleared because the same buffer next
        // holds the first half of a data byte.
        if (++s.step == 4) {
            s.address = hexValue(s.digits);
            s.digits.clear();
        }
    } else if (s.step == 4 && c == '$') {
        box.send("$end");
        s.step = 5;
    } else if (s.step == 4 && isHexDigit(c)) {
        if (s.digits.isEmpty()) {
            s.digits += c;
            box.send(QByteArray(1, c));
            return;
        }
        const int value = hexValue(s.digits + c);
        // The address moves on even when the fault below swallows the byte, so the bytes after it
        // still land in their own places.
        const int address = s.address++;
        s.digits.clear();
        // A faulty byte gets its digit echoed without the "w", and the memory keeps its old value.
        // The byte count starts at 1 for the first byte.
        if (box.takeFault(FaultKind::ByteError, 'w', nullptr, ++s.bytes)) return box.send(QByteArray(1, c));
        if (address >= 0 && address < kEepromSize)
            box.masterEeprom[static_cast<size_t>(address)] = uint8_t(value);
        box.send(QByteArray(1, c) + "w");
    } else if (s.step == 5 && c == 'u') {
        box.send("u");
        s.step = 6;
    } else if (s.step == 6 && c == 'e') {
        box.send("OK");
        box.setMode(Mode::Plain);
    } else {
        box.endPrefix(c);
    }
}

// "L": two parameters, then the channel count as two hexadecimal digits.
void streamSetupByte(Box &box, char c) {
    auto &s = box.sequence;
    // The step is raised after the choice, so each case sees how many characters came before this
    // one. Channel digits "0" and "A" arrive in cases 2 and default and give 10.
    switch (s.step++) {
    case 0:
        box.send(QByteArray(1, c));
        break;
    case 1:
        box.send(QByteArray(1, c) + "OK\r");
        break;
    case 2:
        s.digits = QByteArray(1, c);
        box.send(QByteArray(1, c));
        break;
    default: {
        const int n = hexValue(s.digits + c);
        box.send(QByteArray(1, c) + "OK\r");
        box.setMode(Mode::Plain);
        // A count of zero or an unreadable one has been answered like a good one, but leaves the
        // stream as it was.
        if (n > 0) {
            box.channelCount = n;
            box.framesSent = 0;
            box.streaming = true;
        }
    }
    }
}

} // namespace

void installCommands(Box &box) {
    // Plain commands.
    // A space also ends the digital stream, which it leaves without an echo.
    box.on(Mode::Plain, ' ', [](Box &b, char) {
        if (b.digitalStreaming)
            b.digitalStreaming = false;
        else
            b.send(" ");
    });
    box.on(Mode::Plain, 'd', [](Box &b, char) {
        // The simulator queues the bytes due since the start less digitalSent, so a count left
        // from an earlier stream would keep a new one silent. There is no echo.
        b.digitalStreaming = true;
        b.digitalSent = 0;
    });
    box.on(Mode::Plain, 'v', [](Box &b, char) {
        // Each pending time-out uses up one request: with 2 set, the third "v" is the first to get
        // the info reply.
        if (b.i2cTimeouts > 0) {
            --b.i2cTimeouts;
            b.send("I2C TIME OUT 2\r\n");
        } else {
            b.send(b.infoReply());
        }
    });
    box.on(Mode::Plain, 'b', [](Box &b, char) {
        b.send("b");
        b.setMode(Mode::Binary);
    });
    box.on(Mode::Plain, 'r', [](Box &b, char) {
        b.send("r");
        b.setMode(Mode::ReadPrefix);
    });
    box.on(Mode::Plain, 'Q', [](Box &b, char) {
        // Ends the frame stream only; the digital stream is ended by a space.
        b.streaming = false;
        b.send("Q");
    });

    // After "b".
    auto imageRead = [](int first) {
        // `first` is captured by value because the handler runs long after imageRead has returned.
        return [first](Box &b, char c) {
            b.setMode(Mode::Plain);
            b.send(b.imageBlock(c, first));
        };
    };
    box.on(Mode::Binary, 'R', imageRead(0));
    box.on(Mode::Binary, '2', imageRead(1024));
    box.on(Mode::Binary, 'Y', [](Box &b, char) {
        b.setMode(Mode::Plain);
        b.send(b.logMemoryBlocks());
    });
    box.on(Mode::Binary, 'W', [](Box &b, char) {
        b.send("W-OK\r\n");
        b.startPacket([](Box &bx, int address, const QByteArray &data, bool ok) {
            // The fault is asked for only when the checksum holds, so a damaged packet does not
            // use it up.
            const bool refused = ok && bx.takeFault(FaultKind::Refuse, 'W');
            acknowledge(bx, ok && !refused && store(bx.image, address, data), "&", "E");
        });
    });
    box.on(Mode::Binary, 'X', [](Box &b, char) {
        b.send("X-OK\r\n");
        b.startPacket([](Box &bx, int address, const QByteArray &data, bool ok) {
            acknowledge(bx, ok && store(bx.logMemory, address, data), "&@", "E\r");
        });
    });
    box.on(Mode::Binary, 'w', [](Box &b, char) {
        b.send("w$");
        // "w" and "L" share this sequence, so a step or digits left from an earlier command would
        // make the next one start in the middle.
        b.sequence = {};
        b.setMode(Mode::EepromWrite);
    });
    box.on(Mode::Binary, 'L', [](Box &b, char) {
        b.send("L>");
        b.sequence = {};
        b.setMode(Mode::StreamSetup);
    });

    // After "r".
    box.on(Mode::ReadPrefix, 'd', [](Box &b, char) {
        b.setMode(Mode::Plain);
        b.send(b.eepromDump(false));
    });
    box.on(Mode::ReadPrefix, 's', [](Box &b, char) {
        b.setMode(Mode::Plain);
        // Without a slave the request gets no reply at all, yet the prefix is over.
        if (b.info.slave) b.send(b.eepromDump(true));
    });
    box.on(Mode::ReadPrefix, 'c', [](Box &b, char) {
        b.setMode(Mode::Plain);
        ++b.countersCleared;
    });

    box.onOther(Mode::Packet, packetByte);
    box.onOther(Mode::EepromWrite, eepromWriteByte);
    box.onOther(Mode::StreamSetup, streamSetupByte);

    // The boot loader knows only its prompt and the start of the box.
    box.on(Mode::BootLoader, 'v', [](Box &b, char) { b.send(b.bootLoaderAnswer); });
    box.on(Mode::BootLoader, 'g', [](Box &b, char) {
        b.send("g\r\n");
        b.setMode(Mode::Plain);
    });
    // Anything but "v" and "g" is swallowed without a reply, and the boot loader stays in charge.
    box.onOther(Mode::BootLoader, [](Box &, char) {});
}

} // namespace boxsim
