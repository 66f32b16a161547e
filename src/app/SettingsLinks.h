#pragma once
// Connects image edits and the tuning-settings window to the main window: the undo
// snapshot and fast write of an edit, the refresh after OK and the digital-output
// pictures.
#include "image/Image.h"
#include "settings/MainWindowLink.h"

namespace app {

class SettingsLinks : public image::EditSink, public settings::MainWindowLink {
public:
    void requestFastWrite(int byte) override;
    void updateTabs() override;
    void updateAll() override;
    void showMainWindow() override;
    void updateDigitalChart() override;
    void saveUndoSnapshot() override;
};

} // namespace app
