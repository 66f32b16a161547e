#pragma once
// The box commands' reports: the main window's own displays, and what other windows
// show of a transfer (the debug window's developer trace, the tuning window's chosen
// engine configuration).
#include "mainwin/MainTransferView.h"

namespace app {

class TransferLinks : public mainwin::MainTransferView {
public:
    QString developerTrace() override;
    void setDeveloperTrace(const QString &text) override;
    int chosenEngineConfig() override;
};

} // namespace app
