#pragma once
// The main window's displays that other windows write: the progress bar that follows
// a project read, the transfer log, the connection and engine entries of the menu bar
// and the autotune button. The application connects them to the main window. (The live
// displays follow `logging::LiveRows` instead, the caption `image::SettingsSource`.)
#include <QString>

#include "core/Installed.h"

namespace ui {

class MainDisplays {
public:
    virtual ~MainDisplays() = default;
    // The progress bar across the window (`margin` twips narrower than the window).
    virtual void showProgressBar(int margin) = 0;
    virtual void setProgress(int value) = 0;
    virtual void hideProgressBar() = 0;
    virtual void setTransferLog(const QString &text) = 0;
    virtual void setConnectionCaption(const QString &caption) = 0;
    virtual void setConnectionEnabled(bool on) = 0;
    virtual void setEngineCaption(const QString &caption) = 0;
    virtual void setEngineEnabled(bool on) = 0;
    virtual void showAutotuneButton() = 0;
    // The caption of a tab of the main window's fuel tab set.
    virtual void setFuelTabCaption(int tab, const QString &caption) = 0;
    // The status box of the card page's Kalder frame.
    virtual void setKalderStatus(const QString &text) = 0;
};

inline MainDisplays &mainDisplays() {
    return core::Installed<MainDisplays>::get();
}

} // namespace ui
