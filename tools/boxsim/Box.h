#pragma once
// The box as the program sees it over the serial line: its memories, its information
// reply and the command state machine. No I/O and no threads here: bytes go in through
// receive(), and what the box sends back comes out as replies (with an optional delay).
//
// Commands are a table of handlers per mode: a prefix such as "b" or "r" switches the
// mode for the next character ("2" after "b" is the second kilobyte, "d" after "r" the
// memory dump). A character a mode has no handler for ends the prefix and is taken as
// a plain command. A new command goes into installCommands (Commands.cpp) as one
// more on(mode, character, handler) line; a test may also replace an entry for itself
// through Simulator::with. A handler answers with send(), moves on with setMode(), and
// keeps its progress in `sequence` or collects a block packet with startPacket().
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace boxsim {

constexpr int kImageSize = 2048;
constexpr int kLogMemorySize = 10240;
constexpr int kEepromSize = 1024;
constexpr int kFirstErrorCounter = 1011;
constexpr int kLastErrorCounter = 1022;
constexpr char kBusy = char(0xA7);

enum class Mode {
    Plain,       // no prefix
    Binary,      // after "b"
    ReadPrefix,  // after "r"
    Packet,      // collecting a block packet after "W" or "X"
    EepromWrite, // after "bw": address digits, then digit pairs, "$", "u", "e"
    StreamSetup, // after "bL": two parameters and the two digits of the channel count
    BootLoader,  // the boot loader: answers "v" with its prompt, "g" starts the box
};

// What the box says about itself in its information reply.
struct Info {
    QByteArray model = "RX30";
    QByteArray firmware = "2.05";
    QByteArray serial = "12345"; // 5 characters; "0A1Bh" is the hexadecimal form
    QByteArray datasetId = "211";
    QByteArray status1 = "001";
    QByteArray status2 = "02"; // bit 0: engine running
    bool master = true;
    bool slave = false;
    bool smartcard = false;
};

// Fault switches. Each applies to the next `count` receptions of `command` (0: any
// command character; count -1: until removed).
enum class FaultKind {
    Busy,        // answer "§" and do nothing else
    Silent,      // ignore the character
    Late,        // send the reply `delay` seconds late
    Short,       // send only the first `keep` bytes of the reply
    Extra,       // append `extra` to the reply
    BadChecksum, // block replies carry a wrong checksum ("Y": every block, or block `index`)
    ByteError,   // the memory write answers its byte `index` (from 1) without "w" and drops it
    FrameLength, // a stream frame carries `index` value bytes more (or fewer) than its count says
    Split,       // a stream frame leaves in two pieces, the rest `delay` seconds after `keep` bytes
    Refuse,      // a block write ("W") answers "E" and stores nothing; the next block is taken again
};

struct Fault {
    FaultKind kind = FaultKind::Busy;
    char command = 0;
    int count = 1;
    double delay = 0;
    int keep = 0;
    QByteArray extra;
    int index = -1; // the block or byte a fault is meant for; -1: any
    // Waits until this many stream frames went out, so a test can aim at a frame
    // however fast it reads.
    long fromFrame = 0;

    Fault from(long frame) const {
        Fault f = *this;
        f.fromFrame = frame;
        return f;
    }

    static Fault busy(char command, int count = 1) { return {FaultKind::Busy, command, count, 0, 0, {}}; }
    static Fault silent(char command, int count = 1) { return {FaultKind::Silent, command, count, 0, 0, {}}; }
    static Fault late(char command, double delay, int count = 1) {
        return {FaultKind::Late, command, count, delay, 0, {}};
    }
    static Fault shortReply(char command, int keep, int count = 1) {
        return {FaultKind::Short, command, count, 0, keep, {}};
    }
    static Fault extraBytes(char command, const QByteArray &bytes, int count = 1) {
        return {FaultKind::Extra, command, count, 0, 0, bytes};
    }
    // Stream frames count as command 'P'.
    static Fault badChecksum(char command, int count = 1, int block = -1) {
        return {FaultKind::BadChecksum, command, count, 0, 0, {}, block};
    }
    // The next `count` memory writes ("w") refuse their data byte number `byte` (from 1).
    static Fault byteError(int byte, int count = 1) {
        return {FaultKind::ByteError, 'w', count, 0, 0, {}, byte};
    }
    // Stream frames (command 'P'): text after the frame comes with extraBytes('P', text).
    static Fault frameLength(int extraValueBytes, int count = 1) {
        return {FaultKind::FrameLength, 'P', count, 0, 0, {}, extraValueBytes};
    }
    static Fault splitFrame(int firstPiece, double delay, int count = 1) {
        return {FaultKind::Split, 'P', count, delay, firstPiece, {}};
    }
    static Fault refuseBlock(int count = 1) { return {FaultKind::Refuse, 'W', count, 0, 0, {}}; }
};

struct Reply {
    QByteArray bytes;
    double delay = 0; // seconds after the character that caused it
};

class Box;
using Handler = std::function<void(Box &, char)>;

class Box {
public:
    Box();

    // Feeds one received character through the state machine.
    std::vector<Reply> receive(char c);

    // Memories.
    std::array<uint8_t, kImageSize> image{};
    std::array<uint8_t, kLogMemorySize> logMemory{};
    std::array<uint8_t, kEepromSize> masterEeprom{};
    std::array<uint8_t, kEepromSize> slaveEeprom{};
    uint8_t &errorCounter(bool slave, int address) {
        return (slave ? slaveEeprom : masterEeprom).at(address);
    }

    Info info;
    QByteArray bootLoaderAnswer = "bl24>"; // the boot loader's answer to "v"
    int i2cTimeouts = 0;                   // the next "v" answers say "I2C TIME OUT 2"
    int countersCleared = 0;               // "rc" received

    // Acknowledgements a block packet gets instead of the box's own ("" for none).
    std::deque<QByteArray> packetAcks;
    int packetsReceived = 0;

    // Live stream: on after the stream start, off after "Q".
    bool streaming = false;
    int channelCount = 47;
    long framesSent = 0;
    // Channel values of frame `index`.
    std::function<std::vector<uint16_t>(long index)> frameValues;
    QByteArray nextFrame();
    // The next frame as it leaves: with the frame switches applied (length, text after
    // it, split in two pieces).
    std::vector<Reply> nextFrameReplies();
    // Default values hold the marker pairs "PS" and "DS", also across two values.
    bool markerValues = false;

    // High-speed digital stream: on after a bare "d", off after " "; one byte per
    // 1/11,520 s. The byte at each count from 1 comes from digitalByte (by default 255
    // at the sync counts 11,522 + k x 11,520 and a turning crank wheel between them).
    static constexpr int kDigitalRate = 11520;
    bool digitalStreaming = false;
    long digitalSent = 0;
    std::function<uint8_t(long count)> digitalByte;
    QByteArray nextDigitalBytes(long n);

    std::vector<Fault> faults;
    void addFault(const Fault &f) { faults.push_back(f); }

    // Command table.
    void on(Mode mode, char c, Handler h) { handlers_[{mode, c}] = std::move(h); }
    void onOther(Mode mode, Handler h) { fallbacks_[mode] = std::move(h); }
    Mode mode() const { return mode_; }
    void setMode(Mode m) { mode_ = m; }

    // For handlers.
    void send(const QByteArray &bytes) { pending_.push_back({bytes, 0}); }
    // Ends the prefix and takes `c` as a plain command.
    void endPrefix(char c) {
        mode_ = Mode::Plain;
        dispatch(c);
    }
    QByteArray infoReply() const;
    QByteArray imageBlock(char lead, int first); // lead, 1024 bytes, checksum, "@"
    QByteArray logMemoryBlocks();                // lead, 10 x (1024 bytes, checksum, separator), "@"
    QByteArray eepromDump(bool slave) const;
    // A fault with an index is taken only by a call for that index; a call without an
    // index takes any.
    bool takeFault(FaultKind kind, char command, Fault *out = nullptr, int index = -1);

    // State of a packet or a sequence in progress (used by the handlers).
    struct PacketState {
        std::function<void(Box &, int address, const QByteArray &data, bool checksumOk)> done;
        QByteArray bytes;
    } packet;
    void startPacket(std::function<void(Box &, int, const QByteArray &, bool)> done);
    struct SequenceState {
        int step = 0;
        QByteArray digits;
        int address = 0;
        int bytes = 0; // data bytes of a memory write so far
    } sequence;

private:
    void dispatch(char c);

    Mode mode_ = Mode::Plain;
    std::map<std::pair<Mode, char>, Handler> handlers_;
    std::map<Mode, Handler> fallbacks_;
    std::vector<Reply> pending_;
};

uint16_t checksum(const QByteArray &bytes);

// The box's standard command table.
void installCommands(Box &box);

} // namespace boxsim
