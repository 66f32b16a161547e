#pragma once
// Process-wide state of the box's live stream: the connection and recording flags,
// what the receive handler collected and its flags, the newest row and this
// connection's troubles.
#include <QByteArray>
#include <functional>

#include "core/Installed.h"
#include "link/StreamBreak.h"

namespace boxlink {

class Streamer;

struct StreamState {
    bool Box_Online = false;
    bool Box_Online_Recording = false;
    // The stream owns the port: the receive handler takes its input. Off offline, and while
    // a request, the fast write or LOG WRITE reads the port itself.
    bool Stream_owns_port = false;
    // The stream engine's tick cuts its input into rows and tells them: the receive handler
    // and the fast write wait.
    bool Stream_reading = false;
    // The port streams: the log window's connection or the high-speed capture.
    bool Logging_busy = false;
    // DISCONNECT began: the box's stream is not started again.
    bool Stream_ending = false;

    // Live stream collected by the receive handler, and its flags.
    QByteArray Log_receive_buffer;
    bool OnComm_busy = false;
    bool Stream_synced = false;
    bool Stream_data_seen = false;
    bool Stream_resync = false;
    bool Stream_resync_wait = false;
    // Set while online: the receive handler calls it when stream data arrives again
    // (true for the first chunk of a connection, which also hides the "No response
    // from system!" notice); it enables the frame timer.
    std::function<void(bool firstChunk)> streamResumed;
    // Set while online: the receive handler calls it when the port's device went away
    // (the port has closed; the watchdog opens it again).
    std::function<void()> portLost;

    // Live rows: the newest decoded row.
    int Online_row_counter = 0;
    // The box autotuned the settings while streaming.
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
    // When the receive handler last took stream data (monotonic seconds; negative: not
    // yet), and the break the next recorded row closes.
    double Stream_last_data_at = -1;
    StreamBreak Stream_break;
    // The stream's pace, and the bytes of the port's input the receive handler has seen
    // arrive but not taken yet.
    StreamPace Stream_pace;
    qsizetype Stream_port_seen = 0;
    // Set while online: the stream's input not yet cut into frames (a frame on its way).
    std::function<QByteArray()> unreadStream;
    // Set while online: the stream engine of the connection, which a write to the box pauses.
    Streamer *streamer = nullptr;
    // The status box holds a text of the stream (a silence, data again, a port error),
    // one of the silence now, and the last silence's seconds.
    bool Stream_status_shown = false;
    bool Stream_silence_shown = false;
    double Stream_last_silence = 0;

    // The stream runs on the port and neither the receive handler nor the engine is in
    // its input: a fast write may borrow the port.
    bool streamIdle() const { return Stream_owns_port && !Stream_reading && !OnComm_busy; }
};

inline StreamState &streamState() {
    return core::Installed<StreamState>::get();
}

} // namespace boxlink
