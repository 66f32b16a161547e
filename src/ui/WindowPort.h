#pragma once
// Windows and help: which window shows, the shut-down's order of windows.
#include <QString>
#include <typeindex>
#include <vector>

#include "ui/Port.h"

namespace ui {

class Form;

// The windows the main window's menus and buttons show.
enum class OtherWindow {
    Log,
    TuningSettings,
    PcSettings,
    LogSetup,
    SensorEditor,
    SettingSummary,
    CrankView,
    Debug,
    CarSettings,
    Gauges,
    AutoSetup,
    HighSpeedLog,
    CardConsole
};

// What a HELP button puts in the help window: nothing, the crank and cam trigger
// pictures, or a text.
enum class HelpContent { Nothing, TriggerPictures, Text };

class WindowPort {
public:
    virtual ~WindowPort() = default;

    virtual void showMainWindow() = 0;
    // The tuning-settings window, shown in the normal state.
    virtual void showTuningSettings() = 0;
    // A window of the main window's menus and buttons (loaded on first use, not shown).
    virtual Form &otherWindow(OtherWindow which) = 0;
    // The 3-D map window shown (created on first use); its options stay as they are.
    virtual void showMap3DWindow() = 0;
    // The crank-wheel view turned by `angle` degrees (created hidden on first use; a value
    // outside its bar's range is refused).
    virtual void setCrankView(int angle) = 0;
    // The help window cleared, filled with `content` (the pictures size the window to
    // their frame; `text` only for a text) and shown, not modal.
    virtual void showHelp(HelpContent content, const QString &text) = 0;
    // The log window: its stored geometry, and shown and hidden once at start-up.
    virtual void applyLogWindowStoredSize() = 0;
    virtual void showAndHideLogWindow() = 0;
    // The other windows in the order the shut-down unloads them, and those File > Exit
    // closes before the main window, in its order.
    virtual std::vector<std::type_index> shutDownOrder() = 0;
    virtual std::vector<std::type_index> exitOrder() = 0;
};

inline WindowPort &windowPort() {
    return port<WindowPort>();
}

} // namespace ui
