// The fills of the log-settings window from the log tables, with the controls' handlers
// seeing no user's edit meanwhile; the other windows draw themselves on the notice.
#include <QScopedValueRollback>

#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "logging/DefaultLogLayout.h"
#include "logging/LogTableRules.h"
#include "logwin/ControlsBusy.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/LogShell.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"

namespace logwin {
namespace {

// Only combos 0 to 63 are given the sensor names by fillSensorLists; the channels above keep the
// list they have.
constexpr int kShownSensorLists = 64;
const QColor kLockedComboBack(240, 240, 240), kOpenComboBack(255, 255, 255);

// Attributes compared with 0 and 1 are numbers; an empty one is 0.
int attribute(const QString &cell) {
    return static_cast<int>(core::numberValue(cell));
}

// A check box's value from a cell; one it cannot hold fails the step.
void setCheck(ui::CheckBox &box, const QString &cell) {
    box.setValue(attribute(cell));
}

} // namespace

void KV_Log_Setup::Show_Log_Settings_tab() {
    project::document().takeStoredView();
}

void KV_Log_Setup::showSettingsChoices() {
    core::ErrorScope es("Read Log settings");
    ControlsBusy busy;
    const auto &tab = project::document().log().Log_Settings_Tab;
    es.step([&] { setCheck(check_AutoSave, tab[13][2]); });
    es.step([&] { txt_Default_Save_Name.setText(tab[13][3]); });
}

void KV_Log_Setup::Show_Log_Row_Def() {
    core::ErrorScope es("Show Right Log signals");
    // Declared before the edits below, so it is undone after them: when the collected change is
    // told at the end of the scope, rowsBusy_ is still set and showChannelRows returns at once
    // instead of drawing the rows a second time.
    const QScopedValueRollback drawing(rowsBusy_, true);
    // The choices the rows settle are one change, which the log window's signal boxes follow.
    project::ProjectDocument::ChannelEdits edits(project::document());
    ControlsBusy busy;
    for (int c = 0; c < kChannels; ++c)
        showRowDef(es, c, true);
}

void KV_Log_Setup::showChannelRows() {
    if (rowsBusy_) return;
    const QScopedValueRollback drawing(rowsBusy_, true);
    core::ErrorScope es("Show Right Log signals");
    // Without settling, a row's combo is only moved to the stored sensor; the document is not
    // asked to choose, so drawing cannot set off another change of the channels.
    for (int c = 0; c < kChannels; ++c)
        showRowDef(es, c, false);
    es.step([&] { showChannelColours(); });
}

// Both ends of a group are included: first 5 and last 7 colour boxes 5, 6 and 7. Each box is a
// step of its own, so an index outside the array costs only that box its colour.
void KV_Log_Setup::showChannelColours() {
    core::ErrorScope es("Load stand alone default signal names");
    for (const logging::ChannelColourGroup &group :
         logging::standAloneColourGroups(project::document().log()))
        for (int c = group.first; c <= group.last; ++c)
            es.step([&] { core::at(txt_CustomSignalName, c).setBackColor(group.colour); });
}

// Draws one row from its definition cells: 1 caption, 2 custom name, 3 sensor, 6 logged, 7 row
// shown, 8 combo locked, 9 combo shown, 10 name editable. The order matters, as controls are first
// made visible and later steps hide them again. The cells are read through a reference to the
// table, so steps after the sensor choice see what that choice wrote to the row.
void KV_Log_Setup::showRowDef(core::ErrorScope &es, int channel, bool settle) {
    auto &log = project::document().log();
    const auto i = size_t(channel);
    const auto &a = log.Log_Row_Def[i];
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
        // Settling sends the stored sensor through the same rule as a user's choice, but as a
        // fill, which ends before the log is calculated again.
        if (sensor && settle) {
            applySensorChoice(channel, *sensor, core::Edit::Fill);
        } else if (sensor) {
            // Moving the combo can call its click handler, which returns while selecting_ is set.
            const QScopedValueRollback quiet(selecting_, true);
            Log_Sensor_combo[i].setListIndex(*sensor);
        }
        Log_Sensor_combo[i].setVisible(true);
    });
    es.step([&] {
        setCheck(LogSignal_Check[i], a[6]);
        LogSignal_Check[i].setVisible(true);
    });
    es.step([&] {
        const bool locked = attribute(a[8]) == 1;
        Log_Sensor_combo[i].setEnabled(!locked);
        Log_Sensor_combo[i].setBackColor(locked ? kLockedComboBack : kOpenComboBack);
    });
    // Overrides the visibility set in the sensor step: anything but 1 in cell 9 hides the combo.
    es.step([&] { Log_Sensor_combo[i].setVisible(attribute(a[9]) == 1); });
    es.step([&] { txt_CustomSignalName[i].setEnabled(attribute(a[10]) == 1); });
    // Comes last so that it wins over the steps above. An empty cell counts as 0 and so hides the
    // whole row.
    if (attribute(a[7]) != 0) return;
    es.step([&] {
        label_SignalName[i].setVisible(false);
        txt_CustomSignalName[i].setVisible(false);
        Log_Sensor_combo[i].setVisible(false);
        LogSignal_Check[i].setVisible(false);
    });
}

void KV_Log_Setup::Update_KV_Log_Setup_controls() {
    fillSensorLists(true);
}

void KV_Log_Setup::fillSensorLists(bool reportProgress) {
    core::ErrorScope es(QString{});
    const auto &log = project::document().log();
    // One list of names shared by the 64 lists.
    QStringList names;
    // Names are added in table order, so position k in the list is sensor k of the table; the
    // choices depend on this.
    for (int k = 0; k < log.Sensor_count; ++k)
        names << log.Log_Sens_Def_Tab[size_t(k)][1];
    for (int c = 0; c < kShownSensorLists; ++c) {
        es.step([&] { Log_Sensor_combo[size_t(c)].setItems(names); });
        // Continues the bar from 40 in whole numbers: list 32 gives 47 and list 63 gives 54. The
        // log window is looked up on each pass and left alone if it is not loaded.
        if (LogShell *w = reportProgress ? loadedLogWindow() : nullptr) w->setProgress(40 + 15 * c / 64);
    }
}

// Sets the combos without choosing anything in the document. A stored "-1" clears the selection,
// and a sensor without a place in the list leaves the combo as it was. The old value of selecting_
// is put back rather than false, so a caller that had set it keeps its protection.
void KV_Log_Setup::showSensorChoices() {
    const auto &log = project::document().log();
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
