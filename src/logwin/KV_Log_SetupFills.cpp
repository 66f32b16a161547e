// The fills: the log tables shown in the log window, the car-settings window and the
// log-settings window, with the controls' handlers seeing no user's edit meanwhile.
#include <cmath>

#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "logging/CarUnits.h"
#include "logging/LogTableRules.h"
#include "logwin/ControlsBusy.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogShell.h"
#include "logwin/LogSignalSelector.h"
#include "ui/Env.h"

namespace logwin {
using logging::CarUnit;
namespace {

constexpr int kShownSensorLists = 64;
const QColor kLockedComboBack(240, 240, 240), kOpenComboBack(255, 255, 255);

// A number rule: the cell's leading number ("." as the point), written back as text.
QString numberText(const QString &cell) {
    return core::plainNumber(core::numberValue(cell));
}

// Attributes compared with 0 and 1 are numbers; an empty one is 0.
int attribute(const QString &cell) {
    return static_cast<int>(core::numberValue(cell));
}

// A check box's value from a cell; one it cannot hold fails the step.
void setCheck(ui::CheckBox &box, const QString &cell) {
    box.setValue(attribute(cell));
}

// A unit cell selects its option; another text leaves the options as they are.
template <class Options> void selectUnit(Options &options, CarUnit unit, const QString &cell) {
    if (const std::optional<int> i = logging::carUnitOption(unit, cell)) options[size_t(*i)].setValue(true);
}

} // namespace

void KV_Log_Setup::Show_Log_Settings_tab() {
    showSettings(this);
}

void KV_Log_Setup::showSettings(KV_Log_Setup *setup) {
    core::ErrorScope es("Read Log settings");
    ControlsBusy busy;
    if (setup || loadedLogWindow()) es.step([&] { fillLogWindow(es); });
    if (setup || ui::forms().loaded<KV_CarSettings>()) es.step([&] { fillCarWindow(es); });
    const auto &tab = logging::state().Log_Settings_Tab;
    if (setup) {
        es.step([&] { setCheck(setup->check_AutoSave, tab[13][2]); });
        es.step([&] { setup->txt_Default_Save_Name.setText(tab[13][3]); });
    }
    logging::state().Log_start_command = logging::logStartCommand(tab[19][2]);
}

void KV_Log_Setup::fillLogWindow(core::ErrorScope &es) {
    auto &log = logging::state();
    const auto &tab = log.Log_Settings_Tab;
    LogShell &w = logWindow();
    es.step([&] { w.files().txt_Log_Date.setText(tab[1][2]); });
    es.step([&] { w.files().txt_Log_time.setText(tab[2][2]); });
    es.step([&] {
        (log.Compare_mode ? w.files().txt_Log_Free_Text_compare : w.files().txt_Log_Free_Text)
            .setText(tab[4][2]);
    });
    // The panel boxes (18,2..7); "File info" is set again after the filters. A file
    // without them leaves the panels shown, not the window bare.
    for (size_t i = 0; i < 6; ++i)
        if (!tab[18][i + 2].isEmpty()) es.step([&] { setCheck(w.Views_chk[i], tab[18][i + 2]); });
    es.step([&] { w.chart().txt_1stYScale_Min.setText(tab[6][2]); });
    es.step([&] { w.chart().txt_1stYScale_Max.setText(tab[6][3]); });
    es.step([&] { w.chart().txt_2ndYScale_Min.setText(tab[6][4]); });
    es.step([&] { w.chart().txt_2ndYScale_Max.setText(tab[6][5]); });
    logging::takeStoredView(log);
    const int gear = attribute(tab[8][8]);
    if (gear >= 1 && gear <= 6) es.step([&] { w.selector().Gear_option[size_t(gear - 1)].setValue(true); });
    es.step([&] { w.online().txt_Show_Log_Sek.setText(tab[16][2]); });
    es.step([&] { w.online().txt_Show_Log_Interval.setText(QString(tab[16][3]).replace(',', '.')); });
    es.step([&] { w.selector().txt_FIR[0].setText(tab[17][2]); });
    es.step([&] { w.selector().txt_FIR[1].setText(tab[17][3]); });
    if (!tab[18][7].isEmpty()) es.step([&] { setCheck(w.Views_chk[5], tab[18][7]); });
    es.step([&] { w.files().txt_Log_Length.setText(tab[3][2]); });
}

void KV_Log_Setup::fillCarWindow(core::ErrorScope &es) {
    const auto &tab = logging::state().Log_Settings_Tab;
    KV_CarSettings &car = ui::form<KV_CarSettings>();
    es.step([&] { selectUnit(car.Speed_option, CarUnit::Speed, tab[9][2]); });
    es.step([&] { selectUnit(car.Weight_option, CarUnit::Weight, tab[10][2]); });
    es.step([&] { selectUnit(car.Torque_option, CarUnit::Torque, tab[11][2]); });
    for (size_t g = 1; g <= 6; ++g)
        es.step([&] { car.txt_Gearing[g].setText(QString(tab[8][g + 1]).replace(',', '.')); });
    es.step([&] { car.txt_Speed.setText(tab[8][9]); });
    es.step([&] { car.txt_RPM.setText(tab[8][10]); });
    es.step([&] { car.txt_Weight.setText(numberText(tab[12][2])); });
    es.step([&] { car.txt_Min_Hp.setText(numberText(tab[12][3])); });
    es.step([&] { car.txt_Max_Hp.setText(numberText(tab[12][4])); });
    es.step([&] { car.txt_AirResistance.setText(numberText(tab[12][6])); });
    es.step([&] { car.txt_FrontalArea.setText(numberText(tab[12][7])); });
    es.step([&] { car.txt_AirDensity.setText(numberText(tab[12][8])); });
    es.step([&] { car.txt_Transloss_0k.setText(numberText(tab[12][9])); });
    es.step([&] { car.txt_Transloss_6k.setText(numberText(tab[12][10])); });
    es.step([&] { car.txt_Unitname.setText(tab[logging::kUnitNameRow][logging::kUnitNameCell]); });
}

void KV_Log_Setup::Show_Log_Row_Def() {
    core::ErrorScope es("Show Right Log signals");
    ControlsBusy busy;
    for (int c = 0; c < kChannels; ++c)
        showRowDef(es, c);
}

void KV_Log_Setup::showRowDef(core::ErrorScope &es, int channel) {
    auto &log = logging::state();
    const auto i = size_t(channel);
    const auto &a = log.Log_Row_Def[i];
    LogShell *w = nullptr;
    es.step([&] { w = &logWindow(); });
    es.step([&] {
        label_SignalName[i].setVisible(true);
        label_SignalName[i].setCaption(a[1]);
    });
    es.step([&] {
        txt_CustomSignalName[i].setText(a[2]);
        txt_CustomSignalName[i].setVisible(true);
    });
    es.step([&] {
        // A code ("POW", "ST1") or a number the list lacks keeps the combo and the attribute.
        const std::optional<int> sensor =
            a[3].trimmed() == QLatin1String("-1")
                ? std::optional<int>(-1)
                : logging::sensorListPosition(a[3], Log_Sensor_combo[i].listCount());
        if (sensor) applySensorChoice(channel, *sensor);
        Log_Sensor_combo[i].setVisible(true);
    });
    if (!w) return;
    ui::CheckBox &view = w->selector().Check_SignalsToView[i];
    ui::CheckBox &secondary = w->selector().Secondary_Check[i];
    es.step([&] { view.setCaption(signalCaption(channel)); });
    es.step([&] { setCheck(view, a[4]); });
    es.step([&] { setCheck(secondary, a[5]); });
    es.step([&] {
        setCheck(LogSignal_Check[i], a[6]);
        LogSignal_Check[i].setVisible(true);
    });
    const bool logged = attribute(a[6]) != 0;
    es.step([&] {
        if (!logged) view.setValue(0);
        view.setVisible(logged);
        view.setEnabled(logged);
        secondary.setVisible(logged);
        secondary.setEnabled(logged);
    });
    es.step([&] {
        const bool locked = attribute(a[8]) == 1;
        Log_Sensor_combo[i].setEnabled(!locked);
        Log_Sensor_combo[i].setBackColor(locked ? kLockedComboBack : kOpenComboBack);
    });
    es.step([&] { Log_Sensor_combo[i].setVisible(attribute(a[9]) == 1); });
    es.step([&] { txt_CustomSignalName[i].setEnabled(attribute(a[10]) == 1); });
    if (attribute(a[7]) != 0) return;
    es.step([&] {
        label_SignalName[i].setVisible(false);
        txt_CustomSignalName[i].setVisible(false);
        Log_Sensor_combo[i].setVisible(false);
        LogSignal_Check[i].setVisible(false);
        view.setValue(0);
        view.setVisible(false);
        secondary.setVisible(false);
    });
}

QString KV_Log_Setup::signalCaption(int channel) {
    const auto &log = logging::state();
    const auto &a = log.Log_Row_Def[size_t(channel)];
    QString unit = a[3];
    if (logging::isCalculatedSignal(a[3])) {
        // Its code is no unit: the unit is the one the car settings calculate it in.
        const logging::CarData &car = log.carData;
        unit = logging::calculatedSignalUnit(a[3], car.Speed_option, car.Torque_option);
    } else if (a[3] != a[1]) {
        const std::optional<int> def = logging::sensorDefinition(a[3]);
        if (!def) core::fail(QStringLiteral("Type mismatch"));
        unit = log.Log_Sens_Def_Tab[size_t(*def)][4];
    }
    return a[2].left(15) + " [" + unit + "]";
}

void KV_Log_Setup::showCalculatedUnits() {
    core::ErrorScope es(QString{});
    LogShell &w = logWindow();
    for (int c = 0; c < kChannels; ++c)
        if (logging::isCalculatedSignal(logging::state().Log_Row_Def[size_t(c)][3]))
            es.step([&] { w.selector().Check_SignalsToView[size_t(c)].setCaption(signalCaption(c)); });
}

void KV_Log_Setup::Update_KV_Log_Setup_controls() {
    core::ErrorScope es(QString{});
    fillSensorLists(true);
    es.step([] { ui::form<KV_Sensor_Editor>().showSensorList(); });
}

void KV_Log_Setup::fillSensorLists(bool reportProgress) {
    core::ErrorScope es(QString{});
    const auto &log = logging::state();
    // One list of names shared by the 64 lists.
    QStringList names;
    for (int k = 0; k < log.Sensor_count; ++k)
        names << log.Log_Sens_Def_Tab[size_t(k)][1];
    for (int c = 0; c < kShownSensorLists; ++c) {
        es.step([&] { Log_Sensor_combo[size_t(c)].setItems(names); });
        if (LogShell *w = reportProgress ? loadedLogWindow() : nullptr) w->setProgress(40 + 15 * c / 64);
    }
}

void KV_Log_Setup::showSensorChoices() {
    const auto &log = logging::state();
    const bool before = selecting_;
    selecting_ = true;
    for (int c = 0; c < kChannels; ++c) {
        ui::ComboBox &combo = Log_Sensor_combo[size_t(c)];
        const QString &sensor = log.Log_Row_Def[size_t(c)][3];
        if (sensor.trimmed() == QLatin1String("-1"))
            combo.setListIndex(-1);
        else if (const std::optional<int> listed = logging::sensorListPosition(sensor, combo.listCount()))
            combo.setListIndex(*listed);
    }
    selecting_ = before;
}

} // namespace logwin
