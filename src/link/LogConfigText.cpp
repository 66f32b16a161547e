/*
 * Turns the log settings into a row of text pieces, each with its own address.
 * logConfigurationPieces chooses the content by piece number, from sensor definitions through
 * names and fillers to the settings table, and fit brings each text to its size. Fields end with a
 * tab, and the settings rows also with a line end.
 */
#include "link/LogConfigText.h"

#include "link/LogMemory.h"
#include "logging/LogState.h"

namespace boxlink {
namespace {

const QChar kTab = QLatin1Char('\t');
// Indexed by piece number: piece 0 takes slot 1, while piece 8 takes slot 15, not 9. Its ten
// entries cover the pieces before the names piece, so that number must not go above 10.
constexpr int kSlotsOfPieces[10] = {1, 2, 3, 4, 5, 6, 7, 8, 15, 16};
constexpr int kFirstFillerPiece = 11;
constexpr int kLastFillerPiece = 15;
constexpr int kUnitNamePiece = 16;
constexpr int kFirstNumericCell = 2;

QString sensorDefinition(const logging::LogState &log, int slot) {
    const int sensor = log.an_sel[static_cast<size_t>(slot)];
    QString text;
    // A slot without a valid sensor gives an empty text, which fit then fills with spaces, so old
    // content is not left in the piece.
    if (sensor < 0 || sensor >= logging::kSensorDefs) return text;
    for (const QString &prop : log.Log_Sens_Def_Tab[static_cast<size_t>(sensor)])
        text += prop + kTab;
    return text;
}

QString customNames(const logging::LogState &log) {
    QString text;
    for (int row : logMemoryNameRows())
        text += log.Log_Row_Def[static_cast<size_t>(row)][2] + kTab;
    return text;
}

QString settingsRows(const logging::LogState &log) {
    QString text;
    for (const auto &row : log.Log_Settings_Tab) {
        for (int cell = 0; cell < logging::kSettingsCells; ++cell) {
            QString value = row[static_cast<size_t>(cell)];
            // The box reads its numbers with a decimal point.
            if (cell >= kFirstNumericCell) value.replace(QLatin1Char(','), QLatin1Char('.'));
            text += value + kTab;
        }
        text += QStringLiteral("\r\n");
    }
    return text;
}

// Short texts are padded with spaces: 5 characters for a size of 8 get 3 more. A longer one is
// truncated and flagged as cut, but only with mayCut; without it the text keeps its full length
// and the flag is not set. The address counts in kLogConfigPieceSize steps, whatever size is
// passed.
LogConfigPiece fit(int k, QString text, int size, bool mayCut) {
    LogConfigPiece piece;
    piece.address = k * kLogConfigPieceSize;
    if (mayCut && text.size() > size) {
        text.truncate(size);
        piece.cut = true;
    }
    if (text.size() < size) text += QString(size - text.size(), QLatin1Char(' '));
    piece.text = std::move(text);
    return piece;
}

} // namespace

std::array<LogConfigPiece, kLogConfigPieces> logConfigurationPieces(const logging::LogState &log) {
    std::array<LogConfigPiece, kLogConfigPieces> pieces;
    for (int k = 0; k < kLogConfigPieces; ++k) {
        QString text;
        if (k < kLogConfigNamesPiece)
            text = sensorDefinition(log, kSlotsOfPieces[k]);
        else if (k == kLogConfigNamesPiece)
            text = customNames(log);
        else if (k >= kFirstFillerPiece && k <= kLastFillerPiece)
            text = "Not used memory " + QString::number(k);
        else if (k == kUnitNamePiece)
            text = log.Log_Settings_Tab[logging::kUnitNameRow][logging::kUnitNameCell];
        else if (k == kLogConfigSettingsPiece)
            text = settingsRows(log);
        else
            text = "Not used space " + QString::number(k);
        const int size = k == kLogConfigSettingsPiece ? kLogConfigSettingsSize : kLogConfigPieceSize;
        // The names piece alone may not be cut, so its text can come out longer than
        // kLogConfigPieceSize.
        pieces[static_cast<size_t>(k)] = fit(k, std::move(text), size, k != kLogConfigNamesPiece);
    }
    return pieces;
}

} // namespace boxlink
