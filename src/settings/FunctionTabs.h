/*
 * Builds the function tabs' controls as member initialisers, each row giving a control its frame,
 * its place and, where it has one, its image byte or bit field and its handler. A user's choice
 * goes from the control into the image through that binding, and the handler then deals with what
 * depends on it. Handlers that store something themselves take their effects from editEffects or
 * markAndWrite, which yield nothing while the full refresh runs, so showing the image does not
 * count as an edit. The error-code rows and the acceleration-fuel grid get their places from the
 * private helpers at the end of the class.
 */
#pragma once
// The controls of the function tabs of the tuning-settings window: launch and anti-lag,
// AFR control, idle control, limits and warnings with the error codes, acceleration
// fuel and the development tab's buttons. Options, lists and check boxes store their
// bit fields of the image themselves; their further handling lives with the handlers.
#include "image/ByteScroll.h"
#include "settings/BoundControls.h"
#include "settings/TuningTabs.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/OptionButton.h"
#include "ui/ScrollBar.h"
#include "ui/SettingsRefresh.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace settings {

// Error-code rows: four enable bits per fault, two faults per byte from 997 on.
inline constexpr int kErrorCodeBoxes = 104;
// The 104 boxes fill 13 bytes, 997 to 1009, which makes 26 faults numbered 0 to 25. The tables
// that place the rows are indexed by these fault numbers.
inline constexpr int kFirstErrorByte = 997;
// The box's fault counters, two per byte; the labels carry the byte as their index.
inline constexpr int kFirstCounterByte = 1011;
// Bytes 1011 to 1021. They hold 22 counters for 26 faults, so placeCounter maps positions to
// faults with a jump instead of counting straight through.
inline constexpr int kCounterBytes = 11;

// Members are initialised in the order they are declared, so a frame or a BoundGroup has to stand
// above the rows that name it. Moving one below its users would hand a row an object that is not
// yet constructed.
class FunctionTabs : public TabGroup {
public:
    // The body is empty because the member initialisers build the controls. The base class is
    // constructed before them, so tabs_ and its frames can already be used in the rows.
    FunctionTabs(ui::Form &form, TuningTabs &tabs) : TabGroup(form, tabs) {}
    // Tab 0: the cut-off's direction follows the chosen sensor, not the user.
    BoundGroup AntiLag_ExtraAir_group{{182, 6, 1}, effect::Edit};
    // Both options start greyed, yet they stay bound to bit 6 of byte 182 and show it. Bit 7 of
    // the same byte is the internal MAP range, bound in EngineTabs.
    UI_ARRAY(BoundOption, 2, AntiLag_ExtraAir_selection,
             .in(tabs_.Launch_controls_frame)
                 .across(120, 3480, 5220, 255, 120)
                 .captions({"High temp=high volt. (PTC)", "High temp=low volt. (NTC)"})
                 .group(AntiLag_ExtraAir_group)
                 .disabled()
                 .onIndex([this](int i) { AntiLag_ExtraAir_selection_Click(i); }));
    UI_CONTROL(ui::Label, ALS_note_label,
               .in(tabs_.Launch_controls_frame)
                   .at(120, 3840, 10560, 255)
                   .caption("Anti lag activates PWM2, to give the extra air (idle valve)"));

