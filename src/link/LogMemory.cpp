#include "link/LogMemory.h"

#include <algorithm>

#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "link/Checksum.h"
#include "link/TransferNotes.h"
#include "logging/LogState.h"

namespace boxlink {
namespace {

constexpr int kFrameBlockSize = kLogMemoryBlockSize + 3;
constexpr int kHalf = kLogMemoryBlockSize / 2;
constexpr int kSensorBlocks = 5;
constexpr int kNameBlock = 5;
constexpr int kUnitNameBlock = 8;
constexpr int kSettingsBlock = 9;
constexpr int kSettingsRowsStored = 20;
constexpr int kLastTextField = 6;
constexpr int kLastField = 40;
// The throttle sensor calibrated by the user; the box marks its record with this text.
constexpr int kUserThrottleEntry = 40;
const QString kUserThrottleMark = QStringLiteral("USER_TPS");
const QChar kTab = QLatin1Char('\t');

// What an erased or never written memory holds.
bool isBlankMemoryText(const QString &text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return c == QLatin1Char(' ') || c.unicode() == 0x00 || c.unicode() == 0xFF;
    });
}

bool isBlankMemory(const LogMemoryBlocks &blocks) {
    return std::all_of(blocks.begin(), blocks.end(), [](const QString &b) { return isBlankMemoryText(b); });
}

struct Found {
    int sensor = -1;
    int position = -1;
};

// The first entry 0..Sensor_count whose name occurs in the half. An entry without a
// name is no definition: it would be "found" in any half, a blank one too.
Found searchSensor(const QString &half, const logging::LogState &log) {
    const int last = std::min(log.Sensor_count, logging::kSensorDefs - 1);
    for (int s = 0; s <= last; ++s) {
        const QString &name = log.Log_Sens_Def_Tab[static_cast<size_t>(s)][1];
        if (name.isEmpty()) continue;
        const int at = static_cast<int>(half.indexOf(name));
        if (at >= 0) return {s, at};
    }
    return {};
}

// Half B: a user-calibrated throttle record goes to entry 40 unless entry 0 is named in it.
Found searchSensorHalfB(const QString &half, const logging::LogState &log) {
    const int mark = static_cast<int>(half.indexOf(kUserThrottleMark));
    if (mark < 0) return searchSensor(half, log);
    const QString &first = log.Log_Sens_Def_Tab[0][1];
    const int at = first.isEmpty() ? -1 : static_cast<int>(half.indexOf(first));
    if (at >= 0) return {0, at};
    return {kUserThrottleEntry, mark};
}

bool isTableKind(const QString &kind) {
    return kind == QLatin1String("Tab") || kind == QLatin1String("TAB");
}

// Fields 1..40 from `position` on, each ended by TAB; reading stops where the TABs end.
void readSensorRecord(const QString &half, const Found &found, logging::LogState &log) {
    auto &entry = log.Log_Sens_Def_Tab[static_cast<size_t>(found.sensor)];
    qsizetype pos = found.position;
    for (int field = 1; field <= kLastField; ++field) {
        const qsizetype tab = half.indexOf(kTab, pos);
        if (tab < 0) break;
        const QString text = half.mid(pos, tab - pos);
        pos = tab + 1;
        if (field <= kLastTextField) {
            entry[static_cast<size_t>(field)] = text;
        } else {
            entry[static_cast<size_t>(field)] = core::plainNumber(core::Comma_val(text));
        }
    }
    // A table sensor's first point shares field 6 with a linear sensor's gain, which
    // stays as written; as a table point it must read the same with "," or ".".
    if (isTableKind(entry[2])) entry[kLastTextField].replace(QLatin1Char(','), QLatin1Char('.'));
}

void applyNames(const QString &halfA, logging::LogState &log) {
    qsizetype pos = 0;
    for (int row : logMemoryNameRows()) {
        const qsizetype tab = halfA.indexOf(kTab, pos);
        if (tab < 0) return; // no later group finds a TAB either
        log.Log_Row_Def[static_cast<size_t>(row)][2] = halfA.mid(pos, tab - pos);
        pos = tab + 1;
    }
}

void applyUnitName(const QString &halfA, logging::LogState &log) {
    // A blank half names no unit: the program's name stays.
    if (isBlankMemoryText(halfA)) return;
    const qsizetype end = halfA.indexOf(QLatin1String("  "));
    log.Log_Settings_Tab[logging::kUnitNameRow][logging::kUnitNameCell] =
        end < 0 ? QString() : halfA.left(end);
}

