#pragma once
// Carries what one window family asks of another's windows (which shows, the help, the
// shut-down's order) to the windows.
#include "ui/WindowPort.h"

namespace app {

class WindowPortLinks : public ui::WindowPort {
public:
    void showMainWindow() override;
    void showTuningSettings() override;
    ui::Form &otherWindow(ui::OtherWindow which) override;
    void showMap3DWindow() override;
    void setCrankView(int angle) override;
    void showHelp(ui::HelpContent content, const QString &text) override;
    void applyLogWindowStoredSize() override;
    void showAndHideLogWindow() override;
    std::vector<std::type_index> shutDownOrder() override;
    std::vector<std::type_index> exitOrder() override;
};

} // namespace app