    // Tab 3.
    UI_CONTROL(ui::Label, AFR_Load_sensor_label,
               .in(tabs_.Lambda_setting_frame).at(120, 3390, 2220, 255).caption("AFR Load sensor "));
    UI_CONTROL(ui::Frame, Frame1,
               .in(tabs_.Lambda_setting_frame).at(120, 3840, 4920, 1200).caption("Lambda min load sensor"));
    UI_CONTROL(ui::Label, Lambda_minLoad_label,
               .in(Frame1).at(120, 270, 4680, 255).caption("AFR control minimum load sensor"));
    // Byte 216 is shared with EngineTabs: bits 1 and 5 are the trigger slopes and bits 6-7 are
    // part of the crank offset. This group may touch bit 4 alone.
    BoundGroup Lambda_minLoad_group{{216, 4, 1}, effect::Edit};
    UI_CONTROL(
        BoundOption, Lambda_minLoad_MAP_option,
        .in(Frame1).at(120, 570, 4680, 255).caption("MAP").group(Lambda_minLoad_group).stores(0).on([this] {
            Lambda_minLoad_MAP_option_Click();
        }));
    // Stores 1, which adds 16 to byte 216; the MAP option takes it away again.
    UI_CONTROL(BoundOption, Lambda_minLoad_Throttle_option,
               .in(Frame1)
                   .at(120, 870, 4680, 255)
                   .caption("Throttle and Idle RPM")
                   .group(Lambda_minLoad_group)
                   .stores(1)
                   .on([this] { Lambda_minLoad_Throttle_option_Click(); }));
    // An array with a single member, so the rows below have to name it as Frame15[0].
    UI_ARRAY(ui::Frame, 1, Frame15,
             .in(tabs_.Lambda_setting_frame)
                 .at(120, 5100, 4920, 600)
                 .caption("Auto tune (long term adaptive) settings"));
    // Bit 5 of byte 185 switches auto tune; its neighbour, bit 6, is the cell range bound further
    // down.
    BoundGroup AutoTune_group{{185, 5, 1}, effect::Edit};
    // Indexes 0 and 2: there is no option 1.
    UI_ARRAY(BoundOption, 2, AutoTune_option,
             .in(Frame15[0])
                 .across(120, 270, 900, 255, 60)
                 .captions({"OFF", "ON"})
                 .group(AutoTune_group)
                 .each([](ui::Row &r, size_t i) { r.withIndex(int(2 * i)).stores(int(i)); }));
    // Starts hidden. It lies beside the two options and belongs to the state
    // DigitalInputFunction::autoTuneByInput describes, in which a digital input's function
    // controls auto tune and the options are greyed.
    UI_ARRAY(ui::Label, 1, Dig2_AutoTune_lable,
             .in(Frame15[0]).at(2040, 270, 2760, 255).caption("Controlled by Digital 2 input").hidden());
    BoundGroup AutoTune_cells_group{{185, 6, 1}, effect::Edit};
    UI_ARRAY(BoundOption, 2, AutoTune_cells_option,
             .in(tabs_.Automapp_NoOfCells_frame)
                 .down(120, 270, 5520, 255, 60)
                 .captions({"max 63% from center", "max 25% from center"})
                 .group(AutoTune_cells_group));
    // Parent of the frames for sensor type, low voltage and number of sensors, so it is declared
    // before them. It ends at 2010 + 2400 = 4410, which leaves a gap of 60 above the wide-band
    // frame at 4470.
    UI_CONTROL(ui::Frame, Lambda_Control_frame,
               .in(tabs_.KV_Settings_SSTab, 3).at(5400, 2010, 5760, 2400).caption("AFR Control On/Off"));
    // Byte 215 is divided among several groups of this class: bit 0 AFR control, bit 1 sensor
    // type, bit 2 low voltage, bit 4 idle control, bits 5-6 its type and bit 7 idle ignition. A
    // new field must keep clear of these.
    BoundGroup Lambda_On_Off_group{{215, 0, 1}, effect::Edit};
    UI_ARRAY(BoundOption, 2, Lambda_On_Off_option,
             .in(Lambda_Control_frame)
                 .across(120, 300, 1200, 255, 120)
                 .captions({"Off", "On"})
                 .group(Lambda_On_Off_group)
                 .onIndex([this](int i) { Lambda_On_Off_option_Click(i); }));
    UI_CONTROL(ui::Frame, Frame_LambdaSensor,
               .in(Lambda_Control_frame).at(120, 660, 2640, 660).caption("AFR sensor type"));
    // Narrow is 0 and Wide is 1. With AFR control on and a wide sensor the two lowest bits of byte
    // 215 are both set, which gives 3.
    BoundGroup Lambda_Sensor_group{{215, 1, 1}, effect::Edit};
    UI_CONTROL(BoundOption, Lambda_Narrow_option,
               .in(Frame_LambdaSensor)
                   .at(120, 300, 1140, 255)
                   .caption("Narrow")
                   .group(Lambda_Sensor_group)
                   .stores(0)
                   .on([this] { Lambda_Narrow_option_Click(); }));
    UI_CONTROL(BoundOption, Lambda_Wide_option,
               .in(Frame_LambdaSensor)
                   .at(1320, 300, 1140, 255)
                   .caption("Wide")
                   .group(Lambda_Sensor_group)
                   .stores(1)
                   .on([this] { Lambda_Wide_option_Click(); }));
    UI_CONTROL(ui::Frame, Lambda_LowVoltage_frame,
               .in(Lambda_Control_frame).at(2880, 660, 2760, 660).caption("AFR sensor low voltage"));
    // Rich stores 0 and Lean 1, so Lean adds 4 to byte 215.
    BoundGroup Lambda_LowVoltage_group{{215, 2, 1}, effect::Edit};
    UI_CONTROL(BoundOption, Lambda_Rich_option,
               .in(Lambda_LowVoltage_frame)
                   .at(120, 300, 1140, 255)
                   .caption("Rich")
                   .group(Lambda_LowVoltage_group)
                   .stores(0));
    UI_CONTROL(BoundOption, Lambda_Lean_option,
               .in(Lambda_LowVoltage_frame)
                   .at(1320, 300, 1140, 255)
                   .caption("Lean")
                   .group(Lambda_LowVoltage_group)
                   .stores(1));
    UI_CONTROL(ui::Frame, Numberof_AFR_frame,
               .in(Lambda_Control_frame).at(120, 1380, 5520, 900).caption("Number of AFR sensors "));
    // The order of the options runs against the bit: with 64 in byte 15 the first option is
    // chosen, with 0 the second.
    BoundGroup AFR_Number_group{{15, 6, 1}, effect::Edit};
    // Option 0 (one sensor) stands for the bit set.
    UI_ARRAY(BoundOption, 2, AFR_Number,
             .in(Numberof_AFR_frame)
                 .down(60, 270, 5400, 255, 60)
                 .captions({"1, Connected to both AFR M and AFR S when using a RX30",
                            "2, Individually connected to AFR M and AFR S"})
                 .group(AFR_Number_group)
                 .each([](ui::Row &r, size_t i) { r.stores(i == 0 ? 1 : 0); }));
    UI_CONTROL(ui::Frame, Lambda_Wide_Setting_frame,
               .in(tabs_.KV_Settings_SSTab, 3).at(5400, 4470, 5760, 660).caption("Wide band sensor "));
    UI_CONTROL(ui::Label, Wide_band_note_label,
               .in(Lambda_Wide_Setting_frame)
                   .at(120, 300, 5220, 255)
                   .caption("Use Fuel AFR table to tune AFR value depending on Load"));

