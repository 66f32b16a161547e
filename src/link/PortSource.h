#pragma once
// Where the program's COM numbers come from. A source lists the serial devices as the
// system describes them (friendly name carrying "(COMn)", description, location) and
// maps a COM number back to the device to open. The system source numbers the tty
// devices by a fixed table; tests list their own devices (a simulator's pseudo-terminal).
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace boxlink {

struct PortDevice {
    QString friendlyName; // "USB Serial Port (COM5)"
    QString description;  // "USB Serial Port"
    QString location;     // ends with "USB" for a device on a USB bus
};

class PortSource {
public:
    virtual ~PortSource() = default;
    // The present devices in a stable order; no value when the walk failed.
    virtual std::optional<std::vector<PortDevice>> devices() = 0;
    // The device file of COM number `comx`; empty when the number names no device.
    virtual QString devicePath(int comx) = 0;
};

// The tty devices of this computer: on-board ttyS ports first, then the USB adapters.
class SystemPortSource final : public PortSource {
public:
    std::optional<std::vector<PortDevice>> devices() override;
    QString devicePath(int comx) override;
};

// COM number of a tty device name ("ttyUSB0" -> 5); 0 when the name is outside the table.
int comNumberOfTty(const QString &ttyName);
// Device name of a COM number ("ttyUSB0" for 5); empty when no family covers it.
QString ttyOfComNumber(int comx);
// Description of a tty device family: "USB Serial Port" for ttyUSB/ttyACM.
QString descriptionOfTty(const QString &ttyName);

// A fixed list of devices (tests, and a port set up by hand).
class ListedPortSource final : public PortSource {
public:
    // Lists `path` as COM `comx` with the friendly name description + " (COM" + n + ")".
    void add(int comx, const QString &path, const QString &description = QStringLiteral("USB Serial Port"),
             bool usb = true);
    // Lists a device as the system would describe it, without a device file behind it.
    void addDevice(const PortDevice &device) { devices_.push_back(device); }
    bool walkFails = false;

    std::optional<std::vector<PortDevice>> devices() override;
    QString devicePath(int comx) override;

private:
    std::vector<PortDevice> devices_;
    std::map<int, QString> paths_;
};

} // namespace boxlink
