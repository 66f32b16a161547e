#pragma once
// The tabs of the tuning-settings window and the controls on them, declared by their
// rows: the tab set, the frames, the scroll settings with their labels, texts and
// units, the 16-bit settings, the correction charts and the controls that the
// development mode and the language switch. Their handlers are members here too.
#include "image/ByteScroll.h"
#include "settings/BoundControls.h"
#include "settings/ScrollTable.h"
#include "settings/TabSiblings.h"
#include "ui/Chart.h"
#include "ui/Form.h"
#include "ui/FormPart.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"

namespace settings {

// A scroll setting: its handler shows the value and redraws what follows it.
class SettingScroll : public image::ByteScroll {
public:
    using image::ByteScroll::ByteScroll;
};

// Places of the controls of a scroll setting inside its frame.
struct SettingCell {
    ui::Place label, bar, text, unit;
};
SettingCell settingCell(SettingFrame frame, int position);
inline constexpr int kSettingsTabs = 16;
inline constexpr int kDevelopmentTab = 14;

// The tab set and its frames; the other parts place their controls in these frames, and
// the handlers here write the controls of the siblings they are built with.
class TuningTabs : public ui::FormPart {
public:
    TuningTabs(ui::Form &form, TabSiblings &siblings) : ui::FormPart(form), siblings_(siblings) {}

    UI_CONTROL(ui::TabControl, KV_Settings_SSTab,
               .at(0, 0, 11295, 7695)
                   .tabs(kSettingsTabs,
                         {"Launch / ALS", "Ignition settings", "PWM outputs", "AFR control", "not used",
                          "Idle settings", "Temp corrections", "Start up", "Digital inputs",
                          "Analog settings", "Limits / Warnings", "Engine setup", "Fuel acceleration",
                          "Fuel settings", "Development", "Digital outputs"}));
    // OK reaches 15 twips into the tab set's corner, as it always has.
    UI_CONTROL(ui::CommandButton, OK, .at(11280, 7350, 615, 495).caption("OK").overlaps());

