// The two 3-D windows: the graph window's chart switch, point click and size, and the
// 3-D map window's titles, views, refresh, export and colours; the commands that show them.
#include <QFile>

#include "core/Context.h"
#include "core/CoreState.h"
#include "image/ImageState.h"
#include "image/SettingsState.h"
#include "mainwin/CompensationBars.h"
#include "mainwin/FuelPages.h"
#include "mainwin/Graph3DWindow.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/MainMenus.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/Map3DViews.h"
#include "mainwin/Map3DWindow.h"
#include "mainwin/PwmPages.h"
#include "mainwin/Tables2D.h"
#include "settings/SettingsFixture.h"
#include "support/FakePlatform.h"
#include "support/QtViews.h"
#include "ui/ChartText.h"
#include "ui/TabControl.h"
#include "ui/qt/QtViewHost.h"

namespace {

using mainwin::Graph3DWindow;
using mainwin::Map3DWindow;

// Exercises the graph window and the map window through their controls, on top of main window
// tables filled from the card image. The fixture sets the map size, builds the tabs and refreshes;
// a test then changes image bytes, tabs or options, triggers a refresh or a click, and reads the
// charts, grids and text boxes. The image and the forms are shared state, so several case tables
// run in a fixed order, with a row starting from what the row before left. MapExport adds a log
// folder and known clipboard and message contents for the export tests.
class Windows3D : public testing_support::SettingsFixture {
protected:
    Windows3D() {
        // Has to come before Init_Tabs and Update_All, so that the tables are built and filled for
        // this size.
        image::imageState().CardBytes[175] = 0; // 19 x 18 fuel, 18 x 11 ignition
        main().Init_Tabs();
        main().Update_All();
    }
    // Gives a new temporary at each call, so the references taken through it must belong to
    // objects that outlive it.
    mainwin::MainWindowParts main() { return {}; }
    mainwin::Map3DViews &maps() { return main().maps3d(); }
    Graph3DWindow &graph() { return ui::form<Graph3DWindow>(); }
    Map3DWindow &map3d() { return ui::form<Map3DWindow>(); }
    uint8_t &byte(int i) { return image::imageState().CardBytes[size_t(i)]; }
    // The sub-tab counts only on pages 1 and 2; for another page it is ignored and the inner tabs
    // stay as they were.
    void showTabs(int page, int sub) {
        main().mapTabs().setTab(page);
        if (page == 1) main().ignition().SSTab_Ignition.setTab(sub);
        if (page == 2) main().fuel().SSTab_Fuel.setTab(sub);
    }
    // Which chart is on: "fuel", "ign", or anything else when not exactly one.
    std::string chartOn() {
        const bool fuel = graph().Fuel_3D_Chart.visible(), ign = graph().Ign_3D_Chart.visible();
        if (fuel == ign) return "both or none";
        return fuel ? "fuel" : "ign";
    }
};

TEST_F(Windows3D, ThreeDViewShowsTheChartOfTheVisibleMapOnly) {
    // The rows are a chain: "before" is the chart the row above left on. Only 1/0 and 2/0 choose a
    // chart. Pages 0 and 3, and the second sub-tabs, keep the current one, which is tried with the
    // fuel chart on and, in the last row, with the ignition chart on.
    const struct {
        int page, sub;
        const char *before, *after;
    } cases[] = {
        {1, 0, "fuel", "ign"},  {2, 0, "ign", "fuel"}, {0, 0, "fuel", "fuel"}, {1, 1, "fuel", "fuel"},
        {2, 1, "fuel", "fuel"}, {1, 0, "fuel", "ign"}, {3, 0, "ign", "ign"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << "/" << c.sub);
        ASSERT_EQ(chartOn(), c.before);
        showTabs(c.page, c.sub);
        maps().cmd_3D_MAP.click();
        EXPECT_TRUE(graph().shown());
        EXPECT_EQ(chartOn(), c.after);
    }
    for (ui::Chart *chart : {&graph().Fuel_3D_Chart, &graph().Ign_3D_Chart}) {
        EXPECT_EQ(chart->seriesColor(1), QColor(Qt::red));
        EXPECT_EQ(chart->seriesColor(chart->columnCount()), QColor(Qt::red));
    }
    EXPECT_TRUE(debugLines().filter("Error in").isEmpty());
}

// Two swaps end on the chart they began with, so visibility alone could not show a refresh; the
// higher revision does.
TEST_F(Windows3D, IgnFuelSwapsTheChartsAndRefreshes) {
    const int before = graph().Fuel_3D_Chart.revision();
    graph().Command1.click();
    EXPECT_EQ(chartOn(), "ign");
    graph().Command1.click();
    EXPECT_EQ(chartOn(), "fuel");
    EXPECT_GT(graph().Fuel_3D_Chart.revision(), before);
}

TEST_F(Windows3D, TheRefreshFillsOnlyTheChartThatIsOn) {
    ASSERT_EQ(chartOn(), "fuel");
    auto &chart = graph().Ign_3D_Chart;
    const QString ignLabel = chart.columnLabel(1);
    const double ignValue = chart.data(1, 1);
    const image::MapBlock ign = image::ignitionMapBlock();
    // Adding 10 changes the byte even when it wraps past 255, so an unchanged chart value cannot
    // come from an unchanged cell.
    byte(ign.cellByte(1, 1)) = uint8_t(byte(ign.cellByte(1, 1)) + 10);
    // Picks whichever of 4 and 8 the step is not already: 8 becomes 4, anything else becomes 8.
    byte(ign.rpmStep(1)) = uint8_t(byte(ign.rpmStep(1)) == 8 ? 4 : 8);
    main().Update_All();
    EXPECT_EQ(chart.columnLabel(1), ignLabel) << "labels stay";
    EXPECT_EQ(chart.data(1, 1), ignValue) << "values stay";

    byte(175) = 0x40; // ignition 15 x 13
    main().Update_All();
    // Size and axis title follow the refresh even while the chart is off; only labels and values
    // wait until it is on.
    EXPECT_EQ(chart.rowCount(), 13) << "the size reaches a chart that is off";
    EXPECT_EQ(chart.columnCount(), 15);
    EXPECT_TRUE(chart.axisX.title.startsWith("Load ["));

    graph().Command1.click(); // the ignition chart on, and a refresh
    const ui::Grid &grid = maps().Ignition_3D_Grid;
    EXPECT_EQ(chart.columnLabel(1), grid.textMatrix(0, 1));
    // The corners of the 13 x 15 map: swapped rows and columns or an index off by one would show
    // here.
    for (int r : {1, 13})
        for (int c : {1, 15})
            EXPECT_EQ(chart.data(r, c), grid.textMatrix(r, c).toDouble()) << r << "," << c;
}

TEST_F(Windows3D, APlainPointClickHighlightsTheCellAndGivesTheLastOneBack) {
    ui::Grid &grid = maps().Fuel_3D_Grid;
    const QColor blue(0, 0, 200), earlier = grid.cellBackColor(2, 2);
    // Makes (1,1) the current cell and paints it blue, so an ignored click is recognised by
    // neither the position nor the colour having changed.
    grid.setRow(1);
    grid.setCol(1);
    grid.setCellBackColor(1, 1, blue);
    // Calls the chart's handler directly. The series is the grid's column and the point its row,
    // so click(5, 3, 1) lands on row 3, column 5.
    auto click = [&](int series, int point, int flags) {
        graph().Fuel_3D_Chart.onPointSelected(series, point, flags);
    };

    // Shift, Ctrl or another button: nothing at all.
    for (int flags : {1 | ui::Chart::kShiftFlag, 1 | ui::Chart::kCtrlFlag, ui::Chart::kRightButton}) {
        click(5, 3, flags);
        EXPECT_EQ(grid.row(), 1);
        EXPECT_EQ(grid.cellBackColor(1, 1), blue);
    }
    // Read before the click paints the cell red, because the following click must put exactly this
    // colour back.
    const QColor cell35 = grid.cellBackColor(3, 5);
    click(5, 3, 1);
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 5);
    EXPECT_EQ(grid.cellBackColor(3, 5), QColor(Qt::red));
    EXPECT_FALSE(grid.cellBackColor(1, 1).isValid()) << "the run's first click gives colour 0";

