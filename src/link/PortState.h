#pragma once
// Process-wide state of the box link's port: where COM numbers come from, the line
// behind a device path, the main window's serial port and its speed.
#include <memory>

#include "core/Installed.h"
#include "link/PortSource.h"
#include "link/SerialPort.h"
#include "platform/Platform.h"

namespace boxlink {

struct PortState {
    PortState();
    ~PortState();

    // Where COM numbers come from (the system's tty devices; tests list their own).
    // Declared before the port, which resolves its number through it.
    std::unique_ptr<PortSource> portSource;
    // Opens the line behind a device path; unset (or giving none): the serial device.
    TransportFactory transports;
    // The main window's serial port; its receive event runs MSComm1_OnComm.
    SerialPort MSComm1;
    int Baud_rate = 115200;
    // The operating system as detected once at start-up.
    platform::OsRecord OS_version;
};

inline PortState &portState() {
    return core::Installed<PortState>::get();
}
inline bool hasPortState() {
    return core::Installed<PortState>::exists();
}

} // namespace boxlink
