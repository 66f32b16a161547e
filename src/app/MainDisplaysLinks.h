#pragma once
// Carries what other windows show on the main window to its controls.
#include "ui/MainDisplays.h"

namespace app {

class MainDisplaysLinks : public ui::MainDisplays {
public:
    void showProgressBar(int margin) override;
    void setProgress(int value) override;
    void hideProgressBar() override;
    void setTransferLog(const QString &text) override;
    void setConnectionCaption(const QString &caption) override;
    void setConnectionEnabled(bool on) override;
    void setEngineCaption(const QString &caption) override;
    void setEngineEnabled(bool on) override;
    void showAutotuneButton() override;
    void setFuelTabCaption(int tab, const QString &caption) override;
    void setKalderStatus(const QString &text) override;
};

} // namespace app
