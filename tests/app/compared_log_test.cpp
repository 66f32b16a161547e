// A recording compared with another, as a tuner does it on a fresh installation: the open
// pull in mph, a pull saved in km/h opened beside it. The compared file changes nothing of
// the open project, and every column is in the unit its label says, on the chart and in
// the export, also after the unit is changed while they are compared.
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <cmath>

#include "app/FreshInstallApp.h"
#include "core/Context.h"
#include "core/CoreState.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/KV_Log.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogMenus.h"
#include "logwin/LogSignalSelector.h"
#include "mainwin/MainMenus.h"
#include "project/ProjectDocument.h"
#include "support/QtViews.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;
using platform::Answer;

namespace {

constexpr int kSpeedChannel = 67;
constexpr double kKmhPerMph = 3.6 / 2.237;

class ComparedLog : public FreshInstall {
protected:
    void SetUp() override {
        FreshInstall::SetUp();
        w = startProgram();
        newMessages();
        views = installQtViews();
        folder = core::state().Log_folder;
        logWindow().show();
        logWindow().selector().Check_SignalsToView[kSpeedChannel].setValue(1);
        // Pull B, 120 rows, saved in km/h; pull A, the same rows and 80 more, in mph.
        savePull("pull_B.vpj", 120, "pull B");
        car().show();
        click(car(), car().Speed_option[1]);
        app().forms.close<logwin::KV_CarSettings>();
        savePull("pull_A.vpj", 200, "pull A");
        fakes->fileDialogs->openAnswers.push_back(folder + "/pull_A.vpj");
        fakes->messages->answers = {Answer::No};
        action(logWindow().menus().Log_File_Open)->trigger();
        ASSERT_EQ(log().session.Log_rows, 200);
        ASSERT_EQ(joined(newMessages()), "Do you want to use tuning settings from this project file?");
        fakes->messages->answers.clear();
    }
    logwin::KV_Log &logWindow() { return ui::form<logwin::KV_Log>(); }
    logwin::KV_CarSettings &car() { return ui::form<logwin::KV_CarSettings>(); }
    QAction *action(const ui::MenuItem &item) {
        ui::qt::flushRedraws();
        return views->windowOf(logWindow())->actionOf(item);
    }
    void click(ui::Form &form, ui::Control &option) {
        ui::qt::flushRedraws();
        QWidget *widget = views->windowOf(form)->widgetOf(option);
        ASSERT_NE(widget, nullptr);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(6, widget->height() / 2));
        ui::qt::flushRedraws();
    }
    // An engine pulling from 2000 rpm, the rows of a file as the box writes them.
    void savePull(const QString &name, int rows, const QString &description) {
        auto &session = log().session;
        session.Log_rows = rows;
        session.Log_channel_count = 51;
        for (int r = 1; r <= rows; ++r)
            for (int c = 0; c < 51; ++c)
                session.LogRawArray.at(r, c) = c == 0 ? 2000 + 20 * r : 100 + c;
        project::document().editCell(4, 2, description);
        logWindow().KV_Show_LogArray_Data();
        fakes->fileDialogs->saveAnswers.push_back(folder + "/" + name);
        w.menus().mnu_Save_As_Project_Click();
    }
    void compareWith(const QString &name) {
        fakes->fileDialogs->openAnswers.push_back(folder + "/" + name);
        fakes->messages->answers = {Answer::No};
        action(logWindow().menus().Compare_mnu)->trigger();
    }
    double speed(int row) { return log().session.LogArray.at(row, kSpeedChannel + 1); }
    double comparedSpeed(int row) { return log().session.LogCompareArray.at(row, kSpeedChannel + 1); }
    // The export's header and a row, split at its tabs.
    QStringList exported(int line) {
        fakes->fileDialogs->saveAnswers.push_back(folder + "/chart.csv");
        action(logWindow().menus().Log_Picture_File_Save_As)->trigger();
        QFile f(folder + "/chart.csv");
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll()).split("\r\n").value(line).split('\t');
    }
    // Every column of the chart and the export that shows the speed, by its label.
    QStringList speedLabels() {
        QStringList labels;
        ui::Chart &chart = logWindow().chart().MSChart1;
        for (int c = 1; c <= chart.columnCount(); ++c)
            if (chart.columnLabel(c).startsWith("Speed")) labels << chart.columnLabel(c);
        for (const QString &field : exported(0))
            if (field.startsWith("Speed")) labels << "export: " + field;
        return labels;
    }

    mainwin::MainWindowParts w;
    ui::qt::QtViewHost *views = nullptr;
    QString folder;
};