    // Tab 5.
    UI_ARRAY(
        ui::Label, 3, Help_Label,
        .in(tabs_.KV_Settings_SSTab, 5)
            .places({{120, 1620, 4680, 1080}, {120, 2760, 4680, 1320}, {120, 4140, 4680, 1860}})
            .captions(
                {"When Throttle and RPM is below limit, the systems enter Idle mode. Idle mode activates  "
                 "Idle control, Idle lambda control. When Idle mode Launch control is deactivated",
                 "You can select a separate idle ignition. When the throttle reach the specified idle "
                 "ignition fade out limit, the ignition is fully based on the values in the main 3D "
                 "map. I.e the idle ignition is fade out.",
                 "When using idle control, the ignition or idle valve at PWM2 can be used to control the "
                 "idle RPM.                                     If RPM is to low, the ignition is "
                 "advanced, if too high the ignition is reduced. The maximum ignition is 25deg. The PID "
                 "parameter controls how fast the closed loop should work.   Also notice that the idle "
                 "air is controlled from the PWM2 tab."}));
    UI_CONTROL(ui::CommandButton, Command2,
               .in(tabs_.KV_Settings_SSTab, 5).at(120, 6120, 1215, 375).caption("PWM2"));
    // The top bit of byte 215: On adds 128.
    BoundGroup Idle_Ignition_group{{215, 7, 1}, effect::Edit};
    UI_CONTROL(BoundOption, Idle_IgnitionOff_option,
               .in(tabs_.Idle_Ignition_frame)
                   .at(120, 1320, 1200, 255)
                   .caption("Off")
                   .group(Idle_Ignition_group)
                   .stores(0)
                   .on([this] { Idle_IgnitionOff_option_Click(); }));
    UI_CONTROL(BoundOption, Idle_IgnitionOn_option,
               .in(tabs_.Idle_Ignition_frame)
                   .at(1440, 1320, 1200, 255)
                   .caption("On")
                   .group(Idle_Ignition_group)
                   .stores(1)
                   .on([this] { Idle_IgnitionOn_option_Click(); }));
    // On adds 16 to byte 215. The type of control has its own two bits above this one, so
    // switching idle control off does not by itself lose the chosen type.
    BoundGroup Idle_Control_group{{215, 4, 1}, effect::Edit};
    UI_CONTROL(BoundOption, Idle_ControlOff_option,
               .in(tabs_.Idle_control_settings_frame)
                   .at(120, 270, 1200, 255)
                   .caption("Off")
                   .group(Idle_Control_group)
                   .stores(0)
                   .on([this] { Idle_ControlOff_option_Click(); }));
    UI_CONTROL(BoundOption, Idle_ControlON_option,
               .in(tabs_.Idle_control_settings_frame)
                   .at(1440, 270, 1200, 255)
                   .caption("On")
                   .group(Idle_Control_group)
                   .stores(1)
                   .on([this] { Idle_ControlON_option_Click(); }));
    UI_CONTROL(ui::Frame, Idle_Control_type_frame,
               .in(tabs_.Idle_control_settings_frame).at(120, 2220, 5760, 1260).caption("Idle control type"));
    // The field's value 3 (both bits) has no option.
    BoundGroup Idle_Control_type_group{{215, 5, 2}, effect::Edit};
    // A field two bits wide, starting at bit 5: its values 0, 1 and 2 stand in byte 215 as 0, 32
    // and 64.
    UI_ARRAY(BoundOption, 3, Idle_Control_Ignition_option,
             .in(Idle_Control_type_frame)
                 .down(120, 270, 5520, 255, 60)
                 .captions({"Ignition", "Idle valve (PWM2)",
                            "Short term Ignition.                Long term Idle valve (PWM2)"})
                 .group(Idle_Control_type_group));
    // The frequency code is the high nibble of byte 11.
    UI_CONTROL(
        ui::Label, Idle_control_Freq_label,
        .in(tabs_.Idle_control_settings_frame).at(120, 3600, 4980, 225).caption("Idle control frequency"));
    // A plain scroll bar, because it owns only half of its byte: a ByteScroll is bound to a whole
    // one. The handler has to merge the code into the upper nibble and keep the lower one; code 5,
    // for example, becomes 5 * 16 = 80. The range ends at 15, the largest value a nibble holds.
    UI_CONTROL(
        ui::ScrollBar, Idle_control_Freq_scroll,
        .in(tabs_.Idle_control_settings_frame).at(120, 3840, 3360, 240).range(0, 15).changes(1, 3).on([this] {
            Idle_control_Freq_scroll_Change();
        }));
    // A text box starts 15 above its bar and is 30 taller, so both share a centre line: 3825 + 135
    // and 3840 + 120 are both 3960. The other bars with a text box in this class keep the same
    // offsets.
    UI_CONTROL(ui::TextBox, Idle_control_Freq_text,
               .in(tabs_.Idle_control_settings_frame).at(3540, 3825, 840, 270).locked());
    UI_CONTROL(ui::Label, Idle_control_Freq_unit_label,
               .in(tabs_.Idle_control_settings_frame).at(4440, 3840, 660, 225).caption("Hz"));

