#pragma once
// The fuel pages of the main window, on its tab set `SSTab_Fuel`: the 3-D main
// map (0) with the 3-D table tools and the live-cell frames, the two fuel compensation
// tables (1, 2) with the 2-D table tools, the old table (3) and the AFR control (4).
#include "mainwin/ChartPlace.h"
#include "mainwin/FuelPagesFace.h"
#include "mainwin/RampPictures.h"
#include "mainwin/SwitchedSet.h"
#include "mainwin/ToolButtonRow.h"
#include "ui/Chart.h"
#include "ui/ControlArray.h"
#include "ui/FormPart.h"
#include "ui/OptionButton.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"

namespace mainwin {

class MainShell;

class FuelPages : public ui::FormPart, public FuelPagesFace {
    MainShell &main_;
    ui::TabControl &mainTabs_;
    SwitchedSet &switched_;

public:
    explicit FuelPages(MainShell &main);
    // Shows the chart and label of the chosen tab.
    void SSTab_Fuel_Click();

    void Show_Right_Tabs_Adjust_Current_Frame() override;
    void showFuelMode(const QString &caption) override;

    // The page's tab set, on its page of `sstab_Main`.
    UI_CONTROL(ui::TabControl, SSTab_Fuel,
               .in(mainTabs_, 2)
                   .at(0, 0, 9205, 9170)
                   .tabs(5, {"3D Main", "1st Fuel comp", "2nd Fuel comp", "OLD Fuel TP RPM", "AFR Control"})
                   .on([this] { SSTab_Fuel_Click(); }));
    // Load-sensor label above the map: two lines, the sensor on the second.
    UI_CONTROL(ui::Label, Fuel_3D_load_sensor_label, .in(SSTab_Fuel, 0).at(120, 60, 6000, 405));
    // The fuel mode of the engine configuration in force.
    UI_CONTROL(ui::Label, Seq_Semiseq_fuel_label,
               .in(SSTab_Fuel, 0).at(6240, 60, 2820, 450).caption("Sequential fuel"));
    // The 3-D table tools and the live-cell frames lie on the window over the tab sets,
    // so both 3-D maps show them; the right-hand panels show, hide and place them.
    UI_CONTROL(ui::Frame, tblctrl_3D, .at(2640, 6885, 5055, 1935).caption("3D Table Control").overlaps());
    UI_ARRAY(ui::Frame, 2, Adjust_current_frame,
             .places({{2640, 8965, 5055, 675}, {2640, 7965, 5055, 915}})
                 .captions({"Adjust current load/rpm cell", "Adjust current load/rpm cells"})
                 .each([](ui::Row &r, size_t) { r.hidden().overlaps(); }));
    // Table tools of the 2-D tables (TableTools), over the inner tab sets of every page.
    UI_CONTROL(ui::Frame, tblctrl,
               .in(mainTabs_).at(4450, 1080, 4605, 1740).caption("Table Control").overlaps());
    // The charts of the 2-D tables, below "Table Control" on every page that shows it.
    UI_CONTROL(ui::Chart, FuelMapChart, .in(SSTab_Fuel, 1).at(kChartBelowTools));
    UI_CONTROL(ui::Chart, FuelRpmChart, .in(SSTab_Fuel, 2).at(kChartBelowTools));
    UI_CONTROL(ui::Chart, FuelLambdaChart, .in(SSTab_Fuel, 4).at(kChartBelowTools));
    // Load-sensor captions of the fuel compensation tables and the lambda table.
    UI_CONTROL(ui::Label, Fuel_2nd_load_sensor_label, .in(SSTab_Fuel, 1).at(120, 0, 4200, 450));
    UI_CONTROL(ui::Label, Fuel_3rd_load_sensor_label, .in(SSTab_Fuel, 2).at(120, 0, 4200, 450));
    UI_CONTROL(ui::Label, Lambda_load_sensor_label, .in(SSTab_Fuel, 4).at(120, 5040, 3240, 255));
    UI_CONTROL(ui::Label, Lambda_sensor_label, .in(SSTab_Fuel, 4).at(120, 5340, 3240, 255));

