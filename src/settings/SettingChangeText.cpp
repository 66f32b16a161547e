/*
 * Builds the one-line text for a changed byte by trying two descriptions in turn. A byte inside
 * the fuel or ignition map is described by its cell, with the axis texts read from the current
 * image and log; any other byte goes through its scroll-setting row, or its bare number when it
 * has none. Nothing is stored or changed here.
 */
#include "settings/SettingChangeText.h"

#include <optional>
#include <vector>

#include "image/Image.h"
#include "image/MapBlock.h"
#include "image/MapCellRules.h"
#include "image/SettingsState.h"
#include "link/LogDocument.h"
#include "logging/MapAxisPoints.h"
#include "settings/ScrollTable.h"

namespace settings {
namespace {

constexpr int kFanStart = 30;

// Falls back to the raw number when there is no row or settingText() gives nothing. A unit set by
// the display replaces the table's even when empty, so such a value stands alone; "." also counts
// as no unit.
QString shownValue(const ScrollSetting *s, int v) {
    if (!s) return QString::number(v);
    const auto shown = settingText(*s, v);
    if (!shown) return QString::number(v);
    const QString unit = shown->unit ? *shown->unit : QString::fromLatin1(s->unit);
    return unit.isEmpty() || unit == QLatin1String(".") ? shown->text : shown->text + " " + unit;
}

// The rules of the full refresh that force a value.
QString reason(int byte, int after) {
    if (byte == kFanStart && after == 0) return QStringLiteral("no output is Fan control");
    return {};
}

// Holds functions and a member pointer instead of values, so the static table below still reads
// the current block and load slot on each call.
struct MapNaming {
    const char *name;
    image::MapBlock (*block)();
    int16_t image::SettingsState::*loadSlot;
    QString (*text)(uint8_t);
    const char *unit;
};

// A cell of the fuel or ignition map by its map, load and rpm and its values in the
// map's unit: "Fuel map 100 kPa, 3000 rpm 4.96 ms -> 6.88 ms". None for another byte.
std::optional<QString> mapCellText(int byte, int before, int after) {
    static const MapNaming maps[] = {
        {"Fuel map", image::fuelMapBlock, &image::SettingsState::Slot_Fuel_load, image::fuelCellText, "ms"},
        {"Ignition map", image::ignitionMapBlock, &image::SettingsState::Slot_Ign_load,
         image::ignitionCellText, "deg"},
    };
    for (const MapNaming &m : maps) {
        const image::MapBlock block = m.block();
        // Skips a map without a usable block, which also keeps the divisions by cols below from
        // dividing by zero.
        if (block.base <= 0 || block.cols <= 0 || block.rows <= 0) continue;
        const int first = block.cellByte(1, 1);
        if (byte < first || byte > block.cellByte(block.rows, block.cols)) continue;
        // Cells count from 1, row by row: with 16 columns, byte first + 35 is row 35 / 16 + 1 = 3,
        // column 35 % 16 + 1 = 4.
        const int r = (byte - first) / block.cols + 1, c = (byte - first) % block.cols + 1;
        const image::Image image = image::pcImage();
        const int slot = image::settingsState().*m.loadSlot;
        const std::vector<QString> load =
            logging::loadAxisTexts(boxlink::logDocument().log(), image, block, slot);
        const std::vector<QString> rpm = logging::rpmAxisTexts(image, block);
        QString at = load.size() >= size_t(r) && !load[size_t(r - 1)].isEmpty()
                         ? load[size_t(r - 1)] + " " +
                               logging::loadUnit(boxlink::logDocument().log(), slot).value_or(QString())
                         : "load point " + QString::number(r);
        // Trimming drops the space left behind when the load has no unit.
        at = at.trimmed() + ", " +
             (rpm.size() >= size_t(c) ? rpm[size_t(c - 1)] + " rpm" : "rpm point " + QString::number(c));
        const QString unit = QString::fromLatin1(m.unit);
        return QString::fromLatin1(m.name) + " " + at + " " + m.text(uint8_t(before)) + " " + unit +
               QStringLiteral(" \u2192 ") + m.text(uint8_t(after)) + " " + unit;
    }
    return std::nullopt;
}

} // namespace

QString settingChangeText(int byte, int before, int after) {
    // Maps come first, so a byte inside a map block never reaches the scroll table.
    if (const std::optional<QString> cell = mapCellText(byte, before, after)) return *cell;
    const ScrollSetting *s = scrollSetting(byte);
    const QString caption =
        s ? QString::fromLatin1(s->caption).trimmed() : "Setting byte " + QString::number(byte);
    QString text = caption + " " + shownValue(s, before) + QStringLiteral(" \u2192 ") + shownValue(s, after);
    const QString why = reason(byte, after);
    if (!why.isEmpty()) text += ": " + why;
    return text;
}

} // namespace settings
