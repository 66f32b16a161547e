#pragma once
// Box transfers and error counters: the main window's transfers other windows run, the
// box's error counters, the card interfaces and the port scan.
#include <QString>

#include "core/Edit.h"
#include "ui/Port.h"

namespace ui {

// The main window's box transfers that the online start runs.
enum class BoxTransfer { LogRead, Read, LogWrite, Write };
// What the main window's card commands ask of the Kalder reader console.
enum class CardConsoleOp { Connect, Read, Write, Disconnect };
// The card writer chosen in PC settings.
enum class CardWriter { None, Chipdrive, Box, Kalder };

class TransferPort {
public:
    virtual ~TransferPort() = default;

    // Main window: one of its box transfers (its flags tell the outcome).
    virtual void runBoxTransfer(BoxTransfer transfer) = 0;
    // The box's information asked as "Get system info" asks it, telling nothing: the box's
    // answer (or why there is none), which the box state now holds.
    virtual QString boxInfo() = 0;
    // The log-settings window's sensor choice of a channel (LOG READ's channels), a fill's
    // or one that counts as the user's.
    virtual void selectLogSensor(int channel, int sensor, core::Edit edit) = 0;
    // The box's error counters: ERR READ, and ERR WRITE, true only when the box confirmed
    // every counter byte; the main window's error-code indicator and text.
    virtual void readErrorCounters() = 0;
    virtual bool writeErrorCounters() = 0;
    virtual bool errorIndicatorShown() = 0;
    virtual void showErrorIndicator(bool shown) = 0;
    // The Kalder reader console (loaded hidden on first use) runs `op`; its result text.
    virtual QString cardConsole(CardConsoleOp op) = 0;
    virtual CardWriter chosenCardWriter() = 0;
    // True when a card interface (reader, tune card or writer) is chosen in PC settings;
    // it then becomes the writer.
    virtual bool switchCardInterfaceToWriter() = 0;
    // The PC-settings window's port scan of its activation.
    virtual void scanPorts() = 0;
};

inline TransferPort &transferPort() {
    return port<TransferPort>();
}

} // namespace ui