    click(2, 2, 1);
    EXPECT_EQ(grid.cellBackColor(3, 5), cell35);
    EXPECT_EQ(grid.cellBackColor(2, 2), QColor(Qt::red));
    // After the second click the remembered colour is the one (2,2) had before it turned red,
    // ready for the next click to restore.
    EXPECT_EQ(maps().Chart_prev_cell_color, earlier);

    // The ignition chart works on its own grid.
    graph().Ign_3D_Chart.onPointSelected(4, 2, 1);
    EXPECT_EQ(maps().Ignition_3D_Grid.cellBackColor(2, 4), QColor(Qt::red));
}

TEST_F(Windows3D, TheGraphWindowKeepsItsChartsInsideAndSpringsBack) {
    Graph3DWindow &w = graph();
    // The charts are 500 narrower and 750 lower than the window: 8000 x 6000 gives 7500 x 5250. A
    // side of 5000 or less springs back to 5001 first, so a width of 4000 ends as a window of 5001
    // and a chart of 4501.
    const struct {
        int width, height;
        int windowWidth, windowHeight, chartWidth, chartHeight;
    } cases[] = {
        {8000, 6000, 8000, 6000, 7500, 5250},
        {4000, 6000, 5001, 6000, 4501, 5250},
        {8000, 5000, 8000, 5001, 7500, 4251},
    };
    for (const auto &c : cases) {
        w.setWidth(c.width);
        w.setHeight(c.height);
        w.Form_Resize();
        EXPECT_EQ(w.width(), c.windowWidth);
        EXPECT_EQ(w.height(), c.windowHeight);
        for (ui::Chart *chart : {&w.Fuel_3D_Chart, &w.Ign_3D_Chart}) {
            EXPECT_EQ(chart->width(), c.chartWidth);
            EXPECT_EQ(chart->height(), c.chartHeight);
        }
    }
    w.setWindowState(ui::WindowState::Minimized);
    w.setWidth(3000);
    w.Form_Resize();
    // The 7500 is left from the last case's width of 8000. Had the minimised window been laid out,
    // its 3000 would have become 5001 and the chart 4501.
    EXPECT_EQ(w.Fuel_3D_Chart.width(), 7500);
}

