// The PWM maps on the main window: their build and re-layout by each map's load, the
// full refresh's PWM steps, and their key editing.
#include <algorithm>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "image/Image.h"
#include "image/SettingsState.h"
#include "image/ShownImage.h"
#include "image/TableBlock.h"
#include "logging/MapAxisPoints.h"
#include "logging/SensorConversion.h"
#include "mainwin/CompensationBars.h"
#include "mainwin/MainGridEditing.h"
#include "mainwin/MainScroll.h"
#include "mainwin/MainShell.h"
#include "mainwin/PwmCells.h"
#include "mainwin/PwmPages.h"
#include "mainwin/TableCells.h"
#include "mainwin/Tables2DFace.h"
#include "project/ProjectDocument.h"
#include "ui/SettingsRefresh.h"

namespace mainwin {
namespace {

constexpr int kPwm1Tab = 0;
constexpr int kPwm1CompTab = 1;
constexpr int kVoltTop = 5;
constexpr int kRowsPerLabel = 5;
constexpr int kDutyDivisions = 5;
constexpr double kDutyTop = 100;
constexpr int kFirstBar = 92;
constexpr int kLastBar = 95;

// Without a settings refresh installed this is false, so map 1 is then treated as a duty map.
bool pwmClosedLoop() {
    return ui::hasSettingsRefresh() && ui::settingsRefresh().closedLoopBoost();
}
int boostSensor() {
    return logging::sensorOfSlot(project::document().log(), core::state().Slot_Boost);
}
// The slots are indexed by the map number itself, 1 to 4, with no shift to zero.
int loadSlot(int k) {
    return image::settingsState().Slot_PWM_load[size_t(k)];
}
// A slot without a unit gives an empty text, so the tab-separated headings built from it keep
// their columns.
QString unitOf(int slot) {
    return logging::loadUnit(project::document().log(), slot).value_or(QString());
}
// Map k's values: boost targets for map 1 under closed-loop control, else duties.
bool boostMap(int k) {
    return k == 1 && pwmClosedLoop();
}
QString valueUnit(int k) {
    return boostMap(k) ? unitOf(core::state().Slot_Boost) : QStringLiteral("%");
}

// A settings-window step of the refresh; its first failure is this step's.
void settingsStep(core::ErrorScope &outer, void (ui::SettingsRefresh::*show)(core::ErrorScope &)) {
    // With no settings refresh installed the step is skipped and does not count as a failure.
    if (!ui::hasSettingsRefresh()) return;
    outer.step([&] {
        core::ErrorScope es(QString{});
        (ui::settingsRefresh().*show)(es);
        // The inner scope holds the failure, so it has to be raised again here for the outer step
        // to see it.
        if (es.failed()) core::fail(es.lastDescription());
    });
}

// A grid of no rows in the shape of its layout.
void emptied(ui::Grid &g, const pwm::GridShape &shape) {
    // Dropping the rows first clears the old heading and points, so the next addItem becomes row
    // 0, the heading.
    g.setRows(0);
    g.setCols(shape.cols);
    g.setWidth(shape.width);
    g.setHeight(shape.height);
    for (int c = 0; c < shape.cols; ++c)
        g.setColWidth(c, shape.colWidths[size_t(c)]);
}

} // namespace

// Without a settings refresh the answer is false, which selects the sensor layout.
bool PwmPages::overRpm(int k) const {
    return ui::hasSettingsRefresh() && ui::settingsRefresh().pwmFunction(k) == pwm::kRpmEntry;
}

// ---- Build and re-layout ----

void PwmPages::Init_PWM_Maps() {
    core::ErrorScope es(QString{});
    // The build uses the sensor layout for all four maps; layOut later picks the layout that fits
    // each map's load.
    const pwm::GridShape shape = pwm::gridShape(false);
    for (int k = 1; k <= pwm::kMaps; ++k)
        es.step([&] {
            ui::Grid &g = PWM_MAP_Grid.byIndex(k);
            ui::Chart &chart = PwmMapChart.byIndex(k);
            emptied(g, shape);
            g.addItem("Volt\t" + unitOf(loadSlot(k)) + "\t%");
            // The row numbers stand in column 1 until the re-layout that ends the build.
            for (int i = 1; i <= pwm::kPoints; ++i)
                g.addItem(tables::voltageText(i) + '\t' + QString::number(i));
            g.setFixedRows(1);
            chart.setColumnCount(1);
            // layOut and showValues go no further than this row count, so the chart gets its 21
            // rows here first.
            chart.setRowCount(pwm::kPoints);
            chart.setRow(1);
            chart.axisY.divisions = kDutyDivisions;
            chart.axisY.autoScale = false;
            chart.axisY.maximum = kDutyTop;
            chart.axisY.minimum = 0;
            chart.axisX.autoScale = false;
            chart.axisX.maximum = kVoltTop;
            chart.axisX.minimum = 0;
            chart.axisX.rowsPerLabel = kRowsPerLabel;
        });
    if (es.failed()) core::fail(es.lastDescription());
}

void PwmPages::Update_PWM_Maps() {
    core::ErrorScope es(QString{});
    es.step([&] {
        SSTab_PWM.setTabVisible(kPwm1Tab, true);
        SSTab_PWM.setTabVisible(kPwm1CompTab, true);
    });
    for (int k = 1; k <= pwm::kMaps; ++k)
        es.step([&] { layOut(k); });
    if (es.failed()) core::fail(es.lastDescription());
}

// Rebuilds the grid from nothing: heading, axis texts, fixed cells, chart scale, then values. The
// values come last because emptied has removed them and showValues writes only to rows that exist.
void PwmPages::layOut(int k) {
    const bool rpm = overRpm(k);
    const pwm::GridShape shape = pwm::gridShape(rpm);
    ui::Grid &g = PWM_MAP_Grid.byIndex(k);
    ui::Chart &chart = PwmMapChart.byIndex(k);
    // RPM (99) has no sensor: its unit and values stay empty.
    const int slot = loadSlot(k);
    const int sensor = logging::sensorOfSlot(project::document().log(), slot);
    emptied(g, shape);
    g.addItem(rpm ? "RPM\t" + valueUnit(k) : "Volt\t" + unitOf(slot) + '\t' + valueUnit(k));
    for (int i = 1; i <= pwm::kPoints; ++i) {
        const QString axis =
            rpm ? tables::staticRpmText(i) : tables::plainSensorText(sensor, tables::rawOfRow(i));
        // An RPM row fills one column, a sensor row two (voltage and converted value). The value
        // column is left for showValues.
        g.addItem(rpm ? axis : tables::voltageText(i) + '\t' + axis);
        // Before the build the chart has fewer rows than the grid gets here, so labels beyond its
        // last row are skipped.
        if (i <= chart.rowCount()) chart.setRowLabel(i, axis);
    }
    // The grid was cut to zero rows above, so the heading can be fixed only after it has been
    // added.
    g.setFixedRows(1);
    g.setFixedCols(shape.fixedCols);
    chart.axisX.maximum = rpm ? image::settingsState().Fuel_grid_top_rpm : kVoltTop;
    // Boost targets are in the sensor's unit and need not fit 0 to 100, so the chart scales
    // itself. When map 1 returns to duties, the fixed top and divisions have to be set again, as
    // done below.
    if (boostMap(k)) {
        chart.axisY.autoScale = true;
    } else if (k == 1) {
        chart.axisY.autoScale = false;
        chart.axisY.maximum = kDutyTop;
        chart.axisY.divisions = kDutyDivisions;
    } else if (!rpm) {
        chart.axisY.autoScale = false;
    }
    showValues(k, false);
}

void PwmPages::showValues(int k, bool refresh) {
    ui::Grid &g = PWM_MAP_Grid.byIndex(k);
    ui::Chart &chart = PwmMapChart.byIndex(k);
    const image::Image img = image::imageOf(g);
    const bool boost = boostMap(k);
    const int sensor = boostSensor();
    // The column follows the present load choice, while the grid may still have its last layout.
    // If a map changes from RPM to a sensor, column 2 is wanted but the grid has only 2 columns,
    // and the next check fails instead of writing outside it.
    const int col = pwm::gridShape(overRpm(k)).valueCol;
    if (col >= g.cols()) core::fail(core::kSubscriptOutOfRange);
    auto &shown = image::settingsState().CardByte_shown_value;
    // Before the build the grid and chart have no data rows.
    const int rows = std::min({pwm::kPoints, g.rows() - 1, chart.rowCount()});
    if (rows > 0) chart.setRow(1);
    for (int i = 1; i <= rows; ++i) {
        // Row 0 is the heading, so row 1 is the map's first byte and row 21 the byte 20 further
        // on.
        const int byte = pwm::mapBase(k) + i - 1;
        const auto b = uint8_t(img.byte(byte));
        const QString text = boost ? pwm::boostText(sensor, b) : pwm::dutyText(b);
        g.setTextMatrix(i, col, text);
        // The chart gets the number read back from the grid's text, so both show the same rounded
        // value.
        chart.setData(i, 1, core::Comma_val(text));
        if (refresh && k != 1) shown[size_t(byte)] = core::Comma_val(text);
    }
}

// ---- Refresh ----

void PwmPages::Update_PWM2_fuel_corr() {
    core::ErrorScope es(QString{});
    settingsStep(es, &ui::SettingsRefresh::showPwm2FuelCorr);
    if (es.failed()) core::fail(es.lastDescription());
}

// Unlike Update_PWM_Maps, this does not rebuild the rows; it refreshes settings, bars, caption and
// values in place.
void PwmPages::Update_PWM_controls() {
    core::ErrorScope es(QString{});
    settingsStep(es, &ui::SettingsRefresh::showPwmOptions);
    CompensationBars &bars = main_.compensation();
    for (int i = kFirstBar; i <= kLastBar; ++i) {
        es.step([&] { bars.scroll.byIndex(i).showImage(); });
        // Text and chart follow even when the value was already there.
        es.step([&] { bars.scroll_Change(i); });
    }
    settingsStep(es, &ui::SettingsRefresh::showPwmLists);
    es.step([&] {
        // Only the column count of map 1 is adapted here. It has to happen before showValues,
        // which fails when its value column lies beyond the grid.
        if (ui::hasSettingsRefresh()) PWM_MAP_Grid.byIndex(1).setCols(pwm::gridShape(overRpm(1)).cols);
    });
    es.step([&] {
        SSTab_PWM.setTabCaption(kPwm1Tab,
                                boostMap(1) ? QStringLiteral("PWM1 Boost control") : QStringLiteral("PWM1"));
    });
    for (int k = 1; k <= pwm::kMaps; ++k)
        es.step([&] { showValues(k, true); });
    if (es.failed()) core::fail(es.lastDescription());
}

// ---- Key editing ----

void PwmPages::editGrids() {
    // Called from the constructor, so the callbacks look up layout, control mode and limits when
    // they run, not now. They hold the map number by value.
    for (int k = 1; k <= pwm::kMaps; ++k) {
        ui::Grid &grid = PWM_MAP_Grid.byIndex(k);
        // The value column is passed as a function because it moves between 1 and 2 with the map's
        // load.
        image::TableBlock block =
            image::pwmTable(k, [this, k] { return pwm::gridShape(overRpm(k)).valueCol; });
        block.codec.byte = [k](const QString &text) -> std::optional<uint8_t> {
            // The mode is tested for each text, so a switch to closed-loop control changes how map
            // 1 is read without setting up the editing again.
            if (boostMap(k)) return pwm::boostByte(boostSensor(), text);
            return pwm::dutyByte(text);
        };
        block.codec.cap = [this](const QString &text) {
            const TableLimits &l = main_.tables2d().limits;
            return pwm::capText(text, l.Table_max, l.Table_min);
        };
        ui::Grid::Editing e;
        e.typed = [this, k](int r, int, const QString &text) {
            ui::Chart &chart = PwmMapChart.byIndex(k);
            // Grid row and chart row have the same number because the heading is row 0, so the
            // typed point moves on the chart at once.
            chart.setRow(r);
            chart.setData(r, 1, core::val_chk(text));
        };
        e.keyReleased = [this] { main_.tables2d().Get_pwm_map_maxmin(); };
        e.pasting = [this] { main_.tables2d().Get_pwm_map_maxmin(); };
        e.commit = [&grid] {
            // A commit moves down one row and stops at the end: with 22 rows, row 20 goes to 21
            // and row 21 stays.
            if (grid.row() + 1 < grid.rows()) grid.setRow(grid.row() + 1);
        };
        e.showInSelection = false;
        e.reselectPasted = false;
        e.keyUpLabel = QStringLiteral("PWM MAP Grid Key down");
        e.keyPressLabel = QStringLiteral("PWM MAP Grid KeyPress");
        editMainGrid(main_, grid, block, std::move(e));
    }
}

} // namespace mainwin
