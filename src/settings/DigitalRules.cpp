/*
 * Maps the index of a chosen function to what the settings window must enable, force or relabel.
 * The functions touch no controls; the click handlers apply the results.
 */
#include "settings/DigitalRules.h"

namespace settings {

std::optional<DigitalFunction> digitalFunction(int index) {
    switch (index) {
    case 0: // "ASD/DME", "RPM tach", "Fan control", "Fault code"
    case 1:
    case 2:
    case 3:
        return DigitalFunction{Levels::Disabled, Levels::Disabled, false, false};
    case 4: // "RPM controlled"
        return DigitalFunction{Levels::Enabled, Levels::Forced, false, true};
    case 5: // "Analog controlled"
        // Forcing writes 0 to the ON level and 255 to OFF, so the engine speed band spans the
        // whole range and only the sensor decides.
        return DigitalFunction{Levels::Forced, Levels::Enabled, true, true};
    case 6: // "RPM & Analog controlled"
        return DigitalFunction{Levels::Enabled, Levels::Enabled, true, true};
    default:
        // Without a known choice, such as index -1, the click handler leaves levels, sensor and
        // chart alone.
        return std::nullopt;
    }
}

DigitalInputFunction digital1Function(int option) {
    DigitalInputFunction f;
    if (option == 3) f.revLimitCaption = QStringLiteral("2nd RPM limit controlled by Digital 1");
    return f;
}

DigitalInputFunction digital2Function(int option) {
    DigitalInputFunction f;
    switch (option) {
    case 2:
        f.autoTuneByInput = true;
        break;
    case 3:
        f.ignitionCut = true;
        break;
    case 4:
        f.pwmActivationCaption = QStringLiteral("PWM external activation controlled by Digital 2 in");
        break;
    case 7:
        f.revLimitCaption = QStringLiteral("2nd RPM limit controlled by Digital2 in");
        break;
    default:
        break;
    }
    return f;
}

} // namespace settings