TEST_F(Windows3D, TheMapWindowTitlesEachMap) {
    Map3DWindow &w = map3d();
    EXPECT_EQ(w.Fuel3dChart.rotation(), 78);
    EXPECT_EQ(w.Fuel3dChart.elevation(), 25);
    ui::Chart &c = w.Fuel3dChart;
    const QString mapUnit = main().tables2d().Fuel_MAP_Grid.textMatrix(0, 1);
    const QString pwmUnit = main().pwm().PWM_MAP_Grid.byIndex(1).textMatrix(0, 1);
    // The order of the rows matters: the boost check is set by the last row and never cleared, so
    // a PWM row after it would get the boost titles. Rows one and two differ only in the dataset,
    // 199 against 200, which turns "Fuel map" into "2nd Fuel map".
    const struct {
        int option, dataset;
        bool boost;
        QString title, load, value;
        int series;
    } cases[] = {
        {1, 199, false, "Fuel map", "Load [" + mapUnit + "]", "Fuel [ms]", 33},
        {1, 200, false, "2nd Fuel map", "Load [" + mapUnit + "]", "Fuel [ms]", 33},
        {2, 200, false, "PWM map", "Load [" + pwmUnit + "]", "PWM [" + pwmUnit + "]", 21},
        {3, 200, false, "Acceleration fuel", "Load change", "Acc fuel [ms]", 33},
        {2, 200, true, "Boost map", "Load [", "Boost [", 21},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.title.toStdString());
        if (k.boost) window().outputs().BoostControlPICheck.setValue(1);
        // Dataset and option are set before Update_3D, which is the call that must leave titles,
        // size and colours matching both.
        core().Dataset_ID = int16_t(k.dataset);
        w.Option1.byIndex(k.option).setValue(true);
        w.Update_3D();
        EXPECT_EQ(c.title, k.title);
        EXPECT_EQ(c.axisX.title, "RPM");
        EXPECT_TRUE(c.axisZ.title.startsWith(k.load)) << c.axisZ.title.toStdString();
        EXPECT_TRUE(c.axisY.title.startsWith(k.value)) << c.axisY.title.toStdString();
        EXPECT_EQ(c.columnCount(), k.series);
        EXPECT_EQ(c.rowCount(), 21);
        for (int s = 1; s <= k.series; ++s)
            EXPECT_EQ(c.seriesColor(s), QColor(Qt::red)) << s;
    }
    // pwmUnit was read before boost control was switched on, so the boost row checks only the
    // start of the title; the full one is compared here with the heading as it reads now.
    EXPECT_EQ(c.axisY.title, "Boost [" + main().pwm().PWM_MAP_Grid.byIndex(1).textMatrix(0, 1) + "]");
}

