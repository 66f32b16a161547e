#pragma once
// Where a serial port finds its line: the COM numbers' devices and the line behind a
// device path. Every port of the program opens through the one the application holds.
#include <memory>

#include "core/Installed.h"
#include "link/PortSource.h"
#include "link/Transport.h"

namespace boxlink {

struct PortLines {
    PortLines() : portSource(std::make_unique<SystemPortSource>()) {}

    // Where COM numbers come from (the system's tty devices; tests list their own).
    std::unique_ptr<PortSource> portSource;
    // Opens the line behind a device path; unset (or giving none): the serial device.
    TransportFactory transports;
};

inline PortLines &portLines() {
    return core::Installed<PortLines>::get();
}
inline bool hasPortLines() {
    return core::Installed<PortLines>::exists();
}

} // namespace boxlink
