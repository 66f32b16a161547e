/*
 * Declares one object that stands behind seven interfaces, so callers can depend on the small
 * interface they need and not on the window classes. It has no data members: state lives in the
 * windows, and two instances would act on the same ones. The methods are grouped by the interface
 * they implement.
 */
#pragma once
// Carries what one window family asks of another to the window that runs it, and what
// other windows show on the main window to its controls.
#include "ui/ChoicesPort.h"
#include "ui/MainDisplays.h"
#include "ui/OnlinePort.h"
#include "ui/ProjectFilePort.h"
#include "ui/RefreshPort.h"
#include "ui/TransferPort.h"
#include "ui/WindowPort.h"

namespace app {

// The override on each method makes the compiler reject one whose signature no longer matches its
// interface, so a change to an interface must be repeated here.
class WindowLinks : public ui::WindowPort,
                    public ui::OnlinePort,
                    public ui::ProjectFilePort,
                    public ui::TransferPort,
                    public ui::ChoicesPort,
                    public ui::RefreshPort,
                    public ui::MainDisplays {
public:
    // WindowPort.
    void showMainWindow() override;
    void showTuningSettings() override;
    // Gives the main window for a value it has no case for.
    ui::Form &otherWindow(ui::OtherWindow which) override;
    void showMap3DWindow() override;
    void setCrankView(int angle) override;
    void showHelp(ui::HelpContent content, const QString &text) override;
    void applyLogWindowStoredSize() override;
    // Loads the log window and leaves it hidden.
    void showAndHideLogWindow() override;
    void showLogRowDef() override;
    void showLogSettingsTab() override;
    std::vector<std::type_index> shutDownOrder() override;
    std::vector<std::type_index> exitOrder() override;

    // OnlinePort.
    void startOnline() override;
    void stopOnline() override;
    void setOnlineButtonEnabled(bool on) override;
    void setErrorCodeMenuVisible(bool shown) override;
    void clearCurrentData() override;
    void setRecording(bool on) override;
    void setLogStreamTimers(bool on) override;
    // Returns the log window's own answer about the start.
    bool restartLogStream() override;
    void setStatusFlagVisible(bool shown) override;
    void showMainOnline(bool online, const QString &status) override;
    void showMainStreamAlert(bool silent) override;

    // ProjectFilePort.
    void openProject() override;
    void saveProject() override;
    void saveProjectAs() override;
    void openProjectFile(const QString &path) override;

    // TransferPort.
    void runBoxTransfer(ui::BoxTransfer transfer) override;
    void connectInfo() override;
    void selectLogSensor(int channel, int sensor) override;
    void readErrorCounters() override;
    bool writeErrorCounters() override;
    bool errorIndicatorShown() override;
    // Switches the indicator label and the error text together.
    void showErrorIndicator(bool shown) override;
    // Returns the console's result text after the operation.
    QString cardConsole(ui::CardConsoleOp op) override;
    // Answers None, without loading the PC-settings window, when that window is not loaded yet.
    ui::CardWriter chosenCardWriter() override;
    // False means that no interface was chosen and nothing was changed.
    bool switchCardInterfaceToWriter() override;
    void scanPorts() override;

    // ChoicesPort.
    void loadPrefs() override;
    void applyStoredInterfaceLanguageAndGuide() override;
    void applyStoredComSpeed() override;
    void applyStoredManualUsbDetect() override;
    void loadUserPreset() override;
    void showStartupGuide() override;
    void fillTuningLists(core::ErrorScope &es) override;
    void setOsCaption(const QString &caption) override;
    QString osCaption() override;
    // Gives -1 while the tuning settings window is not loaded, so callers must check before using
    // it as an index.
    int chosenEngineConfig() override;

    // RefreshPort.
    void updateAll() override;
    void updateTabs() override;
    void showRightTabs() override;
    void mainScrollChange(int index) override;
    void updateTempPolarity() override;
    void showFuelMode(const QString &mainText, const QString &guideText) override;
    void updateFuelHpLabel() override;
    void updatePwmLimits() override;
    // Takes the maximum before the minimum.
    void setTableRange(double max, double min) override;
    void updateScrollChange() override;

    // The main window's displays.
    void showProgressBar(int margin) override;
    void setProgress(int value) override;
    void hideProgressBar() override;
    void setTransferLog(const QString &text) override;
    void setCaption(const QString &text) override;
    void setConnectionCaption(const QString &caption) override;
    void setConnectionEnabled(bool on) override;
    void setEngineCaption(const QString &caption) override;
    void setEngineEnabled(bool on) override;
    void showAutotuneButton() override;
    void setFuelTabCaption(int tab, const QString &caption) override;
    void setKalderStatus(const QString &text) override;
};

} // namespace app