TEST_F(Windows3D, TheFuelMapIsInTheUnitOfTheFuelMapTable) {
    // "COMPENSATE %", the one function this box runs (the fixture's refresh chose it): the fuel
    // MAP table holds percentages, and so does the map made from it.
    main().Update_Tabs();
    ASSERT_EQ(window().FUEL_2nd_MAP_Function_Combo.listIndex(), 1);
    // A precondition: without the percent heading in the table, the axis title below would not
    // show that the unit is taken from there.
    ASSERT_EQ(main().tables2d().Fuel_MAP_Grid.textMatrix(0, 2), "%");
    Map3DWindow &w = map3d();
    w.Option1.byIndex(1).setValue(true);
    w.Update_3D();
    EXPECT_EQ(w.Fuel3dChart.axisY.title, "Fuel [%]");
}

TEST_F(Windows3D, TheDataViewPrintsTheTableAndTheGraphViewTheChart) {
    Map3DWindow &w = map3d();
    w.Option1.byIndex(3).setValue(true);
    w.Option2[1].setValue(true);
    EXPECT_FALSE(w.Fuel3dChart.visible());
    EXPECT_FALSE(w.Label1.visible());
    EXPECT_TRUE(w.Text1.visible());
    // The expected text comes from the same image functions, so this checks which bytes the window
    // passes and in which order, not the arithmetic of the map. The order does not follow the byte
    // numbers: 31, 24, 32, 25, 26, 28, 27, 29.
    EXPECT_EQ(w.Text1.text(),
              image::map3DDataTable(image::accFuelMap3D({byte(31), byte(24), byte(32), byte(25), byte(26),
                                                         byte(28), byte(27), byte(29)}),
                                    22));
    EXPECT_EQ(w.Text1.text().count("\r\n"), 34);
    w.Option2[0].setValue(true);
    EXPECT_TRUE(w.Fuel3dChart.visible());
    EXPECT_TRUE(w.Label1.visible());
    EXPECT_FALSE(w.Text1.visible());
}

TEST_F(Windows3D, TheMapWindowFollowsTheRefreshOnlyWhileShown) {
    Map3DWindow &w = map3d();
    w.Option1.byIndex(3).setValue(true);
    byte(24) = 153; // fast load change 3.0 V
    byte(25) = 120; // 3.0 ms above it
    byte(29) = 128;
    byte(28) = 96;
    main().Update_All();
    // The bytes are already in place for this refresh and stay the same for the one after show(),
    // so the two results differ only through the window being shown.
    EXPECT_NE(w.Map3D_cells.at(21, 33), "3") << "hidden: not computed";
    w.show();
    main().Update_All();
    EXPECT_EQ(w.Map3D_cells.at(21, 33), "3");
    // The result has to arrive twice, as text in the cell table and as a number in the chart.
    EXPECT_DOUBLE_EQ(w.Fuel3dChart.data(21, 33), 3.0);
}

