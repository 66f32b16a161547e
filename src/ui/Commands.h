#pragma once
// What one window family asks of another. Families never include each other: each
// asks here, and the application carries the call to the window that runs it (each
// call reaches that window anew, created hidden on first use).
#include <QString>
#include <typeindex>
#include <vector>

#include "core/Installed.h"

namespace core {
class ErrorScope;
}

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

// What the main window's card commands ask of the Kalder reader console.
enum class CardConsoleOp { Connect, Read, Write, Disconnect };
// The card writer chosen in PC settings.
enum class CardWriter { None, Chipdrive, Box, Kalder };
// The main window's box transfers that the online start runs.
enum class BoxTransfer { LogRead, Read, LogWrite, Write };

class Commands {
public:
    virtual ~Commands() = default;

    // Refreshes and views of the main window.
    virtual void updateAll() = 0;
    virtual void updateTabs() = 0;
    virtual void showRightTabs() = 0;
    virtual void showMainWindow() = 0;
    // The tuning-settings window, shown in the normal state.
    virtual void showTuningSettings() = 0;
    // The main window's compensation bar of image byte `index` (92..99) shows its value
    // again (its text, unit and chart follow the load sensors).
    virtual void mainScrollChange(int index) = 0;
    // "Get system info" of the main window.
    virtual void connectInfo() = 0;

    // Start-up: the first use of the PC-settings window, its options chosen from the
    // stored preferences, the chosen model preset, and the log window shown and hidden once.
    virtual void loadPrefs() = 0;
    virtual void applyStoredInterfaceLanguageAndGuide() = 0;
    virtual void applyStoredComSpeed() = 0;
    virtual void applyStoredManualUsbDetect() = 0;
    virtual void loadUserPreset() = 0;
    virtual void showAndHideLogWindow() = 0;
    // The guide's question at the first activation.
    virtual void showStartupGuide() = 0;
    // The tuning window's option lists that the map build fills.
    virtual void fillTuningLists(core::ErrorScope &es) = 0;

    // The other windows in the order the shut-down unloads them, and those File > Exit
    // closes before the main window, in its order.
    virtual std::vector<std::type_index> shutDownOrder() = 0;
    virtual std::vector<std::type_index> exitOrder() = 0;

    // PC settings: the port scan of its activation, the operating-system caption and
    // the card-writer interface choice.
    virtual void scanPorts() = 0;
    virtual void setOsCaption(const QString &caption) = 0;
    virtual QString osCaption() = 0;
    // True when a card interface (reader, tune card or writer) is chosen; it then
    // becomes the writer.
    virtual bool switchCardInterfaceToWriter() = 0;

    // Tuning settings: the chosen engine configuration (-1: none, or the window not loaded).
    virtual int chosenEngineConfig() = 0;
    // The engine configuration in force: its fuel mode on the main window's fuel tab and in
    // the auto-setup guide, and the guide's fuel figures for it.
    virtual void showFuelMode(const QString &mainText, const QString &guideText) = 0;
    virtual void updateFuelHpLabel() = 0;
    // The crank-wheel view turned by `angle` degrees (created hidden on first use; a value
    // outside its bar's range is refused).
    virtual void setCrankView(int angle) = 0;

    // Log window.
    virtual void startOnline() = 0;
    virtual void setErrorCodeMenuVisible(bool shown) = 0;
    virtual void setOnlineButtonEnabled(bool on) = 0;
    virtual void clearCurrentData() = 0;
    virtual void stopOnline() = 0;
    // The log window's REC (`on`) or PAUS.
    virtual void setRecording(bool on) = 0;
    // The log window's stream watchdog and parse tick stopped or running again, and the
    // stream's start handshake (true when the box streams); around the fast write.
    virtual void setLogStreamTimers(bool on) = 0;
    virtual bool restartLogStream() = 0;
    // Main window: one of its box transfers (its flags tell the outcome), and its online
    // toggle and status entry (`online` false: offline).
    virtual void runBoxTransfer(BoxTransfer transfer) = 0;
    virtual void showMainOnline(bool online, const QString &status) = 0;
    // The stream watchdog's alert on the main window's status entry and online toggle
    // (`silent` false: the connection's own state again).
    virtual void showMainStreamAlert(bool silent) = 0;
    // Log setup.
    virtual void showLogRowDef() = 0;
    virtual void showLogSettingsTab() = 0;

    // The main window's menus and window buttons: a window (loaded on first use, not
    // shown), the log window's stored geometry, and its project-file commands.
    virtual Form &otherWindow(OtherWindow which) = 0;
    virtual void applyLogWindowStoredSize() = 0;
    virtual void openProject() = 0;
    virtual void saveProject() = 0;
    virtual void saveProjectAs() = 0;
    virtual void openProjectFile(const QString &path) = 0;
    // The main window decides again which sensors fall and turns the warning sliders.
    virtual void updateTempPolarity() = 0;
    // The box's error counters: ERR READ, and ERR WRITE, true only when the box confirmed
    // every counter byte; the main window's error-code indicator and text.
    virtual void readErrorCounters() = 0;
    virtual bool writeErrorCounters() = 0;
    virtual bool errorIndicatorShown() = 0;
    virtual void showErrorIndicator(bool shown) = 0;
    // The Kalder reader console (loaded hidden on first use) runs `op`; its result text.
    virtual QString cardConsole(CardConsoleOp op) = 0;
    virtual CardWriter chosenCardWriter() = 0;
    // The main window's table limits: those of its PWM tables again (closed-loop boost
    // control changed), or `max` and `min` of a tuning-window table being typed into.
    virtual void updatePwmLimits() = 0;
    virtual void setTableRange(double max, double min) = 0;
    // The tuning window's sensor-scaled settings show the sensors in use again.
    virtual void updateScrollChange() = 0;
    // The log-settings window's sensor choice of a channel (LOG READ's channels).
    virtual void selectLogSensor(int channel, int sensor) = 0;
    // The 3-D map window shown (created on first use); its options stay as they are.
    virtual void showMap3DWindow() = 0;
    // The log window's "Status flag" button, shown while the debug mode is on.
    virtual void setStatusFlagVisible(bool shown) = 0;
    // The help window cleared, filled with `content` (the pictures size the window to
    // their frame; `text` only for a text) and shown, not modal.
    virtual void showHelp(HelpContent content, const QString &text) = 0;
};

inline bool hasCommands() {
    return core::Installed<Commands>::exists();
}
inline Commands &commands() {
    return core::Installed<Commands>::get();
}

} // namespace ui
