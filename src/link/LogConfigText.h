#pragma once
// The box's log-configuration memory as the program writes it: 19 pieces of text
// built from the log-setup tables, piece k at address 512 * k.
#include <QString>
#include <array>

#include "logging/LogState.h"

namespace boxlink {

constexpr int kLogConfigPieces = 19;
constexpr int kLogConfigPieceSize = 512;
constexpr int kLogConfigSettingsPiece = 18;
constexpr int kLogConfigSettingsSize = 1024;
constexpr int kLogConfigNamesPiece = 10;

struct LogConfigPiece {
    int address = 0;
    QString text; // blank-filled to its length; the names piece may run longer
    bool cut = false;
};

// Pieces 0..7 and 8, 9: the sensor definitions of analog slots 1..8, 15 and 16 (an
// entry outside the table gives blanks); 10: custom channel names; 11..15 and 17: filler
// texts; 16: the unit name (log settings row 20, cell 2); 18: the log and car settings.
// An over-long piece is cut to its length, except the names piece, which is sent whole.
std::array<LogConfigPiece, kLogConfigPieces> logConfigurationPieces(const logging::LogState &log);

} // namespace boxlink