    // Tab 0.
    UI_CONTROL(
        ui::Frame, Launch_controls_frame,
        .in(KV_Settings_SSTab, 0).at(120, 120, 10860, 4260).caption("Launch and antilag (ALS) settings"));
    // Tab 1.
    UI_CONTROL(
        ui::Frame, Ig_Load_Base_Frame,
        .in(KV_Settings_SSTab, 1).at(120, 120, 5460, 1080).caption("Base ignition load on (main map):"));
    UI_CONTROL(ui::Frame, Ignition_Setup_frame,
               .in(KV_Settings_SSTab, 1).at(120, 2520, 5460, 1380).caption("Ignition setup"));
    // Tab 2.
    UI_ARRAY(ui::Frame, 4, Boost_Settings_frame,
             .in(KV_Settings_SSTab, 2)
                 .firstIndex(1)
                 .places({{120, 120, 5460, 2820},
                          {5700, 120, 5460, 1740},
                          {5700, 1980, 5460, 690},
                          {5700, 2790, 5460, 1080}})
                 .captions({"PWM 1 Settings", "PWM 2 Settings", "PWM 3 Settings", "PWM 4 Settings"}));
    UI_CONTROL(
        ui::Frame, PWM_PID_Frame,
        .in(Boost_Settings_frame[0]).at(120, 1020, 5220, 1680).caption("PWM 1 closed loop boost control"));
    UI_CONTROL(ui::Frame, PWM2_External_frame,
               .in(KV_Settings_SSTab, 2).at(120, 3060, 5460, 1110).caption("PWM 2 External activation"));
    // Tab 3.
    UI_CONTROL(ui::Frame, Lambda_setting_frame,
               .in(KV_Settings_SSTab, 3).at(120, 120, 5160, 6660).caption("AFR control settings"));
    UI_CONTROL(ui::Frame, Idle_AFR_frame,
               .in(Lambda_setting_frame).at(120, 5760, 4920, 840).caption("Idle AFR").hidden());
    BoundGroup Idle_AFR_group{{216, 3, 1}, effect::Edit};
    UI_ARRAY(BoundOption, 2, Idle_AFR,
             .in(Idle_AFR_frame)
                 .down(120, 240, 4680, 255, 60)
                 .captions({"Idle AFR from normal  table", "Separate Idle AFR target"})
                 .group(Idle_AFR_group)
                 .onIndex([this](int i) { Idle_AFR_Click(i); }));
    UI_CONTROL(ui::Frame, Lambda_Narrow_Setting_frame,
               .in(KV_Settings_SSTab, 3).at(5400, 120, 5760, 870).caption("Narrow band sensor settings"));
    UI_CONTROL(ui::Frame, Automapp_NoOfCells_frame,
               .in(KV_Settings_SSTab, 3)
                   .at(5400, 1050, 5760, 900)
                   .caption("Cell precision for Autotune and current cell adjustment "));
    // Tab 4, never shown.
    UI_CONTROL(ui::Frame, Master_slave_frame,
               .in(KV_Settings_SSTab, 4).at(120, 120, 4800, 900).caption("KV mode").hidden());
    UI_CONTROL(ui::Frame, Model_presets_frame,
               .in(KV_Settings_SSTab, 4).at(120, 1140, 4800, 900).caption("Model presets").hidden());
    UI_CONTROL(ui::Label, Model_presets_label,
               .in(Model_presets_frame).at(120, 240, 4560, 255).caption("Model Presets"));
    UI_CONTROL(ui::ComboBox, Mod_combo, .in(Model_presets_frame).at(120, 510, 4560, 315));
    // Tab 5.
    UI_CONTROL(ui::Frame, Frame9,
               .in(KV_Settings_SSTab, 5).at(120, 120, 4680, 1380).caption("Idle activation"));
    UI_CONTROL(ui::Frame, Idle_Ignition_frame,
               .in(KV_Settings_SSTab, 5).at(4920, 120, 6240, 6030).caption("Idle ignition"));
    UI_CONTROL(ui::Frame, Idle_control_settings_frame,
               .in(Idle_Ignition_frame).at(120, 1680, 6000, 4230).caption("Idle control settings"));
    // Tab 6.
    UI_CONTROL(
        ui::Frame, Coolant_correction_frame,
        .in(KV_Settings_SSTab, 6).at(120, 120, 5460, 2910).caption("Coolant temperature fuel correction"));
    UI_CONTROL(
        ui::Frame, Air_temp_correction_frame,
        .in(KV_Settings_SSTab, 6).at(120, 3150, 5460, 2400).caption("Air temperature fuel correction"));
    UI_CONTROL(ui::Chart, Coolant_Chart, .in(KV_Settings_SSTab, 6).at(5700, 120, 5460, 5430));
    // Tab 7.
    UI_CONTROL(ui::Frame, Start_up_frame,
               .in(KV_Settings_SSTab, 7).at(120, 120, 5460, 2910).caption("Start up fuel and air"));
    UI_CONTROL(
        ui::Frame, Low_battery_frame,
        .in(KV_Settings_SSTab, 7).at(120, 3150, 5460, 1110).caption("Low battery voltage fuel correction"));
    UI_CONTROL(ui::Chart, Battery_chart, .in(KV_Settings_SSTab, 7).at(5700, 120, 5460, 3300));
    UI_CONTROL(ui::Chart, Start_fuel_chart, .in(KV_Settings_SSTab, 7).at(5700, 3540, 5460, 3300));
    // Tab 8.
    UI_CONTROL(ui::Frame, Digital1_in_frame,
               .in(KV_Settings_SSTab, 8).at(120, 120, 5460, 1560).caption("Digital1 in function"));
    BoundGroup Dig1_function_group{{185, 0, 2}, effect::Edit};
    UI_ARRAY(BoundOption, 4, Dig1_function,
             .in(Digital1_in_frame)
                 .down(120, 240, 5220, 255, 45)
                 .captions({"Not activated", "Launch control", "Speed sensor input (0-1kHz)",
                            "2nd RPM limit"})
                 .group(Dig1_function_group)
                 .each([](ui::Row &r, size_t i) {
                     if (i == 2) r.hidden();
                 })
                 .onIndex([this](int i) { Dig1_function_Click(i); }));
    UI_CONTROL(ui::Frame, Digital2_in_frame,
               .in(KV_Settings_SSTab, 8).at(5700, 120, 5460, 3780).caption("Digital2 in function"));
    BoundGroup Dig2_function_group{{182, 0, 3}, effect::Edit};
    UI_ARRAY(BoundOption, 8, Dig2_function,
             .in(Digital2_in_frame)
                 .down(120, 240, 5220, 255, 45)
                 .captions({"Not activated", "Speed sensor input (0-1kHz)",
                            "Fuel long term adaptive On/Off control", "Ignition cut.",
                            "External activation of PWM2 idle air", "Anti lag, (ALS)",
                            "Temporarily semi sequential fuel", "2nd RPM limit"})
                 .group(Dig2_function_group)
                 .each([](ui::Row &r, size_t i) {
                     if (i == 1 || i == 6) r.hidden();
                 })
                 .onIndex([this](int i) { Dig2_function_Click(i); }));
    UI_CONTROL(ui::Frame, Digital3_in_frame,
               .in(KV_Settings_SSTab, 8).at(120, 1800, 5460, 900).caption("Digital3 in function"));
    // Tab 10.
    UI_CONTROL(ui::Frame, Rev_Limit_frame,
               .in(KV_Settings_SSTab, 10).at(120, 120, 5460, 1560).caption("Rev Limit"));
    UI_CONTROL(ui::Frame, Boost_limit_frame,
               .in(KV_Settings_SSTab, 10).at(5700, 120, 2670, 870).caption("Boost limit"));
    UI_CONTROL(ui::Frame, RPM_Indicator_frame,
               .in(KV_Settings_SSTab, 10)
                   .at(8490, 120, 2670, 870)
                   .caption("RPM indicator LED")
                   .init([](ui::Control &c) {
                       c.setToolTip(QStringLiteral("Will turn on the RPM LED at system at decired RPM"));
                   }));
    UI_ARRAY(ui::Frame, 1, An_Warning_level_frame,
             .in(KV_Settings_SSTab, 10)
                 .firstIndex(1009)
                 .at(120, 1740, 10920, 3645)
                 .caption("Analog warning levels and Error codes"));
    UI_CONTROL(ui::Frame, Soft_Boost_limit_frame,
               .in(KV_Settings_SSTab, 10).at(120, 5040, 5460, 870).caption("Soft boost limit").hidden());
    UI_CONTROL(ui::Frame, Force_injectors_open_frame,
               .in(KV_Settings_SSTab, 10).at(5700, 5040, 5460, 1380).caption("Open fuel injectors").hidden());
    // Tab 11.
    UI_CONTROL(ui::Frame, Engine_Config_frame,
               .in(KV_Settings_SSTab, 11).at(120, 120, 5460, 5580).caption("Engine configuration"));
    // The selection guide's lists (their steps are the engine setup's); outside an edit each
    // holds the configuration in force.
    UI_CONTROL(ui::ComboBox, Cylinder_info, .in(Engine_Config_frame).at(120, 1140, 2580, 315));
    UI_CONTROL(ui::ComboBox, Ignition_type, .in(Engine_Config_frame).at(120, 1530, 2580, 315));
    UI_CONTROL(ui::ComboBox, Fuel_system, .in(Engine_Config_frame).at(120, 1920, 2580, 315));
    UI_CONTROL(ui::ComboBox, Firing_order, .in(Engine_Config_frame).at(120, 2310, 2580, 315));
    UI_CONTROL(ui::ComboBox, Crank_sensor, .in(Engine_Config_frame).at(2760, 1140, 2580, 315));
    UI_CONTROL(ui::ComboBox, Cam_sensor, .in(Engine_Config_frame).at(2760, 1530, 2580, 315));
    UI_CONTROL(ui::ComboBox, Cam2_sensor, .in(Engine_Config_frame).at(2760, 1920, 2580, 315));
    UI_CONTROL(ui::ComboBox, TDC_sensor, .in(Engine_Config_frame).at(2760, 2310, 2580, 315));
    UI_ARRAY(ui::Label, 5, Label19,
             .in(Engine_Config_frame)
                 .firstIndex(1)
                 .down(120, 2760, 2400, 255, 75)
                 .captions({"Ign channel to cyl:", "Fuel channel to cyl:", "Needed firmware (FW):",
                            "Ign firing order:", "Fuel firing order:"}));
    UI_ARRAY(ui::TextBox, 2, Ign_Channel_order_info_txt,
             .in(Engine_Config_frame).places({{2580, 2745, 2760, 285}, {2580, 3735, 2760, 285}}).locked());
    UI_ARRAY(ui::TextBox, 2, Fuel_Channel_order_info_txt,
             .in(Engine_Config_frame).places({{2580, 3075, 2760, 285}, {2580, 4065, 2760, 285}}).locked());
    UI_CONTROL(ui::TextBox, FW_info_txt, .in(Engine_Config_frame).at(2580, 3405, 2760, 285).locked());
    UI_ARRAY(ui::Frame, 1, Frame3,
             .in(KV_Settings_SSTab, 11)
                 .places({{5700, 120, 5460, 5355}})
                 .captions({"Crank and cam signal settings"}));
    UI_CONTROL(ui::Frame, Frame16,
               .in(KV_Settings_SSTab, 11).at(5700, 5520, 5460, 1380).caption("Signal control"));
    // Tab 12.
    UI_CONTROL(ui::Frame, AE_Frame,
               .in(KV_Settings_SSTab, 12).at(120, 120, 10920, 1920).caption("Acceleration fuel"));
    UI_CONTROL(ui::Frame, frame_Enrichment,
               .in(KV_Settings_SSTab, 12).at(120, 2100, 5460, 735).caption("Enrichment"));
    UI_CONTROL(ui::Frame, Deacc_frame,
               .in(KV_Settings_SSTab, 12).at(5700, 2100, 5460, 1860).caption("Deceleration fuel"));
    // Tab 13.
    UI_CONTROL(ui::Frame, Injector_offset_frame,
               .in(KV_Settings_SSTab, 13).at(120, 3870, 5460, 870).caption("Fuel injector offset time"));
    // Tab 14.
    UI_CONTROL(ui::Frame, Individual_ignition_frame,
               .in(KV_Settings_SSTab, kDevelopmentTab)
                   .at(120, 120, 10920, 2400)
                   .caption("Individual ignition channel adjustment (byte 643-652)"));
    UI_CONTROL(ui::Frame, Antispinn_frame,
               .in(KV_Settings_SSTab, kDevelopmentTab)
                   .at(120, 2580, 10920, 1890)
                   .caption("Antispinn settings")
                   .hidden());
    UI_CONTROL(
        ui::Frame, Fuel_consumption_frame,
        .in(KV_Settings_SSTab, kDevelopmentTab).at(120, 4530, 10860, 1260).caption("Fuel consumption"));
    UI_CONTROL(
        ui::Frame, Acceleration_IG_frame,
        .in(KV_Settings_SSTab, kDevelopmentTab).at(120, 5850, 10860, 900).caption("Acceleration ignition"));
    // Tab 15.
    UI_ARRAY(ui::Frame, 6, Digital_Settings_frame,
             .in(KV_Settings_SSTab, 15)
                 .firstIndex(1)
                 .places({{120, 120, 5460, 3060},
                          {5700, 120, 5460, 3060},
                          {120, 6480, 5460, 540},
                          {120, 3300, 5460, 3060},
                          {5700, 3300, 5460, 3060},
                          {5700, 6480, 5460, 540}})
                 .captions({"Digital out1 Settings", "Digital out2 Settings", "Digital out 3 Settings",
                            "Digital out4 Settings ", "Digital out5 Settings", "Digital out 6 Settings"}));

