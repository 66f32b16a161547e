/*
 * Carries out the 2-D table tools on the rows selected in the visible page's grid. A click handler
 * passes its change to run(), which switches the buttons off, has aim() find table, grid and rows,
 * applies the change to the image behind that grid, then requests the fast write and the refresh.
 * The changes edit image bytes, not grid cells. Work is cut into ErrorScope steps, so a failed
 * step is noted under the tool's label and the closing steps still run.
 */
#include "mainwin/TableTools.h"
#include "mainwin/MainState.h"

#include <map>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "image/ByteDefinitionState.h"
#include "image/Image.h"
#include "image/ShownImage.h"
#include "logging/SensorConversion.h"
#include "mainwin/FuelPagesFace.h"
#include "mainwin/IgnitionPagesFace.h"
#include "mainwin/MainShell.h"
#include "mainwin/PwmPagesFace.h"
#include "mainwin/TableCells.h"
#include "mainwin/Tables2DFace.h"
#include "mainwin/ToolSupport.h"
#include "platform/Platform.h"
#include "project/ProjectDocument.h"
#include "ui/SettingsRefresh.h"

namespace mainwin {
namespace {

using image::tools2d::Ramp;
using image::tools2d::Table;
namespace t2d = image::tools2d;

constexpr int kValueCol = 2;
constexpr int kEnter = 13;
constexpr double kLambdaMax = 50, kLambdaMin = 0;

// Looks the slot's sensor up once and returns a function from a display value to a raw count. The
// project's log is read again at each call, so the function should be used within the same click.
t2d::Reverse reverseOfSlot(int slot) {
    const int sensor = logging::sensorOfSlot(project::document().log(), slot);
    return [sensor](double value) {
        return logging::Reversed_Log_Sensor_Calc(project::document().log(), sensor, value);
    };
}

// Gives -1 while no settings refresh is registered, which matches none of the function indexes
// 0..2.
int fuelCompFunction() {
    return ui::hasSettingsRefresh() ? ui::settingsRefresh().fuelCompFunction() : -1;
}
bool toolsClosedLoop() {
    return ui::hasSettingsRefresh() && ui::settingsRefresh().closedLoopBoost();
}

// The fuel table's wide scale, as its option buttons mirror byte 5.
bool wideScale(const image::Image &img, Table table) {
    // Each fuel table has its own bit: byte 5 = 0x40 makes the fuel map wide and leaves the RPM
    // table narrow.
    const int bit = table == Table::FuelMap ? tables::kFuelMapScaleBit : tables::kFuelRpmScaleBit;
    return (img.byte(tables::kScaleByte) >> bit & 1) != 0;
}

// A text held inside max and min by the user's own reading of it; a text that is no
// number stays as it is (its rows then keep their bytes).
QString heldInside(const QString &text, double max, double min) {
    QString held = text;
    const std::optional<double> v = core::wholeNumber(held);
    if (!v) return held;
    if (*v > max) held = limits::limitText(max);
    // The text is read again because it may just have been capped. Should that reading fail, the
    // minimum stands in for it, the test passes and the text stays.
    if (!(core::wholeNumber(held).value_or(min) >= min)) held = limits::limitText(min);
    return held;
}

} // namespace

// The buttons' set-up steps use panel_ and switched_, so these members are declared ahead of the
// buttons: members are initialised in declaration order, not in the order of this list.
TableTools::TableTools(MainShell &main, IgnitionPagesFace &ignition, FuelPagesFace &fuel, PwmPagesFace &pwm,
                       Tables2DFace &tables, const TableGrids &grids, ui::TextBox &setValueBox,
                       ui::Frame &panel)
    : ui::FormPart(main.form()), main_(main), ignition_(ignition), fuel_(fuel), pwm_(pwm), tables_(tables),
      grids_(grids), setValueBox_(setValueBox), panel_(panel), switched_(main_.switched()) {
    setValueBox.onKeyUp = [this](int keyCode, int) {
        if (keyCode == kEnter) set_table_Click();
    };
}

// Works out the target anew for each click from the tab and sub-page in view, so no table is
// remembered between clicks. The row counts of the fuel RPM and PWM tables are passed in because
// they are held as state, not as constants. The result is empty when the visible page has no 2-D
// table.
std::optional<TableTools::Aim> TableTools::aim() {
    const t2d::VisibleTabs tabs{main_.mapTabs().tab(), ignition_.shownPage(), fuel_.shownPage(),
                                pwm_.shownPage()};
    const std::optional<t2d::Target> t =
        t2d::target(tabs, image::byteDefinitions().Fuel_RPM_table_rows, mainState().PWM_table_rows);
    if (!t) return std::nullopt;
    const TableGrids &grids = grids_;
    ui::Grid *grid = nullptr;
    // Each Table value needs a case here, since the grid is dereferenced right after the switch.
    switch (t->table) {
    case Table::IgnitionComp:
        grid = &grids.ignition2nd;
        break;
    case Table::FuelMap:
        grid = &grids.fuelMap;
        break;
    case Table::FuelRpm:
        grid = &grids.fuelRpm;
        break;
    case Table::Lambda:
        grid = &grids.lambda;
        break;
    case Table::Pwm:
        grid = &grids.pwm.byIndex(t->pwmMap);
        break;
    }
    return Aim{*t, grid, t2d::selection(grid->row(), grid->rowSel())};
}

void TableTools::run(const QString &label, const std::function<void(core::ErrorScope &, const Aim &)> &change,
                     const std::function<void()> &first) {
    // Declared before the error scope and therefore destroyed after it: the buttons come back once
    // the scope has ended, also when the function is left early.
    ButtonsOff off(main_);
    core::ErrorScope es(label);
    // Runs ahead of aim(), so its effect remains even if no table is in view.
    if (first) es.step(first);
    std::optional<Aim> a;
    es.step([&] { a = aim(); });
    if (a) change(es, *a);
    // Outside the test for a target: the write request and the refresh also follow a click that
    // found no table or whose change failed.
    es.step([&] { image::requestFastWrite(); });
    es.step([&] { main_.Update_All(); });
}

void TableTools::ignitionLimits(const Aim &a) {
    if (a.target.table == Table::IgnitionComp) tables_.Get_igmap_maxmin();
}

void TableTools::step(const QString &label, int direction) {
    run(label, [&](core::ErrorScope &es, const Aim &a) {
        es.step([&] { ignitionLimits(a); });
        // The image is the one the grid shows, so the edit lands in the data the user is looking
        // at.
        image::Image img = image::imageOf(*a.grid);
        for (int b : t2d::selectedBytes(a.target, a.rows))
            es.step([&] {
                if (const auto v = t2d::stepped(uint8_t(img.byte(b)), direction))
                    img.edit(b, *v, image::effect::Mark);
            });
    });
}

void TableTools::plus_Click() {
    step(QStringLiteral("Plus click"), +1);
}
void TableTools::minus_Click() {
    step(QStringLiteral("Minus click"), -1);
}

void TableTools::ramp(Ramp ramp) {
    // The label of each ramp's failure line.
    static const std::map<Ramp, QString> kLabels{{Ramp::Steep, QStringLiteral("Steep Click")},
                                                 {Ramp::Flat, QStringLiteral("Flat click")},
                                                 {Ramp::SteepL, QStringLiteral("steep L")},
                                                 {Ramp::FlatL, QStringLiteral("Flat L")}};
    // at() throws for a ramp without an entry, so a new Ramp value needs a label above.
    run(kLabels.at(ramp), [&](core::ErrorScope &es, const Aim &a) {
        es.step([&] { ignitionLimits(a); });
        image::Image img = image::imageOf(*a.grid);
        // Every row starts from its stored byte, whatever a cell being typed shows.
        for (int b : t2d::selectedBytes(a.target, a.rows))
            es.step([&] {
                // Turns the byte's index into the 1-based table row that ramped() compares with
                // the selection: the byte at first + 4 is row 5.
                const int row = b - a.target.first + 1;
                img.edit(b, t2d::ramped(ramp, uint8_t(img.byte(b)), row, a.rows), image::effect::Mark);
            });
    });
}

void TableTools::scale_table_Click() {
    const QString label = QStringLiteral("scale table");
    auto notANumber = [] { core::messages().show(QStringLiteral("not a number")); };
    // A percentage that is no number changes nothing and redraws nothing.
    if (!core::wholeNumber(scale_table_text.text())) {
        ButtonsOff off(main_);
        core::ErrorScope es(label);
        es.record(core::kTypeMismatch);
        notANumber();
        return;
    }
    run(label, [&](core::ErrorScope &es, const Aim &a) {
        es.step([&] { ignitionLimits(a); });
        image::Image img = image::imageOf(*a.grid);
        // The first row that fails ends the loop; the rows before it keep their new bytes,
        // and the fast write and the refresh still show them.
        const bool done = es.step([&] {
            const double p = typedNumber(scale_table_text.text());
            const int sensorSlot = core::state().Slot_AFR;
            for (int b : t2d::selectedBytes(a.target, a.rows)) {
                const auto byte = uint8_t(img.byte(b));
                uint8_t v = byte;
                switch (a.target.table) {
                case Table::IgnitionComp:
                    // 128 is the byte of display value 0 in this table, as igmap's offset has it,
                    // so scaling works on the distance from there and not on the raw byte.
                    v = t2d::scaledAbout(byte, p, 128);
                    break;
                case Table::FuelMap:
                case Table::FuelRpm:
                    // The zero byte depends on the scale in use, so it is taken from the same
                    // image as the byte.
                    v = t2d::scaledAbout(byte, p, t2d::fuelZero(wideScale(img, a.target.table)));
                    break;
                case Table::Lambda: {
                    // Scales the shown sensor value instead of the byte and converts it back: 14.0
                    // at 110 % asks the sensor for 15.4. The cell's text therefore has to be
                    // current.
                    const double shown = typedNumber(a.grid->textMatrix(b - a.target.first + 1, kValueCol));
                    const auto scaled = t2d::sensorByte(reverseOfSlot(sensorSlot), p * shown / 100);
                    // A value without a byte fails here, which leaves the loop before the empty
                    // optional is read.
                    if (!scaled) core::fail(core::kOverflow);
                    v = *scaled;
                    break;
                }
                case Table::Pwm:
                    v = t2d::scaledDuty(byte, p);
                    break;
                }
                img.edit(b, v, image::effect::Mark);
            }
        });
        if (!done) notANumber();
    });
}

// First puts the box's text in range for the table, then converts it afresh for each selected row.
// An empty box becomes "0" before the table is looked for.
void TableTools::set_table_Click() {
    Tables2DFace &tables = tables_;
    ui::TextBox &box = setValueBox_;
    auto emptyIsZero = [&] {
        if (box.text().isEmpty()) box.setText(QStringLiteral("0"));
    };
    run(
        QStringLiteral("Set table"),
        [&](core::ErrorScope &es, const Aim &a) {
            const Table table = a.target.table;
            // This step must come before the loop, which reads both the adjusted text and the
            // limits set here.
            es.step([&] {
                switch (table) {
                case Table::IgnitionComp:
                    // The limits are computed first, as the next call passes them on to the boxes.
                    tables.Get_igmap_maxmin();
                    tables.Set_MaxMin_Table_Text();
                    break;
                case Table::FuelMap:
                case Table::FuelRpm:
                    if (table == Table::FuelMap)
                        tables.Get_fuelmap_maxmin();
                    else
                        tables.Get_fuelmap2_maxmin();
                    box.setText(heldInside(box.text(), tables.limits.Table_max, tables.limits.Table_min));
                    break;
                case Table::Lambda:
                    box.setText(heldInside(box.text(), kLambdaMax, kLambdaMin));
                    break;
                case Table::Pwm:
                    tables_.Get_pwm_map_maxmin();
                    tables.Set_MaxMin_Table_Text();
                    break;
                }
            });
            image::Image img = image::imageOf(*a.grid);
            for (int b : t2d::selectedBytes(a.target, a.rows)) {
                es.step([&] {
                    const double x = typedNumber(box.text());
                    const TableLimits &l = tables.limits;
                    std::optional<uint8_t> v;
                    switch (table) {
                    case Table::IgnitionComp:
                        // With igmap's encoding a typed 10 becomes 10 x 5 + 0 + 128 = 178.
                        v = t2d::linearByte(x, l.Table_factor, l.Table_offset_extra, l.Table_offset);
                        break;
                    case Table::FuelMap:
                    case Table::FuelRpm:
                        v = t2d::fuelCompSet(x, fuelCompFunction(), wideScale(img, table));
                        break;
                    case Table::Lambda:
                        v = t2d::sensorByte(reverseOfSlot(core::state().Slot_AFR), x);
                        if (!v) core::fail(core::kOverflow);
                        break;
                    case Table::Pwm:
                        // Map 1 holds boost under closed-loop control, so its value goes through
                        // the boost slot's sensor; maps 2 to 4, and map 1 otherwise, take a duty.
                        if (a.target.pwmMap == 1 && toolsClosedLoop()) {
                            v = t2d::boostSet(reverseOfSlot(core::state().Slot_Boost), x);
                            if (!v) core::fail(core::kTypeMismatch);
                        } else {
                            v = t2d::dutySet(x);
                        }
                        break;
                    }
                    if (v) img.edit(b, *v, image::effect::Mark);
                });
                // A step of its own, so the row is marked even when its conversion failed and its
                // byte kept the old value.
                es.step([&] { img.mark(b, b); });
            }
        },
        emptyIsZero);
}

} // namespace mainwin
