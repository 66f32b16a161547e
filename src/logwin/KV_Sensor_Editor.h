#pragma once
// The sensor editor: opens a stored sensor definition as a grid of points and a
// diagram, builds a linear, negative-linear (two's complement) or table definition
// from its fields, its grid or its table tools, and saves it into its group's slot;
// a converter tests a definition both ways, and the throttle calibration builds the
// throttle sensor from live data. The arithmetic is logging/SensorEditorRules.
#include "logging/SensorEditorRules.h"
#include "logwin/ProjectViews.h"
#include "platform/Platform.h"
#include "ui/Chart.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/ListBox.h"
#include "ui/MenuItem.h"
#include "ui/OptionButton.h"
#include "ui/RampPictures.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace logwin {

class KV_Sensor_Editor : public ui::Form {
    static constexpr int kWidth = 12000, kHeight = 8685;
    static constexpr int kLeft = 120, kLeftWidth = 3600;
    static constexpr int kRight = 6360;

public:
    bool closesOnEscape() const override { return true; }
    KV_Sensor_Editor();
    void Form_Load() override;
    void Form_Activate() override;

    UI_CONTROL(ui::MenuItem, mnu_File, .caption("&File"));
    UI_CONTROL(ui::MenuItem, Save_mnu,
               .menu(mnu_File).caption("Save sensor").on([this] { Save_mnu_Click(); }));
    UI_CONTROL(ui::MenuItem, mnu_View, .caption("&View"));
    UI_CONTROL(ui::MenuItem, Sens_test_view,
               .menu(mnu_View).caption("Sensor tester").on([this] { Sens_test_view_Click(); }));
    UI_CONTROL(ui::MenuItem, Log_mnu,
               .menu(mnu_View).caption("Log window").shortcut("F8").on([this] { Log_mnu_Click(); }));
    UI_CONTROL(ui::MenuItem, Linear_mnu, .menu(mnu_View).caption("Linear control").hidden());

    UI_CONTROL(
        ui::TabControl, SensorEditor_SSTab,
        .at(60, 0, 11820, 8580).tabs(2, {"Select tuning sensors", "Sensor editor"}).init([](ui::Control &c) {
            static_cast<ui::TabControl &>(c).setTab(1);
        }));
    // The calibration's step machine (tab 0 holds nothing else).
    UI_CONTROL(ui::Timer, TPS_Timer,
               .in(SensorEditor_SSTab, 0).interval(2000).on([this] { TPS_Timer_Timer(); }));

    // Left column: open, kind, group, two points, fields, save, calibration.
    UI_CONTROL(ui::Frame, Open_sensor_frame,
               .in(SensorEditor_SSTab, 1).at(kLeft, 480, kLeftWidth, 735).caption("Open sensor definition"));
    // The sensor definitions: "< Not used >", then definition k at entry k + 1.
    UI_CONTROL(ui::ComboBox, View_Log_Sensor_Combo, .in(Open_sensor_frame).at(120, 300, 3360, 315));
    ui::OptionGroup kindGroup_;
    UI_ARRAY(ui::OptionButton, 3, Sensor_Type,
             .in(SensorEditor_SSTab, 1)
                 .places({{kLeft + 120, 1320, 900, 255},
                          {kLeft + 1080, 1320, 900, 255},
                          {kLeft + 2040, 1320, 1500, 255}})
                 .captions({"Linear", "Table", "Negative linear"})
                 .values({1, 0, 0})
                 .group(kindGroup_)
                 .onIndex([this](int i) { Sensor_Type_Click(i); }));
    UI_CONTROL(ui::Frame, Frame_Group,
               .in(SensorEditor_SSTab, 1).at(kLeft, 1680, kLeftWidth, 960).caption("Sensor type"));
    ui::OptionGroup groupGroup_;
    UI_ARRAY(ui::OptionButton, 7, User_Sensor_Type_option,
             .in(Frame_Group)
                 // The first column holds the longest captions.
                 .places({{120, 300, 960, 255},
                          {1110, 300, 780, 255},
                          {1920, 300, 780, 255},
                          {2730, 300, 780, 255},
                          {120, 600, 960, 255},
                          {1110, 600, 780, 255},
                          {1920, 600, 780, 255}})
                 .captions({"System", "AFR", "TPS", "MAP", "Coolant", "IAT", "Extra"})
                 .values({0, 0, 1, 0, 0, 0, 0})
                 .group(groupGroup_));

