#pragma once
// Connects the main window to the PC-settings and log windows.
#include "mainwin/OtherWindows.h"

namespace app {

class WindowLinks : public core::OtherWindows {
public:
    core::OtherWindowTypes types() override;
    void loadPrefs() override;
    void applyStoredInterfaceLanguageAndGuide() override;
    void applyStoredComSpeed() override;
    void applyStoredManualUsbDetect() override;
    void showAndHideLogWindow() override;
    void scanPorts() override;
    void setOsCaption(const QString &caption) override;
    bool switchCardInterfaceToWriter() override;
    void startOnline() override;
    void setErrorCodeMenuVisible(bool shown) override;
    void setOnlineButtonEnabled(bool on) override;
    void clearCurrentData() override;
    void showLogRowDef() override;
    void showLogSettingsTab() override;
};

} // namespace app
