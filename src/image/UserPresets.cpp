#include "image/UserPresets.h"

#include <cmath>

#include "core/Context.h"
#include "ui/Env.h"
#include "mainwin/BoostProgMain.h"
#include "core/ErrorScope.h"
#include "core/IniStore.h"
#include "core/Numbers.h"
#include "core/TextFunctions.h"
#include "diagnostics/KV_Debug.h"
#include "settings/KV_settings.h"

namespace core {
namespace {

enum Column { kName = 0, kFlags = 1, kPatches = 2, kLabelKey = 4 };

// The table as presets read it: an empty table holds the built-in row, and the count
// never reaches past the rows that exist.
void ensurePresetTable() {
    CoreState &s = core::state();
    if (s.User_Preset_list.empty()) s.User_Preset_list.resize(1);
    if (s.User_Preset_count < 1) {
        s.User_Preset_list.resize(2);
        s.User_Preset_list[1] = {"<No preset in ini file>", "68000000", "", "", ""};
        s.User_Preset_count = 1;
    }
    const int rows = static_cast<int>(s.User_Preset_list.size()) - 1;
    if (s.User_Preset_count > rows) s.User_Preset_count = static_cast<int16_t>(rows);
}

// Four "0"/"1" per flags character: the last four binary digits of its digit value.
QString flagBits(const QString &flags) {
    QString bits;
    for (QChar c : flags)
        bits += Binary_string(Hex_digit_value(QString(c))).rightJustified(4, '0').right(4);
    return bits;
}

// Bit n (from 1); "" when the string is shorter.
QString bit(const QString &bits, int n) {
    return n <= bits.size() ? QString(bits[n - 1]) : QString();
}

void applySwitches(const QString &bits, PresetWindows w) {
    const bool sensorEditor = bit(bits, 40) != "0";
    w.main.Sensor_Settings.setVisible(sensorEditor);
    w.main.Sensor_Settings.setEnabled(sensorEditor);
    w.settings.Ig_Load_Base_Frame.setVisible(bit(bits, 19) == "1");
    w.settings.AE_Frame.setVisible(bit(bits, 22) == "1");
    w.main.SSTab_PWM.setVisible(bit(bits, 23) == "1");
    w.settings.PWM_PID_Frame.setVisible(bit(bits, 26) == "1");
    w.main.SSTab_Fuel.setVisible(bit(bits, 36) != "0");
}

// "@a" moves to byte a, "s n" sets bits, "r n" keeps bits, any other item is the new
// value. Values outside a byte and negative addresses are not written; every item but
// "@" advances the address.
void applyPatches(const QString &patchList) {
    if (patchList.isEmpty()) return;
    auto &image = core::state().CardBytes;
    double address = 0;
    for (const QString &item : patchList.split(',')) {
        if (item.startsWith('@')) {
            address = roundHalfEven(numberValue(item.mid(1)));
            continue;
        }
        if (address > 255) address = 255;
        if (address >= 0) {
            const auto at = static_cast<size_t>(address);
            const QChar op = item.isEmpty() ? QChar() : item[0];
            const bool bitwise = op == 's' || op == 'r';
            const double n = roundHalfEven(numberValue(bitwise ? item.mid(1) : item));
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
        address += 1;
    }
}

void applyInjectorLabels(const QString &key, diagnostics::KV_Debug &debug) {
    QString list;
    Read_ini_value(key, list, 1);
    const QStringList names = list.split(',');
    for (int k = 0; k < names.size(); ++k)
        if (ui::Label *label = debug.F_Ch_lbl(k)) label->setCaption(names[k]);
}

} // namespace

void fillPresetList(ui::ListBox &list) {
    const CoreState &s = core::state();
    list.clear();
    for (int row = 1; row <= s.User_Preset_count; ++row)
        list.addItem(at(s.User_Preset_list, row)[kName]);
}

void Load_User_Preset() {
    Load_User_Preset({ui::form<BoostProgMain>(), ui::form<settings::KV_settings>(), ui::form<diagnostics::KV_Debug>()});
}

void Load_User_Preset(PresetWindows w) {
    ErrorScope es({}); // every step runs; nothing is reported
    CoreState &s = core::state();
    ensurePresetTable();
    es.step([&] {
        for (int t = 0; t <= 3; ++t)
            w.main.sstab_Main.setTabVisible(t, true);
        for (int t = 0; t <= 1; ++t)
            w.main.SSTab_Ignition.setTabVisible(t, true);
        for (int t = 0; t <= 4; ++t)
            w.main.SSTab_Fuel.setTabVisible(t, true);
        for (int t = 0; t <= 1; ++t)
            w.main.SSTab_PWM.setTabVisible(t, true);
    });
    es.step([&] { fillPresetList(w.settings.Mod_combo); });
    es.step([&] {
        if (s.User_Preset_index > s.User_Preset_count - 1) s.User_Preset_index = s.User_Preset_count - 1;
        if (s.User_Preset_index >= 0) w.settings.Mod_combo.setListIndex(s.User_Preset_index);
    });
    es.step([&] { w.main.Label5.setCaption(w.settings.Mod_combo.list(s.User_Preset_index)); });
    // A negative choice takes the empty row 0.
    const int row = std::max(s.User_Preset_index + 1, 0);
    std::array<QString, 5> preset{};
    es.step([&] { preset = at(s.User_Preset_list, row); });
    const QString bits = flagBits(preset[kFlags]);
    es.step([&] { s.Dataset_ID = Hex_byte_value(preset[kFlags]); });
    es.step([&] { applySwitches(bits, w); });
    es.step([&] { applyPatches(preset[kPatches]); });
    es.step([&] { applyInjectorLabels(preset[kLabelKey], w.debug); });
}

} // namespace core
