#pragma once
// What the tuning-settings window asks of the main window (installed by the
// application; absent, nothing is asked).
namespace settings {

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    virtual void updateTabs() = 0;
    virtual void updateAll() = 0;
    virtual void showMainWindow() = 0;
    // The on/off pictures of the digital outputs.
    virtual void updateDigitalChart() = 0;
};

} // namespace settings