    // Gain and offset from two points.
    UI_CONTROL(ui::Frame, frame_Linear,
               .in(SensorEditor_SSTab, 1).at(kLeft, 2760, kLeftWidth, 1335).caption("Linear control"));
    UI_CONTROL(ui::Label, Label_Points,
               .in(frame_Linear).at(120, 270, 2160, 255).caption("Volt               Value"));
    UI_ARRAY(ui::TextBox, 4, txt_Create_Sens,
             .in(frame_Linear)
                 .places({{120, 540, 1000, 285},
                          {1200, 540, 1000, 285},
                          {120, 900, 1000, 285},
                          {1200, 900, 1000, 285}})
                 .each([](ui::Row &r, size_t i) {
                     static const char *texts[] = {"0", "0", "5", "100"};
                     r.text(texts[i]);
                 }));
    UI_CONTROL(ui::CommandButton, cmd_EditSensor,
               .in(frame_Linear).at(2340, 540, 1140, 645).caption("Create sensor").on([this] {
                   cmd_EditSensor_Click();
               }));

    UI_CONTROL(ui::Frame, Frame_Data,
               .in(SensorEditor_SSTab, 1).at(kLeft, 4200, kLeftWidth, 1035).caption("Sensor data"));
    UI_CONTROL(ui::Label, Label_Gain, .in(Frame_Data).at(120, 330, 600, 255).caption("Gain"));
    UI_CONTROL(ui::TextBox, txt_SensorGain,
               .in(Frame_Data).at(720, 300, 1000, 285).text("1").disabled().on([this] {
                   sensorFieldChange(txt_SensorGain);
               }));
    UI_CONTROL(ui::Label, Label_Offset, .in(Frame_Data).at(120, 660, 600, 255).caption("Offset"));
    UI_CONTROL(ui::TextBox, txt_SensorOffset,
               .in(Frame_Data).at(720, 630, 1000, 285).text("0").disabled().on([this] {
                   sensorFieldChange(txt_SensorOffset);
               }));
    UI_CONTROL(ui::Label, Label_Digits, .in(Frame_Data).at(1860, 330, 600, 255).caption("Digits"));
    UI_CONTROL(ui::TextBox, txt_SensorDecimals, .in(Frame_Data).at(2460, 300, 1020, 285).text("1").on([this] {
        sensorFieldChange(txt_SensorDecimals);
    }));
    UI_CONTROL(ui::Label, Label_Unit, .in(Frame_Data).at(1860, 660, 600, 255).caption("Unit"));
    UI_CONTROL(ui::TextBox, txt_SensorUnit, .in(Frame_Data).at(2460, 630, 1020, 285).text("Unit").on([this] {
        sensorFieldChange(txt_SensorUnit);
    }));
    // The raw limits of an opened linear definition, carried to a saved one.
    UI_CONTROL(ui::TextBox, txt_SensorMin,
               .in(Frame_Data).at(720, 300, 1000, 285).text("0").hidden().overlaps());
    UI_CONTROL(ui::TextBox, txt_SensorMax,
               .in(Frame_Data).at(720, 630, 1000, 285).text("255").hidden().overlaps());

    UI_CONTROL(ui::Frame, Save_sensor_frame,
               .in(SensorEditor_SSTab, 1).at(kLeft, 5340, kLeftWidth, 735).caption("Save as new sensor"));
    UI_CONTROL(ui::TextBox, txt_SensorName, .in(Save_sensor_frame).at(120, 300, 2160, 285).text("MySensor"));
    UI_CONTROL(ui::CommandButton, cmd_SaveSensor,
               .in(Save_sensor_frame).at(2400, 270, 1080, 345).caption("Save sensor").on([this] {
                   cmd_SaveSensor_Click();
               }));

