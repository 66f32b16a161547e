#pragma once
// What the main window asks of the PC-settings and log windows. Those windows use the
// main window, so it reaches them only through this; the application context connects
// them. Each call reaches the window anew (created hidden on first use).
#include <QString>
#include <typeindex>

#include "core/Installed.h"

namespace core {

// The types of those windows, for the unload orders of the shut-down.
struct OtherWindowTypes {
    std::type_index log;
    std::type_index logSetup;
    std::type_index prefs;
    std::type_index sensorEditor;
    std::type_index settingSummary;
};

class OtherWindows {
public:
    virtual ~OtherWindows() = default;
    virtual OtherWindowTypes types() = 0;
    // Start-up: the first use of the PC-settings window, its options chosen from the
    // stored preferences, and the log window shown and hidden once.
    virtual void loadPrefs() = 0;
    virtual void applyStoredInterfaceLanguageAndGuide() = 0;
    virtual void applyStoredComSpeed() = 0;
    virtual void applyStoredManualUsbDetect() = 0;
    virtual void showAndHideLogWindow() = 0;
    // PC settings: the port scan of its activation, the operating-system caption and
    // the card-writer interface choice.
    virtual void scanPorts() = 0;
    virtual void setOsCaption(const QString &caption) = 0;
    // True when a card interface (reader, tune card or writer) is chosen; it then
    // becomes the writer.
    virtual bool switchCardInterfaceToWriter() = 0;
    // Log window.
    virtual void startOnline() = 0;
    virtual void setErrorCodeMenuVisible(bool shown) = 0;
    virtual void setOnlineButtonEnabled(bool on) = 0;
    virtual void clearCurrentData() = 0;
    // Log setup.
    virtual void showLogRowDef() = 0;
    virtual void showLogSettingsTab() = 0;
};

inline OtherWindows &otherWindows() { return Installed<OtherWindows>::get(); }

} // namespace core
