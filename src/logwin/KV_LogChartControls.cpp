// The controls around the log chart that decide what it draws: the scale and
// smoothing boxes, the file-information boxes, the signal boxes and the selector's
// layout, the RPM graph button and the export.
#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "logging/LogChartScale.h"
#include "logging/SignalSelector.h"
#include "logwin/ChartExport.h"
#include "logwin/Display.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_RPM.h"
#include "logwin/LogFilePanel.h"
#include "ui/Env.h"

namespace logwin {
using namespace logging;

namespace {

// Key code of the Enter key. The key handlers here return on other keys, so a half-typed number is
// neither stored nor drawn.
constexpr int kEnter = 13;

} // namespace

// Shared by the four axis limit boxes. The cell is the column in settings row 6: 2 and 3 hold the
// first axis's minimum and maximum, 4 and 5 the second's.
void KV_Log::scaleKeyUp(ui::TextBox &box, int keyCode, int cell, const char *label) {
    auto &log = logging::state();
    if (keyCode != kEnter || !log.Log_controls_ready) return;
    core::ErrorScope es(QString::fromLatin1(label));
    // The box is rewritten before it is read again below, so the table holds the text scaleBoxText
    // returned, the same as the box then shows.
    es.step([&] { box.setText(scaleBoxText(box.text())); });
    es.step([&] { core::at(log.Log_Settings_Tab[6], cell) = box.text(); });
    es.step([&] { Update_Chart(); });
    log.Unsaved_Log_File = true;
}

void KV_Log::txt_1stYScale_Min_KeyUp(int keyCode) {
    scaleKeyUp(txt_1stYScale_Min, keyCode, 2, "txt 1st Yscale min Key down");
}

void KV_Log::txt_1stYScale_Max_KeyUp(int keyCode) {
    scaleKeyUp(txt_1stYScale_Max, keyCode, 3, "txt 1stY scale max key down");
}

void KV_Log::txt_2ndYScale_Min_KeyUp(int keyCode) {
    scaleKeyUp(txt_2ndYScale_Min, keyCode, 4, "txt 2nd Yscale min Key down");
}

void KV_Log::txt_2ndYScale_Max_KeyUp(int keyCode) {
    scaleKeyUp(txt_2ndYScale_Max, keyCode, 5, "txt 2nd Yscale max Key down");
}

// Box index 0 belongs to column 2 of settings row 17, index 1 to column 3, and so on.
void KV_Log::txt_FIR_KeyUp(int index, int keyCode) {
    auto &log = logging::state();
    if (keyCode != kEnter || !log.Log_controls_ready) return;
    core::ErrorScope es(QStringLiteral("txt FIR Key down"));
    // Stored as typed: the log calculation reads the factor from the table.
    es.step([&] { core::at(log.Log_Settings_Tab[17], index + 2) = core::at(txt_FIR, index).text(); });
    // Runs between the store and the redraw: the calculation has to find the new factor in the
    // table, and the chart has to find the recalculated data.
    es.step([&] { KV_Show_LogArray_Data(); });
    es.step([&] { Update_Chart(); });
    log.Unsaved_Log_File = true;
}

void LogFilePanel::fileInfoChanged() {
    auto &log = logging::state();
    if (log.Log_controls_ready) log.Unsaved_Log_File = true;
}

// Unlike the signal flags, a text set while the controls are not ready is not copied to the table.
// Row and cell must be valid indexes; a negative one would become a huge size_t.
void LogFilePanel::fileInfoChanged(const ui::TextBox &box, int row, int cell) {
    auto &log = logging::state();
    if (!log.Log_controls_ready) return;
    log.Unsaved_Log_File = true;
    log.Log_Settings_Tab[size_t(row)][size_t(cell)] = box.text();
}

// Writes the box's value as text into the channel's row of Log_Row_Def. The callers pass attribute
// 4 for the shown signals and 5 for the secondary check.
void KV_Log::storeSignalFlag(const ui::CheckBox &box, int channel, int attribute, const char *label) {
    auto &log = logging::state();
    core::ErrorScope es(QString::fromLatin1(label));
    // Stored also while the log setup fills the boxes: the table is what they show.
    es.step([&] { core::at(core::at(log.Log_Row_Def, channel), attribute) = QString::number(box.value()); });
    // Filling the boxes by code ends here, so it neither redraws the chart for each box nor marks
    // the file as unsaved.
    if (!log.Log_controls_ready) return;
    es.step([&] { Update_Chart(); });
    log.Unsaved_Log_File = true;
}

void KV_Log::Check_SignalsToView_Click(int channel) {
    storeSignalFlag(core::at(Check_SignalsToView, channel), channel, 4, "Check signals to View");
    // The gauges follow the shown channels while the gauge window is on the screen.
    if (logging::state().Log_controls_ready && ui::forms().loaded<Display>() && ui::form<Display>().shown())
        ui::form<Display>().Form_Resize();
}

void KV_Log::Secondary_Check_Click(int channel) {
    storeSignalFlag(core::at(Secondary_Check, channel), channel, 5, "Secondary check click");
}

void KV_Log::Signal_Select_scroll_Change() {
    core::ErrorScope es(QStringLiteral("signal selct scroll"));
    es.step([&] { Calc_Select_Signal_Control_Positions(); });
}

// Leaves the counts in Logged_signal_count and Hidden_signal_rows, from which
// Calc_Select_Signal_Control_Positions builds its layout. The frame's height decides the result,
// so the frame must have its final size before this runs.
void KV_Log::Calc_Signal_Select_Scroll_Value() {
    core::ErrorScope es(QStringLiteral("Calc signal select scroll value"));
    const SelectorScroll scroll =
        selectorScroll(loggedChannels(logging::state().Log_Row_Def), frame_Select_Signals.height());
    Logged_signal_count = scroll.loggedCount;
    Hidden_signal_rows = scroll.hiddenRows;
    es.step([&] { Signal_Select_scroll.setEnabled(scroll.enabled); });
    es.step([&] { Signal_Select_scroll.setMax(scroll.max); });
    // A zero step is not passed on; the scroll bar then keeps the one it had.
    if (scroll.largeChange > 0) es.step([&] { Signal_Select_scroll.setLargeChange(scroll.largeChange); });
}

void KV_Log::Calc_Select_Signal_Control_Positions() {
    core::ErrorScope es(QStringLiteral("Calc select signal control positions"));
    // Has to come first: it refreshes the two counts read just below and sets the scroll bar's
    // maximum before its value is used.
    es.step([&] { Calc_Signal_Select_Scroll_Value(); });
    SelectorScroll scroll;
    scroll.loggedCount = Logged_signal_count;
    scroll.hiddenRows = Hidden_signal_rows;
    const SelectorLayout layout =
        selectorLayout(loggedChannels(logging::state().Log_Row_Def), scroll, Signal_Select_scroll.value());
    for (int c : layout.hidden) {
        Check_SignalsToView[size_t(c)].setVisible(false);
        Secondary_Check[size_t(c)].setVisible(false);
    }
    // Each box is moved before it is made visible, so a channel scrolled back into view does not
    // first appear at its former place.
    for (const SelectorRow &row : layout.shown) {
        ui::CheckBox &view = Check_SignalsToView[size_t(row.channel)];
        ui::CheckBox &second = Secondary_Check[size_t(row.channel)];
        view.move(kSelectorCheckLeft, row.top, view.width(), view.height());
        second.move(kSelectorSecondLeft, row.top, second.width(), second.height());
        view.setVisible(true);
        second.setVisible(true);
    }
    // The gear frame's top comes from the same layout, so it moves together with the rows.
    Frame_Select_Gear.setTop(layout.gearFrameTop);
}

void KV_Log::Command9_Click() {
    ui::form<KV_RPM>().show();
}

// Leaves a graph window alone that is not loaded or not on the screen, so a refresh does not open
// it.
void KV_Log::refreshRpmGraph() {
    if (!ui::forms().loaded<KV_RPM>()) return;
    KV_RPM &graph = ui::form<KV_RPM>();
    if (!graph.shown()) return;
    // Against engine speed whatever the graph's choice; its own activation shows the choice again.
    graph.Show_RPM();
    graph.MSChart2.setPointSelection(true);
}

void KV_Log::Log_Picture_File_Save_As_Click() {
    exportChart(MSChart1, QStringLiteral("Time"), QStringLiteral("Log picture file save as "));
}

} // namespace logwin