    UI_ARRAY(ui::CommandButton, 1, Calibrate_TPS_sens,
             .in(SensorEditor_SSTab, 1)
                 .firstIndex(1)
                 .places({{kLeft, 6240, kLeftWidth, 375}})
                 .captions({"Calibrate TPS sensor"})
                 .onIndex([this](int) { Calibrate_TPS_sens_Click(); }));

    // The points and their diagram.
    UI_CONTROL(ui::Grid, Sensor_grid, .in(SensorEditor_SSTab, 1).at(3840, 480, 2400, 7350).cells(36, 4));
    UI_CONTROL(ui::Chart, Sensor_chart, .in(SensorEditor_SSTab, 1).at(kRight, 480, 5340, 4320));

    UI_CONTROL(ui::Frame, tblctrl,
               .in(SensorEditor_SSTab, 1).at(kRight, 4920, 2700, 2340).caption("Table Control"));
    UI_CONTROL(ui::CommandButton, plus,
               .in(tblctrl)
                   .at(120, 300, 600, 375)
                   .caption("+")
                   .init([](ui::Control &c) { c.setToolTip("Increase selected values by 1 unit"); })
                   .on([this] { valueTool(logging::SensorTool::Plus); }));
    UI_CONTROL(ui::CommandButton, minus,
               .in(tblctrl)
                   .at(840, 300, 600, 375)
                   .caption("-")
                   .init([](ui::Control &c) { c.setToolTip("Decrease selected values by 1 unit"); })
                   .on([this] { valueTool(logging::SensorTool::Minus); }));
    // The angle of the selected values: only "steep" acts.
    UI_CONTROL(ui::CommandButton, steep_L,
               .in(tblctrl).at(120, 780, 495, 375).back(Qt::white).init(ramp(ui::pictures::kSteepL, true)));
    UI_CONTROL(
        ui::CommandButton, steep,
        .in(tblctrl).at(660, 780, 495, 375).back(Qt::white).init(ramp(ui::pictures::kSteep, true)).on([this] {
            steep_Click();
        }));
    UI_CONTROL(ui::CommandButton, flat_L,
               .in(tblctrl).at(1200, 780, 495, 375).back(Qt::white).init(ramp(ui::pictures::kFlatL, false)));
    UI_CONTROL(ui::CommandButton, flat,
               .in(tblctrl).at(1740, 780, 495, 375).back(Qt::white).init(ramp(ui::pictures::kFlat, false)));
    UI_CONTROL(ui::CommandButton, scale_table,
               .in(tblctrl)
                   .at(120, 1290, 1200, 375)
                   .caption("Scale %")
                   .init([](ui::Control &c) { c.setToolTip("Scale all selected values by this percentage"); })
                   .on([this] { valueTool(logging::SensorTool::Scale); }));
    UI_CONTROL(ui::TextBox, scale_table_text, .in(tblctrl).at(1440, 1335, 1140, 285).text("100"));
    UI_CONTROL(ui::CommandButton, set_table,
               .in(tblctrl)
                   .at(120, 1800, 1200, 375)
                   .caption("Set value")
                   .init([](ui::Control &c) { c.setToolTip("Set all selected values to this value"); })
                   .on([this] { valueTool(logging::SensorTool::Set); }));
    UI_CONTROL(ui::TextBox, set_table_text, .in(tblctrl).at(1440, 1845, 1140, 285).text("0"));

