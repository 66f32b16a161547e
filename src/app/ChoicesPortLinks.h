#pragma once
// Carries the start-up's and the settings windows' choices to the PC-settings, tuning and
// guide windows.
#include "ui/ChoicesPort.h"

namespace app {

class ChoicesPortLinks : public ui::ChoicesPort {
public:
    void loadPrefs() override;
    void applyStoredInterfaceLanguageAndGuide() override;
    void applyStoredComSpeed() override;
    void applyStoredManualUsbDetect() override;
    void loadUserPreset() override;
    void showStartupGuide() override;
    void fillTuningLists(core::ErrorScope &es) override;
    void setOsCaption(const QString &caption) override;
    QString osCaption() override;
    int chosenEngineConfig() override;
};

} // namespace app