TEST_F(ComparedLog, AComparedFileChangesNothingOfTheOpenProjectAndIsShownInItsUnits) {
    const logging::LogState before = log();
    const auto info = [this] {
        const logwin::LogFilePanel &f = logWindow().files();
        return QStringList{f.txt_Log_Date.text(), f.txt_Log_time.text(), f.txt_Log_Length.text(),
                           f.txt_Log_Free_Text.text()};
    };
    const QStringList shownInfo = info();
    ASSERT_EQ(shownInfo.value(2), "9.95 s");
    ASSERT_EQ(speedLabels(), (QStringList{"Speed [mph]", "export: Speed [mph]"}));

    compareWith("pull_B.vpj");
    ASSERT_TRUE(app().logView.Compare_mode);
    EXPECT_EQ(logWindow().caption(), core::state().Title_prefix + "pull_A.vpj compared with pull_B.vpj");
    EXPECT_EQ(log().Log_Settings_Tab, before.Log_Settings_Tab);
    EXPECT_EQ(log().Log_Sens_Def_Tab, before.Log_Sens_Def_Tab);
    EXPECT_EQ(log().Log_Row_Def, before.Log_Row_Def);
    EXPECT_EQ(log().session.Log_rows, 200);
    EXPECT_TRUE(car().Speed_option[1].value()) << "the car window still shows mph";
    EXPECT_EQ(info(), shownInfo) << "File information names the open file";
    EXPECT_TRUE(logWindow().files().txt_Log_Free_Text_compare.visible());
    EXPECT_EQ(logWindow().files().txt_Log_Free_Text_compare.text(), "pull B");

    EXPECT_EQ(speedLabels(), (QStringList{"Speed [mph]", "Speed [mph](2)", "export: Speed [mph]",
                                          "export: Speed [mph](2)"}));
    // Rows well inside both pulls: the smoothing treats each pull's last rows by its end.
    for (int r : {20, 60, 100}) {
        SCOPED_TRACE(r);
        EXPECT_DOUBLE_EQ(speed(r), before.session.LogArray.at(r, kSpeedChannel + 1)) << "the open log stays";
        EXPECT_NEAR(comparedSpeed(r), speed(r), 0.01) << "the same pull, in the same unit";
    }
    EXPECT_GT(speed(60), 10);
    const QStringList row = exported(60);
    const QStringList header = exported(0);
    EXPECT_NEAR(row.value(int(header.indexOf("Speed [mph](2)"))).toDouble(),
                row.value(int(header.indexOf("Speed [mph]"))).toDouble(), 0.01);

    // Back to km/h while they are compared: both are calculated again in it.
    car().show();
    click(car(), car().Speed_option[0]);
    app().forms.close<logwin::KV_CarSettings>();
    EXPECT_EQ(speedLabels(), (QStringList{"Speed [km/h]", "Speed [km/h](2)", "export: Speed [km/h]",
                                          "export: Speed [km/h](2)"}));
    for (int r : {20, 60, 100}) {
        SCOPED_TRACE(r);
        EXPECT_NEAR(speed(r), before.session.LogArray.at(r, kSpeedChannel + 1) * kKmhPerMph, 0.02);
        EXPECT_NEAR(comparedSpeed(r), speed(r), 0.01);
    }
    EXPECT_EQ(joined(errorLines()), "");
}

} // namespace
