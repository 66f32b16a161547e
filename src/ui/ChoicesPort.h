#pragma once
// Start-up and the settings windows' choices: the PC-settings window's first use and
// stored options, the chosen model preset and engine configuration, the start-up guide.
#include <QString>

#include "ui/Port.h"

namespace core {
class ErrorScope;
}

namespace ui {

class ChoicesPort {
public:
    virtual ~ChoicesPort() = default;

    // Start-up: the first use of the PC-settings window, its options chosen from the
    // stored preferences, the chosen model preset.
    virtual void loadPrefs() = 0;
    virtual void applyStoredInterfaceLanguageAndGuide() = 0;
    virtual void applyStoredComSpeed() = 0;
    virtual void applyStoredManualUsbDetect() = 0;
    virtual void loadUserPreset() = 0;
    // The guide's question at the first activation.
    virtual void showStartupGuide() = 0;
    // The tuning window's option lists that the map build fills.
    virtual void fillTuningLists(core::ErrorScope &es) = 0;
    // PC settings: the operating-system caption.
    virtual void setOsCaption(const QString &caption) = 0;
    virtual QString osCaption() = 0;
    // Tuning settings: the chosen engine configuration (-1: none, or the window not loaded).
    virtual int chosenEngineConfig() = 0;
};

inline ChoicesPort &choicesPort() {
    return port<ChoicesPort>();
}

} // namespace ui
