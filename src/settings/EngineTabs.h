#pragma once
// The controls of the engine-setup, analog-settings and "not used" tabs (engine
// configuration texts, trigger slopes, crank offset, signal conditioning, analog
// synchronisation frame, internal MAP range, box role) and the window's help and
// shortcut buttons, declared by their rows with their image bindings.
#include <optional>

#include "image/EngineConfig.h"
#include "settings/BoundControls.h"
#include "settings/TuningTabs.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace settings {

// The hidden areas whose click switches the development mode (twips, bounds exclusive):
// a strip of the bare window right of the tab set, and the tab set's left edge while
// "Engine setup" is current.
bool inWindowDevelopmentArea(int x, int y);
bool inTabDevelopmentArea(int currentTab, int x, int y);
// The steps of the maps' conversion to new axes, as the HELP buttons of tabs 1 and 13 show them.
QString mapConversionHelpText();

class EngineTabs : public TabGroup {
public:
    EngineTabs(ui::Form &form, TuningTabs &tabs);

private:
    // A row in cell `position` of the crank frame's scroll-setting cells.
    ui::Row &crankCell(const QString &name, int position, ui::Place SettingCell::*part) {
        const ui::Place p = settingCell(SettingFrame::CrankSignals, position).*part;
        return declare(name).in(tabs_.Frame3[0]).at(p.left, p.top, p.width, p.height);
    }

public:
    // Tab 11, engine configuration. The entries, one per row of Engine_Config_Tab; a pick
    // applies its entry at once. Enabled only while editing.
    UI_CONTROL(ui::ComboBox, Engine_setup_combo,
               .in(tabs_.Engine_Config_frame).at(120, 240, 4380, 315).disabled().on([this] {
                   Engine_setup_combo_Click();
               }));
    // The selection guide's commands.
    UI_CONTROL(ui::CommandButton, Init_Selection_guide,
               .in(tabs_.Engine_Config_frame).at(120, 660, 1200, 375).caption("EDIT").on([this] {
                   Init_Selection_guide_click();
               }));
    UI_CONTROL(ui::CommandButton, Engine_Config_OK,
               .in(tabs_.Engine_Config_frame).at(1440, 660, 1200, 375).caption("APPLY").disabled().on([this] {
                   Engine_Config_OK_Click();
               }));
    UI_CONTROL(ui::CommandButton, Engine_Config_Cancle,
               .in(tabs_.Engine_Config_frame).at(2760, 660, 1200, 375).caption("CANCEL").on([this] {
                   Engine_Config_Cancle_Click();
               }));
    // What the chosen entry shows, and the guide's result.
    UI_CONTROL(ui::ComboBox, Car_Example, .in(tabs_.Engine_Config_frame).at(120, 4440, 2880, 315));
    UI_CONTROL(ui::Label, Selected_row_label,
               .in(tabs_.Engine_Config_frame).at(3120, 4485, 480, 255).caption("New:"));
    UI_CONTROL(
        ui::TextBox, Selected_Engine_config_row_txt,
        .in(tabs_.Engine_Config_frame).at(3660, 4440, 1680, 315).text("Resulting alternative").locked());
    UI_CONTROL(ui::TextBox, Cylinder_info_txt,
               .in(tabs_.Engine_Config_frame).at(120, 4830, 5220, 285).locked());
    UI_CONTROL(ui::TextBox, Extra_info_txt, .in(tabs_.Engine_Config_frame).at(120, 5175, 5220, 285).locked());