    UI_CONTROL(ui::Frame, Sensor_tester_frame,
               .in(SensorEditor_SSTab, 1).at(9180, 4920, 2520, 1860).caption("Sensor tester (converter)"));
    UI_CONTROL(ui::Label, Label_In, .in(Sensor_tester_frame).at(120, 330, 480, 255).caption("In:"));
    UI_CONTROL(ui::TextBox, Text2, .in(Sensor_tester_frame).at(600, 300, 1000, 285).text("0"));
    UI_CONTROL(ui::Label, Label_Out, .in(Sensor_tester_frame).at(120, 690, 480, 255).caption("Out:"));
    UI_CONTROL(ui::TextBox, Text1, .in(Sensor_tester_frame).at(600, 660, 1000, 285).text("0"));
    UI_CONTROL(ui::CommandButton, cmd_Frw_Calc,
               .in(Sensor_tester_frame).at(120, 1020, 2280, 345).caption("Calculate out signal").on([this] {
                   cmd_Frw_Calc_Click();
               }));
    UI_CONTROL(ui::CommandButton, cmd_Rev_Calc,
               .in(Sensor_tester_frame).at(120, 1410, 2280, 345).caption("Calculate in signal").on([this] {
                   cmd_Rev_Calc_Click();
               }));

    // Over the tab set, below the left column.
    UI_CONTROL(ui::CommandButton, cmd_OK,
               .at(kLeft + 60, kHeight - 1100, 1200, 375).caption("OK").overlaps().on([this] {
                   cmd_OK_Click();
               }));

    // Opening a definition; the list only answers once it has been dropped down.
    void View_Log_Sensor_Combo_DropDown();
    void View_Log_Sensor_Combo_Click();
    // The list of definitions in use, "name, kind", after "< Not used >"; while a project is
    // read the log window's bar shows it.
    void showSensorList(bool reportProgress = false);
    void Sensor_Type_Click(int index);
    void sensorFieldChange(const ui::TextBox &field);
    void Sensor_grid_Click();
    void Sensor_grid_KeyUp(int keyCode, int shift);

    // The grid and the diagram of the definition being built.
    void Fill_Sensor_Grid();
    void Show_In_Diagram();

    // Stores the fields (and for a table the grid's Out column) into the group's slot;
    // a slot holding another sensor is asked about first (default No). False when
    // nothing was stored: the slot is not in use or the user kept its sensor.
    bool Save_New_Log_Sensor();
    void cmd_SaveSensor_Click();
    void cmd_EditSensor_Click();
    void valueTool(logging::SensorTool tool);
    void steep_Click();
    void cmd_Frw_Calc_Click();
    void cmd_Rev_Calc_Click();
    void cmd_OK_Click();
    void Save_mnu_Click();
    void Sens_test_view_Click();
    void Log_mnu_Click();

    // The throttle calibration: the click starts it (online first), each tick of
    // TPS_Timer runs the step in LogView::TPS_calibrating.
    void Calibrate_TPS_sens_Click();
    void TPS_Timer_Timer();

    bool Sensor_combo_dropped = false;
    int TPS_low_level = 0;
    int TPS_high_level = 0;

private:
    static std::function<void(ui::Control &)> ramp(const char *const *picture, bool steeper);
    // Switches to a table and sets each selected Out cell that `change` gives a text for
    // (the cell and its distance from the first selected row), then redraws the diagram.
    void changeSelectedOut(const std::function<std::optional<QString>(const QString &, int)> &change);
    void Init_Sensor_Grid();
    void sizeGrid();
    std::optional<logging::SensorKindOption> kindOption() const;
    logging::SensorFields fields() const;
    // The definition on screen (fields, kind and the grid's Out column) over `base`; the
    // tester converts through it, chosen in the list or not.
    logging::SensorDefinition shownDefinition(const logging::SensorDefinition &base) const;
    void calibrationStep3();
    // A message of the calibration: its timer holds still while the box is open.
    platform::Answer calibrationMessage(const QString &text, platform::Buttons buttons, platform::Icon icon);
    bool inTick_ = false;
    // The list follows the sensor definitions read or saved, and is drawn at the load.
    project::ProjectNotice::Subscription definitionsShown_ =
        drawOn(project::ProjectNotice::Event::DefinitionsRead, [this] { showSensorList(true); });
};

} // namespace logwin
