/*
 * Decides whether the box's firmware satisfies the text rule of an engine configuration.
 * Check_Firmware fetches the rule from the configuration table and passes it with Box_firmware to
 * judgeFirmware, which uses no shared state. It then shows the resulting warning unless
 * Firmware_alert_told already holds the same text. The return value is the verdict alone, so a
 * repeated mismatch stays silent but still gives false.
 */
#include "link/FirmwareCheck.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "core/Numbers.h"
#include "link/BoxState.h"

namespace boxlink {
namespace {
constexpr int kRequirementField = 19;
} // namespace

FirmwareVerdict judgeFirmware(const QString &boxFirmware, const QString &requirement) {
    // Without the dots "2.04" becomes 204 and ">=2.05" becomes 205, so 204 < 205 raises the
    // minimum warning.
    const auto boxNumber = core::wholeNumber(QString(boxFirmware).remove(QLatin1Char('.')));
    if (!boxNumber) return {};

    QString wanted = QString(requirement).remove(QLatin1Char('.'));
    const bool greater = wanted.contains(QLatin1Char('>'));
    wanted.remove(QLatin1Char('>'));
    const bool equal = wanted.contains(QLatin1Char('='));
    wanted.remove(QLatin1Char('='));
    wanted.remove(QLatin1Char('<'));
    const double required = core::numberValue(wanted);

    auto alert = [&](const char *relation) {
        return FirmwareVerdict{false, "You do not have correct firmware version in the RX system.\r\n" +
                                          QString::fromLatin1(relation) + requirement + ", and you have " +
                                          boxFirmware +
                                          "\r\nContact Velmora for more information, and to get correct FW"};
    };
    if (greater && equal) return *boxNumber < required ? alert("Minimum is ") : FirmwareVerdict{true, {}};
    if (equal) return *boxNumber != required ? alert("You must have ") : FirmwareVerdict{true, {}};
    return {};
}

std::optional<QString> selectedFirmwareRequirement(int engineConfig) {
    // Check_Firmware returns false on this none before it touches the told warning.
    if (engineConfig < 0) return std::nullopt;
    return core::at(core::state().Engine_Config_Tab, engineConfig)[kRequirementField];
}

bool Check_Firmware(int engineConfig) {
    const auto requirement = selectedFirmwareRequirement(engineConfig);
    if (!requirement) return false;
    const FirmwareVerdict v = judgeFirmware(boxState().Box_firmware, *requirement);
    BoxState &box = boxState();
    // Once per cause: the report asks the box again at every refresh of the windows that
    // show it, and the start's report and connection poll both ask the box they found.
    const bool told = box.Firmware_alert_told == v.alert;
    if (!v.alert.isEmpty() && !told)
        core::messages().show(v.alert, platform::Buttons::Ok, platform::Icon::Critical,
                              QStringLiteral("Firmware (FW) alert"));
    // An empty alert is stored as well, so a check without a warning in between lets the same
    // warning appear again later.
    box.Firmware_alert_told = v.alert;
    return v.meets;
}

} // namespace boxlink
