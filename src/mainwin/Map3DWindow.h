#pragma once
// The 3-D map window: "2nd Fuel", "PWM 1" or "Acc fuel", computed from what the main
// and the tuning window show, as a turnable graph or a data table, and exported as
// text or a picture. While shown it follows every full refresh.
#include <cstdint>

#include "image/Map3DData.h"
#include "mainwin/Map3DCellsSource.h"
#include "ui/Chart.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/OptionButton.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace mainwin {

class Map3DWindow : public ui::Form {
public:
    bool closesOnEscape() const override { return true; }
    Map3DWindow();

    // The maps, each replacing Map3D_cells.
    void Calculate_Fuel3dmap();
    void Calculate_PWM3dmap();
    void Calculate_Acc3dmap();
    // The refresh: the graph or the table, as the view option says.
    void Update_3D();
    static int RedFromRGB(int32_t value) { return value & 255; }
    static int GreenFromRGB(int32_t value) { return (value & 65280) / 256; }
    static int BlueFromRGB(int32_t value) { return (value & 16711680) / 65536; }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void cmd_DrawGraph_Click();
    void cmd_ShowData_Click();
    void Option1_Click(int index);
    void Option2_Click(int index);
    void Export_Image_Click();
    void Fuel3dChart_SeriesActivated(int series);
    // Hidden tools of the view angles.
    void Command3_Click();
    void Command4_Click();
    void Timer1_Timer();
    void tester_Click();

    image::Map3DCells Map3D_cells;

    UI_CONTROL(ui::MenuItem, File, .caption("&File"));
    UI_CONTROL(ui::MenuItem, Export_Image,
               .menu(File).caption("Export 3D-data").on([this] { Export_Image_Click(); }));
    UI_CONTROL(ui::MenuItem, tester,
               .menu(File).caption("Test").shortcut("Ctrl+A").hidden().on([this] { tester_Click(); }));
    // Fills the window; the options and the hint stay above it, wider than first drawn so
    // that their captions show whole.
    UI_CONTROL(ui::Chart, Fuel3dChart, .at(120, 0, 3825, 975).overlaps().init([](ui::Control &c) {
        static_cast<ui::Chart &>(c).kind = ui::Chart::Kind::Surface3D;
    }));
    UI_CONTROL(
        ui::TextBox, Text1,
        .at(240, 1440, 11055, 5655).text("Text1").multiLine().scrollBars(ui::ScrollBars::Both).overlaps());
    UI_CONTROL(
        ui::Label, Label1,
        .at(240, 1440, 3255, 255).caption("Press Ctrl to rotate the graph").back(Qt::white).overlaps());
    UI_CONTROL(ui::Frame, frame_3D_Control,
               .at(240, 120, 3015, 1095).caption("3D-map control").back(Qt::white).overlaps());
    ui::OptionGroup mapGroup_;
    UI_ARRAY(ui::OptionButton, 3, Option1,
             .in(frame_3D_Control)
                 .firstIndex(1)
                 .places({{120, 240, 1200, 240}, {120, 720, 1200, 240}, {120, 480, 1200, 240}})
                 .captions({"2nd Fuel", "PWM 1", "Acc fuel"})
                 .values({1, 0, 0})
                 .each([](ui::Row &r, size_t) { r.back(Qt::white); })
                 .group(mapGroup_)
                 .onIndex([this](int i) { Option1_Click(i); }));
    // A white holder of the view choice: its two options fill it, so it draws no line.
    UI_CONTROL(ui::Frame, Frame1,
               .in(frame_3D_Control).at(1380, 240, 1575, 495).back(Qt::white).init([](ui::Control &f) {
                   static_cast<ui::Frame &>(f).borderless = true;
               }));
    ui::OptionGroup viewGroup_;
    UI_ARRAY(ui::OptionButton, 2, Option2,
             .in(Frame1)
                 .places({{120, 0, 1395, 240}, {120, 240, 1395, 240}})
                 .captions({"3D-graph", "Data"})
                 .values({1, 0})
                 .each([](ui::Row &r, size_t) { r.back(Qt::white); })
                 .group(viewGroup_)
                 .onIndex([this](int i) { Option2_Click(i); }));
    // Run by the refresh only.
    UI_CONTROL(ui::CommandButton, cmd_ShowData,
               .in(frame_3D_Control).at(1080, 720, 1335, 375).caption("Show data table").hidden().on([this] {
                   cmd_ShowData_Click();
               }));
    UI_CONTROL(ui::CommandButton, cmd_DrawGraph,
               .in(frame_3D_Control).at(1200, 0, 1335, 375).caption("Show graph").hidden().on([this] {
                   cmd_DrawGraph_Click();
               }));
    UI_CONTROL(ui::TextBox, Text2, .at(2400, 6960, 2175, 375).hidden());
    UI_CONTROL(ui::TextBox, Text3, .at(2400, 7320, 2175, 405).text("Text3").hidden());
    UI_CONTROL(ui::CommandButton, Command4,
               .at(4560, 6960, 615, 375).caption("Get").hidden().on([this] { Command4_Click(); }));
    UI_CONTROL(ui::CommandButton, Command3,
               .at(4560, 7320, 615, 375).caption("Set").hidden().on([this] { Command3_Click(); }));
    UI_CONTROL(ui::Timer, Timer1, .interval(100).on([this] { Timer1_Timer(); }));

private:
    Map3DCellsSource chartCells_;
    // The map option chosen: 1 "2nd Fuel", 2 "PWM 1", 3 "Acc fuel"; 0 none.
    int chosenMap();
    void calculateChosen();
};

} // namespace mainwin
