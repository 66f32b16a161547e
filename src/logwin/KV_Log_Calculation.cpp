// The log window's calculation handlers: each runs the log calculator on the log
// state, with the conditions of the moment; the window shows progress and row counts.
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "link/StreamState.h"
#include "logwin/KV_Log.h"
#include "project/ProjectDocument.h"
#include "project/ProjectOpen.h"
#include "ui/Env.h"
#include "ui/MainDisplays.h"

namespace logwin {
using namespace logging;

// Reads the conditions anew at each call, so a calculation works with the state at the time it is
// made. A carDataSource that has been set wins; otherwise the address of this window's own
// stateCarData_ goes in, which is good only while the window exists.
CalcConditions KV_Log::conditions() const {
    return {boxlink::streamState().Logging_busy, core::state().Sequential_fuel == 0,
            carDataSource ? carDataSource : &stateCarData_};
}

// Both callbacks capture this window, so it must outlive any calculator that holds them.
CalcHooks KV_Log::calcHooks() {
    return {[this](int value) { reportProgress(value); }, [this] { showRowCounts(); }};
}

// Asks the current document at each call and keeps nothing here, so the car data follows whatever
// log the document holds at that time.
logging::CarData KV_Log::StateCarData::carData() const {
    return project::document().log().carData();
}

LogCalculator KV_Log::calculator() {
    return project::document().rowCalculation(conditions(), calcHooks());
}

// Conditions are handed over as a function, so they are read when the opening code calls it, not
// when the hooks are filled in.
void KV_Log::rowCalculation(project::OpenHooks &hooks) {
    hooks.conditions = [this] { return conditions(); };
    hooks.calc = calcHooks();
}

// Drops a value equal to the last one: 40, 40, 41 reaches the hook twice. The value is remembered
// even with no hook set, so a hook attached later is not told it until it changes.
void KV_Log::reportProgress(int value) {
    if (value == lastProgress_) return;
    lastProgress_ = value;
    if (progressHook) progressHook(value);
}

void KV_Log::showProgress(int value) {
    ProgressBar1.setValue(value);
    // Passes on what the bar holds after the set, not the argument, so both displays show the same
    // figure.
    ui::mainDisplays().setProgress(ProgressBar1.value());
}

void KV_Log::hideProgress() {
    ProgressBar1.setVisible(false);
    ui::mainDisplays().hideProgressBar();
}

void KV_Log::KV_Log_Data_Read() {
    calculator().readLogData();
}

// Goes through the document's own recalculation instead of calculator(). The log-settings window
// calls this when it is closed and after a user's sensor choice.
void KV_Log::KV_Show_LogArray_Data() {
    project::document().recalculate(conditions(), calcHooks());
}

void KV_Log::Clear_Data_Arrays() {
    core::ErrorScope es("Clear data arrays");
    es.step([&] { project::document().clearCalculatedRows(); });
}

void KV_Log::Clear_Compare_Data_Arrays() {
    core::ErrorScope es("Clear Compare Data Arrays");
    es.step([&] { project::document().clearComparedRows(); });
}

void KV_Log::Calculate_Data(int row) {
    calculator().calculateRow(row);
}

void KV_Log::Get_power_parameters() {
    calculator().loadPowerParameters();
}

void KV_Log::Calculate_Power_Data() {
    calculator().calculatePower();
}

void KV_Log::RPM2_Filter4(int n, int input, int output) {
    calculator().filterTrailing(n, input, output);
}

void KV_Log::RPM2_Filter3(int n, int input, int output) {
    calculator().filterCentred(n, input, output);
}

void KV_Log::showRowCounts() {
    const LogSession &s = project::document().log().session;
    // One non-zero count is enough to show both lines: 0 distorted and 3 special rows read "0 log
    // rows with distortion." and "3 log rows with special engine data". With both at 0 the label
    // is only hidden and keeps its old text.
    if (s.Distorted_row_count != 0 || s.Special_row_count != 0) {
        Text4.setText(QString::number(s.Distorted_row_count) + " log rows with distortion. \r\n" +
                      QString::number(s.Special_row_count) + " log rows with special engine data");
        Text4.setVisible(true);
    } else {
        Text4.setVisible(false);
    }
}

} // namespace logwin