    // Tab 11, crank and cam signals: the offset and the trigger angle continue the cells of
    // the frame's two scroll settings.
    ui::Label Crank_Offset_scroll_label{crankCell("Crank_Offset_scroll_label", 2, &SettingCell::label)
                                            .caption("Crank sensor Ignition offset (fine tuning)")};
    // A 10-bit value: byte 19 and bits 6-7 of byte 216.
    ui::ScrollBar Crank_Offset_scroll{
        crankCell("Crank_Offset_scroll", 2, &SettingCell::bar).range(0, 1023).changes(1, 10).on([this] {
            Crank_Offset_scroll_Change();
        })};
    ui::TextBox Crank_Offset_scroll_text{
        crankCell("Crank_Offset_scroll_text", 2, &SettingCell::text).locked()};
    ui::Label Crank_Offset_scroll_unit_label{
        crankCell("Crank_Offset_scroll_unit_label", 2, &SettingCell::unit).caption("deg")};
    ui::Label MP_TDC_scroll_label{crankCell("MP_TDC_scroll_label", 3, &SettingCell::label)
                                      .caption("Angle between trigger point and TDC marking")};
    // Writes nothing; its text shows the angle from byte 18 and the crank offset.
    ui::ScrollBar MP_TDC_scroll{
        crankCell("MP_TDC_scroll", 3, &SettingCell::bar).range(0, 1799).changes(1, 100)};
    ui::TextBox MP_TDC_scroll_text{crankCell("MP_TDC_scroll_text", 3, &SettingCell::text).locked()};
    ui::Label MP_TDC_scroll_unit_label{
        crankCell("MP_TDC_scroll_unit_label", 3, &SettingCell::unit).caption("deg")};
    UI_CONTROL(ui::Label, Crank_angle_example_label,
               .in(tabs_.Frame3[0]).at(120, 3240, 2580, 255).caption("Recomended:"));
    UI_CONTROL(ui::Label, Fuel_teeth_recomend,
               .in(tabs_.Frame3[0]).at(2760, 3240, 2580, 255).caption("Recomended:"));
    UI_CONTROL(ui::Label, Forbidden_tooth_label,
               .in(tabs_.Frame3[0])
                   .at(120, 3495, 5220, 405)
                   .caption("FORBIDDEN TOOTH, select a lower and fine tune it up instead")
                   .fore(Qt::red)
                   .hidden());
    UI_CONTROL(ui::Frame, Crank_slope_frame,
               .in(tabs_.Frame3[0]).at(120, 3915, 2580, 825).caption("Crank sensor trigger slope"));
    UI_CONTROL(ui::Frame, Cam_slope_frame,
               .in(tabs_.Frame3[0]).at(2760, 3915, 2580, 825).caption("Cam sensor trigger slope"));
    // The two slopes are coded in opposite senses: bit 5 set is a positive crank slope,
    // bit 1 set a negative cam slope.
    BoundGroup Crank_slope_group{{216, 5, 1}, effect::Edit};
    BoundGroup Cam_slope_group{{216, 1, 1}, effect::Edit};
    UI_ARRAY(BoundOption, 4, Option1,
             .captions({"Negative", "Positive", "Positive", "Negative"}).each([this](ui::Row &r, size_t i) {
                 const bool crank = i < 2;
                 r.in(crank ? Crank_slope_frame : Cam_slope_frame)
                     .at(120, 240 + int(i % 2) * 300, 2340, 255)
                     .group(crank ? Crank_slope_group : Cam_slope_group)
                     .stores(int(i % 2));
             }));
    UI_CONTROL(ui::CommandButton, Command4,
               .in(tabs_.Frame3[0]).at(120, 4860, 2580, 375).caption("Go to digital logging").on([this] {
                   Command4_Click();
               }));
    void Command4_Click();

    // Tab 11, signal conditioning: bit i of byte 2.
    UI_ARRAY(BoundCheck, 8, ADG_check,
             .in(tabs_.Frame16)
                 .captions({"Crank pull up", "Cam pull up", "Coolant pull up", "IAT pull up",
                            "Extra Cam filter", "Extra Crank filter", "Inductive Cam signal",
                            "Inductive Crank signal"})
                 .effects(effect::Edit)
                 .each([](ui::Row &r, size_t i) {
                     r.at(120 + int(i / 4) * 2640, 240 + int(i % 4) * 270, 2580, 255).bits(2, int(i));
                 }));

