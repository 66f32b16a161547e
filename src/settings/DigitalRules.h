#pragma once
// What the functions of the digital outputs and inputs ask of the settings around
// them: which levels a digital output's function uses, forces or greys, and the
// captions and settings a digital input's function takes over on other tabs.
#include <QString>
#include <optional>

namespace settings {

// A pair of ON/OFF levels of a digital output's function.
enum class Levels {
    Enabled,
    Disabled, // greyed, kept
    Forced,   // ON 0 and OFF 255, greyed: the output ignores that signal
};

struct DigitalFunction {
    Levels rpm, analog;
    bool sensorInput; // the input list and its label
    bool chart;       // the on/off picture
};

// "Fan control" in the function lists.
inline constexpr int kFanControl = 2;

// The function list's entry `index`; none for the empty entry (and no entry), which
// leaves every control as it is.
std::optional<DigitalFunction> digitalFunction(int index);

// The captions a digital input's function takes over (the others keep their defaults).
inline const QString kRevLimitByCoolant = QStringLiteral("2nd RPM limit controlled by Coolant");
inline const QString kPwmActivationByFan = QStringLiteral("PWM external activation controlled by Fan");

struct DigitalInputFunction {
    QString revLimitCaption = kRevLimitByCoolant;       // Description_label(21)
    QString pwmActivationCaption = kPwmActivationByFan; // Description_label(16), Digital 2 only
    bool autoTuneByInput = false; // the auto-tune options greyed, "Controlled by Digital 2 input"
    bool ignitionCut = false;     // settings 183 and 189 enabled
};

DigitalInputFunction digital1Function(int option);
DigitalInputFunction digital2Function(int option);

} // namespace settings
