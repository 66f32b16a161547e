#pragma once
// Carries what one window family asks of another to the window that runs it, and what
// other windows show on the main window to its controls.
#include "ui/Commands.h"
#include "ui/MainDisplays.h"

namespace app {

class WindowLinks : public ui::Commands, public ui::MainDisplays {
public:
    // Commands.
    void updateAll() override;
    void updateTabs() override;
    void showRightTabs() override;
    void showMainWindow() override;
    void showTuningSettings() override;
    void mainScrollChange(int index) override;
    void connectInfo() override;
    void loadPrefs() override;
    void applyStoredInterfaceLanguageAndGuide() override;
    void applyStoredComSpeed() override;
    void applyStoredManualUsbDetect() override;
    void loadUserPreset() override;
    void showAndHideLogWindow() override;
    void showStartupGuide() override;
    void fillTuningLists(core::ErrorScope &es) override;
    std::vector<std::type_index> shutDownOrder() override;
    std::vector<std::type_index> exitOrder() override;
    void scanPorts() override;
    void setOsCaption(const QString &caption) override;
    QString osCaption() override;
    bool switchCardInterfaceToWriter() override;
    int chosenEngineConfig() override;
    void showFuelMode(const QString &mainText, const QString &guideText) override;
    void updateFuelHpLabel() override;
    void setCrankView(int angle) override;
    void startOnline() override;
    void setErrorCodeMenuVisible(bool shown) override;
    void setOnlineButtonEnabled(bool on) override;
    void stopOnline() override;
    void setRecording(bool on) override;
    void setLogStreamTimers(bool on) override;
    bool restartLogStream() override;
    void runBoxTransfer(ui::BoxTransfer transfer) override;
    void showMainOnline(bool online, const QString &status) override;
    void showMainStreamAlert(bool silent) override;
    void clearCurrentData() override;
    void showLogRowDef() override;
    void showLogSettingsTab() override;
    ui::Form &otherWindow(ui::OtherWindow which) override;
    void applyLogWindowStoredSize() override;
    void openProject() override;
    void saveProject() override;
    void saveProjectAs() override;
    void openProjectFile(const QString &path) override;
    void updateTempPolarity() override;
    void readErrorCounters() override;
    bool writeErrorCounters() override;
    bool errorIndicatorShown() override;
    void showErrorIndicator(bool shown) override;
    QString cardConsole(ui::CardConsoleOp op) override;
    ui::CardWriter chosenCardWriter() override;
    void updatePwmLimits() override;
    void setTableRange(double max, double min) override;
    void updateScrollChange() override;
    void selectLogSensor(int channel, int sensor) override;
    void showMap3DWindow() override;
    void setStatusFlagVisible(bool shown) override;
    void showHelp(ui::HelpContent content, const QString &text) override;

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