void applySettingsRows(const QString &block, logging::LogState &log) {
    for (int r = 0; r < kSettingsRowsStored; ++r) {
        auto &row = log.Log_Settings_Tab[static_cast<size_t>(r)];
        // A row without a key would take the cells of whatever the block starts with.
        if (row[1].isEmpty()) continue;
        const qsizetype key = block.indexOf(row[1]);
        if (key < 0) continue;
        qsizetype pos = block.indexOf(kTab, key + row[1].size());
        if (pos < 0) continue;
        ++pos;
        for (int cell = 2; cell <= 10; ++cell) {
            const qsizetype tab = block.indexOf(kTab, pos);
            if (tab < 0) break;
            row[static_cast<size_t>(cell)] =
                block.mid(pos, tab - pos).replace(QLatin1Char(','), QLatin1Char('.'));
            pos = tab + 1;
        }
    }
}

} // namespace

const std::array<int, 23> &logMemoryNameRows() {
    static const std::array<int, 23> rows{1,  2,  3,  4,  5,  6,   7,   8,   41,  42,  30, 31,
                                          46, 47, 97, 98, 99, 100, 101, 102, 113, 114, 115};
    return rows;
}

LogMemoryFrame checkLogMemoryFrame(const QString &reply) {
    LogMemoryFrame frame;
    if (reply.lastIndexOf(QLatin1Char('@')) != kLogMemoryReplyLength - 1) {
        frame.fault = LogMemoryFrame::Fault::MisplacedEnd;
        return frame;
    }
    for (int k = 0; k < kLogMemoryBlocks; ++k) {
        const int start = kFrameBlockSize * k + 1;
        QString data = reply.mid(start, kLogMemoryBlockSize);
        const int received = reply[start + kLogMemoryBlockSize].unicode() * 256 +
                             reply[start + kLogMemoryBlockSize + 1].unicode();
        if (Calc_Checksum(0, 0, data) != received) {
            frame.fault = LogMemoryFrame::Fault::Checksum;
            frame.badBlock = k;
            frame.blocks = {};
            return frame;
        }
        frame.blocks[static_cast<size_t>(k)] = std::move(data);
    }
    return frame;
}

bool applyLogMemory(const LogMemoryBlocks &blocks, logging::LogState &log, const SensorSelection &select,
                    core::ErrorScope &es, QString *trace, std::vector<int> *unknown) {
    if (trace) {
        for (const QString &block : blocks)
            *trace += block.left(kHalf) + kLineBreak + block.mid(kHalf) + kLineBreak;
    }
    // Only a blank memory (a new or erased box) holds no set-up. Names without a definition
    // the program knows are still the tuner's set-up.
    if (isBlankMemory(blocks)) return false;

    for (int k = 0; k < kLogMemoryBlocks; ++k) {
        const QString &block = blocks[static_cast<size_t>(k)];
        const QString halfA = block.left(kHalf);
        const QString halfB = block.mid(kHalf);
        if (k < kSensorBlocks) {
            const Found a = searchSensor(halfA, log);
            if (a.sensor >= 0) readSensorRecord(halfA, a, log);
            const Found b = searchSensorHalfB(halfB, log);
            if (b.sensor >= 0) readSensorRecord(halfB, b, log);
            // A half without a definition leaves its channel's sensor as it is.
            const int row = k < kSensorBlocks - 1 ? 2 * k + 1 : 41;
            if (unknown) {
                if (a.sensor < 0 && !isBlankMemoryText(halfA)) unknown->push_back(row);
                if (b.sensor < 0 && !isBlankMemoryText(halfB)) unknown->push_back(row + 1);
            }
            if (a.sensor >= 0) {
                log.Log_Row_Def[static_cast<size_t>(row)][3] = QString::number(a.sensor);
                if (select) es.step([&] { select(row, a.sensor, core::Edit::Fill); });
            }
            if (b.sensor >= 0) log.Log_Row_Def[static_cast<size_t>(row + 1)][3] = QString::number(b.sensor);
            // The last choice is the user's: the windows calculate and redraw once for the read.
            const core::Edit edit = k == kSensorBlocks - 1 ? core::Edit::User : core::Edit::Fill;
            if (b.sensor >= 0 && select) es.step([&] { select(row + 1, b.sensor, edit); });
        } else if (k == kNameBlock) {
            applyNames(halfA, log);
        } else if (k == kUnitNameBlock) {
            applyUnitName(halfA, log);
        } else if (k == kSettingsBlock) {
            applySettingsRows(block, log);
        }
    }
    return true;
}

} // namespace boxlink
