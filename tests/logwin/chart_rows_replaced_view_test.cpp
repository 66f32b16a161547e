// The log chart as the Qt view draws it after the rows were replaced: another file opened
// (Ctrl+O in the log window) or a recording started over a file's rows. Every point the
// curve holds is the value the log holds at that row, however many rows came before; a
// recording's later ticks add their rows to what was drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/CoreState.h"
#include "core/ProjectFileFormat.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogOnlinePanel.h"
#include "mainwin/MainLinkFixture.h"
#include "support/QtViews.h"
#include "ui/Shortcuts.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;
using platform::Answer;

namespace {

using RowValue = std::function<int(int row)>;

RowValue risingFrom(int firstValue) {
    return [=](int r) { return firstValue + r; };
}

// Channel 0 shown as its raw value; the stream's update interval in seconds.
QByteArray projectWithRows(int rows, const RowValue &value, const QString &interval = QStringLiteral("0.2")) {
    QString settings = "[log_settings]\r\n";
    settings += "Log_Settings=\t7\tView_Rows\t1\t" + QString::number(rows) + "\t\r\n";
    settings += "Log_Settings=\t16\tLog_View\t20\t" + interval + "\t\r\n";
    settings += "[end log_settings]\r\n";
    const core::ProjectBlocks blocks{
        "[log_row_def]\r\nLog_Row_Def=\t0\tRaw\tRaw\t0\t1\t0\t1\t1\t\r\n[end log_row_def]\r\n",
        "[log_sens_def]\r\nLog_Sens_Def=\t0\tRaw value\tLIN\tSys\traw\t0\t128\t0\t0\t255\t\r\n"
        "[end log_sens_def]\r\n",
        "[readable_settings]\r\nBox: RX30\r\n[end readable_settings]\r\n", settings, QString()};
    std::array<int32_t, core::kFileRowChannels> row{};
    return core::buildProjectFile(blocks, false, rows, [&](int r) {
        row.fill(value(r));
        return row.data();
    });
}

class ChartRowsReplaced : public MainLinkFixture {
protected:
    ChartRowsReplaced() : views(installQtViews()) {
        app().core.Settings_valid = true;
        sim->with([](boxsim::Box &b) {
            b.frameValues = [](long index) {
                std::vector<uint16_t> v(47, 7);
                v[0] = uint16_t(30000 + index);
                return v;
            };
        });
        log.show();
        ui::qt::flushRedraws();
    }
    ~ChartRowsReplaced() override { log.chart().MSChart1.setSource(nullptr); }

    void open(const QString &name, const QByteArray &bytes) {
        QFile f(tmp.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        fakes->fileDialogs->openAnswers.push_back(tmp.filePath(name));
        fakes->messages->answers = {Answer::No};
        ASSERT_TRUE(ui::fireShortcut(log, QKeySequence(Qt::CTRL | Qt::Key_O)));
        ui::qt::flushRedraws();
    }
    QCustomPlot &plot() {
        auto *p = qobject_cast<QCustomPlot *>(views->windowOf(log)->widgetOf(log.chart().MSChart1));
        EXPECT_NE(p, nullptr);
        return *p;
    }
    // The curve's points that are not the value the log holds at their row; its last row.
    std::pair<int, int> wrongPoints() {
        const ui::Chart &chart = log.chart().MSChart1;
        const QCPGraph &curve = *plot().graph(0);
        int wrong = 0, last = 0;
        for (auto p = curve.data()->constBegin(); p != curve.data()->constEnd(); ++p) {
            const double held = chart.data(int(p->key), 1);
            if (!(p->value == held || (std::isnan(p->value) && std::isnan(held)))) ++wrong;
            last = int(p->key);
        }
        return {wrong, last};
    }
    // Simulated time with the stream's frames arriving, then one tick of the stream.
    void framesThenTick(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            fakes->clock->advance(0.1);
            fakes->clock->processEvents();
        }
        log.online().stream().tick.fire();
        ui::qt::flushRedraws();
    }
    ui::qt::QtViewHost *views;
};

// The second file's values lie elsewhere, or in the range of the first (the same scale,
// so nothing but the rows tells the chart that the curve is another one).
TEST_F(ChartRowsReplaced, AnotherFileOpenedIsDrawnWholeWhateverItsLength) {
    const RowValue sameRangeFalling = [](int r) { return 1300 - (r - 1) % 300; };
    const struct {
        int before, after;
        RowValue value;
    } cases[] = {{300, 302, risingFrom(5000)},
                 {300, 300, risingFrom(5000)},
                 {302, 120, risingFrom(5000)},
                 {300, 302, sameRangeFalling},
                 {300, 300, sameRangeFalling}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " rows, then " + std::to_string(c.after) + " from " +
                     std::to_string(c.value(1)));
        open("before.vpj", projectWithRows(c.before, risingFrom(1000)));
        ASSERT_EQ(wrongPoints(), std::make_pair(0, c.before));
        open("after.vpj", projectWithRows(c.after, c.value));
        ASSERT_EQ(app().log.session.Log_rows, c.after);
        EXPECT_EQ(log.chart().MSChart1.data(1, 1), c.value(1));
        EXPECT_EQ(wrongPoints(), std::make_pair(0, c.after));
    }
}

// A file's rows are shown; its first recording tick brings more rows than the file had.
TEST_F(ChartRowsReplaced, ARecordingOverAFileIsDrawnAsRecordedAndGrowsByItsTicks) {
    open("short.vpj", projectWithRows(40, risingFrom(1000), QStringLiteral("5")));
    ASSERT_EQ(wrongPoints(), std::make_pair(0, 40));
    goOnline();
    log.online().cmd_Start_Recording.click();
    framesThenTick(4);
    const int first = app().logView.rows.StopRow;
    ASSERT_GT(first, 40);
    EXPECT_GE(log.chart().MSChart1.data(1, 1), 30000) << "row 1 is the recording's";
    EXPECT_EQ(wrongPoints(), std::make_pair(0, first));

    const logging::LogChartSeries *series = log.chart().chartSeries();
    framesThenTick(1);
    ASSERT_GT(app().logView.rows.StopRow, first);
    EXPECT_EQ(log.chart().chartSeries(), series) << "a tick's rows are added to the series drawn";
    EXPECT_EQ(wrongPoints(), std::make_pair(0, app().logView.rows.StopRow));
}

} // namespace
