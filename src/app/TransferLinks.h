#pragma once
// The box transfers' reports: the main window's own displays, and the debug window's
// developer trace.
#include "mainwin/MainTransferView.h"

namespace app {

class TransferLinks : public mainwin::MainTransferView {
public:
    void setDeveloperTrace(const QString &text) override;
    void appendDeveloperTrace(const QString &text) override;
};

} // namespace app
