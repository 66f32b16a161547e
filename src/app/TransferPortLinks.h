#pragma once
// Carries the box transfers, error counters, card interfaces and port scan other windows
// ask for to the main window, the card console and the PC-settings window.
#include "ui/TransferPort.h"

namespace app {

class TransferPortLinks : public ui::TransferPort {
public:
    void runBoxTransfer(ui::BoxTransfer transfer) override;
    QString boxInfo() override;
    void selectLogSensor(int channel, int sensor, core::Edit edit) override;
    void readErrorCounters() override;
    bool writeErrorCounters() override;
    bool errorIndicatorShown() override;
    void showErrorIndicator(bool shown) override;
    QString cardConsole(ui::CardConsoleOp op) override;
    ui::CardWriter chosenCardWriter() override;
    bool switchCardInterfaceToWriter() override;
    void scanPorts() override;
};

} // namespace app
