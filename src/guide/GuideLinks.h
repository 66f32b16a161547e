#pragma once
// What the guide asks of the windows above it (the main, tuning, sensor-editor,
// high-speed-log and PC-settings windows); the application installs it.
#include <QString>
#include <optional>

#include "core/Installed.h"
#include "guide/GuideSteps.h"
#include "image/MapGenerators.h"
#include "ui/Row.h"

namespace guide {

class GuideLinks {
public:
    virtual ~GuideLinks() = default;
    virtual void show(Window w) = 0;
    virtual void hide(Window w) = 0;
    virtual void selectTab(TabSet tabs, int tab) = 0;
    virtual void tuningOk() = 0;
    virtual void sensorEditorOk() = 0;
    // The main window's settings-only Save As (its dialog may be cancelled).
    virtual void saveSettingsAs() = 0;
    // Every view redrawn from the image.
    virtual void updateAll() = 0;
    // The axis points as the main window's fuel and ignition grids show them.
    virtual image::autosetup::ShownAxes fuelAxes() = 0;
    virtual image::autosetup::ShownAxes ignitionAxes() = 0;
    // The main window's column smoothing over the ignition grid's columns col..col + 2
    // and rows 1..rows, when the ignition 3-D page is the one showing; the grid's
    // current cell then goes back to the first cell.
    virtual void smoothIgnitionColumns(int col, int rows) = 0;
    // Whether the box streams (online): a marked edit then reaches it by the fast write.
    virtual bool boxOnline() = 0;
    // The main window's status box, where the box's transfers say what they did.
    virtual void showStatus(const QString &text) = 0;
    // The "Autoguide" preference, chosen as the PC-settings window's option.
    virtual void setShowGuideAtStart(bool show) = 0;
    // Where a shown window lies on the screen (twips, its frame's corner and its size);
    // none while it is hidden.
    virtual std::optional<ui::Place> placeOf(Window w) = 0;
};

inline bool hasLinks() {
    return core::Installed<GuideLinks>::exists();
}
inline GuideLinks &links() {
    return core::Installed<GuideLinks>::get();
}

} // namespace guide