    // Tab 10.
    UI_ARRAY(ui::Label, 1, Description_label,
             .in(tabs_.Rev_Limit_frame)
                 .firstIndex(21)
                 .at(120, 1260, 5220, 225)
                 .caption("2nd RPM limit controlled by Coolant"));
    UI_CONTROL(ui::Label, Label_RPM_Ind,
               .in(tabs_.RPM_Indicator_frame).at(120, 240, 2430, 225).caption("RPM Indicator (Led 2)"));
    // Bound to the whole of byte 34, so the bar stores a move itself and the handler only has to
    // follow it up. The same value can also be entered through gear_shift beside it.
    UI_CONTROL(image::ByteScroll, HScroll_RPMInd,
               .in(tabs_.RPM_Indicator_frame)
                   .at(120, 480, 810, 240)
                   .range(0, 255)
                   .changes(1, 10)
                   .byte(34)
                   .fastWrite()
                   .on([this] { HScroll_RPMInd_Change(); }));
    // The one text box of this class that is not locked, since the RPM can be typed here as well
    // as set with the bar.
    UI_CONTROL(ui::TextBox, gear_shift,
               .in(tabs_.RPM_Indicator_frame).at(990, 465, 840, 270).init([this](ui::Control &c) {
                   c.setToolTip(QStringLiteral("Will turn on the RPM LED at system at decired RPM"));
                   // The init callback receives the base type, and the key event belongs to the
                   // text box. The cast holds because this row declares a ui::TextBox. The key is
                   // passed on by reference, so the handler can change it.
                   static_cast<ui::TextBox &>(c).onKeyPress = [this](int &k) { gear_shift_KeyPress(k); };
               }));
    UI_CONTROL(ui::Label, HScroll_RPMInd_unit_label,
               .in(tabs_.RPM_Indicator_frame).at(1890, 480, 660, 225).caption("rpm"));
    // Staggered: each header starts above its column.
    UI_ARRAY(ui::Label, 3, Analog_error_header,
             .in(tabs_.An_Warning_level_frame[0])
                 .places({{3180, 240, 1140, 225}, {3510, 465, 1140, 225}, {3030, 690, 1680, 225}})
                 .captions({"Error code", "Error lamp", "Counter  M         S"}));
    UI_CONTROL(
        ui::Label, Analog_warning_note,
        .in(tabs_.An_Warning_level_frame[0])
            .at(4950, 240, 5850, 900)
            .caption("Error code will be set if analog input voltage is below low limit or above high level. "
                     "Notice that normally temperature sensors sends low voltage at high temperature"));
    // Has to stand above scroll_label_rows and the boxes and counters, which are placed into it
    // while they are initialised. The six visible faults fill two lines of three, with tops at 930
    // and 1185; the labels, 255 high, end at 1440, just inside the height of 1500.
    UI_CONTROL(ui::Frame, Frame13,
               .in(tabs_.KV_Settings_SSTab, 10).at(120, 5445, 10920, 1500).caption("Error codes"));
    // Labels of the scroll_label array without a scroll bar: member 0 labels the
    // anti-lag sensor list (index 1), the others name error-code rows (1000..1008).
    ::ui::ControlArray<ui::Label, 9> scroll_label_rows{
        declare("scroll_label").each([this](ui::Row &r, size_t i) { placeRowLabel(r, i); })};

