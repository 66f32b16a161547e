/*
 * Builds, lays out and refreshes four tables, each a grid beside a chart, and keeps the limits for
 * the table in view. Image bytes become cell texts, and the chart points follow; typed cells go
 * the other way, through the codecs handed to editMainGrid. Init_2D_Tables has to come first,
 * because the later steps touch only rows that both grid and chart already have. The limit getters
 * write one shared set of limits, which Set_MaxMin_Table_Text then applies to the "Set value" box.
 * Work runs in separate error steps, so one failing table does not hold up the rest.
 */
#include "mainwin/Tables2D.h"

#include <algorithm>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "image/ByteDefinitionState.h"
#include "image/Image.h"
#include "image/SettingsState.h"
#include "image/ShownImage.h"
#include "image/TableBlock.h"
#include "logging/MapAxisPoints.h"
#include "logging/SensorConversion.h"
#include "mainwin/GridColumns.h"
#include "mainwin/MainGridEditing.h"
#include "mainwin/MainShell.h"
#include "mainwin/PwmPagesFace.h"
#include "mainwin/TableCells.h"
#include "platform/Platform.h"
#include "project/ProjectDocument.h"
#include "ui/Chart.h"
#include "ui/SettingsRefresh.h"
#include "ui/TabControl.h"

namespace mainwin {

namespace {

using namespace tables;

constexpr int kValueCol = 2;
constexpr int kRawTop = 32767;
constexpr int kPwmTab = 3;
constexpr int kPwm1Tab = 0;
constexpr int kPwm1CompTab = 1;
constexpr int kLambdaTab = 4;
constexpr int kLambdaOnOffByte = 215;
constexpr int kByte44 = 44;
constexpr int kKeyC = 67;
constexpr int kCtrlOnly = 2;

// Enter moves one row down where there is one (entering that cell), then commits.
std::function<void()> rowDown(ui::Grid &grid) {
    // The capture refers to the grid itself, not to the parameter, so it stays valid for as long
    // as the grid lives. With 22 rows, header included, row 20 moves to 21, while row 21 stays
    // because 21 + 1 is not below 22.
    return [&grid] {
        if (grid.row() + 1 < grid.rows()) grid.setRow(grid.row() + 1);
    };
}

// Without a tuning window the answer is -1. That is not 1, so Update_Fuel_comp_tables then leaves
// the cell texts alone.
int tableFuelComp() {
    return ui::hasSettingsRefresh() ? ui::settingsRefresh().fuelCompFunction() : -1;
}
// Without a tuning window this is false, so the PWM getters take their open-loop limits.
bool tableClosedLoop() {
    return ui::hasSettingsRefresh() && ui::settingsRefresh().closedLoopBoost();
}

QString tableUnitOf(int slot) {
    return logging::loadUnit(project::document().log(), slot).value_or(QString());
}
int afrSensor() {
    return logging::sensorOfSlot(project::document().log(), core::state().Slot_AFR);
}

// The percent scale of a fuel compensation table as its window's image holds it, so a
// loaded image shows its own scale in the refresh that loads it.
bool gridWideScale(const ui::Grid &grid, int bit) {
    // The shift binds tighter than the mask: the wanted bit is moved to position 0 and the others
    // are dropped. For bit 1, a byte of 2 gives true and a byte of 1 gives false.
    return (image::imageOf(grid).byte(kScaleByte) >> bit & 1) != 0;
}

// Turns a missing conversion into a failure before the caller can assign it, so the limit being
// set keeps its former value.
double converted(std::optional<double> v) {
    if (!v) core::fail(core::kTypeMismatch);
    return *v;
}

// Empties a grid to its header and the given data rows ("col 0 TAB col 1" each).
void rebuild(ui::Grid &grid, int width, int height, const QString &header, const QStringList &rows) {
    grid.setWidth(width);
    grid.setHeight(height);
    // Dropping every row first lets a second build replace the table instead of adding to it. The
    // header has to be the first item added, since it becomes row 0 and the data rows count from
    // 1.
    grid.setRows(0);
    grid.setCols(3);
    grid.addItem(header);
    for (int c = 0; c < 3; ++c)
        grid.setColWidth(c, c == 1 ? 650 : 500);
    for (const QString &r : rows)
        grid.addItem(r);
    grid.setFixedRows(1);
}

// Automatic scaling goes off so that the given range holds. A caller that wants to keep the
// present divisions passes the axis's own value back in.
void setValueAxis(ui::ChartAxis &axis, const ValueRange &r) {
    axis.autoScale = false;
    axis.minimum = r.minimum;
    axis.maximum = r.maximum;
    axis.divisions = r.divisions;
}

void shapeChart(ui::Chart &chart, int rows) {
    chart.setColumnCount(1);
    chart.setRowCount(rows);
    chart.setRow(1);
}

// The data rows of a table the build has made (none before the first build).
int builtRows(const ui::Grid &grid, const ui::Chart &chart, int rows) {
    // The smallest of three counts keeps each row loop inside both grid and chart. A grid as
    // designed has only its header, so 1 - 1 = 0 and nothing runs. If the row count asked for has
    // grown since the build, the extra rows are left out until the next build.
    return std::min({rows, grid.rows() - 1, chart.rowCount()});
}

// Axis columns of a 21-row table for the load of `slot`; the chart labels follow
// column 1, or column 0 where `rpmLabels` and the load is RPM.
void layOutLoadAxis(ui::Grid &grid, ui::Chart &chart, int rows, int slot, bool rpmLabels) {
    // The sensor is looked up once for all rows. An RPM load does not use it: its axis text
    // depends on the row number alone.
    const int sensor = logging::sensorOfSlot(project::document().log(), slot);
    for (int i = 1; i <= builtRows(grid, chart, rows); ++i) {
        if (slot == kRpmSlot) {
            grid.setTextMatrix(i, 0, rpmText(i));
            grid.setTextMatrix(i, 1, QString());
        } else {
            grid.setTextMatrix(i, 1, twoDecimalSensorText(sensor, rawOfRow(i)));
            grid.setTextMatrix(i, 0, voltageText(i));
        }
        // The label is read back from the cell, so it must follow the writes above. An RPM load
        // with `rpmLabels` takes column 0; without it the label comes from column 1, which was
        // just blanked, and is empty.
        chart.setRowLabel(i, grid.textMatrix(i, slot == kRpmSlot && rpmLabels ? 0 : 1));
    }
}

// Value column and chart points from a byte rule.
template <class Text> void fillValues(ui::Grid &grid, ui::Chart &chart, int first, int rows, Text text) {
    // Row i shows byte first + i - 1: with first at 191, row 1 is byte 191 and row 21 is byte 211.
    // The chart point is parsed from the finished cell text, so it carries the same rounding as
    // the cell.
    const image::Image img = image::imageOf(grid);
    for (int i = 1; i <= builtRows(grid, chart, rows); ++i) {
        grid.setTextMatrix(i, kValueCol, text(uint8_t(img.byte(first + i - 1))));
        chart.setData(i, 1, core::Comma_val(grid.textMatrix(i, kValueCol)));
    }
}

} // namespace

// The tab sets and the tools frame are declared ahead of the controls placed in them, so they are
// bound by the time those are made. Keep that order. The handlers wired in the body hold `this`
// and references to the grids, so they must not be called once this object is gone.
Tables2D::Tables2D(MainShell &main, ui::TabControl &ignitionPages, ui::TabControl &fuelPages,
                   ui::Frame &tools, const TableCharts &charts, PwmPagesFace &pwm)
    : ui::FormPart(main.form()), main_(main), charts_(charts), pwm_(pwm), ignitionTabs_(ignitionPages),
      fuelTabs_(fuelPages), tools_(tools) {
    editGrids();
}

// The MAP table gives its load from column 1, the RPM table from column 0; both give their values
// from column 2.
image::FuelTables Tables2D::shownFuelTables() const {
    return {columnOf(Fuel_MAP_Grid, 1), columnOf(Fuel_MAP_Grid, 2), columnOf(Fuel_RPM_Grid, 0),
            columnOf(Fuel_RPM_Grid, 2)};
}

QString Tables2D::fuelMapUnit() const {
    return headerOf(Fuel_MAP_Grid);
}

QString Tables2D::fuelValueUnit() const {
    const ui::Grid &g = Fuel_MAP_Grid;
    // The header cell is read only if it exists; otherwise the unit is empty.
    return g.cols() > 2 && g.rows() > 0 ? g.textMatrix(0, 2) : QString();
}

int Tables2D::fuelRpmRows() const {
    return Fuel_RPM_Grid.rows();
}

void Tables2D::designed(ui::Control &c) {
    // The cast is unchecked, so this may be given as the init step of grids only. Two fixed
    // columns out of three leave the value column as the one to edit.
    auto &g = static_cast<ui::Grid &>(c);
    g.setFixedRows(1);
    g.setFixedCols(2);
}

// Grids are told apart by address. Any grid not named here gets the lambda chart, so a new table
// needs its own line.
ui::Chart &Tables2D::chartOf(const ui::Grid &grid) {
    if (&grid == &Ig_2ndMAP_Grid) return charts_.ignition2nd;
    if (&grid == &Fuel_MAP_Grid) return charts_.fuelMap;
    if (&grid == &Fuel_RPM_Grid) return charts_.fuelRpm;
    return charts_.lambda;
}

// ---- Key editing ----

void Tables2D::editGrids() {
    // The percent scale is read when the text is typed: a loaded image types in its own.
    auto fuelCodec = [](ui::Grid &grid, int bit) {
        return image::fuelCompCodec([&grid, bit] { return gridWideScale(grid, bit); });
    };
    image::CellCodec lambda;
    // The AFR sensor is looked up at each conversion, so a changed slot takes effect without
    // wiring the keys again.
    lambda.byte = [](const QString &t) { return lambdaByte(afrSensor(), t); };
    lambda.cap = lambdaCap;
    // A table's own typing keys with the texts' rules of this window.
    auto coded = [](image::TableBlock block, const image::CellCodec &codec) {
        // Only the two text rules are replaced; the rest of the block stays as the image module
        // defines it.
        block.codec.byte = codec.byte;
        block.codec.cap = codec.cap;
        return block;
    };

    struct Table {
        ui::Grid &grid;
        image::TableBlock block;
        std::function<void()> keyReleased;
        std::function<void()> pasting;
        bool markPasted;
        const char *keyUpLabel;
        const char *keyPressLabel;
    };
    // The ignition and fuel MAP tables renew their limits on key release and before a paste, the
    // fuel RPM table only for a paste, and the lambda table for neither.
    const Table tables[] = {
        {Ig_2ndMAP_Grid, image::ig2ndTable(), [this] { Get_igmap_maxmin(); }, [this] { Get_igmap_maxmin(); },
         true, "Ig 2ndMAP Grid KeyUp", "Ig 2ndMAP Grid KeyPress"},
        {Fuel_MAP_Grid, coded(image::fuelMapTable(), fuelCodec(Fuel_MAP_Grid, kFuelMapScaleBit)),
         [this] { Get_fuelmap_maxmin(); }, [this] { Get_fuelmap_maxmin(); }, false, "Fuel MAP Grid KeyUp",
         "Fuel Map grid"},
        {Fuel_RPM_Grid, coded(image::fuelRpmTable(), fuelCodec(Fuel_RPM_Grid, kFuelRpmScaleBit)), nullptr,
         [this] { Get_fuelmap2_maxmin(); }, false, "Fuel RPM Grid KeyUp", "Fuel RPM grid"},
        {Fuel_Lambda_Grid, coded(image::lambdaTable(), lambda), nullptr, nullptr, false,
         "Fuel Lambda Grid KeyUp", ""},
    };
    for (const Table &t : tables) {
        ui::Grid::Editing e;
        // This names the member grid, not the array entry, so the handlers may keep it after the
        // array is gone.
        ui::Grid &grid = t.grid;
        e.typed = [this, &grid](int r, int, const QString &text) {
            ui::Chart &chart = chartOf(grid);
            // Moves the chart point along with the typed text, without waiting for a full refresh.
            chart.setRow(r);
            chart.setData(r, 1, core::val_chk(text));
        };
        e.keyReleased = t.keyReleased;
        e.pasting = t.pasting;
        e.commit = rowDown(grid);
        e.showInSelection = false;
        e.reselectPasted = false;
        e.markPasted = t.markPasted;
        e.keyUpLabel = QString::fromLatin1(t.keyUpLabel);
        e.keyPressLabel = QString::fromLatin1(t.keyPressLabel);
        editMainGrid(main_, grid, t.block, std::move(e));
    }
    // No paste; Ctrl+C puts the raw bytes of the whole table on the clipboard.
    Fuel_Lambda_Grid.onKeyPress = nullptr;
    // The handler set by editMainGrid is copied into `typing` before the assignment replaces it,
    // so the loop above must run first. It is called first and gets the key code by reference, so
    // the test below sees any change it makes.
    Fuel_Lambda_Grid.onKeyUp = [this, typing = Fuel_Lambda_Grid.onKeyUp](int &keyCode, int shift) {
        typing(keyCode, shift);
        // The shift state must match exactly: Ctrl together with Shift or Alt does not copy.
        if (keyCode != kKeyC || shift != kCtrlOnly) return;
        core::ErrorScope es(QStringLiteral("Fuel Lambda Grid KeyUp"));
        es.step([&] {
            const image::Image img = image::imageOf(Fuel_Lambda_Grid);
            QString text;
            for (int i = 0; i < kLambdaRows; ++i)
                text += QString::number(img.byte(kLambdaFirst + i)) + QStringLiteral("\r\n");
            core::platform().clipboard->clear();
            core::platform().clipboard->setText(text);
        });
    };
}

// ---- Table limits ----

void Tables2D::showLimits(bool twoDecimals) {
    const auto text = twoDecimals ? limits::boostLimitText : limits::limitText;
    minText.setText(text(limits.Table_min));
    maxText.setText(text(limits.Table_max));
}

// Filling and showing share one step: if `fill` fails, the boxes keep their former texts.
void Tables2D::limitsStep(const QString &label, const std::function<void()> &fill) {
    core::ErrorScope es(label);
    es.step([&] {
        fill();
        showLimits();
    });
}

void Tables2D::Get_igrpm_maxmin() {
    limitsStep(QStringLiteral("Get igrpm maxmin"), [this] {
        // The ignition grid serves here only to reach the image its window holds.
        limits::igrpm(limits, core::state().Dataset_ID, image::imageOf(Ig_2ndMAP_Grid).byte(kByte44));
    });
}

void Tables2D::Get_igmap_maxmin() {
    limitsStep(QStringLiteral("get igmap maxmin"), [this] { limits::igmap(limits); });
}

void Tables2D::Get_fuelmap_maxmin() {
    limitsStep(QStringLiteral("get fuelmap maxmin"), [this] {
        limits::fuelComp(limits, tableFuelComp(), gridWideScale(Fuel_MAP_Grid, kFuelMapScaleBit));
    });
}

void Tables2D::Get_fuelmap2_maxmin() {
    limitsStep(QStringLiteral("get fuelmap maxmin"), [this] {
        limits::fuelComp(limits, tableFuelComp(), gridWideScale(Fuel_RPM_Grid, kFuelRpmScaleBit));
    });
}

void Tables2D::Get_fuelrpm_maxmin() {
    limitsStep(QStringLiteral("get fuelrpm maxmin"), [this] { limits::fuelrpm(limits); });
}

void Tables2D::Get_fuellambda_maxmin() {
    core::ErrorScope es(QStringLiteral("get fuellambda maxmin"));
    const int sensor = afrSensor();
    const logging::LogState &log = project::document().log();
    // Maximum, minimum and display are separate steps. If one end has no conversion it keeps its
    // old value, while the other end is still set and the boxes are still shown.
    es.step([&] {
        limits.Table_max = converted(logging::Forward_Log_Sensor_Calc(log, sensor, double(kRawTop)));
    });
    es.step([&] { limits.Table_min = converted(logging::Forward_Log_Sensor_Calc(log, sensor, 0.0)); });
    es.step([&] { showLimits(); });
}

void Tables2D::showBoostLimits() {
    const logging::LogState &log = project::document().log();
    const int sensor = logging::sensorOfSlot(log, core::state().Slot_Boost);
    const limits::BoostRange range{logging::Forward_Log_Sensor_Calc(log, sensor, 0.0),
                                   logging::Forward_Log_Sensor_Calc(log, sensor, double(kRawTop))};
    // Both ends are passed on even when missing, and the boxes are written before the failure is
    // raised. Raising it earlier would leave them showing the previous table's range.
    limits::pwmBoost(limits, range);
    showLimits(true);
    if (!range.low || !range.high) core::fail(core::kTypeMismatch);
}

void Tables2D::Get_pwm_map_maxmin() {
    core::ErrorScope es(QStringLiteral("get pwmmap maxmin"));
    es.step([&] {
        // The boost range applies only with PWM page 0 in front and closed loop on. Every other
        // case, including another map tab, falls back to the duty limits.
        const bool pwm1 = main_.mapTabs().tab() == kPwmTab && pwm_.shownPage() == kPwm1Tab;
        if (!pwm1 || !tableClosedLoop()) {
            limits::pwmDuty(limits);
            showLimits();
            return;
        }
        showBoostLimits();
    });
}

void Tables2D::Get_pwm_rpm_maxmin() {
    core::ErrorScope es(QStringLiteral("get pwmrpm maxmin"));
    es.step([&] {
        // Unlike Get_pwm_map_maxmin, this leaves limits and boxes untouched unless its own page is
        // in front.
        if (main_.mapTabs().tab() != kPwmTab || pwm_.shownPage() != kPwm1CompTab) return;
        if (!tableClosedLoop()) {
            limits::pwmRpm(limits, core::state().Dataset_ID);
            showLimits();
            return;
        }
        showBoostLimits();
    });
}

void Tables2D::Get_an_maxmin() {
    limitsStep(QStringLiteral("get an maxmin"), [this] {
        limits.Table_max = 5;
        limits.Table_min = 0;
    });
}

void Tables2D::Set_MaxMin_Table_Text() {
    core::ErrorScope es(QStringLiteral("Set maxmin table text"));
    // Works with whatever limits were set last, so the getter for the table in view has to run
    // beforehand.
    es.step([&] { set_table_text.setText(limits::setValueText(set_table_text.text(), limits)); });
}

// ---- Build and re-layout ----

void Tables2D::Init_2D_Tables() {
    const auto &slots = image::settingsState();
    core::ErrorScope es(QString{});
    auto numbered = [](int rows, auto axisText) {
        QStringList lines;
        for (int i = 1; i <= rows; ++i)
            lines << axisText(i) + '\t' + QString::number(i);
        return lines;
    };
    // The row numbers stand in column 1 until the re-layout that ends the build.
    es.step([&] {
        rebuild(Ig_2ndMAP_Grid, 1810, 5400, "Volt\t" + tableUnitOf(slots.Slot_Ign_comp1) + "\tDeg",
                numbered(kTableRows, voltageText));
        ui::Chart &chart = chartOf(Ig_2ndMAP_Grid);
        shapeChart(chart, kTableRows);
        setValueAxis(chart.axisY, {-25, 25, 10});
        chart.axisX.autoScale = false;
    });
    es.step([&] {
        rebuild(Fuel_MAP_Grid, 2000, 6615, "Volt\t" + tableUnitOf(slots.Slot_Fuel_comp1) + "\tms",
                numbered(kTableRows, voltageText));
        ui::Chart &chart = chartOf(Fuel_MAP_Grid);
        shapeChart(chart, kTableRows);
        setValueAxis(chart.axisY, {-100, 150, 5});
        chart.axisX.rowsPerLabel = 5;
    });
    es.step([&] {
        // The row count comes from the byte definitions at build time, so a definition with more
        // rows needs a new build before they appear.
        const int rows = image::byteDefinitions().Fuel_RPM_table_rows;
        QStringList lines;
        for (int i = 1; i <= rows; ++i)
            lines << staticRpmText(i);
        rebuild(Fuel_RPM_Grid, 1750, 5375, QStringLiteral("RPM\t\t%"), lines);
        ui::Chart &chart = chartOf(Fuel_RPM_Grid);
        shapeChart(chart, rows);
        for (int i = 1; i <= rows; ++i)
            chart.setRowLabel(i, staticRpmText(i));
        // Only the range is fixed here; the divisions are handed back unchanged.
        setValueAxis(chart.axisY, {0, 200, chart.axisY.divisions});
        chart.axisX.rowsPerLabel = 5;
    });
    es.step([&] {
        rebuild(Fuel_Lambda_Grid, 1750, 4440,
                "Volt\t" + tableUnitOf(slots.Slot_Lambda_load) + '\t' + tableUnitOf(core::state().Slot_AFR),
                numbered(kLambdaRows, lambdaVoltageText));
        ui::Chart &chart = chartOf(Fuel_Lambda_Grid);
        shapeChart(chart, kLambdaRows);
        setValueAxis(chart.axisY, {0, 20, chart.axisY.divisions});
        chart.axisX.rowsPerLabel = 5;
    });
    // Raised only after all four tables had their turn, so the caller learns of a failure while
    // the other tables are still built.
    if (es.failed()) core::fail(es.lastDescription());
}

void Tables2D::Update_2D_Tables() {
    const auto &slots = image::settingsState();
    core::ErrorScope es(QString{});
    es.step([&] {
        const int slot = slots.Slot_Ign_comp1;
        ui::Grid &g = Ig_2ndMAP_Grid;
        g.setTextMatrix(0, 1, tableUnitOf(slot));
        g.setTextMatrix(0, 0, slot == kRpmSlot ? QStringLiteral("RPM") : QStringLiteral("V"));
        if (slot == kRpmSlot) g.setTextMatrix(0, 1, QStringLiteral(" "));
        layOutLoadAxis(g, chartOf(g), kTableRows, slot, false);
    });
    const int function = tableFuelComp();
    // Worked out once for both fuel tables, each with its own scale bit. The result may be empty,
    // and each table below handles that itself.
    const std::optional<FuelChartRanges> ranges =
        fuelChartRanges(function, gridWideScale(Fuel_MAP_Grid, kFuelMapScaleBit),
                        gridWideScale(Fuel_RPM_Grid, kFuelRpmScaleBit));
    es.step([&] {
        ui::Grid &g = Fuel_MAP_Grid;
        // Tall tab sets get a fixed size; in lower ones the grid follows the height. With the
        // grid's top at 480, a height of 5500 gives 5500 - 480 - 500 = 4520.
        if (fuelTabs_.height() > 6000) {
            g.setHeight(5400);
            g.setWidth(1750);
        } else {
            g.setHeight(fuelTabs_.height() - g.top() - 500);
            g.setWidth(2000);
        }
        const int slot = slots.Slot_Fuel_comp1;
        layOutLoadAxis(g, chartOf(g), kTableRows, slot, false);
        // With no ranges for the function, the value axis and all three header texts stay as they
        // were; the axis columns above are already renewed.
        if (!ranges) return;
        setValueAxis(chartOf(g).axisY, ranges->map);
        const bool rpm = slot == kRpmSlot;
        g.setTextMatrix(0, 0, rpm ? QStringLiteral("RPM") : QStringLiteral("V"));
        g.setTextMatrix(0, 1, rpm ? QString() : tableUnitOf(slot));
        g.setTextMatrix(0, 2, ranges->mapUnit);
    });
    es.step([&] {
        ui::Grid &g = Fuel_RPM_Grid;
        const int slot = slots.Slot_Fuel_comp2;
        layOutLoadAxis(g, chartOf(g), image::byteDefinitions().Fuel_RPM_table_rows, slot, true);
        const bool rpm = slot == kRpmSlot;
        g.setTextMatrix(0, 0, rpm ? QStringLiteral("RPM") : QStringLiteral("V"));
        g.setTextMatrix(0, 1, rpm ? QString() : tableUnitOf(slot));
        g.setTextMatrix(0, 2, QStringLiteral("%"));
        // Here missing ranges hold back only the value axis, since this table's unit is "%" in
        // either case.
        if (ranges) setValueAxis(chartOf(g).axisY, ranges->rpm);
    });
    es.step([&] {
        ui::Grid &g = Fuel_Lambda_Grid;
        ui::Chart &chart = chartOf(g);
        // Replaces the fixed 0 to 20 range of the build, so this must run after it.
        chart.axisY.autoScale = true;
        chart.axisY.minimum = 0;
        g.setTextMatrix(0, 1, tableUnitOf(slots.Slot_Lambda_load));
        g.setTextMatrix(0, 2, tableUnitOf(core::state().Slot_AFR));
        const int sensor = logging::sensorOfSlot(project::document().log(), slots.Slot_Lambda_load);
        // Only column 1 is rewritten; the voltages in column 0 do not depend on the load and stay
        // from the build.
        for (int i = 1; i <= builtRows(g, chart, kLambdaRows); ++i) {
            g.setTextMatrix(i, 1, plainSensorText(sensor, lambdaRawOfRow(i)));
            chart.setRowLabel(i, g.textMatrix(i, 1));
        }
    });
    if (es.failed()) core::fail(es.lastDescription());
}

// ---- Refresh ----

namespace {
// A step of the tuning window's refresh; its first failure is this step's.
void tableSettingsStep(void (ui::SettingsRefresh::*show)(core::ErrorScope &)) {
    // With no tuning window there are no controls to set, which counts as success.
    if (!ui::hasSettingsRefresh()) return;
    core::ErrorScope es(QString{});
    (ui::settingsRefresh().*show)(es);
    if (es.failed()) core::fail(es.lastDescription());
}
} // namespace

void Tables2D::Update_ADG_checks() {
    tableSettingsStep(&ui::SettingsRefresh::showConditioningChecks);
}
void Tables2D::Update_Fuel_comp_lists() {
    tableSettingsStep(&ui::SettingsRefresh::showFuelCompLists);
}
void Tables2D::Update_Ign_comp_lists() {
    tableSettingsStep(&ui::SettingsRefresh::showIgnCompLists);
}

void Tables2D::Update_Ig2nd_table() {
    fillValues(Ig_2ndMAP_Grid, chartOf(Ig_2ndMAP_Grid), kIg2ndFirst, kTableRows, ig2ndText);
}

void Tables2D::Update_Fuel_comp_tables() {
    // Only function 1 turns bytes into percent texts; -1, for no tuning window, counts as not
    // compensating.
    const bool compensate = tableFuelComp() == 1;
    core::ErrorScope es(QString{});
    struct Table {
        ui::Grid &grid;
        int first;
        int rows;
        int scaleBit;
    };
    for (const Table &t : {Table{Fuel_MAP_Grid, kFuelMapFirst, kTableRows, kFuelMapScaleBit},
                           Table{Fuel_RPM_Grid, kFuelRpmFirst, image::byteDefinitions().Fuel_RPM_table_rows,
                                 kFuelRpmScaleBit}})
        es.step([&] {
            ui::Chart &chart = chartOf(t.grid);
            chart.setColumnCount(1);
            // Read once per table from the image its own grid shows, so all rows of a table use
            // one scale.
            const bool wide = gridWideScale(t.grid, t.scaleBit);
            // Without the percent function the texts stay and only the chart follows them.
            if (compensate)
                fillValues(t.grid, chart, t.first, t.rows,
                           [wide](uint8_t b) { return fuelCompText(b, wide); });
            else
                for (int i = 1; i <= builtRows(t.grid, chart, t.rows); ++i)
                    chart.setData(i, 1, core::Comma_val(t.grid.textMatrix(i, kValueCol)));
        });
    if (es.failed()) core::fail(es.lastDescription());
}

void Tables2D::Update_Lambda_table() {
    const image::Image img = image::imageOf(Fuel_Lambda_Grid);
    // The page switch and each row are steps of their own, so a bad row does not stop the next.
    // The page needs both low bits of its byte: 3 and 7 show it, 1 and 2 hide it.
    core::ErrorScope es(QString{});
    // Shown only for closed-loop control with a wide-band sensor.
    es.step([&] { fuelTabs_.setTabVisible(kLambdaTab, (img.byte(kLambdaOnOffByte) & 3) == 3); });
    const int sensor = afrSensor();
    ui::Chart &chart = chartOf(Fuel_Lambda_Grid);
    auto &shown = image::settingsState().CardByte_shown_value;
    // Without a conversion (no AFR sensor defined) a row keeps its text.
    for (int i = 1; i <= builtRows(Fuel_Lambda_Grid, chart, kLambdaRows); ++i)
        es.step([&] {
            // This number picks the image byte and also the slot in the shown values, so row 1
            // uses kLambdaFirst in both.
            const int byte = kLambdaFirst + i - 1;
            const std::optional<double> value = logging::Forward_Log_Sensor_Calc(
                project::document().log(), sensor, kRawPerUnit * img.byte(byte));
            if (!value) return;
            const double v = *value;
            Fuel_Lambda_Grid.setTextMatrix(i, kValueCol, core::plainNumber(v));
            // The remembered value is parsed from the cell, so it must follow the write above and
            // matches what the user sees. The chart takes the converted number directly.
            shown[size_t(byte)] = core::Comma_val(Fuel_Lambda_Grid.textMatrix(i, kValueCol));
            chart.setData(i, 1, v);
        });
    if (es.failed()) core::fail(es.lastDescription());
}

} // namespace mainwin
