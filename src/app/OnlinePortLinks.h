#pragma once
// Carries the online and stream commands to the log window and the main window's online
// toggle and status entry.
#include "ui/OnlinePort.h"

namespace app {

class OnlinePortLinks : public ui::OnlinePort {
public:
    void startOnline() override;
    void stopOnline() override;
    void setOnlineButtonEnabled(bool on) override;
    void setErrorCodeMenuVisible(bool shown) override;
    void clearCurrentData() override;
    void setRecording(bool on) override;
    void setStatusFlagVisible(bool shown) override;
};

} // namespace app