    // Headers for the first of the three columns only. Their lefts follow faultLine: 120 + 1560 +
    // 60 = 1740 for the error-code boxes and 330 more, 2070, for the lamps. A change to the
    // caption widths or box offsets there has to be repeated here.
    UI_ARRAY(ui::Label, 3, Error_codes_header,
             .in(Frame13)
                 .places({{1740, 240, 1140, 225}, {2070, 465, 1140, 225}, {1590, 690, 1680, 225}})
                 .captions({"Error code", "Error lamp", "Counter  M         S"}));
    // Box i stands for bit 7 - i mod 8 of byte 997 + i div 8; only the error-code and
    // error-lamp boxes of a fault are shown.
    UI_ARRAY(BoundCheck, kErrorCodeBoxes, Err_Code_chk,
             .effects(effect::Edit).each([this](ui::Row &r, size_t i) { placeErrorCheck(r, int(i)); }));
    // Takes the even fault of each byte. Position i is fault 2 * i up to byte 1019; from byte 1020
    // on, four faults are skipped, so position 9 is 2 * 9 + 4 = 22, the rev limit row.
    UI_ARRAY(ui::Label, kCounterBytes, Warning_label,
             .firstIndex(kFirstCounterByte).each([this](ui::Row &r, size_t i) {
                 placeCounter(r, int(i), false, false);
             }));
    // Placed with lowNibble set, whatever the name suggests, and so takes the odd fault of each
    // byte: position 9 lands on fault 23, the boost limit row.
    UI_ARRAY(ui::Label, kCounterBytes, Warning_label_high,
             .firstIndex(kFirstCounterByte).each([this](ui::Row &r, size_t i) {
                 placeCounter(r, int(i), true, false);
             }));
    // Shares the master's rows except for bytes 1015 and 1016, which move to faults 18 and 20.
    // Those faults have no master counter, because the master's numbering jumps from 17 to 22.
    UI_ARRAY(ui::Label, kCounterBytes, Warning_label_slave,
             .firstIndex(kFirstCounterByte).each([this](ui::Row &r, size_t i) {
                 placeCounter(r, int(i), false, true);
             }));
    // The odd partner of the slave counters: byte 1016 gives 18 + 2 + 1 = 21, the line of warning
    // level 995. Counters of faults 16, 17 and 24 are created but hidden in all four arrays.
    UI_ARRAY(ui::Label, kCounterBytes, Warning_label_high_slave,
             .firstIndex(kFirstCounterByte).each([this](ui::Row &r, size_t i) {
                 placeCounter(r, int(i), true, true);
             }));
    // Index 1 reads the counters, index 0 clears them.
    UI_ARRAY(ui::CommandButton, 2, Clear_Err_Counters_cmd,
             .in(Frame13)
                 .places({{6960, 240, 1920, 375}, {8940, 240, 1920, 375}})
                 .captions({"Clear all error codes", "Read all error codes"})
                 .onIndex([this](int i) { Clear_Err_Counters_cmd_Click(i); }));
    // Never shown: they follow bytes that visible settings own (23, 19, 18) and store
    // them unmarked.
    UI_CONTROL(ui::Label, boost_limit_label,
               .in(tabs_.Soft_Boost_limit_frame)
                   .at(120, 240, 5220, 225)
                   .caption("Boost limit to release all analog limits"));
    // A change in byte 23 made through its visible setting also reaches this bar and runs its
    // handler, so the handler must cope with calls no user caused here.
    UI_CONTROL(image::ByteScroll, boost_limit_scroll,
               .in(tabs_.Soft_Boost_limit_frame).at(120, 480, 3600, 240).byte(23).on([this] {
                   boost_limit_scroll_Change();
               }));
    UI_CONTROL(ui::TextBox, boost_limit_text,
               .in(tabs_.Soft_Boost_limit_frame).at(3780, 465, 840, 270).locked());
    UI_CONTROL(ui::Label, boost_limit_unit_label, .in(tabs_.Soft_Boost_limit_frame).at(4680, 480, 660, 225));
    UI_CONTROL(ui::Label, volt_openinj_label,
               .in(tabs_.Force_injectors_open_frame)
                   .at(120, 240, 5220, 225)
                   .caption("Boost level to open injectors"));
    // Byte 19 is also part of the 10-bit crank offset, whose other two bits are in byte 216. A
    // store through this bar would therefore shift the crank offset.
    UI_CONTROL(image::ByteScroll, volt_openinj_scroll,
               .in(tabs_.Force_injectors_open_frame).at(120, 480, 3600, 240).byte(19).on([this] {
                   volt_openinj_scroll_Change();
               }));
    UI_CONTROL(ui::TextBox, volt_openinj_text,
               .in(tabs_.Force_injectors_open_frame).at(3780, 465, 840, 270).locked());
    UI_CONTROL(ui::Label, volt_openinj_unit_label,
               .in(tabs_.Force_injectors_open_frame).at(4680, 480, 660, 225));
    UI_CONTROL(
        ui::Label, rpm_openinj_label,
        .in(tabs_.Force_injectors_open_frame).at(120, 750, 5220, 225).caption("RPM to open injectors"));
    // Byte 18 is the tooth setting whose check hangs on the visible bar's accept hook in
    // EngineTabs. This row sets no such hook, so that check does not cover a store made from here.
    UI_CONTROL(image::ByteScroll, rpm_openinj_scroll,
               .in(tabs_.Force_injectors_open_frame)
                   .at(120, 990, 3600, 240)
                   .byte(18)
                   .effects(effect::Undo)
                   .on([this] { rpm_openinj_scroll_Change(); }));
    UI_CONTROL(ui::TextBox, rpm_openinj_text,
               .in(tabs_.Force_injectors_open_frame).at(3780, 975, 840, 270).locked());
    UI_CONTROL(ui::Label, rpm_openinj_unit_label,
               .in(tabs_.Force_injectors_open_frame).at(4680, 990, 660, 225).caption("rpm"));

