#pragma once
// Process-wide state of the box link.
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/Installed.h"
#include "link/InfoQueryTimes.h"
#include "link/PortSource.h"
#include "link/SerialPort.h"
#include "platform/Platform.h"

namespace boxlink {

class CardLibrary;

constexpr int kReceiveImageSize = 2048;

struct LinkState {
    LinkState();
    ~LinkState();

    bool Box_Online = false;
    bool Box_Online_Recording = false;
    bool Using_Comm1_for_Logging = false;
    bool Logging_busy = false;

    // Where COM numbers come from (the system's tty devices; tests list their own).
    // Declared before the port, which resolves its number through it.
    std::unique_ptr<PortSource> portSource;
    // Opens the line behind a device path; unset (or giving none): the serial device.
    TransportFactory transports;
    // The main window's serial port; its receive event runs MSComm1_OnComm.
    SerialPort MSComm1;
    int Baud_rate = 115200;

    // What the last information query learnt of the box.
    bool Box_connected = false;
    QString Box_firmware;
    QString Box_model;
    QString Box_serial; // a number; empty after a failed port opening
    QString Box_dataset_ID;
    QString Box_status1;
    QString Box_status2;
    bool Engine_running = false;
    bool Slave_present = false;
    bool Smartcard_present = false;
    QString Box_mode_text;
    QString Box_info_message;
    bool Quiet_connect_info = false;

    // The image last read from the box.
    std::array<uint8_t, kReceiveImageSize> Receive_image{};

    // Live stream collected by the receive handler, and its flags.
    QByteArray Log_receive_buffer;
    bool OnComm_busy = false;
    bool Stream_synced = false;
    bool Stream_data_seen = false;
    bool Stream_resync = false;
    bool Stream_resync_wait = false;
    // Set by the log window: the receive handler calls it when stream data arrives
    // again (true for the first chunk of a connection, which also hides the
    // "No response from system!" notice); it enables the frame timer.
    std::function<void(bool firstChunk)> streamResumed;
    // Set by the log window while online: the receive handler calls it when the port's
    // device went away (the port has closed; the watchdog opens it again).
    std::function<void()> portLost;

    // Transfers keep out of each other's way with these.
    bool Connection_check_busy = false;
    bool Box_read_busy = false;
    bool Box_write_busy = false;
    bool Box_info_busy = false;
    // The delayed write of edits runs its block write.
    bool Fast_write_busy = false;
    // Find writer, Write Card or Read Card talks to the card reader.
    bool Card_busy = false;
    // A transfer holds the port, possibly waiting inside its exchange.
    bool transferBusy() const {
        return Connection_check_busy || Box_read_busy || Box_write_busy || Box_info_busy || Fast_write_busy ||
               Card_busy;
    }

    // Transfers asked while the connection poll held the port, run when its step ends.
    std::vector<std::function<void()>> Deferred_transfers;
    // The connection poll's step holds the port (the port scan holds it otherwise).
    bool Poll_holds_port = false;
    // Set while a transfer runs: called as its requests wait for reply characters, to
    // keep window events flowing and report how much of the reply came.
    std::function<void(int received, int expected)> duringReplyWait;
    // The last port opening of a transfer failed, or no box answered on the port.
    bool Port_open_failed = false;

    InfoQueryTimes infoQueryTimes;
    // The operating system as detected once at start-up.
    platform::OsRecord OS_version;
    // Outcome of the last READ (or LOG READ) and of the last write command.
    bool Box_read_error = false;
    bool Box_write_error = false;

    // The box's error counters: index k holds its memory byte k; 1011..1022 are
    // counters, two 4-bit counts a byte.
    std::array<uint8_t, 1025> Error_counters_master{};
    std::array<uint8_t, 1025> Error_counters_slave{};
    // Set while the tuning-settings window clears the counters.
    bool Clearing_error_codes = false;
    // Live rows: the newest decoded row.
    int Online_row_counter = 0;
    bool Fuel_verify_mode = false;
    // The " GO ONLINE" dialog's answer before a connection streams.
    bool Online_Read_chosen = false;
    bool Online_Write_chosen = false;
    bool Online_dialog_answered = false;
    // This connection's stream troubles, reported when it ends.
    bool Log_delayed_start = false;
    bool Log_interrupted = false;
    // Recording was paused while online: live frames go to a row after the log.
    bool Recording_paused = false;
    // Edits wait for the fast write: set by its timer's tick, cleared when it ends.
    bool Delayed_Write_due = false;
    // The card-access library (boxlink::cardLibrary() makes the program's on first use).
    std::unique_ptr<CardLibrary> cardLibrary;
};

inline LinkState &state() {
    return core::Installed<LinkState>::get();
}
inline bool hasState() {
    return core::Installed<LinkState>::exists();
}

} // namespace boxlink
