// A log whose rows were damaged (a line cut short, a value that is no number, a line of
// another shape) opened with Ctrl+O in the log window: the chart draws the file's rows
// only, and the count under the chart names every line that did not become a row.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTextEdit>

#include "LogWindowFixture.h"
#include "core/ProjectFileFormat.h"
#include "logwin/LogChartPanel.h"
#include "project/ProjectDocument.h"
#include "support/QtViews.h"
#include "ui/Shortcuts.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;
using platform::Answer;

namespace {

constexpr int kGoodRows = 40;

// Channel 0 charted as its raw value; row r holds 1000 + r in every field.
QByteArray rowsProject() {
    const core::ProjectBlocks blocks{
        "[log_row_def]\r\nLog_Row_Def=\t0\tRaw\tRaw\t0\t1\t0\t1\t1\t\r\n[end log_row_def]\r\n",
        "[log_sens_def]\r\nLog_Sens_Def=\t0\tRaw value\tLIN\tSys\traw\t0\t128\t0\t0\t255\t\r\n"
        "[end log_sens_def]\r\n",
        "[readable_settings]\r\nBox: RX30\r\n[end readable_settings]\r\n",
        "[log_settings]\r\nLog_Settings=\t7\tView_Rows\t1\t" + QString::number(kGoodRows) +
            "\t\r\n[end log_settings]\r\n",
        QString()};
    std::array<int32_t, core::kFileRowChannels> row{};
    return core::buildProjectFile(blocks, false, kGoodRows, [&](int r) {
        row.fill(1000 + r);
        return row.data();
    });
}

// `lines` put before row line `before` (counted from 0) of the project's rows.
QByteArray withLinesBeforeRow(QByteArray bytes, int before, const QByteArray &lines) {
    qsizetype at = bytes.indexOf("[log_data]\r\n") + qsizetype(sizeof("[log_data]\r\n") - 1);
    for (int i = 0; i < before; ++i)
        at = bytes.indexOf('\n', at) + 1;
    return bytes.insert(at, lines);
}

class DamagedRows : public LogWindowFixture {
protected:
    DamagedRows() : views(installQtViews()) {
        log().show();
        ui::qt::flushRedraws();
    }
    ~DamagedRows() override { log().chart().MSChart1.setSource(nullptr); }

    void open(const QByteArray &bytes) {
        write(path("damaged.vpj"), bytes);
        fakes->fileDialogs->openAnswers.push_back(path("damaged.vpj"));
        fakes->messages->answers = {Answer::No};
        ASSERT_TRUE(ui::fireShortcut(log(), QKeySequence(Qt::CTRL | Qt::Key_O)));
        ui::qt::flushRedraws();
    }
    QWidget *widget(ui::Control &c) { return views->windowOf(log())->widgetOf(c); }
    // What the row-count box shows, or nothing while it is hidden.
    QString countShown() {
        QWidget *w = widget(log().Text4);
        if (!w || !w->isVisible()) return {};
        if (auto *e = qobject_cast<QPlainTextEdit *>(w)) return e->toPlainText();
        if (auto *e = qobject_cast<QTextEdit *>(w)) return e->toPlainText();
        return w->property("text").toString();
    }
    // The curve's values as drawn, in row order.
    std::vector<double> curve() {
        auto *plot = qobject_cast<QCustomPlot *>(widget(log().chart().MSChart1));
        std::vector<double> values;
        if (!plot || plot->graphCount() == 0) return values;
        for (auto p = plot->graph(0)->data()->constBegin(); p != plot->graph(0)->data()->constEnd(); ++p)
            values.push_back(p->value);
        return values;
    }
    ui::qt::QtViewHost *views;
};

TEST_F(DamagedRows, OnlyTheFilesRowsAreDrawnAndEveryDroppedLineIsCounted) {
    QByteArray unreadable = "$";
    for (int j = 0; j < 51; ++j)
        unreadable += j == 30 ? "12a45 " : "01000 ";
    const struct {
        const char *what;
        QByteArray lines;
        int dropped;
    } cases[] = {
        {"a line cut inside its first field", "$12 34\r\n", 1},
        {"a line cut after a few fields", "$01234 01235 01236 \r\n", 1},
        {"a value that is no number", unreadable + "\r\n", 1},
        {"lines of another shape and a cut line",
         "this is garbage\r\n$12 34\r\n"
         "\xff\xfe junk\r\n",
         3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        open(withLinesBeforeRow(rowsProject(), 20, c.lines));
        EXPECT_EQ(project::document().log().session.Log_rows, kGoodRows);
        EXPECT_EQ(countShown(), QString::number(c.dropped) +
                                    " log rows with distortion. \n0 log rows with special engine data");
        const std::vector<double> drawn = curve();
        ASSERT_EQ(drawn.size(), size_t(kGoodRows));
        for (size_t i = 0; i < drawn.size(); ++i)
            ASSERT_EQ(drawn[i], 1001 + double(i)) << "point " << i;
    }
    open(rowsProject());
    EXPECT_EQ(countShown(), QString()) << "a sound file shows no count";
}

} // namespace
