#pragma once
// Whether the box's firmware meets the requirement of the selected engine
// configuration (its field 19, such as ">=2.05" or "=2.05").
#include <QString>
#include <optional>

namespace boxlink {

struct FirmwareVerdict {
    bool meets = false;
    QString alert; // the warning to show; empty when there is none
};

// The rule alone: a minimum (">" and "=") or an exact version ("=" alone) is
// checked; any other requirement, or a box firmware that is not a number, does
// not meet it and raises no warning.
FirmwareVerdict judgeFirmware(const QString &boxFirmware, const QString &requirement);

// Field 19 of the engine configuration row `engineConfig` (the tuning-settings window's
// choice); none when no entry is chosen (-1).
std::optional<QString> selectedFirmwareRequirement(int engineConfig);

// Checks Box_firmware against that configuration and shows the warning unless it is the
// last one told (Firmware_alert_told; an open and "Get system info" forget it).
bool Check_Firmware(int engineConfig);

} // namespace boxlink
