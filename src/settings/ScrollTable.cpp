/*
 * Holds the fixed description of the scroll settings and turns a bar's value into the text, number
 * and unit to show. A caller finds the row by its byte number with scrollSetting and hands it with
 * the value to settingText, which picks the conversion from the row's kind. Rule rows use the
 * image's display definition, while sensor rows go from a slot to the sensor logged there and
 * through that sensor's conversion. Slots, definitions and sensor units are read afresh on each
 * call, so the same bar value can give another text once the sensors change. An empty result tells
 * the caller to leave the shown text alone.
 */
#include "settings/ScrollTable.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/Numbers.h"
#include "image/ByteDefinitionState.h"
#include "image/ByteDefinitions.h"
#include "image/Image.h"
#include "image/SettingsState.h"
#include "link/LogDocument.h"
#include "logging/SensorConversion.h"
#include "logging/SensorDefProps.h"

namespace settings {
namespace {

using F = SettingFrame;
using K = Shown;
using S = SlotOf;

// A rule row carries no format of its own: settingText takes the pattern from the image's byte
// definitions. The unit given here is not returned with the text either, so redrawing leaves the
// caption as it is.
constexpr ScrollSetting rule(int byte, int tab, F frame, const char *caption, const char *unit, int min = 0,
                             int max = 255, int large = 10) {
    return {byte, tab, frame, caption, unit, min, max, large, K::Rule, S::None, ""};
}
// The unit here is only the table's own; bySensor returns the one from the sensor's definition.
// Rows passing 255, 0 have a reversed bar, with its minimum at 255. A new sensor row's byte also
// belongs in the list of TuningTabs::Update_scroll_change, or its text is not redrawn there when
// the sensors change.
constexpr ScrollSetting sensor(int byte, int tab, F frame, const char *caption, const char *unit, S slot,
                               const char *format, int min = 0, int max = 255) {
    return {byte, tab, frame, caption, unit, min, max, 10, K::Sensor, slot, format};
}
// These rows get a bar range and caption, but settingText returns nothing for them, so moving the
// bar leaves their text unchanged.
constexpr ScrollSetting kept(int byte, int tab, F frame, const char *caption, const char *unit) {
    return {byte, tab, frame, caption, unit, 0, 255, 10, K::NotRebuilt, S::None, ""};
}

// The byte number is the key, so it must be unique: the lookup stops at the first match.
// kScrollSettings has to equal the number of rows. Too many rows do not compile, but too few leave
// zero-filled entries at the end, which a lookup of byte 0 would then find.
constexpr std::array<ScrollSetting, kScrollSettings> kTable{{
    rule(7, 5, F::IdleActivation, "Idle RPM", "rpm"),
    rule(8, 5, F::IdleControl, "Idle control, Gain (P)", "."),
    rule(9, 5, F::IdleControl, "Idle control, Sum (I)", "."),
    rule(10, 5, F::IdleControl, "Idle control, Difference (D)", "."),
    sensor(12, 5, F::IdleActivation, "Throttle level to enter idle mode ", "%", S::Throttle, "0.00"),
    rule(13, 5, F::IdleIgnition, "Idle ignition", "deg"),
    rule(14, 1, F::IgnitionSetup, "Crank ignition", "deg"),
    rule(17, 10, F::RevLimit, "Fuel and Ign cut RPM      soft ign cut 250rpm earlier", "rpm"),
    rule(18, 11, F::CrankSignals, "Crank sensor teeth between trigger point and 51 deg before TDC marking",
         "teeth"),
    {20, 11, F::CrankSignals, "Crank sensor deg between trigger point and fuel pulse start", "deg", 0, 255,
     10, K::CrankAngle, S::None, "0.0"},
    rule(21, 1, F::IgnitionSetup, "Ignition charge (dwell) time", "ms", 0, 50),
    {23, 10, F::BoostLimit, "Fuel cut boost level", "bar", 0, 255, 10, K::BoostOrOff, S::Boost, ""},
    sensor(30, 6, F::CoolantFuel, "Coolant temperature to start fan", "C", S::Coolant, "0.0", 255, 0),
    sensor(35, 5, F::IdleIgnition, "Throttle level for idle ignition fade out", "%", S::Throttle, "0.00"),
    rule(36, 6, F::CoolantFuel, "Crank fuel (snaps at crank)", "ms", 0, 15, 1),
    rule(37, 7, F::StartUp, "Start up fuel comp with warm engine", "%"),
    rule(38, 7, F::StartUp, "Start up fuel duration after crank", "s"),
    rule(40, 2, F::PwmPid, "Init value %", ""),
    rule(41, 2, F::PwmPid, "P (Proportional)", ""),
    rule(42, 2, F::PwmPid, "I (Sum)", ""),
    rule(43, 2, F::PwmPid, "D (Difference)", ""),
    rule(79, 13, F::InjectorOffset, "Injector offset time", "ms"),
    rule(84, 0, F::LaunchAls, "ALS min TPS", "V"),
    rule(85, 10, F::RevLimit, "2nd RPM limit", "rpm"),
    rule(86, 12, F::DecelerationFuel, "Threshold", "dV/samp"),
    rule(87, 12, F::DecelerationFuel, "Fuel change gain", "ms/dV"),
    rule(88, 12, F::DecelerationFuel, "Sustain (number of engine cycles)", "cycles"),
    rule(89, 7, F::StartUp, "Start up idle air PWM2 compensation", "%"),
    rule(90, 7, F::StartUp, "Start up air duration after crank", "s"),
    rule(91, 0, F::LaunchAls, "ALS max PWM2 output", "%"),
    rule(132, 0, F::LaunchAls, "ALS extra fuel", "%"),
    sensor(171, 6, F::CoolantFuel, "Cold engine temperature limit", "C", S::Coolant, "0.0", 255, 0),
    sensor(172, 6, F::CoolantFuel, "Warm engine temperature limit", "C", S::Coolant, "0.0", 255, 0),
    rule(173, 6, F::CoolantFuel, "Choke fuel", "%"),
    rule(176, 0, F::LaunchAls, "ALS ignition retard", "deg"),
    sensor(177, 0, F::LaunchAls, "Launch/ALS high temp cut off ", "V", S::AntilagTemp, "0.00", 255, 0),
    sensor(178, 0, F::LaunchAls, "ALS max TPS", "V", S::Throttle, "0.00"),
    rule(179, 0, F::LaunchAls, "ALS minimum RPM", "rpm"),
    rule(180, 0, F::LaunchAls, "Launch RPM start", "rpm"),
    rule(183, 8, F::Digital2In, "TPS low limit", "V"),
    rule(189, 8, F::Digital2In, "Cut off time:", "s"),
    rule(190, 2, F::PwmExternal, "PWM change on activation", "%"),
    sensor(212, 3, F::AfrControl, "Coolant temp. to start AFR control", "C", S::Coolant, "0.0", 255, 0),
    rule(213, 3, F::AfrControl, "AFR control max RPM to be active", "rpm"),
    rule(214, 0, F::LaunchAls, "Launch extra fuel", "%"),
    rule(217, 0, F::LaunchAls, "Launch ignition retard", "deg"),
    rule(218, 0, F::LaunchAls, "Launch RPM limit", "rpm"),
    rule(219, 7, F::LowBattery, "Extra fuel when battery voltage is below 13.5V       (max 8.4 ms)", "ms/V"),
    sensor(220, 6, F::AirTempFuel, "Low air temperature limit", "C", S::Aux2, "0.0", 255, 0),
    rule(221, 6, F::AirTempFuel, "Low air temp correction fuel", "%"),
    sensor(222, 6, F::AirTempFuel, "High air temperature limit", "C", S::Aux2, "0.0", 255, 0),
    rule(223, 6, F::AirTempFuel, "High air temp correction fuel", "%"),
    rule(224, 3, F::AfrControl, "AFR control speed at idle, Sum (I)", "."),
    rule(225, 3, F::AfrControl, "AFR control start delay", "s"),
    {226, 3, F::AfrNarrow, "Narrow sensor target voltage", "V", 0, 255, 10, K::AfrTarget, S::Afr, "0.00"},
    sensor(227, 3, F::AfrControl, "AFR control max Load to be active", "bar", S::LambdaLoad, "0.00"),
    sensor(228, 3, F::AfrControl, "AFR control min Load to be active", "bar", S::LambdaMinload, "0.00"),
    sensor(229, 10, F::AnalogWarnings, "Load level to start AFR supervising", "bar", S::LambdaLoad, "0.00"),
    // Digital outputs: RPM levels by their rule, analog levels by the output's sensor.
    rule(231, 15, F::DigitalOut1, "RPM ON", "rpm"),
    rule(232, 15, F::DigitalOut1, "RPM OFF", "rpm"),
    sensor(233, 15, F::DigitalOut1, "Analog ON", "%", S::DigitalOut1, "0.00"),
    sensor(234, 15, F::DigitalOut1, "Analog OFF", "%", S::DigitalOut1, "0.00"),
    rule(236, 15, F::DigitalOut2, "RPM ON", "rpm"),
    rule(237, 15, F::DigitalOut2, "RPM OFF", "rpm"),
    sensor(238, 15, F::DigitalOut2, "Analog ON", "%", S::DigitalOut2, "0.00"),
    sensor(239, 15, F::DigitalOut2, "Analog OFF", "%", S::DigitalOut2, "0.00"),
    rule(241, 15, F::DigitalOut4, "RPM ON", "rpm"),
    rule(242, 15, F::DigitalOut4, "RPM OFF", "rpm"),
    sensor(243, 15, F::DigitalOut4, "Analog ON", "%", S::DigitalOut3, "0.00"),
    sensor(244, 15, F::DigitalOut4, "Analog OFF", "%", S::DigitalOut3, "0.00"),
    rule(246, 15, F::DigitalOut5, "RPM ON", "rpm"),
    rule(247, 15, F::DigitalOut5, "RPM OFF", "rpm"),
    sensor(248, 15, F::DigitalOut5, "Analog ON", "%", S::DigitalOut4, "0.00"),
    sensor(249, 15, F::DigitalOut5, "Analog OFF", "%", S::DigitalOut4, "0.00"),
    // Individual ignition channels, master and slave.
    rule(643, 14, F::IndividualIgnition, "Cyl A, M", ""),
    rule(644, 14, F::IndividualIgnition, "Cyl B, M", ""),
    rule(645, 14, F::IndividualIgnition, "Cyl C, M", ""),
    rule(646, 14, F::IndividualIgnition, "Cyl D, M", ""),
    rule(647, 14, F::IndividualIgnition, "Cyl E, M", ""),
    rule(648, 14, F::IndividualIgnition, "Cyl A, S", ""),
    rule(649, 14, F::IndividualIgnition, "Cyl B, S", ""),
    rule(650, 14, F::IndividualIgnition, "Cyl C, S", ""),
    rule(651, 14, F::IndividualIgnition, "Cyl D, S", ""),
    rule(652, 14, F::IndividualIgnition, "Cyl E, S", ""),
    // Analog warning levels; the polarity update turns some of them round at run time.
    sensor(980, 10, F::AnalogWarnings, "AFR low", "unit", S::Afr, "0.00"),
    sensor(981, 10, F::AnalogWarnings, "AFR high", "unit", S::Afr, "0.00"),
    sensor(982, 10, F::AnalogWarnings, "Throttle low", "unit", S::Throttle, "0.00"),
    sensor(983, 10, F::AnalogWarnings, "Throttle high", "unit", S::Throttle, "0.00"),
    sensor(984, 10, F::AnalogWarnings, "MAP low", "unit", S::Map, "0.00"),
    sensor(985, 10, F::AnalogWarnings, "MAP high", "unit", S::Map, "0.00"),
    sensor(986, 10, F::AnalogWarnings, "Coolant low", "unit", S::Coolant, "0.0", 255, 0),
    sensor(987, 10, F::AnalogWarnings, "Coolant high", "unit", S::Coolant, "0.0", 255, 0),
    sensor(988, 10, F::AnalogWarnings, "12V/Aux1 low", "unit", S::Aux1, "0.00"),
    sensor(989, 10, F::AnalogWarnings, "12V/Aux1 high", "unit", S::Aux1, "0.00"),
    sensor(990, 10, F::AnalogWarnings, "IAT/Aux2 low", "unit", S::Aux2, "0.0"),
    sensor(991, 10, F::AnalogWarnings, "IAT/Aux2 high", "unit", S::Aux2, "0.0"),
    sensor(992, 10, F::AnalogWarnings, "12Vs/Aux3 low", "unit", S::Aux1, "0.00"),
    sensor(993, 10, F::AnalogWarnings, "12Vs/Aux3 high", "unit", S::Aux1, "0.00"),
    sensor(994, 10, F::AnalogWarnings, "IATs/Aux4 low", "unit", S::Aux2, "0.0"),
    sensor(995, 10, F::AnalogWarnings, "IATs/Aux4 high", "unit", S::Aux2, "0.0"),
    sensor(996, 10, F::AnalogWarnings, "Max AFR at AFR supervising", "unit", S::Afr, "0.00"),
    // Antispin: no display definition above 1024.
    kept(2000, 14, F::Antispin, "Gear 1", "V"),
    kept(2001, 14, F::Antispin, "Gear 2", "V"),
    kept(2002, 14, F::Antispin, "Gear 3", "V"),
    kept(2003, 14, F::Antispin, "Gear 4", "V"),
    kept(2004, 14, F::Antispin, "Gear 5", "V"),
    kept(2005, 14, F::Antispin, "Gear 6", "V"),
    kept(2006, 14, F::Antispin, "Gear 7", "V"),
    kept(2020, 14, F::Antispin, "", "rpm/s"),
    kept(2021, 14, F::Antispin, "", "rpm/s"),
}};

// The number a text in `pattern` shows for `value` (its display rounding).
double shownNumber(double value, const QString &pattern) {
    // The position of a pattern is its number of decimals, so the order matters: "0.00" is at
    // index 2 and rounds 3.14159 to 3.14.
    static const QString patterns[] = {"0", "0.0", "0.00", "0.000"};
    for (int decimals = 0; decimals < 4; ++decimals)
        if (pattern == patterns[decimals]) return core::roundHalfAway(value, decimals);
    // A pattern outside the four gives the value unrounded.
    return value;
}

// Pairs the text with the number it displays, so what is stored as the shown value agrees with
// what the user reads. Without a unit the caller leaves the caption untouched, which differs from
// an empty unit, which blanks it.
SettingText formatted(double value, const QString &pattern, std::optional<QString> unit = std::nullopt) {
    return SettingText{core::formatNumber(value, pattern), shownNumber(value, pattern), std::move(unit)};
}

// Converts a bar value through whichever sensor the log assigns to the slot. With `plain` set,
// `format` is ignored and the number is returned unrounded; otherwise text and number both follow
// the pattern.
std::optional<SettingText> bySensor(int slot, int v, const QString &format, bool plain) {
    const int sensor = logging::sensorOfSlot(boxlink::logDocument().log(), slot);
    // The conversion takes the byte scaled by 128, so a bar at 100 is passed as 12800 and one at
    // 255 as 32640.
    const auto value = logging::Forward_Log_Sensor_Calc(boxlink::logDocument().log(), sensor, v * 128.0);
    // Leaving here also keeps the sensor number from indexing the definition table below when
    // there is no converted value.
    if (!value) return std::nullopt;
    // This unit becomes the bar's caption. For byte 23 TuningTabs::Setting_warnings compares that
    // caption with "bar" before it warns about a low boost limit, so the spelling of the unit
    // matters there.
    const QString unit = boxlink::logDocument().log().Log_Sens_Def_Tab[size_t(sensor)][logging::kPropUnit];
    if (plain) return SettingText{core::plainNumber(*value), *value, unit};
    return formatted(*value, format, unit);
}

} // namespace

const std::array<ScrollSetting, kScrollSettings> &scrollSettings() {
    return kTable;
}

// Returns a pointer into the static table, which stays valid for the whole run, or null for a byte
// without a row; callers must check for null.
const ScrollSetting *scrollSetting(int byte) {
    for (const ScrollSetting &s : kTable)
        if (s.byte == byte) return &s;
    return nullptr;
}

// Maps a row's symbolic slot to the number currently in use. The table can stay constant because
// the number is looked up here at display time, not stored in the row.
int slotOf(SlotOf s) {
    const auto &core = core::state();
    const auto &own = image::settingsState();
    switch (s) {
    case SlotOf::None:
        return -1;
    case SlotOf::Afr:
        return core.Slot_AFR;
    case SlotOf::Throttle:
        return core.Slot_Throttle;
    case SlotOf::Map:
        return core.Slot_MAP;
    case SlotOf::Boost:
        return core.Slot_Boost;
    case SlotOf::Coolant:
        return core.Slot_Coolant;
    case SlotOf::Aux1:
        return core.Slot_Aux1;
    case SlotOf::Aux2:
        return core.Slot_Aux2;
    case SlotOf::LambdaLoad:
        return own.Slot_Lambda_load;
    case SlotOf::LambdaMinload:
        return own.Slot_Lambda_minload;
    case SlotOf::AntilagTemp:
        return own.Slot_Antilag_temp;
    // These slots are numbered apart from the window's frames: the rows of frame DigitalOut4 use
    // slot DigitalOut3, and those of frame DigitalOut5 use slot DigitalOut4. The array is read
    // from index 1.
    case SlotOf::DigitalOut1:
        return own.Slot_Digital_out[1];
    case SlotOf::DigitalOut2:
        return own.Slot_Digital_out[2];
    case SlotOf::DigitalOut3:
        return own.Slot_Digital_out[3];
    case SlotOf::DigitalOut4:
        return own.Slot_Digital_out[4];
    }
    return -1;
}

// Converts like the boost limit, but without its OFF case: 255 is treated as an ordinary reading.
// The format is left empty because plain output does not read it.
std::optional<SettingText> boostInputText(int v) {
    return bySensor(core::state().Slot_Boost, v, QString(), true);
}

std::optional<SettingText> settingText(const ScrollSetting &s, int v) {
    // Must stay ahead of the switch: the rule case indexes the definitions by byte number, and the
    // table also holds bytes such as 2000 that lie beyond them.
    if (s.byte >= image::kDefinitionCount) return std::nullopt;
    const QString format = QString::fromLatin1(s.format);
    switch (s.shown) {
    case Shown::NotRebuilt:
        return std::nullopt;
    case Shown::Rule:
        // The text is the image's definition applied to the bar's value, whatever the byte holds.
        return formatted(image::displayValue(s.byte, v),
                         image::byteDefinitions().CardByte_format[size_t(s.byte)]);
    // The bar counts teeth, so with a tooth angle of 6 a value of 10 shows as 60.0. The fine
    // offset is not included in this text.
    case Shown::CrankAngle:
        return formatted(v * image::settingsState().Crank_tooth_angle, format);
    case Shown::BoostOrOff:
        // 255 is the off mark, not a level. No number is returned, so the stored shown value stays
        // as it was, and the empty unit clears the caption.
        if (v == 255) return SettingText{QStringLiteral("OFF"), std::nullopt, QString()};
        return bySensor(slotOf(s.slot), v, format, true);
    case Shown::AfrTarget:
        // Bit 1 of image byte 215 decides the scale: when set, the target is shown in the sensor's
        // units; when clear, as a voltage by the byte's own definition.
        if (image::pcImage().byte(215) & 0x02) return bySensor(slotOf(s.slot), v, format, false);
        {
            // A copy is changed to the rule kind, which leaves the constant table alone and lets
            // the nested call end in the rule case. The pattern then comes from the byte's
            // definition, not from the row's "0.00".
            ScrollSetting asRule = s;
            asRule.shown = Shown::Rule;
            auto t = settingText(asRule, v);
            // The rule case returns no unit, so it is set here; otherwise the caption could still
            // show the sensor's unit from an earlier redraw.
            if (t) t->unit = QStringLiteral("V");
            return t;
        }
    case Shown::Sensor: {
        const int slot = slotOf(s.slot);
        // Slot 0 stands for no choice with this sensor only. For the other sensor rows 0 is looked
        // up like any other slot number.
        if (s.slot == SlotOf::AntilagTemp && slot == 0) return std::nullopt; // no sensor chosen
        return bySensor(slot, v, format, false);
    }
    }
    return std::nullopt;
}

} // namespace settings