TEST_F(Windows3D, PwmOneOverASensorTakesItsValueColumn) {
    byte(186) = 0x01; // PWM 1 over a sensor: three columns
    // Bytes 896 to 916 get the same value, so 40 is expected at whichever row is looked at, and a
    // number taken from another column would stand out.
    for (int i = 0; i < 21; ++i)
        byte(896 + i) = 80; // 40 %
    byte(92) = 0;
    byte(93) = 200;
    byte(94) = 255;
    byte(95) = 200;
    main().Update_Tabs();
    main().Update_All();
    const ui::Grid &grid = main().pwm().PWM_MAP_Grid.byIndex(1);
    // With another column count the sensor case would not be tested at all, so the test stops
    // here.
    ASSERT_EQ(grid.cols(), 3);
    Map3DWindow &w = map3d();
    w.Calculate_PWM3dmap();
    // First and last position in both directions, which covers the edges of the 21 x 21 cells.
    for (int q : {1, 21}) {
        EXPECT_EQ(w.Map3D_cells.at(1, q), "40");
        EXPECT_EQ(w.Map3D_cells.at(21, q), "40");
    }
    // The label is the grid's column 0 text with ">" added, even though the values come from a
    // later column.
    EXPECT_EQ(w.Map3D_cells.at(1, 0), grid.textMatrix(1, 0) + ">") << "labels stay column 0";
}

