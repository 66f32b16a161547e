// The chart while a longer log is compared: rows past the open log's end are labelled with
// their time and show only the compared log, on the drawn chart and in its export.
#include <gtest/gtest.h>

#include <QAction>
#include <cmath>

#include "ProjectFixture.h"
#include "core/CoreState.h"
#include "logwin/KV_Log.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogMenus.h"
#include "logwin/LogSignalSelector.h"
#include "support/QtViews.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;
using platform::Answer;

namespace {

// Holds a four-row log open in the log window and a forty-row one on disk beside it, so each test
// begins just before the comparison.
class CompareTimeLabels : public ProjectFixture {
protected:
    // Both answer queues are filled before the trigger because the open takes its path and its
    // reply from them while it runs.
    CompareTimeLabels() {
        views = installQtViews();
        app().core.Log_folder = path("");
        writeProject("short.vpj", datasetBlock(sampleDataset(220)), 4);
        writeProject("long.vpj", datasetBlock(sampleDataset(220)), 40);
        w.show();
        fakes->fileDialogs->openAnswers = {path("short.vpj")};
        fakes->messages->answers = {Answer::No};
        action(w.menus().Log_File_Open)->trigger();
        auto &channel = app().log.Log_Row_Def[0];
        channel[6] = channel[7] = "1";
        w.selector().Check_SignalsToView[0].setValue(1);
    }
    QAction *action(const ui::MenuItem &item) {
        ui::qt::flushRedraws();
        return views->windowOf(w)->actionOf(item);
    }
    // The labels the drawn chart puts on its time axis, by row.
    QMap<double, QString> drawnLabels() {
        // Pending redraws are flushed first, so the ticker read below belongs to the chart's
        // present state. A null plot needs a return by hand, since ASSERT macros cannot be used in
        // a function that returns a value.
        ui::qt::flushRedraws();
        auto *plot = qobject_cast<QCustomPlot *>(views->windowOf(w)->widgetOf(w.chart().MSChart1));
        EXPECT_NE(plot, nullptr);
        if (!plot) return {};
        const auto ticker = plot->xAxis->ticker().dynamicCast<QCPAxisTickerText>();
        EXPECT_FALSE(ticker.isNull());
        return ticker.isNull() ? QMap<double, QString>{} : ticker->ticks();
    }
    // Bound before the constructor body runs, so the body can use it; views stays null until the
    // body's first statement.
    logwin::KV_Log &w = log();
    ui::qt::QtViewHost *views = nullptr;
};

TEST_F(CompareTimeLabels, RowsPastTheOpenLogsEndShowTheirTimeAndOnlyTheComparedLog) {
    ASSERT_EQ(app().log.session.Log_rows, 4);
    fakes->fileDialogs->openAnswers = {path("long.vpj")};
    fakes->messages->answers = {Answer::No};
    action(w.menus().Compare_mnu)->trigger();
    ASSERT_TRUE(app().log.Compare_mode);
    const ui::Chart &chart = w.chart().MSChart1;
    ASSERT_EQ(chart.rowCount(), 40);
    ASSERT_EQ(chart.columnCount(), 2);
    // Rows count from 1: 4 is the open log's last row, 5 the first that only the compared log has,
    // 40 the last of all.
    for (int r : {1, 4, 5, 40}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(std::isnan(chart.data(r, 1)), r > 4) << "the open log holds no row past its end";
        EXPECT_FALSE(std::isnan(chart.data(r, 2)));
    }

    const QMap<double, QString> labels = drawnLabels();
    // Keeps the loop below from passing on an empty or nearly empty axis.
    ASSERT_GT(labels.size(), 2);
    for (auto it = labels.begin(); it != labels.end(); ++it) {
        SCOPED_TRACE(it.key());
        // Rows are 0.05 s apart and row 1 is time zero, so row 5 reads 0.20 and row 40 reads 1.95.
        EXPECT_EQ(it.value(), QString::number((it.key() - 1) * 0.05, 'f', 2));
    }
    EXPECT_GT(labels.lastKey(), 4) << "labels past the open log's end";

    fakes->fileDialogs->saveAnswers = {path("compared.csv")};
    action(w.menus().Log_Picture_File_Save_As)->trigger();
    const QList<QByteArray> lines = readFile("compared.csv").split('\n');
    ASSERT_GE(lines.size(), 41);
    for (int r : {1, 4, 5, 40}) {
        SCOPED_TRACE(r);
        // Trimming drops the line ending but not the empty middle field, so a row past the end
        // still splits into three.
        const QList<QByteArray> fields = lines[r].trimmed().split('\t');
        ASSERT_EQ(fields.size(), 3) << lines[r].toStdString();
        EXPECT_EQ(fields[0], QString::number((r - 1) * 0.05, 'f', 2).toLatin1());
        EXPECT_EQ(fields[1].isEmpty(), r > 4) << "no value made up for the open log";
        EXPECT_FALSE(fields[2].isEmpty());
    }
}

} // namespace