    // Tab 12: four columns, labels above their bars; index 0 is the upper row.
    UI_ARRAY(ui::Label, 2, Threshold_label, .each([this](ui::Row &r, size_t i) {
                                                aeLabel(r, 0, int(i),
                                                        i == 0 ? "Threshold change" : "Fast load change");
                                            }));
    // The upper bar uses byte 31 and the lower one byte 24. The threshold row sits apart from the
    // fast-change row in the image, so the byte is chosen per row, not counted up from the index.
    UI_ARRAY(image::ByteScroll, 2, afe_thr_scroll, .each([this](ui::Row &r, size_t i) {
                                                       // aeBar has just set the range 0 to 255; the call
                                                       // after it narrows the range so that 0 cannot be
                                                       // chosen. The order of the two matters.
                                                       aeBar(r, 0, int(i), i == 0 ? 31 : 24).range(1, 255);
                                                   }).onIndex([this](int i) { afe_thr_scroll_Change(i); }));
    UI_ARRAY(ui::TextBox, 2, afe_thr_text,
             .each([this](ui::Row &r, size_t i) { aeText(r, 0, int(i)).locked(); }));
    UI_ARRAY(ui::Label, 2, Threshold_value_label,
             .each([this](ui::Row &r, size_t i) { aeUnit(r, 0, int(i), "V/s"); }));
    UI_ARRAY(ui::Label, 2, Gain_label, .each([this](ui::Row &r, size_t i) {
                                           aeLabel(r, 1, int(i),
                                                   i == 0 ? "Threshold fuel" : "Fast change fuel");
                                       }));
    // Bytes 32 and 25, each directly behind the threshold byte of the same row.
    UI_ARRAY(image::ByteScroll, 2, afe_gain_scroll,
             .each([this](ui::Row &r, size_t i) {
                 // Asks for effect::Undo, which the other three pairs of bars in the grid do not.
                 aeBar(r, 1, int(i), i == 0 ? 32 : 25).effects(effect::Undo);
             }).onIndex([this](int i) { afe_gain_scroll_Change(i); }));
    UI_ARRAY(ui::TextBox, 2, afe_gain_text,
             .each([this](ui::Row &r, size_t i) { aeText(r, 1, int(i)).locked(); }));
    UI_ARRAY(ui::Label, 2, Gain_value_label,
             .each([this](ui::Row &r, size_t i) { aeUnit(r, 1, int(i), "ms"); }));
    UI_ARRAY(ui::Label, 2, afe_rpm_caption,
             .each([this](ui::Row &r, size_t i) { aeLabel(r, 2, int(i), i == 0 ? "Low RPM" : "High RPM"); }));
    // Bytes 26 and 28. RPM and percentage alternate in the image, so the step between the rows is
    // 2.
    UI_ARRAY(image::ByteScroll, 2, afe_rpm_scroll, .each([this](ui::Row &r, size_t i) {
                                                       aeBar(r, 2, int(i), i == 0 ? 26 : 28);
                                                   }).onIndex([this](int i) { afe_rpm_scroll_Change(i); }));
    UI_ARRAY(ui::TextBox, 2, afe_RPM_text,
             .each([this](ui::Row &r, size_t i) { aeText(r, 2, int(i)).locked(); }));
    UI_ARRAY(ui::Label, 2, afe_RPM_label,
             .each([this](ui::Row &r, size_t i) { aeUnit(r, 2, int(i), "RPM"); }));
    UI_ARRAY(ui::Label, 2, afe_RPM_comp_caption,
             .each([this](ui::Row &r, size_t i) { aeLabel(r, 3, int(i), "RPM AE-fuel %"); }));
    // Bytes 27 and 29, each following the RPM byte it belongs to: 26 with 27 for the low RPM, 28
    // with 29 for the high one.
    UI_ARRAY(image::ByteScroll, 2, afe_RPM_comp_scroll,
             .each([this](ui::Row &r, size_t i) {
                 aeBar(r, 3, int(i), i == 0 ? 27 : 29);
             }).onIndex([this](int i) { afe_RPM_comp_scroll_Change(i); }));
    UI_ARRAY(ui::TextBox, 2, afe_RPM_comp_text,
             .each([this](ui::Row &r, size_t i) { aeText(r, 3, int(i)).locked(); }));
    UI_ARRAY(ui::Label, 2, afe_RPM_comp_label,
             .each([this](ui::Row &r, size_t i) { aeUnit(r, 3, int(i), "%"); }));
    // Stands where a third grid row would begin, 240 + 2 * 510 = 1260. It is placed by hand
    // because its bar is narrower (1020, not 1260) and its unit label wider (1560, not 540) than
    // the grid helpers allow.
    UI_CONTROL(ui::Label, Sustain_label,
               .in(tabs_.AE_Frame).at(120, 1260, 2580, 225).caption("Number of acc-fuel pulses"));
    UI_CONTROL(image::ByteScroll, afe_sus_scroll,
               .in(tabs_.AE_Frame)
                   .at(120, 1500, 1020, 240)
                   .range(0, 255)
                   .changes(1, 10)
                   .byte(33)
                   .fastWrite()
                   .effects(effect::Undo)
                   .on([this] { afe_sus_scroll_Change(); }));
    // Display only: typed characters are discarded.
    UI_CONTROL(ui::TextBox, afe_sus_text, .in(tabs_.AE_Frame).at(1200, 1485, 540, 270).locked());
    UI_CONTROL(ui::Label, Sustain_value_label, .in(tabs_.AE_Frame).at(1800, 1500, 1560, 225));
    UI_CONTROL(ui::Label, Enrichment_label,
               .in(tabs_.frame_Enrichment).at(120, 300, 2400, 255).caption("Base Acc Enrichment on"));