    // The map conversion, member 0 on tab 13, member 1 on tab 1; it rewrites map cells
    // without marks.
    UI_ARRAY(ui::Frame, 2, Transform_frame, .each([this](ui::Row &r, size_t i) {
                                                r.in(KV_Settings_SSTab, i == 0 ? 13 : 1)
                                                    .at(120, i == 0 ? 4860 : 4020, 5460, 1740)
                                                    .caption("Convert map to new axis settings");
                                            }));
    // The scroll settings; every array's index is the image byte.
    // Past the single-byte settings: the two 16-bit settings, then the cold-engine start-up
    // fuel (label 3, text and unit 370), which has no bar and no byte.
    UI_ARRAY(ui::Label, kScrollSettings + 3, scroll_label,
             .each([this](ui::Row &r, size_t i) { placeSetting(r, i, Part::Label); }));
    UI_ARRAY(SettingScroll, kScrollSettings, scroll,
             .each([this](ui::Row &r, size_t i) { placeSetting(r, i, Part::Bar); }));
    UI_ARRAY(ui::TextBox, kScrollSettings + 3, scroll_text,
             .each([this](ui::Row &r, size_t i) { placeSetting(r, i, Part::Text); }));
    UI_ARRAY(ui::Label, kScrollSettings + 3, scroll_unit_label,
             .each([this](ui::Row &r, size_t i) { placeSetting(r, i, Part::Unit); }));
    UI_ARRAY(ui::ScrollBar, 2, scroll_16b,
             .each([this](ui::Row &r, size_t i) { placeSetting(r, kScrollSettings + i, Part::Bar); }));
    // The box's distance, fuel and engine-on counters, as the full refresh writes them.
    UI_ARRAY(ui::Label, 3, FuelConsump_label,
             .in(Fuel_consumption_frame).across(2640, 855, 2640, 225, 120).captions({"mm", "ml", "min"}));