    // The four HELP buttons: the two of tab 11 show the trigger pictures, those of tabs 1
    // and 13 the map-conversion steps.
    UI_ARRAY(ui::CommandButton, 4, Help_cmd,
             .each([this](ui::Row &r, size_t i) {
                 r.caption("HELP");
                 switch (i) {
                 case 0:
                     r.in(tabs_.Frame3[0]).at(4620, 4860, 720, 375);
                     break;
                 case 1:
                     r.in(tabs_.Engine_Config_frame).at(4620, 240, 720, 315);
                     break;
                 default: // beside the first step of the map conversion
                     r.in(tabs_.Transform_frame[i == 2 ? 1 : 0]).at(4320, 270, 900, 375);
                     break;
                 }
             }).onIndex([this](int i) { Help_cmd_Click(i); }));
    void Help_cmd_Click(int index);
    // Opens the 3-D view of the acceleration fuel.
    UI_CONTROL(ui::CommandButton, Command1,
               .in(tabs_.AE_Frame).at(9180, 1440, 1560, 375).caption("View 3D graph").on([this] {
                   Command1_Click();
               }));
    void Command1_Click();

    // Tab 9.
    UI_CONTROL(ui::Frame, Frame2,
               .in(tabs_.KV_Settings_SSTab, 9)
                   .at(120, 120, 5460, 1560)
                   .caption("Analog input syncronisation/filter"));
    UI_CONTROL(ui::Frame, Frame17,
               .in(tabs_.KV_Settings_SSTab, 9).at(5700, 120, 5460, 900).caption("Internal MAP sensor range"));
    BoundGroup MAP_sensor_range_group{{182, 7, 1}, effect::Edit};
    UI_ARRAY(BoundOption, 2, MAP_sensor_range_Option,
             .in(Frame17)
                 .down(120, 240, 5220, 255, 60)
                 .captions({"4bar (0-5V), default", "2bar (0-2.5V), high resolution"})
                 .group(MAP_sensor_range_group));

    // Tab 4, never shown: the box role reaches the box only with a full write.
    BoundGroup Master_slave_group{{1, 3, 1}, 0};
    UI_CONTROL(BoundOption, master,
               .in(tabs_.Master_slave_frame)
                   .at(120, 240, 2220, 255)
                   .caption("Master")
                   .group(Master_slave_group)
                   .stores(0));
    UI_CONTROL(BoundOption, slave,
               .in(tabs_.Master_slave_frame)
                   .at(2460, 240, 2220, 255)
                   .caption("Slave")
                   .group(Master_slave_group)
                   .stores(1));

    // The engine configuration (applying an entry, and the full refresh's choice of the
    // entry of byte 6).
    void Engine_setup_combo_Click();
    void Select_Engine_config_from_image();
    // The selection guide: EDIT, the step of each level (1 cylinders .. 8 firing order),
    // APPLY and CANCEL.
    void Init_Selection_guide_click();
    void Guide_step(int level);
    void Engine_Config_OK_Click();
    void Engine_Config_Cancle_Click();
    // True while a guide step fills a list.
    bool Guide_busy = false;
    // The row of the guide's last result, kept for the whole run.
    std::optional<int> Guide_result_row;

    // Crank geometry: the offset, the tooth checks of bytes 18 and 20 before they are
    // stored, and the texts that follow them.
    void Crank_Offset_scroll_Change();
    bool Crank_teeth_accepted(int byte);
    void Crank_teeth_texts(int byte);

private:
    // The entry at the list index, or null.
    const image::EngineConfigRow *chosenEntry() const;
    // The lists, caption and texts show `row` (none: emptied); nothing is applied.
    void showEntry(const image::EngineConfigRow *row);
    void showTexts(const image::EngineConfigRow &row);
    // The list of a guide level (kGuideResult: the examples).
    ui::ComboBox &guideList(int level);
    // The scroll step of byte 18 or 20: its check, then its store and texts.
    void checkAndShowTeeth(int byte);

public:
    // The crank angle from byte 18's bar and the offset: the TDC text and the crank view.
    void showCrankAngle();

    // The window's shortcuts, alive only while the tab set has the focus: F2..F8 show
    // windows, Ctrl+D and the hidden click areas switch the development mode.
    void KV_Settings_SSTab_KeyPress(int keyAscii);
    void KV_Settings_SSTab_KeyUp(int keyCode, int shift);
    void KV_Settings_SSTab_MouseDown(int button, int shift, int x, int y);
    void Form_MouseDown(int button, int shift, int x, int y);

private:
    void endEdit();
    // A result found since the last EDIT.
    std::optional<int> editResult_;
    // The window itself, which F2 shows.
    ui::Form &window_;
    void attachShortcuts();
};

} // namespace settings