    // Tab 14.
    UI_CONTROL(
        ui::CommandButton, Command5,
        .in(tabs_.Fuel_consumption_frame).at(120, 780, 2400, 375).caption("CLEAR DIST/FUEL").on([this] {
            // Goes straight to boxlink::clearDistanceAndFuel. The handler asks for no confirmation
            // and changes no control of this class.
            Command5_Click();
        }));
    UI_CONTROL(ui::Label, AE_IG_label,
               .in(tabs_.Acceleration_IG_frame)
                   .at(120, 240, 5220, 225)
                   .caption("Ignition retardation during acceleration"));
    // Edits bits 0-3 of byte 45, then the full refresh.
    UI_CONTROL(
        ui::ScrollBar, AE_IG_scroll,
        .in(tabs_.Acceleration_IG_frame).at(120, 480, 3600, 240).range(0, 15).changes(1, 10).on([this] {
            AE_IG_scroll_Change();
        }));
    // Locked, so the value can only be changed with the bar, whose range of 0 to 15 matches the
    // four bits it edits.
    UI_CONTROL(ui::TextBox, AE_IG_text, .in(tabs_.Acceleration_IG_frame).at(3780, 465, 840, 270).locked());
    UI_CONTROL(ui::Label, AE_IG_unit_label,
               .in(tabs_.Acceleration_IG_frame).at(4680, 480, 660, 225).caption("deg"));

