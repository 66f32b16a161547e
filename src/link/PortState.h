#pragma once
// Process-wide state of the box link's port: where its line comes from, the main
// window's serial port and its speed.
#include "core/Installed.h"
#include "link/PortLines.h"
#include "link/SerialPort.h"
#include "platform/Platform.h"

namespace boxlink {

// The lines are a base of their own: a port opens through them without knowing this state.
struct PortState : PortLines {
    // The main window's serial port; the application has its receive event run the
    // stream's receive handler (`MSComm1_OnComm`).
    SerialPort MSComm1;
    int Baud_rate = 115200;
    // The operating system as detected once at start-up.
    platform::OsRecord OS_version;
};

inline PortState &portState() {
    return core::Installed<PortState>::get();
}

} // namespace boxlink
