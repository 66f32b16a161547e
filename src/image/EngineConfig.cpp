/*
 * Loads the engine configurations into a table and works out what their fields mean.
 * readEngineConfigs splits each line into a row and adds its list text in the same pass, which
 * keeps list index and row number equal. The other functions keep no state and work on the row,
 * table or values handed to them.
 */
#include "image/EngineConfig.h"

#include "core/IniStore.h"
#include "core/Numbers.h"
#include "core/TextFunctions.h"

#include <algorithm>

namespace image {
namespace {

const QString kKey = QStringLiteral("Engine_Config");
// A failed read leaves the value as it was; no file can hold this character.
const QString kUnread = QString(QChar(0xFFFF));

} // namespace

QString engineConfigEntry(const EngineConfigRow &row) {
    if (!row[23].startsWith(u'1')) return row[12] + ". Not supported in FW";
    return row[12] + ". Example:" + row[8] + " " + row[1] + "  " + row[2] + "  " + row[3] + "  " + row[4] +
           "  " + row[5] + "  " + row[10] + " Min firmware:" + row[19];
}

EngineConfigs readEngineConfigs() {
    EngineConfigs configs;
    int row = 0;
    for (int n = 1; n <= kEngineConfigLines; ++n) {
        QString value = kUnread;
        // A value still equal to the marker afterwards means the read failed.
        core::Read_ini_value(kKey, value, n);
        // The user has been told once; every further read would fail and tell again.
        if (value == kUnread) break;
        // Skipping before row advances leaves no gaps; at most 49 lines are read, so the 51 rows
        // cannot overflow.
        if (value.isEmpty()) continue;
        EngineConfigRow &fields = configs.table[row];
        for (int f = 0; f < kEngineConfigFields; ++f)
            core::Extract_Data(value, f + 1, fields[f]);
        configs.entries << engineConfigEntry(fields);
        ++row;
    }
    return configs;
}

} // namespace image

namespace image {

bool sequentialFuel(const EngineConfigRow &row) {
    return !row[7].contains(QStringLiteral("Semiseq"), Qt::CaseSensitive);
}

QString exampleCaption(const EngineConfigRow &row) {
    return QString(row[8]).remove(QStringLiteral("EX:"), Qt::CaseSensitive);
}

std::optional<int> configNumber(const EngineConfigRow &row) {
    const std::optional<double> n = core::wholeNumber(row[12]);
    if (!n) return std::nullopt;
    // Rounding comes before the range test, so 255.4 would pass as 255 while 255.6 would give
    // nothing.
    const double rounded = core::roundHalfEven(*n);
    if (rounded < 0 || rounded > 255) return std::nullopt;
    return int(rounded);
}

double toothAngle(const EngineConfigRow &row) {
    return core::numberValue(row[18]);
}

bool forbiddenTooth(const EngineConfigRow &row, int tooth) {
    // The commas on both sides keep tooth 3 from matching inside ",13,".
    return row[14].contains(QStringLiteral(",%1,").arg(tooth), Qt::CaseSensitive);
}

bool carriesNumber(const EngineConfigRow &row, int byte6) {
    const std::optional<double> n = core::wholeNumber(row[12]);
    // Compares without rounding, unlike configNumber.
    return n && *n == byte6;
}

std::optional<int> entryOfNumber(const EngineConfigTable &table, int count, int byte6) {
    std::optional<int> found;
    // There is no early exit, so the last of several equal numbers wins; the min keeps a large
    // count inside the table.
    for (int r = 0; r < std::min(count, kEngineConfigRows); ++r)
        if (carriesNumber(table[size_t(r)], byte6)) found = r;
    return found;
}

std::optional<CrankOffsetLimit> crankOffsetLimit(const QString &cylinderText) {
    static const std::array<std::pair<const char *, int>, 4> known{
        {{"4 cyl", 4}, {"5 cyl", 5}, {"6 cyl", 6}, {"8 cyl", 8}}};
    for (const auto &[text, n] : known)
        if (cylinderText == QLatin1String(text)) {
            // Whole-number arithmetic: 4 cylinders give 180 - 52 = 128 degrees, or 640 steps of
            // 0.2 degrees.
            const int degrees = 720 / n - 52;
            return CrankOffsetLimit{n, degrees, degrees * 5};
        }
    return std::nullopt;
}

std::optional<double> toothLimit(double toothAngle, bool sequential) {
    // Written as a negation so that NaN is turned away along with zero and negative angles.
    if (!(toothAngle > 0)) return std::nullopt;
    // An angle of 10 degrees gives 36 teeth, or 72 with sequential injection.
    return 360.0 / toothAngle * (sequential ? 2 : 1);
}

} // namespace image
