#pragma once
// The single-byte scroll settings of the tuning-settings window, one row per image
// byte: where it sits, its caption and unit, its bar and how its value is shown.
// Offsets, factors and formats of the "rule" bytes are the image's byte definitions.
#include <array>
#include <cstddef>
#include <optional>

#include <QString>

namespace settings {

// The frames that hold scroll settings (their controls are declared in TuningTabs).
enum class SettingFrame {
    LaunchAls,
    IgnitionSetup,
    CrankSignals,
    PwmPid,
    PwmExternal,
    AfrControl,
    AfrNarrow,
    IdleActivation,
    IdleIgnition,
    IdleControl,
    CoolantFuel,
    AirTempFuel,
    StartUp,
    LowBattery,
    Digital2In,
    RevLimit,
    BoostLimit,
    AnalogWarnings,
    AccelerationFuel,
    DecelerationFuel,
    InjectorOffset,
    IndividualIgnition,
    Antispin,
    DigitalOut1,
    DigitalOut2,
    DigitalOut4,
    DigitalOut5,
    FuelConsumption,
};

// How a byte's value becomes its text.
enum class Shown {
    Rule,       // the byte's display definition
    Sensor,     // the sensor of a slot, resolved when shown
    CrankAngle, // value x Crank_tooth_angle, "0.0"
    BoostOrOff, // "OFF" without a unit at 255, else the boost sensor as a plain number
    AfrTarget,  // sensor of Slot_AFR with a wide-band sensor, else the rule in volts
    NotRebuilt, // no definition (bytes above 1024): the text stays
};

// Where a sensor-scaled byte takes its slot from.
enum class SlotOf {
    None,
    Afr,
    Throttle,
    Map,
    Boost,
    Coolant,
    Aux1,
    Aux2,
    LambdaLoad,
    LambdaMinload,
    AntilagTemp,
    DigitalOut1,
    DigitalOut2,
    DigitalOut3,
    DigitalOut4,
};

struct ScrollSetting {
    int byte;
    int tab;
    SettingFrame frame;
    const char *caption; // Latin-1
    const char *unit;    // "" where the setting has no unit label
    int min, max;        // min above max: a reversed bar
    int largeChange;
    Shown shown;
    SlotOf slot;
    const char *format; // of sensor-scaled bytes
};

inline constexpr std::size_t kScrollSettings = 110;
const std::array<ScrollSetting, kScrollSettings> &scrollSettings();
// The row of `byte`; none when the byte has no scroll setting.
const ScrollSetting *scrollSetting(int byte);

// The slot (index of an_sel) a sensor-scaled setting reads now.
int slotOf(SlotOf s);

// What a setting shows for raw byte value `v`: its text, the number that text shows
// (none for "OFF") and the unit label where the display sets it. Empty when the text
// must stay as it was (no definition, no sensor, a sensor definition that cannot
// convert).
struct SettingText {
    QString text;
    std::optional<double> value;
    std::optional<QString> unit;
};
std::optional<SettingText> settingText(const ScrollSetting &s, int v);
// The boost input's value of v x 128 as a plain number, with its sensor's unit.
std::optional<SettingText> boostInputText(int v);

} // namespace settings