// Runs on top of the Windows3D set-up. The folder is created so that a write can succeed, the
// clipboard holds a text that an export must leave alone, and messages from the set-up are dropped
// so that only the export's own are counted.
class MapExport : public Windows3D {
protected:
    MapExport() {
        core().Settings_file_name = "New1.vpj";
        core().Log_folder = programFile("logs");
        QDir().mkpath(core().Log_folder);
        fakes->clipboard->setText("the user's");
        fakes->messages->shown.clear();
        map3d().Option1.byIndex(3).setValue(true); // the graph of "Acc fuel"
    }
    // The answer is queued before the click because the save dialog is asked during it. An empty
    // optional stands for a cancelled dialog; a name is placed in the log folder.
    void exportTo(const std::optional<QString> &name) {
        std::optional<QString> path;
        if (name) path = core().Log_folder + "/" + *name;
        fakes->fileDialogs->saveAnswers.push_back(path);
        map3d().Export_Image.click();
    }
    // A file that cannot be opened gives an empty array, so a missing export fails the content
    // checks instead of stopping the test.
    QByteArray contents(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(MapExport, TextAndPictureOfTheChartAsLastDrawn) {
    // Taken while the chart still shows "Acc fuel"; the options changed next select map 2 in the
    // data view, and the export must still match this text.
    const QString text = ui::chartDataText(map3d().Fuel3dChart) + "\r\n";
    // The table of another map meanwhile: the export keeps the graph.
    map3d().Option2[1].setValue(true);
    map3d().Option1.byIndex(2).setValue(true);
    exportTo("x.csv");
    const QByteArray csv = contents(core().Log_folder + "/x.csv");
    EXPECT_EQ(csv, text.toLatin1());
    const QList<QByteArray> lines = csv.split('\n');
    // One heading line, 21 rows and the empty piece that split leaves after the final line break,
    // 23 in all.
    EXPECT_EQ(lines.size(), 1 + 21 + 1);
    EXPECT_TRUE(lines[0].startsWith("\t<0.00\t<0.16")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("0>\t0\t")) << lines[1].toStdString();

    exportTo("x.bmp");
    EXPECT_TRUE(contents(core().Log_folder + "/x.bmp").startsWith("BM"));

    // The proposed name is the settings file's name without its ending plus "_vbc", so "New1.vpj"
    // gives "New1_vbc" for the text and the picture alike.
    EXPECT_EQ(fakes->fileDialogs->proposedNames, (QStringList{"New1_vbc", "New1_vbc"}));
    EXPECT_EQ(fakes->fileDialogs->folders.first(), core().Log_folder);
    EXPECT_EQ(fakes->clipboard->text(), "the user's");
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(MapExport, NothingWrittenIsSaid) {
    // Cancelling is the user's choice and stays silent; the other three rows each fail for a
    // different reason and must give exactly one message.
    const struct {
        std::optional<QString> name;
        bool said;
    } cases[] = {
        {std::nullopt, false},         // cancelled
        {QString("New1_vbc"), true},   // no ending
        {QString("X.CSV"), true},      // the endings are compared as written
        {QString("none/x.csv"), true}, // a folder that is not there
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name.value_or("cancel").toStdString());
        fakes->messages->shown.clear();
        exportTo(c.name);
        EXPECT_EQ(fakes->messages->shown.size(), c.said ? 1u : 0u);
        if (c.said) {
            EXPECT_TRUE(fakes->messages->texts().first().startsWith("Nothing was written"));
        }
        // Checked after each case, so a file left behind is reported under the name that produced
        // it.
        EXPECT_EQ(QDir(core().Log_folder).entryList(QDir::Files), QStringList());
        EXPECT_EQ(fakes->clipboard->text(), "the user's");
    }
}

TEST_F(Windows3D, ACancelledColourChoiceLeavesTheSeries) {
    ui::Chart &c = map3d().Fuel3dChart;
    // No answer is queued for the first call, which the fake dialog treats as a cancel; the second
    // call finds blue waiting.
    c.onSeriesActivated(3);
    EXPECT_EQ(fakes->colors->asked, 1);
    EXPECT_EQ(c.seriesColor(3), QColor(Qt::red));
    fakes->colors->answers.push_back(QColor(0, 0, 255));
    c.onSeriesActivated(3);
    EXPECT_EQ(c.seriesColor(3), QColor(0, 0, 255));
    // The lowest byte is red and the highest blue, the reverse of the usual 0xRRGGBB: 0x123456
    // splits into red 0x56, green 0x34 and blue 0x12.
    EXPECT_EQ(Map3DWindow::RedFromRGB(0x123456), 0x56);
    EXPECT_EQ(Map3DWindow::GreenFromRGB(0x123456), 0x34);
    EXPECT_EQ(Map3DWindow::BlueFromRGB(0x123456), 0x12);
}

TEST_F(Windows3D, TheMapWindowLaysOutAtEverySizeAndSpringsBack) {
    Map3DWindow &w = map3d();
    // Width and height spring back separately: 4000 x 6000 corrects only the width, 8000 x 2000
    // only the height, and 3000 x 1000 both.
    const struct {
        int width, height;
        int windowWidth, windowHeight;
    } cases[] = {
        {11400, 7200, 11400, 7200}, {8000, 6000, 8000, 6000}, {16000, 11000, 16000, 11000},
        {4000, 6000, 5001, 6000},   {8000, 2000, 8000, 5001}, {3000, 1000, 5001, 5001},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        w.setWidth(c.width);
        w.setHeight(c.height);
        w.Form_Resize();
        EXPECT_EQ(w.width(), c.windowWidth);
        EXPECT_EQ(w.height(), c.windowHeight);
        EXPECT_EQ(w.Text1.width(), c.windowWidth - 500);
        // 1440 is where the text box starts and 1000 the room kept below it, so a window 7200 high
        // gives it 4760.
        EXPECT_EQ(w.Text1.height(), c.windowHeight - 1440 - 1000);
        // The chart fills what shows below the menu bar; the options stay where they are, over it.
        EXPECT_EQ(w.Fuel3dChart.left() + w.Fuel3dChart.width(), c.windowWidth);
        EXPECT_EQ(w.Fuel3dChart.height(), c.windowHeight - 300);
        EXPECT_EQ(w.frame_3D_Control.left(), 240);
        EXPECT_EQ(w.frame_3D_Control.top(), 120);
        EXPECT_EQ(w.Label1.top(), 1440);
    }
    w.setWindowState(ui::WindowState::Minimized);
    w.setWidth(11400);
    w.Form_Resize();
    EXPECT_EQ(w.width(), 11400);
    // 4501 is left from the last case's window of 5001; laid out at 11400 the box would have
    // become 10900 wide.
    EXPECT_EQ(w.Text1.width(), 4501) << "minimised: nothing changes";
}

// The view shows a new window at its design size without a resize of its own: the
// charts and the table must already fit it then.
TEST_F(Windows3D, TheWindowsAreLaidOutWhenFirstShown) {
    ui::qt::QtViewHost *views = testing_support::installQtViews();
    // Closing the window makes the click below create it again, so its charts are seen as first
    // laid out, not as an earlier test step left them.
    ASSERT_TRUE(ui::forms().close<Graph3DWindow>());
    maps().cmd_3D_MAP.click();
    map3d().show();
    ui::qt::flushRedraws();
    using platform::twipsToPixels;
    // Reads the geometry of the real Qt widget, in pixels, while the forms keep their sizes in
    // twips; the next helper converts the expected sides one by one.
    auto placeOf = [&](const ui::Form &f, const ui::Control &c) {
        return views->windowOf(f)->widgetOf(c)->geometry();
    };
    auto pixels = [](int left, int top, int width, int height) {
        return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    };
    // The window's size less the margins Form_Resize uses: 9325 x 7425 twips. Nothing here calls
    // Form_Resize, so the layout has to come from opening the window.
    EXPECT_EQ(placeOf(graph(), graph().Fuel_3D_Chart), pixels(0, 0, 9825 - 500, 8175 - 750));
    EXPECT_EQ(placeOf(map3d(), map3d().Fuel3dChart), pixels(120, 0, 11400 - 120, 7200 - 300));
    map3d().Option2[1].setValue(true);
    ui::qt::flushRedraws();
    EXPECT_EQ(placeOf(map3d(), map3d().Text1), pixels(240, 1440, 10900, 7200 - 1440 - 1000));
}

// The hidden angle tools: a user's turn of the view and "Get" show its angles, "Set"
// takes them back as whole numbers.
TEST_F(Windows3D, TheAngleToolsFollowTheView) {
    Map3DWindow &w = map3d();
    w.show();
    ui::Chart &chart = w.Fuel3dChart;
    // Rotation comes first and elevation second, while the boxes are the other way round: Text3
    // shows the rotation and Text2 the elevation.
    chart.viewTurned(40, 30);
    EXPECT_EQ(w.Text2.text(), "30");
    EXPECT_EQ(w.Text3.text(), "40");
    EXPECT_EQ(chart.rotation(), 40);

    // The emptied box is the evidence: sending the same two angles again must not fill it.
    w.Text2.setText("");
    chart.viewTurned(40, 30);
    EXPECT_EQ(w.Text2.text(), "") << "no turn, no notification";

    // The two angles are taken together or not at all: "x" with "12" keeps 100/10 although 12
    // alone is valid, and "-20" with an empty elevation does the same. Rows two and three
    // therefore expect what row one set.
    const struct {
        const char *rotation, *elevation;
        int wantRotation, wantElevation;
    } cases[] = {{"100", "10", 100, 10}, {"x", "12", 100, 10}, {"-20", "", 100, 10}, {"-20", "5", -20, 5}};
    for (const auto &c : cases) {
        w.Text3.setText(c.rotation);
        w.Text2.setText(c.elevation);
        w.Command3.click();
        EXPECT_EQ(chart.rotation(), c.wantRotation) << c.rotation << "/" << c.elevation;
        EXPECT_EQ(chart.elevation(), c.wantElevation) << c.rotation << "/" << c.elevation;
    }
    // "Get" has to refill the box from the chart, which still has the -20 and 5 of the last
    // accepted row.
    w.Text2.setText("");
    w.Command4.click();
    EXPECT_EQ(w.Text2.text(), "5");
    EXPECT_EQ(w.Text3.text(), "-20");
}

TEST_F(Windows3D, TheCommandsShowTheWindows) {
    window().engine().Command1.click();
    EXPECT_TRUE(map3d().shown());
    // loaded() is asked first because graph() goes through ui::form, which would create the window
    // just by asking for it.
    EXPECT_FALSE(ui::forms().loaded<Graph3DWindow>() && graph().shown())
        << "the tuning window's button opens it alone";
    // A choice made before hiding must still be there on reopening, so the button has to show the
    // existing window without resetting its options.
    map3d().Option1.byIndex(2).setValue(true);
    map3d().hide();
    window().engine().Command1.click();
    EXPECT_TRUE(map3d().Option1.byIndex(2).value()) << "the map option stays";

    // Hidden first, so that being shown afterwards is the menu's doing; unlike the button, the
    // menu command brings up both windows.
    map3d().hide();
    main().menus().View_3D_map.click();
    EXPECT_TRUE(map3d().shown());
    EXPECT_TRUE(graph().shown());
}

} // namespace
