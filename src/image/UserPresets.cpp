/*
 * Keeps the preset table usable and turns a preset's text fields into flag bits and byte edits.
 * The table lives in the shared core state with its rows counted from 1, and the patches go
 * straight into the card bytes of the image state. Reading the names relies on the row count
 * staying within the list, which ensurePresetTable establishes.
 */
#include "image/UserPresets.h"

#include <cmath>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "core/Numbers.h"
#include "core/TextFunctions.h"
#include "image/ImageState.h"

namespace image {

void ensurePresetTable() {
    core::CoreState &s = core::state();
    // Row 0 is a placeholder; it must exist before the size minus one below can serve as the
    // number of rows.
    if (s.User_Preset_list.empty()) s.User_Preset_list.resize(1);
    if (s.User_Preset_count < 1) {
        s.User_Preset_list.resize(2);
        s.User_Preset_list[1] = {"<No preset in ini file>", "68000000", "", "", ""};
        s.User_Preset_count = 1;
    }
    const int rows = static_cast<int>(s.User_Preset_list.size()) - 1;
    if (s.User_Preset_count > rows) s.User_Preset_count = static_cast<int16_t>(rows);
}

QString presetFlagBits(const QString &flags) {
    QString bits;
    // Padding and cutting to four digits keeps each character's bits at a fixed place: "68"
    // becomes "01101000", so bit 2 is "1".
    for (QChar c : flags)
        bits += core::Binary_string(core::Hex_digit_value(QString(c))).rightJustified(4, '0').right(4);
    return bits;
}

QString presetBit(const QString &bits, int n) {
    return n <= bits.size() ? QString(bits[n - 1]) : QString();
}

void applyPresetPatches(const QString &patchList) {
    if (patchList.isEmpty()) return;
    auto &image = imageState().CardBytes;
    double address = 0;
    for (const QString &item : patchList.split(',')) {
        if (item.startsWith('@')) {
            address = core::roundHalfEven(core::numberValue(item.mid(1)));
            continue;
        }
        // The address is capped for each item, so items running past the end all land on byte 255.
        if (address > 255) address = 255;
        if (address >= 0) {
            const auto at = static_cast<size_t>(address);
            const QChar op = item.isEmpty() ? QChar() : item[0];
            const bool bitwise = op == 's' || op == 'r';
            // As an example, "@10,5,s8,r15" stores 5 in byte 10, sets bit 3 of byte 11 and keeps
            // only the low four bits of byte 12.
            const double n = core::roundHalfEven(core::numberValue(bitwise ? item.mid(1) : item));
            double value = n;
            if (bitwise) {
                // Beyond 32 bits the operand cannot be formed: no write.
                value = -1;
                if (std::abs(n) <= 2147483647.0) {
                    const long long operand = static_cast<long long>(n);
                    value = double(op == 's' ? (image[at] | operand) : (image[at] & operand));
                }
            }
            if (value >= 0 && value <= 255) image[at] = static_cast<uint8_t>(value);
        }
        // Skipped items advance too: after "@-1" the first item is dropped and the second goes to
        // byte 0.
        address += 1;
    }
}

QStringList presetNames() {
    const core::CoreState &s = core::state();
    QStringList names;
    for (int row = 1; row <= s.User_Preset_count; ++row)
        names << core::at(s.User_Preset_list, row)[kPresetName];
    return names;
}

} // namespace image
