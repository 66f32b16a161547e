/*
 * Opens and closes the main window's serial port, setting the port number and framing before the
 * opening. Both functions return at once when the port is already in the wanted state, so changed
 * settings are not applied to an open port. Both judge success by asking the port again, not by
 * whether a call threw. One carries on past failures and sets the status text, the other stops at
 * the first failure and stays silent.
 */
#include "link/PortControl.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "link/PortState.h"
#include "link/TransferView.h"

namespace boxlink {
namespace {

constexpr int kMaxRetries = 100;

// Runs one port statement; a failure only leaves an error pending.
template <class F> void attempt(bool &pending, F &&f) {
    try {
        f();
    } catch (const core::Failure &) {
        pending = true;
    } catch (const std::exception &) {
        pending = true;
    }
}

QString portFraming() {
    // A Baud_rate of 115200 gives "115200,n,8,1".
    return QString::number(portState().Baud_rate) + ",n,8,1";
}

} // namespace

bool openPortWithoutRetries() {
    auto &port = portState().MSComm1;
    if (port.portOpen()) return true;
    try {
        port.setCommPort(core::state().COM_port);
        port.setSettings(portFraming());
        port.setPortOpen(true);
    } catch (const std::exception &) {
        // The caller reports the port that did not open.
    }
    return port.portOpen();
}

bool Control_MSComm(bool wantOpen) {
    auto &port = portState().MSComm1;
    if (port.portOpen() == wantOpen) return true;

    bool pending = false;
    bool ok = false;
    if (!wantOpen) {
        attempt(pending, [&] { port.setPortOpen(false); });
        ok = !port.portOpen();
    } else {
        attempt(pending, [&] { port.setCommPort(core::state().COM_port); });
        attempt(pending, [&] { port.setSettings(portFraming()); });
        attempt(pending, [&] { port.setPortOpen(true); });
        int retries = 0;
        // A failure of any of the three statements starts the retries, but only the opening is
        // repeated, without a pause between tries.
        while (pending && retries < kMaxRetries) {
            ++retries;
            pending = false;
            attempt(pending, [&] { port.setPortOpen(true); });
        }
        // Leaving the loop after 1 to 99 retries means that the last try did not throw; after 100
        // it may have failed, so nothing is shown.
        if (core::state().Debug_mode && retries >= 1 && retries <= 99)
            core::messages().show("System opened com port after " + QString::number(retries) +
                                  " number of tries");
        ok = port.portOpen();
    }
    if (!ok) view().setStatus("Open/Close port error");
    return ok;
}

} // namespace boxlink
