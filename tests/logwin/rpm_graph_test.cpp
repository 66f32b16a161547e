// The RPM graph window: the ticked signals against engine speed (with the compare
// log) or manifold pressure, the point readout, the printout and the export, and its
// redraw with the log chart.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

#include "LogWindowFixture.h"
#include "logwin/ChartExport.h"
#include "logwin/KV_RPM.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogSignalSelector.h"
#include "support/FakePlatform.h"
#include "support/QtViews.h"
#include "ui/ChartText.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

using namespace testing_support;

namespace {

// Checks the graph that plots the ticked signals against engine speed or manifold pressure, from
// the columns it builds to its readout, export and printout. The constructor fills both logs with
// values that tell their own row and column, so an expected 31 means row 3, column 1. The tests
// then set the view window or compare state, call Show_RPM or switch the reference option, and
// read the chart's grid back. Rows and mode are set before the drawing call, because the chart is
// filled from them at that moment.
class RpmGraph : public LogWindowFixture {
protected:
    RpmGraph() {
        auto &log = app().log;
        auto &s = log.session;
        s.Log_rows = 50;
        for (int r = 1; r <= 6500; ++r)
            for (int c = 0; c <= 10; ++c) {
                s.LogArray.at(r, c) = r * 10 + c;
                // The compare log holds the same numbers negated, so the sign of a plotted value
                // tells which log it came from.
                s.LogCompareArray.at(r, c) = -(r * 10 + c);
            }
        app().logView.rows.StartRow = 3;
        app().logView.rows.StopRow = 6;
        app().log.Current_file_name = "New1.vpj";
        log.Compare_file_name = "run2.vpj";
        // RPM is channel 0 (column 1), MAP channel 3 (column 4).
        for (auto [c, caption] : {std::pair{0, "RPM"}, {1, "A"}, {3, "MAP"}, {5, "B"}}) {
            // Channel 0 starts at column 1, so a channel's values lie one column past its number:
            // B, channel 5, reads column 6 and gives 36 in row 3.
            defineSignal(c, caption, "u");
            w.selector().Check_SignalsToView[size_t(c)].setValue(1);
        }
    }
    // Chart columns count from 1, and a series takes an x column followed by its y column, so the
    // labels come back in pairs.
    QStringList labels() const {
        QStringList out;
        for (int c = 1; c <= g.MSChart2.columnCount(); ++c)
            out << g.MSChart2.columnLabel(c);
        return out;
    }
    logwin::KV_Log &w = log();
    logwin::KV_RPM &g = ui::form<logwin::KV_RPM>();
};

TEST_F(RpmGraph, CompareModePairsEachSignalWithItsCompareSeries) {
    app().logView.Compare_mode = true;
    // Pairs log row 3 with compare row 6499 and row 4 with 6500; rows 5 and 6 then fall past the
    // compare data and must plot as 0.
    app().logView.rows.Compare_start_row = 6499;
    g.Show_RPM();
    // Four columns for each signal: its own x and y, then the compare log's x and y. The signal's
    // name stands on the x column. RPM is ticked too but gets no series, being the axis.
    EXPECT_EQ(labels(), QStringList({"A [u]", "RPM", "A [u](2)", "", "MAP [u]", "RPM", "MAP [u](2)", "",
                                     "B [u]", "RPM", "B [u](2)", ""}));
    EXPECT_EQ(g.MSChart2.footnote, "New1.vpj  compared with  run2.vpj");
    EXPECT_EQ(g.MSChart2.axisX.title, "RPM");
    EXPECT_EQ(g.MSChart2.rowCount(), 4);
    EXPECT_EQ(g.MSChart2.data(1, 1), 31) << "x: RPM of row 3";
    EXPECT_EQ(g.MSChart2.data(1, 2), 32) << "y: A of row 3";
    EXPECT_EQ(g.MSChart2.data(2, 3), -65001) << "compare row 6500";
    EXPECT_EQ(g.MSChart2.data(2, 4), -65002);
    EXPECT_EQ(g.MSChart2.data(3, 3), 0) << "compare row past 6500";
    EXPECT_EQ(g.MSChart2.data(3, 4), 0);
}

TEST_F(RpmGraph, MapReferenceIgnoresTheCompareLogAndPlotsTheRpmBox) {
    app().logView.Compare_mode = true;
    g.Show_RPM();
    // Setting the option redraws the graph by itself, with no second Show_RPM.
    g.MAP_Option.setValue(true);
    // MAP is now the axis and loses its series, while RPM gains one. The "(2)" columns are gone
    // although Compare_mode is still on.
    EXPECT_EQ(labels(), QStringList({"RPM [u]", "MAP", "A [u]", "MAP", "B [u]", "MAP"}));
    EXPECT_EQ(g.MSChart2.footnote, "New1.vpj  compared with  run2.vpj") << "kept from the last RPM plot";
    EXPECT_EQ(g.MSChart2.axisX.title, "MAP");
    EXPECT_EQ(g.MSChart2.data(1, 1), 34);
    EXPECT_EQ(g.MSChart2.data(1, 2), 31);
}

TEST_F(RpmGraph, ViewWindowBoundsThePoints) {
    struct Case {
        int start, stop, points;
    };
    // Both ends of the window count: 3..3 is one point, and 6490..7000 gives 7000 - 6490 + 1 =
    // 511, not cut at the last filled row. A stop before the start gives no points.
    for (const Case &c : {Case{3, 3, 1}, Case{3, 2, 0}, Case{7, 3, 0}, Case{6490, 7000, 511}}) {
        app().logView.rows.StartRow = c.start;
        app().logView.rows.StopRow = c.stop;
        g.Show_RPM();
        EXPECT_EQ(g.MSChart2.rowCount(), c.points) << c.start << ".." << c.stop;
    }
    // Reads the chart left by the last case, so that case has to stay last: point 11 is row 6490 +
    // 10 = 6500.
    EXPECT_EQ(g.MSChart2.data(11, 1), 65001);
    EXPECT_EQ(g.MSChart2.data(12, 1), 0) << "past row 6500";
}

TEST_F(RpmGraph, PointReadoutListsEverySeriesAtTheClickedRow) {
    auto &s = app().log.session;
    // 2.125 and 2.375 are exact in binary, hence real ties, and show that the readout rounds half
    // to even: 2.12 and 2.38.
    s.LogArray.at(4, 1) = 2.125;
    s.LogArray.at(4, 2) = 2.375;
    s.LogArray.at(4, 6) = 123456.78;
    g.Show_RPM();
    // The press has to come first: the selection call carries no position, and the readout and the
    // vertical line are placed from the press. The second point is row 4, since the window starts
    // at row 3.
    g.MSChart2.mouseDown(1, 0, 1500, 2000);
    g.MSChart2_PointSelected(2, 2);
    EXPECT_EQ(g.txt_LineData.text(),
              "A [u] - 2.12 ; 2.38\r\nMAP [u] - 2.12 ; 44\r\nB [u] - 2.12 ; 123456.78\r\n");
    // The longest line: 24 characters and its CR LF.
    EXPECT_EQ(g.txt_LineData.width(), 2230);
    EXPECT_EQ(g.txt_LineData.height(), 700);
    EXPECT_EQ(g.txt_LineData.top(), g.MSChart2.top() + 2100);
    EXPECT_EQ(g.txt_LineData.left(), 1500);
    EXPECT_TRUE(g.frame_Vertical_line.visible());
    EXPECT_EQ(g.frame_Vertical_line.left(), 1500);

    g.Clear_LineTextWindow();
    EXPECT_EQ(g.txt_LineData.text(), "Show value by clicking at a line.");
    // The hint goes back beside the reference box, above the chart.
    EXPECT_EQ(g.txt_LineData.left(), 2295);
    EXPECT_EQ(g.txt_LineData.top(), 480);
    EXPECT_FALSE(g.frame_Vertical_line.visible());
}

TEST_F(RpmGraph, LogChartRedrawRedrawsTheShownGraphAgainstRpm) {
    g.show();
    g.MAP_Option.setValue(true);
    int passes = 0;
    // Counts the progress reports of a recalculation, so a redraw that converted the whole log
    // again would show up here.
    w.progressHook = [&](int) { ++passes; };
    const unsigned before = g.MSChart2.revision();
    w.chart().Update_Chart();
    // MAP is still the chosen option, yet a redraw that comes from the log chart plots against
    // RPM. Activating the window brings the chosen reference back.
    EXPECT_EQ(g.MSChart2.axisX.title, "RPM");
    EXPECT_GT(g.MSChart2.revision(), before);
    EXPECT_EQ(passes, 0) << "no whole-log recalculation";
    g.Form_Activate();
    EXPECT_EQ(g.MSChart2.axisX.title, "MAP");

    // A hidden graph is left alone; had the redraw reached it, the title would have turned to RPM
    // again.
    g.hide();
    w.chart().Update_Chart();
    EXPECT_EQ(g.MSChart2.axisX.title, "MAP");
}

TEST_F(RpmGraph, ExportWritesRowRpmAndTheGridText) {
    g.Show_RPM();
    fakes->fileDialogs->saveAnswers.push_back(path("g.csv"));
    g.mnu_export.click();
    // The proposed name comes from the log's own, New1.vpj, and ends in .bmp; the answer g.csv
    // still yields text.
    EXPECT_EQ(fakes->fileDialogs->proposedNames, QStringList{"New1_vbl.bmp"});
    QFile f(path("g.csv"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_EQ(text, ("Row\tRPM" + ui::chartDataText(g.MSChart2) + "\r\n").toLatin1());
    // The extra RPM heading moves the chart's labels one column to the right, so each stands over
    // its values: 31 under RPM, 32 under A [u]. The first field is the point's number, 1, not log
    // row 3.
    EXPECT_TRUE(text.startsWith("Row\tRPM\tA [u]\tRPM\tMAP [u]\tRPM\tB [u]\tRPM\r\n1\t31\t32\t"));
}

TEST_F(RpmGraph, PrintsEachCopyOnALandscapePageAndKeepsTheChosenOrientation) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path("print.pdf"));
    printer.setCopyCount(3);
    // Starts from portrait so that the check after printing can tell a restored orientation from
    // one that was left at landscape.
    printer.setPageOrientation(QPageLayout::Portrait);
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    logwin::printLandscapeCopies(printer, picture);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    QFile pdf(path("print.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QString bytes = QString::fromLatin1(pdf.readAll());
    // "/Type /Page" also matches inside "/Type /Pages", so the page tree nodes are taken off to
    // leave the three copies.
    EXPECT_EQ(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 3);
    const QRegularExpression box(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])");
    int boxes = 0;
    for (const QRegularExpressionMatch &m : box.globalMatch(bytes)) {
        ++boxes;
        EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble()) << "landscape";
    }
    // Without a match the loop above would check nothing and still pass.
    EXPECT_GT(boxes, 0);

    // Through the window: the print seam's dialog; cancelled, nothing is printed.
    fakes->printing->answers.push_back(std::nullopt);
    g.mnu_Print.click();
    fakes->printing->answers.push_back(path("window.pdf"));
    g.mnu_Print.click();
    EXPECT_TRUE(QFile::exists(path("window.pdf")));
}

TEST_F(RpmGraph, TheReferenceBoxAndTheHintLeaveThePlotAndItsLabelsFree) {
    // The views must be installed before the form is shown, as the test measures real widgets.
    ui::qt::QtViewHost *views = installQtViews();
    g.show();
    g.Show_RPM();
    ui::qt::FormWindow *window = views->windowOf(g);
    const auto placed = [&](const ui::Control &c) {
        QWidget *widget = window->widgetOf(c);
        // An empty rectangle intersects nothing, so a control without a widget would pass the
        // overlap check unless it failed here.
        EXPECT_NE(widget, nullptr);
        return widget ? QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()) : QRect();
    };
    for (QSize size : {QSize(7005, 6105), QSize(12000, 9000), QSize(5000, 4000)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        g.setWidth(size.width());
        g.setHeight(size.height());
        g.Form_Resize();
        ui::qt::flushRedraws();
        auto *plot = qobject_cast<QCustomPlot *>(window->widgetOf(g.MSChart2));
        ASSERT_NE(plot, nullptr);
        // The axis rectangle is laid out during a replot, so this brings it up to date with the
        // new size before it is measured.
        plot->replot();
        const QRect chart = placed(g.MSChart2);
        // The plot, its axis labels, title and legend all lie inside the chart's widget.
        EXPECT_TRUE(plot->rect().contains(plot->axisRect()->outerRect()));
        const ui::Control *clear[] = {&g.Frame1, &g.RPM_Option, &g.MAP_Option, &g.txt_LineData};
        for (const ui::Control *c : clear)
            EXPECT_FALSE(placed(*c).intersects(chart)) << c->name().toStdString();
    }
}

} // namespace
