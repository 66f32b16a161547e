#pragma once
// Commands that do nothing, for tests that listen to a few of them.
#include "ui/Commands.h"
#include "ui/Form.h"

namespace testing_support {

class QuietCommands : public ui::Commands {
public:
    void updateAll() override {}
    void updateTabs() override {}
    void showRightTabs() override {}
    void showMainWindow() override {}
    void showTuningSettings() override {}
    void mainScrollChange(int) override {}
    void connectInfo() override {}
    void loadPrefs() override {}
    void applyStoredInterfaceLanguageAndGuide() override {}
    void applyStoredComSpeed() override {}
    void applyStoredManualUsbDetect() override {}
    void loadUserPreset() override {}
    void showAndHideLogWindow() override {}
    void showStartupGuide() override {}
    void fillTuningLists(core::ErrorScope &) override {}
    std::vector<std::type_index> shutDownOrder() override { return {}; }
    std::vector<std::type_index> exitOrder() override { return {}; }
    void scanPorts() override {}
    void setOsCaption(const QString &) override {}
    QString osCaption() override { return {}; }
    bool switchCardInterfaceToWriter() override { return false; }
    int chosenEngineConfig() override { return -1; }
    void showFuelMode(const QString &, const QString &) override {}
    void updateFuelHpLabel() override {}
    void setCrankView(int) override {}
    void startOnline() override {}
    void setErrorCodeMenuVisible(bool) override {}
    void setOnlineButtonEnabled(bool) override {}
    void clearCurrentData() override {}
    void stopOnline() override {}
    void setRecording(bool) override {}
    void setLogStreamTimers(bool) override {}
    bool restartLogStream() override { return false; }
    void runBoxTransfer(ui::BoxTransfer) override {}
    void showMainOnline(bool, const QString &) override {}
    void showMainStreamAlert(bool) override {}
    void showLogRowDef() override {}
    void showLogSettingsTab() override {}
    void updateScrollChange() override {}
    void selectLogSensor(int, int) override {}
    ui::Form &otherWindow(ui::OtherWindow) override { return quietWindow_; }
    void applyLogWindowStoredSize() override {}
    void openProject() override {}
    void saveProject() override {}
    void saveProjectAs() override {}
    void openProjectFile(const QString &) override {}

private:
    ui::Form quietWindow_{QStringLiteral("QuietWindow")};
    void updateTempPolarity() override {}
    void readErrorCounters() override {}
    bool writeErrorCounters() override { return false; }
    bool errorIndicatorShown() override { return false; }
    void showErrorIndicator(bool) override {}
    QString cardConsole(ui::CardConsoleOp) override { return {}; }
    ui::CardWriter chosenCardWriter() override { return ui::CardWriter::None; }
    void updatePwmLimits() override {}
    void setTableRange(double, double) override {}
    void showMap3DWindow() override {}
    void setStatusFlagVisible(bool) override {}
    void showHelp(ui::HelpContent, const QString &) override {}
};

} // namespace testing_support
