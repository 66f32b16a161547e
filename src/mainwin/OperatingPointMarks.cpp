/*
 * Ties the marker shapes to the live log rows. The constructor subscribes to two events: a change
 * of the shown row leads to showOperatingPoint, a cleared row to hideAll, which walks the list
 * built by shapes.
 */
#include "mainwin/OperatingPointMarks.h"

#include "logging/LiveRows.h"
#include "mainwin/FuelPagesFace.h"
#include "mainwin/IgnitionPagesFace.h"
#include "mainwin/MainShell.h"
#include "mainwin/PwmPagesFace.h"

namespace mainwin {

OperatingPointMarks::OperatingPointMarks(MainShell &main, IgnitionPagesFace &ignition,
                                         ui::Control &ignitionPages, FuelPagesFace &fuel,
                                         ui::Control &fuelPages, PwmPagesFace &pwm, ui::Control &pwmPages,
                                         const TableGrids &grids, const Tools3DControls &tools3d)
    : ui::FormPart(main.form()), ignition_(ignition), ignitionPages_(ignitionPages), fuel_(fuel),
      fuelPages_(fuelPages), pwm_(pwm), pwmPages_(pwmPages), grids_(grids), tools3d_(tools3d) {
    // Both callbacks capture this object, so their subscriptions are kept as its members.
    logging::LiveRows &rows = logging::liveRows();
    shownRow_ =
        rows.subscribe(logging::LiveRows::Event::ShownRowChanged, [this](int) { showOperatingPoint(); });
    clearedRow_ = rows.subscribe(logging::LiveRows::Event::ShownRowCleared, [this](int) { hideAll(); });
}

void OperatingPointMarks::mark(ui::Control &c) {
    // The cast holds only because this is the init function of ui::Shape controls; do not use it
    // for another control type.
    auto &shape = static_cast<ui::Shape &>(c);
    shape.setFilled(true);
    shape.setBackColor(QColor(255, 0, 0));
}

std::vector<ui::Shape *> OperatingPointMarks::shapes() {
    // The list has 3 single shapes, 8 bars, 4 PWM and 3 fuel frames, 18 in all. A new shape must
    // be added here, or hideAll misses it.
    std::vector<ui::Shape *> all{&Curser_IGN, &Curser_3dfuel, &Curser_IGN_2nd};
    for (auto *bars : {&IGN_Curser_frame, &FUEL_Curser_frame})
        for (int i = 0; i < 4; ++i)
            all.push_back(&(*bars)[i]);
    // These two arrays are declared with first index 1, unlike the bars.
    for (int n = 1; n <= 4; ++n)
        all.push_back(&Curser_PWM.byIndex(n));
    for (int n = 1; n <= 3; ++n)
        all.push_back(&Curser_fuel_table.byIndex(n));
    return all;
}

void OperatingPointMarks::hideAll() {
    for (ui::Shape *s : shapes())
        s->setVisible(false);
}

ui::Control &OperatingPointMarks::ignitionTabs() {
    return ignitionPages_;
}
ui::Control &OperatingPointMarks::fuelTabs() {
    return fuelPages_;
}
ui::Control &OperatingPointMarks::pwmTabs() {
    return pwmPages_;
}

} // namespace mainwin
