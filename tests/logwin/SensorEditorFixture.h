/*
 * Fills the sensor table first and then has the setup window update its controls, so the editor
 * starts from complete data. Tests open a definition through the combo box, read the results from
 * the grid and the type buttons, and find the commands sent in `commands.calls`.
 */
#pragma once
// The sensor editor over 120 definitions whose lists are filled, with the commands
// it sends to other windows recorded.
#include "core/Installed.h"
#include "logging/DefaultLogLayout.h"
#include "logwin/KV_Log.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/KV_Sensor_Editor.h"
#include "support/AppFixture.h"
#include "support/QuietCommands.h"
#include "support/SensorFixtures.h"

namespace testing_support {

struct EditorCommands : QuietCommands {
    void showMainWindow() override { calls << "showMainWindow"; }
    // Recorded as "Update_All", unlike the method's own name; tests have to compare with that
    // text.
    void updateAll() override { calls << "Update_All"; }
    QStringList calls;
};

class SensorEditorFixture : public AppFixture {
protected:
    SensorEditorFixture() {
        ui::form<logwin::KV_Log>().carDataSource = nullptr;
        auto &t = log();
        logging::setStandAloneSignalChannels(t);
        t.Sensor_count = 120;
        for (int k = 0; k < t.Sensor_count; ++k) {
            t.Log_Sens_Def_Tab[size_t(k)][0] = QString::number(k);
            t.Log_Sens_Def_Tab[size_t(k)][1] = QString("S%1").arg(k);
            t.Log_Sens_Def_Tab[size_t(k)][2] = "LIN";
            t.Log_Sens_Def_Tab[size_t(k)][3] = "Sys";
        }
        ui::form<logwin::KV_Log_Setup>().Update_KV_Log_Setup_controls();
    }
    logging::LogState &log() { return app().log; }
    logwin::KV_Sensor_Editor &ed() { return ui::form<logwin::KV_Sensor_Editor>(); }
    // Opens definition k as a user does: drop the list down, choose its entry.
    void open(int k) {
        ed().View_Log_Sensor_Combo_DropDown();
        // Clearing the choice first makes the next line a change even when definition k is already
        // open. One entry precedes the definitions, so definition 0 is entry 1.
        ed().View_Log_Sensor_Combo.setListIndex(-1);
        ed().View_Log_Sensor_Combo.setListIndex(k + 1);
    }
    QString out(int row) { return ed().Sensor_grid.textMatrix(row, 3); }
    // The index of the first type button that is set, or -1 when none is.
    int kind() {
        for (int i = 0; i < 3; ++i)
            if (ed().Sensor_Type[size_t(i)].value()) return i;
        return -1;
    }

    EditorCommands commands;

private:
    // Declared after `commands`, so it is built later and destroyed earlier, and the pointer it
    // holds stays valid throughout.
    InstalledCommands installed_{&commands};
};

} // namespace testing_support