    // Table tools of the 3-D maps: "+" and "-" (0), and the live-adjust buttons (1..4).
    UI_ARRAY(ui::CommandButton, 5, plus_3D,
             .inEach({{&tblctrl_3D},
                      {&Adjust_current_frame[0]},
                      {&Adjust_current_frame[0]},
                      {&Adjust_current_frame[1]},
                      {&Adjust_current_frame[1]}})
                 .places({{2640, 600, 600, 735},
                          {1620, 240, 960, 375},
                          {3960, 240, 900, 375},
                          {1620, 240, 960, 375},
                          {3960, 240, 900, 375}})
                 .captions({"+", "+1 deg", "+ 5%", "+0.2deg", "+0.1ms"})
                 .each([](ui::Row &r, size_t) { r.back(kPlusFace); })
                 .init(heavyFace(toolButtons([](int) { return "Increase selected values by 1 unit"; },
                                             switched_),
                                 15.75)));
    UI_ARRAY(ui::CommandButton, 5, minus_3D,
             .inEach({{&tblctrl_3D},
                      {&Adjust_current_frame[0]},
                      {&Adjust_current_frame[0]},
                      {&Adjust_current_frame[1]},
                      {&Adjust_current_frame[1]}})
                 .places({{2040, 600, 600, 735},
                          {660, 240, 960, 375},
                          {3060, 240, 900, 375},
                          {660, 240, 960, 375},
                          {3060, 240, 900, 375}})
                 .captions({"-", "-1 deg", "- 5%", "-0.2deg", "-0.1ms"})
                 .each([](ui::Row &r, size_t) { r.back(kMinusFace); })
                 .init(heavyFace(toolButtons(
                                     [](int i) {
                                         return i == 0 ? "Decrease selected values by 1 unit"
                                                       : "Decrease current cell ";
                                     },
                                     switched_),
                                 24)));
    // The ramps around "+" and "-": steeper or flatter along rpm and load, each beside
    // the side of the selection it changes most.
    UI_CONTROL(ui::CommandButton, steep_RPM_3D,
               .in(tblctrl_3D).at(3240, 600, 495, 360).back(Qt::white).init(steeper(pictures::kSteep)));
    UI_CONTROL(ui::CommandButton, flat_RPM_3D,
               .in(tblctrl_3D).at(3240, 960, 495, 375).back(Qt::white).init(flatter(pictures::kFlat)));
    UI_CONTROL(ui::CommandButton, steep_Load_3D_B,
               .in(tblctrl_3D).at(2640, 150, 495, 375).back(Qt::white).init(steeper(pictures::kSteepLoadB)));
    UI_CONTROL(ui::CommandButton, flat_Load_3D_B,
               .in(tblctrl_3D).at(2160, 150, 480, 375).back(Qt::white).init(flatter(pictures::kFlatLoadB)));
    UI_CONTROL(ui::CommandButton, steep_RPM_3D_L,
               .in(tblctrl_3D).at(1560, 600, 480, 360).back(Qt::white).init(steeper(pictures::kSteepL)));
    UI_CONTROL(ui::CommandButton, flat_RPM_3D_L,
               .in(tblctrl_3D).at(1560, 960, 480, 375).back(Qt::white).init(flatter(pictures::kFlatL)));
    UI_CONTROL(ui::CommandButton, flat_Load_3D,
               .in(tblctrl_3D).at(2160, 1440, 480, 375).back(Qt::white).init(flatter(pictures::kFlatLoad)));
    UI_CONTROL(ui::CommandButton, steep_Load_3D,
               .in(tblctrl_3D).at(2640, 1440, 495, 375).back(Qt::white).init(steeper(pictures::kSteepLoad)));
    UI_CONTROL(ui::CommandButton, Even_Rows_cmd,
               .in(tblctrl_3D).at(3840, 720, 1095, 495).caption("Smoothern rows").init(switched_.joins()));
    UI_CONTROL(
        ui::CommandButton, Even_Cols_cmd,
        .in(tblctrl_3D).at(3840, 1320, 1095, 495).caption("Smoothern columns").init(switched_.joins()));
    UI_CONTROL(ui::CommandButton, scale_table_3D,
               .in(tblctrl_3D)
                   .at(600, 360, 855, 285)
                   .caption("Scale %")
                   .init(toolButton("Scale all selected values by this percentage", switched_)));
    UI_CONTROL(ui::CommandButton, set_table_3D,
               .in(tblctrl_3D)
                   .at(600, 720, 855, 285)
                   .caption("Set value")
                   .init(toolButton("Set all selected values to this value", switched_)));
    // The boxes of "Scale %" and "Set value"; Enter released runs their button.
    UI_CONTROL(ui::TextBox, scale_table_text_3D, .in(tblctrl_3D).at(120, 360, 480, 285).text("100"));
    UI_CONTROL(ui::TextBox, set_table_text_3D, .in(tblctrl_3D).at(120, 720, 480, 285).text("0"));
    // Which map each pair of live-adjust buttons steps, and the size of the live block.
    UI_ARRAY(ui::Label, 2, Adjust_ign_label,
             .inEach({{&Adjust_current_frame[0]}, {&Adjust_current_frame[1]}})
                 .places({{60, 300, 585, 255}, {60, 300, 585, 255}})
                 .captions({"Ignition", "Ignition"}));
    UI_ARRAY(ui::Label, 2, Adjust_fuel_label,
             .inEach({{&Adjust_current_frame[0]}, {&Adjust_current_frame[1]}})
                 .places({{2640, 300, 420, 255}, {2640, 300, 420, 255}})
                 .captions({"Fuel", "Fuel"}));
    ui::OptionGroup liveBlockGroup_;
    UI_ARRAY(ui::OptionButton, 2, Update_size_Option,
             .firstIndex(1)
                 .in(Adjust_current_frame[1])
                 .places({{120, 630, 720, 255}, {840, 630, 720, 255}})
                 .captions({"1x1", "2x2"})
                 .values({0, 1})
                 .group(liveBlockGroup_));
    UI_ARRAY(ui::OptionButton, 1, Option1,
             .firstIndex(3)
                 .in(Adjust_current_frame[1])
                 .places({{1560, 630, 720, 255}})
                 .captions({"3x3"})
                 .group(liveBlockGroup_));

private:
    inline static const QColor kPlusFace{225, 5, 0};
    inline static const QColor kMinusFace{65, 92, 248};
    std::function<void(ui::Control &)> steeper(const char *const *picture) {
        return toolButton("Increase \"angle\" for selected values", switched_, picture);
    }
    std::function<void(ui::Control &)> flatter(const char *const *picture) {
        return toolButton("Decrease \"angle\" for selected values", switched_, picture);
    }
};

} // namespace mainwin
