#pragma once
// Connects the tuning-settings window to the main window: the fast write of a changed
// byte, the refresh after OK and the digital-output pictures.
#include "settings/ByteScroll.h"
#include "settings/MainWindowLink.h"

namespace app {

class SettingsLinks : public settings::FastWrite, public settings::MainWindowLink {
public:
    void requestFastWrite(int byte) override;
    void updateTabs() override;
    void updateAll() override;
    void showMainWindow() override;
    void updateDigitalChart() override;
    void saveToUndoList() override;
};

} // namespace app
