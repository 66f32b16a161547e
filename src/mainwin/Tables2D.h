#pragma once
// The main window's 2-D tables: the ignition 2nd map (bytes 191..211) on the first
// ignition compensation page, the fuel MAP and fuel RPM compensation tables (100..120,
// 133..153) and the lambda table (154..170) on the fuel pages. Each is a grid of axis
// columns and one value column beside its chart. Here are their build, re-layout,
// refresh and key editing, and the table limits the "Table Control" panel shows.
#include <QString>
#include <functional>

#include "mainwin/TableCharts.h"
#include "mainwin/TableLimits.h"
#include "mainwin/Tables2DFace.h"
#include "ui/FormPart.h"
#include "ui/Grid.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"

namespace mainwin {

class MainShell;
class PwmPagesFace;

class Tables2D : public ui::FormPart, public Tables2DFace {
    MainShell &main_;
    TableCharts charts_;
    PwmPagesFace &pwm_;
    ui::TabControl &ignitionTabs_;
    ui::TabControl &fuelTabs_;
    ui::Frame &tools_;

public:
    // The ignition and fuel pages lend the tab sets that hold the tables and the charts they
    // draw; the fuel pages the panel of the 2-D table tools.
    Tables2D(MainShell &main, ui::TabControl &ignitionPages, ui::TabControl &fuelPages, ui::Frame &tools,
             const TableCharts &charts, PwmPagesFace &pwm);

    void Get_igrpm_maxmin() override;
    void Get_igmap_maxmin() override;
    void Get_fuelmap_maxmin() override;
    void Get_fuelmap2_maxmin() override;
    void Get_fuelrpm_maxmin() override;
    void Get_fuellambda_maxmin() override;
    void Get_pwm_map_maxmin() override;
    void Get_pwm_rpm_maxmin() override;
    void Get_an_maxmin();
    void Set_MaxMin_Table_Text() override;

    void Init_2D_Tables() override;
    void Update_2D_Tables() override;
    void Update_Ig2nd_table() override;
    void Update_Fuel_comp_tables() override;
    void Update_Lambda_table() override;
    void Update_ADG_checks() override;
    void Update_Fuel_comp_lists() override;
    void Update_Ign_comp_lists() override;
    image::FuelTables shownFuelTables() const override;
    QString fuelMapUnit() const override;
    QString fuelValueUnit() const override;
    int fuelRpmRows() const override;

    // Grids as designed: one header row, two fixed axis columns and the value column.
    UI_CONTROL(ui::Grid, Ig_2ndMAP_Grid,
               .in(ignitionTabs_, 1).at(120, 480, 1810, 5400).cells(1, 3).init(designed));
    UI_CONTROL(ui::Grid, Fuel_MAP_Grid,
               .in(fuelTabs_, 1).at(120, 480, 2000, 6615).cells(1, 3).init(designed));
    UI_CONTROL(ui::Grid, Fuel_RPM_Grid,
               .in(fuelTabs_, 2).at(120, 480, 1750, 5375).cells(1, 3).init(designed));
    UI_CONTROL(ui::Grid, Fuel_Lambda_Grid,
               .in(fuelTabs_, 4).at(120, 480, 1750, 4440).cells(1, 3).init(designed));
    // The limit boxes take no key; the "Set value" box is held inside the limits.
    UI_CONTROL(ui::Label, Label38, .in(tools_).at(3330, 240, 1215, 225).caption("min          max"));
    UI_CONTROL(ui::TextBox, minText, .in(tools_).at(3330, 480, 585, 285).text("min").locked());
    UI_CONTROL(ui::TextBox, maxText, .in(tools_).at(3960, 480, 585, 285).text("max").locked());
    UI_CONTROL(ui::TextBox, set_table_text, .in(tools_).at(1560, 1245, 1215, 285).text("0"));

private:
    static void designed(ui::Control &c);
    void showLimits(bool twoDecimals = false);
    // One limits step: `fill` sets the limits, which are then shown; a failure is one line
    // under `label`.
    void limitsStep(const QString &label, const std::function<void()> &fill);
    // The boost sensor's range as the limits of a closed-loop PWM 1 table.
    void showBoostLimits();
    void editGrids();
    ui::Chart &chartOf(const ui::Grid &grid);
};

} // namespace mainwin
