// A channel's sensor chosen by the user or filled in by the program, in the program as it
// starts: only the user's choice of an input's sensor marks the project and the box's log
// set-up changed and has the main window show the input's new sensor; LOG READ's choices
// and a block of the project read again change no more than the tables.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTest>
#include <algorithm>
#include <functional>

#include "app/FreshInstallApp.h"
#include "boxsim/Box.h"
#include "link/LogMemory.h"
#include "logging/LogSetupEdits.h"
#include "logwin/KV_Log_Setup.h"
#include "mainwin/CommPanel.h"
#include "project/ProjectDocument.h"
#include "project/ProjectNotice.h"
#include "support/QtViews.h"
#include "ui/Env.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;

namespace {

// The AFR input's channel row.
constexpr int kInputRow = 1;

class SensorChoiceEdits : public FreshInstall {
protected:
    void SetUp() override {
        FreshInstall::SetUp();
        views = installQtViews();
        w = startProgram();
        newMessages();
    }
    const QString &sensorOf(int row) { return log().Log_Row_Def[size_t(row)][3]; }
    // The box holds the program's log set-up but the last channel's record, whose choice
    // would run as the user's; the row's sensor is then another one, as a fill stores it.
    void boxHoldsTheSetUpButTheRowsSensor() {
        w.comm().Write_Logmem_bin_command_cmd.click();
        ASSERT_EQ(joined(newMessages()), "");
        sim->with([](boxsim::Box &b) {
            std::fill_n(b.logMemory.begin() + 4 * boxlink::kLogMemoryBlockSize +
                            boxlink::kLogMemoryBlockSize / 2,
                        boxlink::kLogMemoryBlockSize / 2, uint8_t(' '));
        });
        written = sensorOf(kInputRow);
        const int other = written == "0" ? 1 : 0;
        ASSERT_TRUE(
            logging::takeSensorChoice(log(), kInputRow, other, logging::listedSensors(log(), kInputRow)));
    }

    ui::qt::QtViewHost *views = nullptr;
    mainwin::MainWindowParts w;
    QString written;
};

TEST_F(SensorChoiceEdits, OnlyTheUsersChoiceOfAnInputsSensorCountsAsAChange) {
    const struct {
        const char *what;
        std::function<void()> choose;
        bool user;
    } cases[] = {
        {"LOG READ's fill",
         [this] {
             boxHoldsTheSetUpButTheRowsSensor();
             w.comm().Read_Logmem_bin_command_cmd.click();
             EXPECT_EQ(joined(newMessages()), "");
             EXPECT_EQ(sensorOf(kInputRow), written) << "the box's choice is taken";
         },
         false},
        {"the log settings read again", [] { project::document().loadSettings(); }, false},
        {"the sensor definitions read again", [] { project::document().loadSensorDefinitions(); }, false},
        {"the user's pick in the list",
         [this] {
             auto &setup = ui::form<logwin::KV_Log_Setup>();
             setup.show();
             ui::qt::flushRedraws();
             auto *list = qobject_cast<QComboBox *>(
                 views->windowOf(setup)->widgetOf(setup.Log_Sensor_combo[kInputRow]));
             ASSERT_NE(list, nullptr);
             const int before = list->currentIndex();
             QTest::keyClick(list, Qt::Key_Down);
             EXPECT_EQ(sensorOf(kInputRow), QString::number(before + 1));
         },
         true},
    };
    int inputTold = 0;
    const auto heard =
        app().projectNotice.subscribe(project::ProjectNotice::Event::InputSensorChosen, [&] { ++inputTold; });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        log().Unsaved_Log_File = log().Changed_LogMem_Sensors = false;
        inputTold = 0;
        c.choose();
        EXPECT_EQ(log().Unsaved_Log_File, c.user);
        EXPECT_EQ(log().Changed_LogMem_Sensors, c.user);
        EXPECT_EQ(inputTold, c.user ? 1 : 0);
    }
    EXPECT_EQ(joined(errorLines()), "");
}

} // namespace
