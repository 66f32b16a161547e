#include "mainwin/Map3DWindow.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "image/ShownImage.h"
#include "mainwin/CompensationBars.h"
#include "mainwin/MainShell.h"
#include "mainwin/PwmPagesFace.h"
#include "mainwin/SpringBack.h"
#include "mainwin/Tables2DFace.h"
#include "ui/Env.h"
#include "ui/SettingsRefresh.h"
#include "ui/qt/ChartFile.h"

namespace mainwin {
namespace {

constexpr int kGraph = 0, kData = 1;
constexpr int kFuelMap = 1, kPwmMap = 2, kAccMap = 3;
constexpr int kSeries = 33;
constexpr int kMenuBarHeight = 300;
const QString kFilter = QStringLiteral("3D-map image (*.bmp);;As text file (*.csv)");

bool closedLoopBoost() {
    return ui::hasSettingsRefresh() && ui::settingsRefresh().closedLoopBoost();
}

void nothingWritten(const QString &why) {
    core::messages().show("Nothing was written: " + why, platform::Buttons::Ok, platform::Icon::Exclamation);
}

} // namespace

Map3DWindow::Map3DWindow() : ui::Form("KV_3Dmap") {
    buildControls();
    setCaption(QStringLiteral("3D-map"));
    move(585, 975, 11400, 7200);
    Fuel3dChart.setSource(&chartCells_);
    Fuel3dChart.onSeriesActivated = [this](int series) { Fuel3dChart_SeriesActivated(series); };
    // A turn of the view shows its angles as "Get" does.
    Fuel3dChart.onUpdated = [this] { Command4_Click(); };
}

int Map3DWindow::chosenMap() {
    for (int i : {kFuelMap, kPwmMap, kAccMap})
        if (Option1.byIndex(i).value()) return i;
    return 0;
}

// ---- The maps -------------------------------------------------------------------

void Map3DWindow::Calculate_Fuel3dmap() {
    Map3D_cells = image::fuelMap3D(mainWindow().tables2d().shownFuelTables());
}

void Map3DWindow::Calculate_PWM3dmap() {
    image::PwmTable t = mainWindow().pwm().shownMap1();
    auto &bars = mainWindow().compensation().scroll;
    t.a = bars.byIndex(92).value();
    t.fa = bars.byIndex(93).value();
    t.b = bars.byIndex(94).value();
    t.fb = bars.byIndex(95).value();
    Map3D_cells = image::pwmMap3D(t);
}

void Map3DWindow::Calculate_Acc3dmap() {
    // The acceleration-fuel bars of the tuning window mirror these bytes.
    const image::Image image = image::imageOf(*this);
    const auto b = [&image](int i) { return uint8_t(image.byte(i)); };
    Map3D_cells = image::accFuelMap3D({b(31), b(24), b(32), b(25), b(26), b(28), b(27), b(29)});
}

void Map3DWindow::calculateChosen() {
    switch (chosenMap()) {
    case kFuelMap:
        Calculate_Fuel3dmap();
        break;
    case kPwmMap:
        Calculate_PWM3dmap();
        break;
    case kAccMap:
        Calculate_Acc3dmap();
        break;
    default:
        break;
    }
}

// ---- Graph and table -------------------------------------------------------------

void Map3DWindow::Update_3D() {
    if (Option2[kGraph].value()) {
        Label1.setVisible(true);
        cmd_DrawGraph_Click();
    } else if (Option2[kData].value()) {
        Label1.setVisible(false);
        cmd_ShowData_Click();
    }
}

void Map3DWindow::cmd_DrawGraph_Click() {
    // Runs past a failing statement and reports none.
    core::ErrorScope q{QString{}};
    q.step([&] { Fuel3dChart.setVisible(true); });
    q.step([&] { Text1.setVisible(false); });
    q.step([&] { calculateChosen(); });
    Fuel3dChart.setRepaint(false);
    q.step([&] { chartCells_.setCells(Map3D_cells); });
    ui::Chart &c = Fuel3dChart;
    switch (chosenMap()) {
    case kFuelMap:
        q.step([&] {
            c.title =
                core::state().Dataset_ID < 200 ? QStringLiteral("Fuel map") : QStringLiteral("2nd Fuel map");
            c.axisZ.title = "Load [" + mainWindow().tables2d().fuelMapUnit() + "]";
            // The MAP table's function gives the unit: a percentage table makes a map in percent.
            c.axisY.title = "Fuel [" + mainWindow().tables2d().fuelValueUnit() + "]";
        });
        break;
    case kPwmMap:
        q.step([&] {
            const QString unit = mainWindow().pwm().map1Unit();
            const bool boost = closedLoopBoost();
            c.title = boost ? QStringLiteral("Boost map") : QStringLiteral("PWM map");
            c.axisZ.title = "Load [" + unit + "]";
            c.axisY.title = (boost ? "Boost [" : "PWM [") + unit + "]";
        });
        break;
    case kAccMap:
        c.title = QStringLiteral("Acceleration fuel");
        c.axisZ.title = QStringLiteral("Load change");
        c.axisY.title = QStringLiteral("Acc fuel [ms]");
        break;
    default:
        break;
    }
    c.axisX.title = QStringLiteral("RPM");
    // Series the map does not have are skipped.
    for (int s = 1; s <= std::min(kSeries, c.columnCount()); ++s)
        q.step([&] { c.setSeriesColor(s, Qt::red); });
    Fuel3dChart.setRepaint(true);
}

void Map3DWindow::cmd_ShowData_Click() {
    // Runs past a failing statement and reports none.
    core::ErrorScope q{QString{}};
    q.step([&] { Fuel3dChart.setVisible(false); });
    q.step([&] { Text1.setVisible(true); });
    q.step([&] { calculateChosen(); });
    q.step([&] { Text1.setText(QString()); });
    q.step([&] { Text1.setText(image::map3DDataTable(Map3D_cells, mainWindow().tables2d().fuelRpmRows())); });
}

void Map3DWindow::Option1_Click(int) {
    Update_3D();
}

void Map3DWindow::Option2_Click(int) {
    Update_3D();
}

// ---- Window events ------------------------------------------------------------------

void Map3DWindow::Form_Load() {
    Update_3D();
    Fuel3dChart.setView3D(78, 25);
    // The view shows the window at its design size without a resize of its own, which
    // would leave the chart and the table at theirs.
    Form_Resize();
}

void Map3DWindow::Form_Activate() {
    Update_3D();
}

void Map3DWindow::Form_Resize() {
    if (windowState() == ui::WindowState::Minimized) return;
    // Smaller, the table's height would go below nothing and the options would not fit.
    springBack(*this);
    // Runs past a failing statement and reports none.
    core::ErrorScope q{QString{}};
    // The chart fills what the window shows right of its left edge and below the menu bar,
    // so that no axis of the turned graph is cut off.
    q.step([&] { Fuel3dChart.setWidth(width() - Fuel3dChart.left()); });
    q.step([&] { Fuel3dChart.setHeight(height() - kMenuBarHeight); });
    q.step([&] { Text1.setWidth(width() - 500); });
    q.step([&] { Text1.setHeight(height() - Text1.top() - 1000); });
}

// ---- Export and colours -------------------------------------------------------------

void Map3DWindow::Export_Image_Click() {
    auto &core = core::state();
    const QString name = core.Settings_file_name;
    const QString proposed = name.size() < 4 ? QString() : name.left(name.size() - 4) + "_vbc";
    const std::optional<QString> chosen = core::platform().fileDialogs->saveFile(
        QStringLiteral("Export 3D-data"), core.Log_folder, proposed, kFilter);
    if (!chosen || chosen->isEmpty()) return;
    // The chart as last drawn, also while the table is shown; the clipboard is not used.
    core::ErrorScope es{QString{}};
    bool known = true;
    if (!es.step([&] { known = ui::qt::writeChartFile(Fuel3dChart, *chosen, QString()); })) {
        nothingWritten(*chosen + " could not be written (" + es.lastDescription() + ").");
        es.forget();
        return;
    }
    if (!known) nothingWritten(QStringLiteral("the file name must end in csv or bmp."));
}

void Map3DWindow::Fuel3dChart_SeriesActivated(int series) {
    const std::optional<QColor> chosen =
        core::platform().colors->chooseColor(Fuel3dChart.seriesColor(series));
    // A cancelled choice leaves the series as it was.
    if (!chosen) return;
    // Runs past a failing statement and reports none.
    core::ErrorScope q{QString{}};
    q.step([&] { Fuel3dChart.setSeriesColor(series, *chosen); });
}

void Map3DWindow::Command4_Click() {
    Text2.setText(QString::number(Fuel3dChart.elevation()));
    Text3.setText(QString::number(Fuel3dChart.rotation()));
}

void Map3DWindow::Command3_Click() {
    // Runs past a failing statement and reports none.
    core::ErrorScope q{QString{}};
    q.step([&] {
        const auto rotation = core::wholeNumber(Text3.text()), elevation = core::wholeNumber(Text2.text());
        if (!rotation || !elevation) core::fail(QStringLiteral("Type mismatch"));
        Fuel3dChart.setView3D(int(*rotation), int(*elevation));
    });
}

void Map3DWindow::Timer1_Timer() {
    Fuel3dChart.setView3D(Fuel3dChart.rotation() + 1, Fuel3dChart.elevation());
}

void Map3DWindow::tester_Click() {
    // Runs past a failing statement and reports none.
    core::ErrorScope q{QString{}};
    q.step([&] {
        Fuel3dChart.setColumn(10);
        Fuel3dChart.setRow(10);
    });
}

} // namespace mainwin
