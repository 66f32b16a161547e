#pragma once
// The box's log-configuration memory as it arrives after "Y": ten checksummed blocks of
// 1024 characters of TAB-separated text, and how they fill the log-setup tables.
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "core/Edit.h"
#include "logging/LogState.h"

namespace core {
class ErrorScope;
}

namespace boxlink {

constexpr int kLogMemoryBlocks = 10;
constexpr int kLogMemoryBlockSize = 1024;
// Per block: a lead character, the data and two checksum characters; then one more
// character and the closing "@".
constexpr int kLogMemoryReplyLength = kLogMemoryBlocks * (kLogMemoryBlockSize + 3) + 2;

using LogMemoryBlocks = std::array<QString, kLogMemoryBlocks>;

struct LogMemoryFrame {
    enum class Fault { None, MisplacedEnd, Checksum };
    Fault fault = Fault::None;
    int badBlock = -1; // the first block whose checksum differs
    LogMemoryBlocks blocks;
};

// Takes the blocks out of a reply and checks the closing "@" (the last one of the reply,
// at position 10272) and every block's checksum. Only a frame without a fault carries
// its blocks: a reply is applied whole or not at all.
LogMemoryFrame checkLogMemoryFrame(const QString &reply);

// The log-setup window's choice of a sensor definition for a channel row, a fill's or one
// that counts as the user's.
using SensorSelection = std::function<void(int row, int sensor, core::Edit edit)>;

// Fills the tables from the blocks: sensor records of blocks 0..4 and the channel rows
// they belong to, custom names (block 5), unit name (block 8) and log settings rows
// 0..19 (block 9). A half that names no definition leaves its channel's sensor. The
// selections are fills but the last, which runs as the user's choice would. A failing selection
// is recorded in `es` and the rest still applies. `trace` receives each block's two
// halves, each followed by a line break.
// A blank memory (spaces, 0x00 or 0xFF only: new or erased) holds no log set-up: false,
// and the tables stay as they are. `unknown` receives the channel rows whose half holds
// a sensor record naming no definition the program knows; those rows keep their sensor.
bool applyLogMemory(const LogMemoryBlocks &blocks, logging::LogState &log, const SensorSelection &select,
                    core::ErrorScope &es, QString *trace = nullptr, std::vector<int> *unknown = nullptr);

// The custom-name rows of block 5, in the order the box stores the names.
const std::array<int, 23> &logMemoryNameRows();

} // namespace boxlink
