// A recording after PAUS while the box streams on: its rows, chart and export stay as they
// were recorded, with speed, power and torque in their units as a recalculation gives them;
// the live values go on showing. On a fresh installation, on simulated time.
#include <gtest/gtest.h>

#include <QFile>

#include "FreshInstallApp.h"
#include "logging/RowConversion.h"
#include "logwin/KV_CarSettings.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogMenus.h"
#include "logwin/LogSignalSelector.h"
#include "ui/Chart.h"

using namespace testing_support;

namespace {

class PausedRecording : public FreshInstallOnline {
protected:
    logwin::LogOnlinePanel &online() { return logWindow().online(); }
    const ui::Chart &chart() { return logWindow().chart().MSChart1; }
    // Speed, power and torque charted beside engine speed.
    void chartDerivedValues() {
        auto &selector = logWindow().selector();
        for (int column :
             {log().Signal_channel_Speed, log().Signal_channel_Power, log().Signal_channel_Torque})
            selector.Check_SignalsToView[size_t(column - 1)].setValue(1);
    }
    // Export log data to the log folder; the file's bytes.
    QByteArray exportChart(const QString &name) {
        const QString path = userLogFile(name);
        fakes->fileDialogs->saveAnswers.push_back(path);
        logWindow().menus().Log_Picture_File_Save_As.click();
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The export's rows: its lines but the header.
    static int exportedRows(const QByteArray &text) { return int(text.trimmed().count("\r\n")); }
    std::vector<double> column(int c) {
        std::vector<double> out;
        for (int r = 1; r <= log().session.Log_rows; ++r)
            out.push_back(log().session.LogArray.at(r, c));
        return out;
    }
};

TEST_F(PausedRecording, StaysStillWhileTheStreamGoesOnAndTheLiveValuesMove) {
    startOnline();
    chartDerivedValues();
    stream(3.0);
    online().cmd_Start_Recording.click();
    stream(10.0);
    online().cmd_Stop_Recording.click();
    const int recorded = log().session.Log_rows;
    ASSERT_GT(recorded, 150);
    const QByteArray before = exportChart("before.csv");
    EXPECT_EQ(chart().rowCount(), recorded);
    EXPECT_EQ(exportedRows(before), recorded);

    const double shownBefore = log().Current_signal_value.RPM;
    const int liveBefore = app().stream.Online_row_counter;
    const double frameBefore = log().session.LogRawArray.at(liveBefore, 0);
    stream(5.0);
    EXPECT_NE(log().session.LogRawArray.at(app().stream.Online_row_counter, 0), frameBefore)
        << "the stream went on";
    EXPECT_NE(log().Current_signal_value.RPM, shownBefore) << "the gauges follow the live frames";
    EXPECT_EQ(log().session.Log_rows, recorded);
    // The chart drawn anew, as a signal charted and taken off again draws it.
    auto &shown = logWindow().selector().Check_SignalsToView[size_t(log().Signal_channel_MAP - 1)];
    shown.setValue(!shown.value());
    shown.setValue(!shown.value());
    const QByteArray after = exportChart("after.csv");
    EXPECT_EQ(chart().rowCount(), recorded);
    EXPECT_EQ(exportedRows(after), recorded);
    EXPECT_TRUE(after == before) << "the export moved with the live frames";
    EXPECT_EQ(joined(errorLines()), "");
}

// Right after PAUS speed is in km/h and torque in Nm, the values a recalculation (closing
// the car settings) gives; while recording each new row has them in their units too.
TEST_F(PausedRecording, SpeedPowerAndTorqueAreWhatClosingTheCarSettingsGives) {
    startOnline();
    chartDerivedValues();
    stream(3.0);
    online().cmd_Start_Recording.click();
    stream(10.0);
    const auto &s = log().session;
    const int newest = s.Log_rows;
    const double rpm = s.LogArray.at(newest, log().Signal_channel_RPM);
    ASSERT_GT(rpm, 0);
    EXPECT_DOUBLE_EQ(s.LogArray.at(newest, log().Signal_channel_Speed), logging::vehicleSpeed(s.power, rpm))
        << "a live row's speed is in km/h";
    EXPECT_GT(s.power.Gearing, 0);

    online().cmd_Stop_Recording.click();
    const auto speed = column(log().Signal_channel_Speed), power = column(log().Signal_channel_Power),
               torque = column(log().Signal_channel_Torque);
    const QByteArray paused = exportChart("paused.csv");
    EXPECT_TRUE(std::any_of(torque.begin(), torque.end(), [](double t) { return t > 0; }))
        << "torque is computed";
    for (size_t i = 0; i < speed.size(); ++i)
        ASSERT_DOUBLE_EQ(speed[i],
                         logging::vehicleSpeed(s.power, s.LogArray.at(int(i) + 1, log().Signal_channel_RPM2)))
            << "row " << i + 1;

    auto &car = ui::form<logwin::KV_CarSettings>();
    car.show();
    ui::forms().close<logwin::KV_CarSettings>();
    EXPECT_EQ(column(log().Signal_channel_Speed), speed);
    EXPECT_EQ(column(log().Signal_channel_Power), power);
    EXPECT_EQ(column(log().Signal_channel_Torque), torque);
    EXPECT_TRUE(exportChart("recalculated.csv") == paused) << "the chart's values moved on recalculation";
    EXPECT_EQ(joined(errorLines()), "");
}

} // namespace
