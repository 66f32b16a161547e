// The strip's controls that decide what the chart draws: the scale boxes, the RPM graph
// button and the export.
#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "logging/LogChartScale.h"
#include "logwin/ChartExport.h"
#include "logwin/ControlsBusy.h"
#include "logwin/Display.h"
#include "logwin/KV_RPM.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"

namespace logwin {
using namespace logging;

namespace {

constexpr int kEnter = 13;

} // namespace

// Only Enter, and only while the controls are ready, gets past the first check. The box text is
// normalised by scaleBoxText before it is stored, so the cell holds what the box shows. That
// setText also brings the box's end in scales_ up to date through scaleChanged, so it must come
// before applyChartScales.
void LogChartPanel::scaleKeyUp(ui::TextBox &box, int keyCode, int cell, const char *label) {
    auto &doc = project::document();
    if (keyCode != kEnter || !controlsReady()) return;
    core::ErrorScope es(QString::fromLatin1(label));
    es.step([&] { box.setText(scaleBoxText(box.text())); });
    es.step([&] { doc.setCell(6, cell, box.text()); });
    // The axis ends are the chart's own (its boxes set them): no row changed.
    es.step([&] {
        applyChartScales();
        MSChart1.refresh();
    });
    doc.markUnsaved();
}

void LogChartPanel::scaleChanged(const ui::TextBox &box, int cell) {
    // Cells 2 and 3 belong to the first axis and 4 and 5 to the second, even cells being minimums.
    // Cell 5 gives (5 - 2) / 2 = 1 and is odd, so it sets the maximum of scales_[1].
    logging::AxisScale &axis = core::at(scales_, (cell - 2) / 2);
    (cell % 2 == 0 ? axis.minimum : axis.maximum) = logging::scaleEnd(box.text());
}

void LogChartPanel::showScales() {
    core::ErrorScope es("Read Log settings");
    // Held until the method returns, so it covers all four fills. scaleChanged does not ask
    // controlsReady, so scales_ still follows each box.
    ControlsBusy busy;
    const auto &scales = project::document().log().Log_Settings_Tab[6];
    es.step([&] { txt_1stYScale_Min.setText(scales[2]); });
    es.step([&] { txt_1stYScale_Max.setText(scales[3]); });
    es.step([&] { txt_2ndYScale_Min.setText(scales[4]); });
    es.step([&] { txt_2ndYScale_Max.setText(scales[5]); });
}

void LogChartPanel::txt_1stYScale_Min_KeyUp(int keyCode) {
    scaleKeyUp(txt_1stYScale_Min, keyCode, 2, "txt 1st Yscale min Key down");
}

void LogChartPanel::txt_1stYScale_Max_KeyUp(int keyCode) {
    scaleKeyUp(txt_1stYScale_Max, keyCode, 3, "txt 1stY scale max key down");
}

void LogChartPanel::txt_2ndYScale_Min_KeyUp(int keyCode) {
    scaleKeyUp(txt_2ndYScale_Min, keyCode, 4, "txt 2nd Yscale min Key down");
}

void LogChartPanel::txt_2ndYScale_Max_KeyUp(int keyCode) {
    scaleKeyUp(txt_2ndYScale_Max, keyCode, 5, "txt 2nd Yscale max Key down");
}

void LogChartPanel::Command9_Click() {
    ui::form<KV_RPM>().show();
}

// Returns early unless the graph's form is loaded and shown, so a chart update neither opens the
// graph nor redraws a hidden one.
void LogChartPanel::refreshRpmGraph() {
    if (!ui::forms().loaded<KV_RPM>()) return;
    KV_RPM &graph = ui::form<KV_RPM>();
    if (!graph.shown()) return;
    // Against engine speed whatever the graph's choice; its own activation shows the choice again.
    graph.Show_RPM();
    graph.MSChart2.setPointSelection(true);
}

void LogChartPanel::Log_Picture_File_Save_As_Click() {
    exportChart(MSChart1, QStringLiteral("Time"), QStringLiteral("Log picture file save as "));
}

void LogChartPanel::exportBoxSettings() {
    files_.cmd_Export_Log_vbc_settings_Click();
}

void LogChartPanel::showStatusFlags() {
    files_.Status_flag_cmd_Click();
}

} // namespace logwin
