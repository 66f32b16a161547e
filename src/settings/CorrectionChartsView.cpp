// The three correction charts drawn from the settings' display texts.
#include <cmath>

#include "core/ErrorScope.h"
#include "settings/CorrectionCharts.h"
#include "settings/TuningTabs.h"

namespace settings {
namespace {

// Each cell is written in its own step, so one that fails does not stop the rest. Nothing is
// cleared first: a cell the plan leaves out goes on showing its earlier value.
void draw(ui::Chart &chart, const ChartPlan &plan) {
    core::ErrorScope es("");
    chart.axisX.autoScale = false;
    chart.axisX.minimum = plan.x.minimum;
    chart.axisX.maximum = plan.x.maximum;
    chart.axisX.divisions = plan.x.divisions;
    chart.axisY.autoScale = false;
    chart.axisY.minimum = plan.y.minimum;
    chart.axisY.maximum = plan.y.maximum;
    chart.axisY.divisions = plan.y.divisions;
    // The grid takes its size before any cell is written into it. Both counts share one step, so
    // if the row count fails the column count is not set either.
    es.step([&] {
        chart.setRowCount(plan.rows);
        chart.setColumnCount(plan.columns);
    });
    for (const ChartCell &c : plan.cells)
        es.step([&] { chart.setData(c.row, c.column, c.value); });
    chart.refresh();
}

// Gives a chart its fixed parts: kind, titles, grid size and column labels. The axis limits and
// the values come later, from draw.
void design(ui::Chart &chart, const QString &title, const QString &x, const QString &y, int rows,
            const QStringList &series) {
    chart.kind = ui::Chart::Kind::LineXY;
    chart.title = title;
    chart.axisX.title = x;
    chart.axisY.title = y;
    chart.setRowCount(rows);
    chart.setColumnCount(2 * int(series.size()));
    // Nothing drawn until a redraw writes a cell.
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= chart.columnCount(); ++c)
            chart.setData(r, c, std::nan(""));
    // Series s owns the 1-based columns 2s+1 for X and 2s+2 for Y, so s = 2 has columns 5 and 6.
    // Both carry the series name.
    for (int s = 0; s < series.size(); ++s) {
        chart.setColumnLabel(2 * s + 1, series[s]);
        chart.setColumnLabel(2 * s + 2, series[s]);
    }
}

} // namespace

void TuningTabs::designCharts() {
    design(Coolant_Chart, QStringLiteral("Temperature fuel correction"), QStringLiteral("Temperature deg C"),
           QStringLiteral("Fuel %"), 4,
           {QStringLiteral("Coolant fuel"), QStringLiteral("Fan start"), QStringLiteral("Air temp fuel"),
            QStringLiteral("Crank snaps fuel (x10)"), QStringLiteral("AFR start")});
    design(Battery_chart, QStringLiteral("Low voltage fuel correction"),
           QStringLiteral("Battery voltage [V]"), QStringLiteral("Fuel ms"), 4, {QString()});
    design(Start_fuel_chart, QStringLiteral("Start up compensation"), QStringLiteral("Time after crank (s)"),
           QStringLiteral("% "), 4, {QStringLiteral("Fuel"), QStringLiteral("Idle air")});
}

void TuningTabs::Update_Temp_Chart() {
    // The plan is worked out from the texts on display, not from the image bytes, so the texts
    // must be up to date before this runs.
    draw(Coolant_Chart, temperatureChart([this](int b) { return scroll_text.byIndex(b).text(); }));
}
void TuningTabs::Update_Battery_Chart() {
    draw(Battery_chart, batteryChart([this](int b) { return scroll_text.byIndex(b).text(); }));
}
void TuningTabs::Update_Startup_Chart() {
    draw(Start_fuel_chart, startUpChart([this](int b) { return scroll_text.byIndex(b).text(); }));
}

} // namespace settings