    // Launch and anti-lag.
    void AntiLag_ExtraAir_selection_Click(int Index);
    // AFR control.
    void Lambda_On_Off_option_Click(int Index);
    void Lambda_Narrow_option_Click();
    void Lambda_Wide_option_Click();
    void Lambda_minLoad_MAP_option_Click();
    void Lambda_minLoad_Throttle_option_Click();
    // The narrow-band frame also holds the wide-band sensor's separate idle target.
    void Show_Narrow_Setting_frame();
    // Idle control.
    void Set_Idle_Control_visibility(bool enabled);
    void Idle_IgnitionOff_option_Click();
    void Idle_IgnitionOn_option_Click();
    void Idle_ControlOff_option_Click();
    void Idle_ControlON_option_Click();
    void Idle_control_Freq_scroll_Change();
    // Acceleration fuel; the bars have stored a move before their handlers run.
    void afe_thr_scroll_Change(int Index);
    void afe_gain_scroll_Change(int Index);
    void afe_rpm_scroll_Change(int Index);
    void afe_RPM_comp_scroll_Change(int Index);
    void afe_sus_scroll_Change();
    void AE_IG_scroll_Change();
    // Limits and warnings: the RPM indicator and the hidden mirrors of bytes 23, 19 and 18.
    void HScroll_RPMInd_Change();
    // Takes the key by reference, so it can replace or drop a typed character before the text box
    // uses it.
    void gear_shift_KeyPress(int &KeyAscii);
    void boost_limit_scroll_Change();
    void volt_openinj_scroll_Change();
    void rpm_openinj_scroll_Change();
    // Error codes: index 1 reads the box's counters, index 0 clears them; "CLEAR
    // DIST/FUEL" sends the box "rc".
    void Clear_Err_Counters_cmd_Click(int Index);
    void Command5_Click();
    // The counter labels of the error-code rows from the last counters read or cleared.
    void Show_error_counters();
    // A label of the scroll_label array, with or without a scroll bar.
    ui::Label &scrollLabel(int index);

    // The warning sliders follow their sensor's direction (the main window decides it).
    void Turn_warning_sliders(ui::WarningSliders which, bool falling);

public:
    // Marks `bytes` changed and asks once for the fast write; nothing while the full
    // refresh shows the image.
    void markAndWrite(std::initializer_list<int> bytes);
    // What a handler's own store does beyond storing: mark and fast write, none while the
    // full refresh shows the image.
    static unsigned editEffects();

private:
    // Member 0 is the launch label; member i takes row i - 1 of the error-row table, and its
    // control index comes from that table, not from i. Member 3 is fault 14 with index 1005, in
    // the third column at 120 + 3390 + 3990 = 7500.
    void placeRowLabel(ui::Row &r, size_t i);
    // Box i belongs to fault i / 4, and i mod 4 picks the column, of which 0 and 1 are shown. Box
    // 49 is the lamp of fault 12: byte 997 + 6 = 1003, bit 7 - 1 = 6, left edge 120 + 1620 + 330 =
    // 2070. Hidden boxes stay bound, so their bits are not lost.
    void placeErrorCheck(ui::Row &r, int i);
    // position counts bytes from 1011, lowNibble picks the odd fault, and slave shifts the label
    // to the right-hand counter column. The fault decides the frame: one with a warning level sits
    // beside that level's bar, the others lie in Frame13.
    void placeCounter(ui::Row &r, int position, bool lowNibble, bool slave);
    // The acceleration-fuel grid: column 0..3, row 0..1.
    void aeLabel(ui::Row &r, int column, int row, const char *caption);
    // Returns the row so that a caller can go on and override the common settings, as the
    // threshold bars do with their range. Column 1, row 1 gives left 2820 and top 240 + 510 + 240
    // = 990.
    ui::Row &aeBar(ui::Row &r, int column, int row, int byte);
    // Starts 1320 right of the column's edge, 60 past the end of the 1260 wide bar. Locking is
    // left to the caller, who gets the row back for it.
    ui::Row &aeText(ui::Row &r, int column, int row);
    void aeUnit(ui::Row &r, int column, int row, const char *unit);
};

} // namespace settings