    // Development mode (0 off, -1 on), for the window's whole life.
    int Development_mode = 0;
    // The axis the fuel map's table tools act on (1: load axis); activation clears it.
    int Fuel_Load_axis_selected = 0;
    // The same for the ignition map; it keeps its choice for the whole run.
    int Ign_Load_axis_selected = 0;

    // Scroll settings.
    void scroll_Change(int i);
    // The setting's text, unit and shown value at its bar's value, and the texts that
    // follow it; the full refresh writes them whatever the bar's previous position.
    void Show_setting_text(int i);
    // What a setting's text carries beyond itself: the crank angles and recommendations
    // (18, 20), the cold-engine start-up fuel (37, 173).
    void Derived_texts(int i);
    // The dwell and boost-level warnings (21, 23), only on a change.
    void Setting_warnings(int i);
    void Update_Scroll(int nr);
    void Update_scroll_change();
    void scroll_16b_Change(int i);
    // The full refresh's show of a 16-bit setting: the bar at the image's value (at most
    // 32767), its text at the image's value; nothing is stored.
    void Show_16b_from_image(int i);
    // Digital inputs: the texts and settings on other tabs that the chosen function takes over.
    void Dig1_function_Click(int Index);
    void Dig2_function_Click(int Index);
    void Idle_AFR_Click(int Index);
    // Development mode and visibility.
    void Show_Debug();
    void Show_Right_Settings();
    void Settings_Language();
    // Correction charts.
    void Update_Temp_Chart();
    void Update_Battery_Chart();
    void Update_Startup_Chart();

    // The charts' fixed titles and grids, set once when the window is built.
    void designCharts();

private:
    // The parts built after this one: only the handlers use them.
    TabSiblings &siblings_;
    enum class Part { Label, Bar, Text, Unit };
    void placeSetting(ui::Row &r, size_t i, Part part);
    ui::Control &frameOf(SettingFrame f);
    bool showing16b_ = false;
};

// A group of tabs, a part of the window: its rows go to the form and its controls sit in
// the frames of the tab set.
class TabGroup : public ui::FormPart {
protected:
    TabGroup(ui::Form &form, TuningTabs &tabs) : ui::FormPart(form), tabs_(tabs) {}
    TuningTabs &tabs_;
};
} // namespace settings
