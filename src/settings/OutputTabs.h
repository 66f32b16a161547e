#pragma once
// The map and output tabs of the tuning-settings window: the map sizes, load sensors
// and axes of the ignition (tab 1) and fuel (tab 13) maps with their axis tools and
// conversion, the PWM outputs (tab 2) and the digital outputs (tab 15). The lists of
// the map layout stay in KV_settings; this holds the frames, captions and the other
// controls around them.
#include <QStringList>

#include "image/MapBlock.h"
#include "settings/BoundControls.h"
#include "settings/MapTransform.h"
#include "settings/TuningTabs.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/OptionButton.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace settings {

// Places of a caption and its list side by side on row `row` of a frame.
inline constexpr int kPairTop = 240;
inline constexpr int kPairPitch = 390;
inline ui::Place pairLabel(int row, int split = 3180) {
    return {120, kPairTop + 45 + row * kPairPitch, split - 180, 225};
}
inline ui::Place pairList(int row, int split = 3180) {
    return {split, kPairTop + row * kPairPitch, 5340 - split, 315};
}
// Frames whose captions are longer give their lists less room; short captions leave
// room for the longest entries (map sizes, "COMPENSATE %").
inline constexpr int kWideCaptions = 3600;
// The digital outputs' function names are longer than their captions.
inline constexpr int kLongEntries = 2580;
inline constexpr int kShortCaptions = 2400;
// A map's load, size or compensation choice: marked and written, then the main window's
// layout, right-hand panels and views follow.
inline constexpr unsigned kMapListEffects =
    effect::Edit | effect::Relayout | effect::RightTabs | effect::Refresh;
// The PWM outputs' choices: marked also when the full refresh shows a new value.
inline constexpr unsigned kPwmEffects = effect::Edit;

// First bytes of the digital outputs' blocks, members 1..4.
inline constexpr int digitalBlock(int n) {
    return 225 + 5 * n;
}

class OutputTabs : public TabGroup {
public:
    OutputTabs(ui::Form &form, TuningTabs &tabs) : TabGroup(form, tabs) {}
    // Tab 1: the ignition map's loads, axes and conversion.
    UI_CONTROL(ui::Label, ig_pos_label,
               .in(tabs_.Ig_Load_Base_Frame).at(pairLabel(0, kShortCaptions)).caption("3D Load sensor"));
    UI_CONTROL(ui::Label, Ign_3D_MAP_Size_label,
               .in(tabs_.Ig_Load_Base_Frame).at(pairLabel(1, kShortCaptions)).caption("3D map size"));
    UI_CONTROL(ui::Frame, Frame6,
               .in(tabs_.KV_Settings_SSTab, 1)
                   .at(120, 1320, 5460, 1080)
                   .caption("Base 1st and 2nd ignition compensation maps on:"));
    UI_CONTROL(ui::Label, ig_2nd_label,
               .in(Frame6).at(pairLabel(0)).caption("1st Ignition comp. load sensor"));
    UI_CONTROL(ui::Label, ig_3rd_label,
               .in(Frame6).at(pairLabel(1)).caption("2nd Ignition comp. load sensor"));

    // Member 0 on tab 13 (fuel map), member 1 on tab 1 (ignition map).
    UI_ARRAY(ui::Frame, 2, Frame8,
             .each([this](ui::Row &r, size_t i) {
                 r.in(tabs_.KV_Settings_SSTab, i == 0 ? 13 : 1)
                     .at(5700, 120, 5460, 5220)
                     .caption(i == 0 ? "3D RPM and MAP axis set" : "3D RPM and MAP Table set");
             }));
    // A click chooses the axis the map's table tools act on; the fuel rpm axis takes keys.
    UI_CONTROL(ui::Grid, RPM_3D_Grid,
               .in(Frame8[0])
                   .at(axisGrid(0))
                   .cells(2, 1)
                   .init([this](ui::Control &c) {
                       axisHeader("RPM")(c);
                       RPM_3D_Grid.onKeyUp = [this](int &key, int shift) { RPM_3D_Grid_KeyUp(key, shift); };
                   })
                   .on([this] { tabs_.Fuel_Load_axis_selected = 0; }));
    UI_CONTROL(ui::Grid, MAP_3D_Grid,
               .in(Frame8[0]).at(axisGrid(1)).cells(2, 1).init(axisHeader("Load")).on([this] {
                   tabs_.Fuel_Load_axis_selected = 1;
               }));
    UI_CONTROL(ui::Grid, RPM_3D_Ign_Grid,
               .in(Frame8[1]).at(axisGrid(0)).cells(2, 1).init(axisHeader("RPM")).on([this] {
                   tabs_.Ign_Load_axis_selected = 0;
               }));
    UI_CONTROL(ui::Grid, MAP_3D_Ign_Grid,
               .in(Frame8[1]).at(axisGrid(1)).cells(2, 1).init(axisHeader("Load")).on([this] {
                   tabs_.Ign_Load_axis_selected = 1;
               }));
    // The resolution bars are commands: a new value sets every step of the axis.
    UI_ARRAY(ui::Label, 2, d_3D_RPM_lable,
             .each([this](ui::Row &r, size_t i) {
                 r.in(Frame8[i]).at(resolution(0).label);
                 r.caption(i == 0 ? "RPM resolution (set all)" : "RPM resolution");
             }));
    UI_ARRAY(ui::ScrollBar, 2, d_3D_RPM_scroll,
             .each([this](ui::Row &r, size_t i) {
                 r.in(Frame8[i]).at(resolution(0).bar).range(0, 8).changes(1, 3).value(0).on([this, i] {
                     d_3D_RPM_scroll_Change(int(i));
                 });
             }));
    UI_ARRAY(ui::TextBox, 2, d_3D_RPM_text, .each([this](ui::Row &r, size_t i) {
                                                r.in(Frame8[i]).at(resolution(0).text).text("0").locked();
                                            }));
    UI_ARRAY(ui::Label, 2, d_3D_RPM_unit_label,
             .each([this](ui::Row &r, size_t i) { r.in(Frame8[i]).at(resolution(0).unit).caption("rpm"); }));
    UI_ARRAY(ui::Label, 2, d_3D_MAP_lable,
             .each([this](ui::Row &r, size_t i) {
                 r.in(Frame8[i]).at(resolution(1).label);
                 r.caption(i == 0 ? "MAP resolution (set all)" : "MAP resolution");
             }));
    UI_ARRAY(ui::ScrollBar, 2, d_3D_MAP_scroll,
             .each([this](ui::Row &r, size_t i) {
                 r.in(Frame8[i]).at(resolution(1).bar).range(0, 8).changes(1, 3).value(0).on([this, i] {
                     d_3D_MAP_scroll_change(int(i));
                 });
             }));
    UI_ARRAY(ui::TextBox, 2, d_3D_MAP_text, .each([this](ui::Row &r, size_t i) {
                                                r.in(Frame8[i]).at(resolution(1).text).text("0").locked();
                                            }));
    UI_ARRAY(ui::Label, 2, d_3D_MAP_unit_label,
             .each([this](ui::Row &r, size_t i) { r.in(Frame8[i]).at(resolution(1).unit).caption("bar"); }));
    // The axis tools; their steps reach the box only with a full write.
    UI_CONTROL(ui::CommandButton, Table_Decrease,
               .in(Frame8[0]).at(tool(0)).caption("Decrease value").init(toolTip()).on([this] {
                   axisTool(Map::Fuel, image::AxisTool::Decrease);
               }));
    UI_CONTROL(ui::CommandButton, Table_Increase,
               .in(Frame8[0]).at(tool(1)).caption("Increase   value").init(toolTip()).on([this] {
                   axisTool(Map::Fuel, image::AxisTool::Increase);
               }));
    UI_CONTROL(ui::CommandButton, Table_Insert, .in(Frame8[0]).at(tool(2)).caption("Insert row").on([this] {
        axisTool(Map::Fuel, image::AxisTool::Insert);
    }));
    UI_CONTROL(ui::CommandButton, Table_Ign_Increase,
               .in(Frame8[1]).at(tool(0)).caption("Increase   value").init(toolTip()).on([this] {
                   axisTool(Map::Ignition, image::AxisTool::Increase);
               }));
    UI_CONTROL(ui::CommandButton, Table_Ign_Decrease,
               .in(Frame8[1]).at(tool(1)).caption("Decrease value").init(toolTip()).on([this] {
                   axisTool(Map::Ignition, image::AxisTool::Decrease);
               }));

    // Map axes.
    enum class Map { Fuel, Ignition };
    // Keys A, S, Q and W halve and double steps of the fuel rpm axis (unmarked).
    void RPM_3D_Grid_KeyUp(int keyCode, int shift);
    // Every rpm or load step of the map (0 fuel, 1 ignition) to the bar's step, marked.
    void d_3D_RPM_scroll_Change(int i);
    void d_3D_MAP_scroll_change(int i);
    // Decrease, Increase or Insert on the selected points of the map's chosen axis (unmarked).
    void axisTool(Map map, image::AxisTool tool);
    // The full refresh's axis grids: every break-point of both maps, and the resolution
    // every step of an axis has (no text where the steps differ).
    void Show_axis_grids();

    UI_CONTROL(ui::CommandButton, Save_transform,
               .in(tabs_.Transform_frame[0])
                   .at(120, 270, 3900, 375)
                   .caption("1) SAVE CURRENT FUEL SETTINGS")
                   .on([this] { Save_transform_Click(); }));
    UI_CONTROL(ui::CommandButton, Save_Ign_transform,
               .in(tabs_.Transform_frame[1])
                   .at(120, 270, 3900, 375)
                   .caption("1) SAVE CURRENT IGN SETTINGS")
                   .on([this] { Save_Ign_transform_Click(); }));
    UI_ARRAY(ui::Label, 2, Transform_label,
             .each([this](ui::Row &r, size_t i) {
                 r.in(tabs_.Transform_frame[i]).at(120, 735, 5220, 450);
                 r.caption(i == 0 ? "2) Adjust the RPM and MAP resolution, sensor definitions etc."
                                  : "2) Adjust the RPM and MAP resolution to match what you prefere");
             }));
    UI_CONTROL(ui::CommandButton, Convert_Transform,
               .in(tabs_.Transform_frame[0])
                   .at(120, 1245, 3900, 375)
                   .caption("3) CONVERT OLD SETTINGS TO NEW")
                   .on([this] { Convert_Transform_Click(); }));
    UI_CONTROL(ui::CommandButton, Convert_Ign_Transform,
               .in(tabs_.Transform_frame[1])
                   .at(120, 1245, 3900, 375)
                   .caption("3) CONVERT OLD SETTINGS TO NEW")
                   .on([this] { Convert_Transform_Click(); }));

    // The map conversion: either save button saves both maps with their axes into the
    // conversion window, either convert button carries both onto the current axes.
    void Save_transform_Click();
    void Save_Ign_transform_Click();
    void Convert_Transform_Click();
    void Set_KV_Transform_Size();
    void Set_KV_Transform_Ig_Size();
    void Save_Fuel();
    void Save_Ignition();
    // The counts at the last complete save (0 before it).
    int Saved_fuel_cols() const { return transform_.fuel.cols(); }
    int Saved_fuel_rows() const { return transform_.fuel.rows(); }
    int Saved_ign_cols() const { return transform_.ignition.cols(); }
    int Saved_ign_rows() const { return transform_.ignition.rows(); }

    // Tab 13: the fuel map's loads and compensation.
    UI_CONTROL(
        ui::Frame, Fuel3D_frame,
        .in(tabs_.KV_Settings_SSTab, 13).at(120, 120, 5460, 1080).caption("Base fuel load on (main map):"));
    UI_CONTROL(ui::Label, FUEL_3D_MAP_label,
               .in(Fuel3D_frame).at(pairLabel(0, kShortCaptions)).caption("Main 3D fuel map"));
    UI_CONTROL(ui::Label, FUEL_3D_MAP_Size_label,
               .in(Fuel3D_frame).at(pairLabel(1, kShortCaptions)).caption("3D map size"));
    UI_CONTROL(ui::Frame, Frame18,
               .in(tabs_.KV_Settings_SSTab, 13)
                   .at(120, 1320, 5460, 2430)
                   .caption("Base 1st and 2nd fuel compensation maps on:"));
    UI_CONTROL(ui::Label, FUEL_2nd_MAP_label,
               .in(Frame18).at(pairLabel(0, kWideCaptions)).caption("1st Fuel compensation load sensor"));
    UI_CONTROL(ui::Label, FUEL_2nd_MAP_Function_label,
               .in(Frame18).at(pairLabel(1, kShortCaptions)).caption("Fuel comp. function"));
    UI_CONTROL(ui::Label, FUEL_3rd_MAP_label,
               .in(Frame18).at(pairLabel(2, kWideCaptions)).caption("2nd Fuel compensation load sensor"));
    UI_ARRAY(ui::Frame, 2, Fuel2nd_scale_frame,
             .in(Frame18).across(120, 1410, 2550, 900, 120).captions({"1st comp. scale", "2nd comp. scale"}));
    // Options 0 and 1 set byte 5 bit 6, options 2 and 3 bit 7; each bit is its option's value.
    BoundGroup Fuel_2nd_comp_scale_group1{{5, 6, 1}, kMapListEffects};
    BoundGroup Fuel_2nd_comp_scale_group2{{5, 7, 1}, kMapListEffects};
    UI_ARRAY(BoundOption, 4, Fuel_2nd_comp_scale_option,
             .each([this](ui::Row &r, size_t i) {
                 static const char *const captions[] = {"-100+150%", "-100+400%", "-100+150%", "-100-400%"};
                 const int second = int(i) / 2;
                 r.in(Fuel2nd_scale_frame[size_t(second)])
                     .at(120, 240 + int(i % 2) * 300, 2310, 255)
                     .caption(captions[i])
                     .group(second == 0 ? Fuel_2nd_comp_scale_group1 : Fuel_2nd_comp_scale_group2)
                     .stores(int(i % 2));
             }));

    // Tab 2: the PWM outputs.
    UI_CONTROL(ui::Frame, Frame7, .in(tabs_.Boost_Settings_frame[1]).at(120, 1020, 5220, 600));
    UI_CONTROL(ui::Frame, Frame12,
               .in(tabs_.KV_Settings_SSTab, 2).at(5700, 3990, 5460, 2790).caption("PWM 2 idle air fuel map"));
    UI_ARRAY(ui::Label, 7, PWM_label,
             .each([this](ui::Row &r, size_t i) {
                 static const char *const captions[] = {"PWM 2 frequency",           "Tune PWM 1 based on",
                                                        "Tune PWM 2 based on",       "Tune PWM 3 based on",
                                                        "Tune PWM 4 based on",       "PWM 2 polarity",
                                                        "PWM1 compensation based on"};
                 r.caption(captions[i]);
                 switch (i) {
                 case 0:
                     r.in(tabs_.Boost_Settings_frame[1]).at(pairLabel(1));
                     break;
                 case 5:
                     r.in(Frame7).at(120, 285, 1620, 225);
                     break;
                 case 6:
                     r.in(tabs_.Boost_Settings_frame[0]).at(pairLabel(1));
                     break;
                 default:
                     r.in(tabs_.Boost_Settings_frame[i - 1]).at(pairLabel(0));
                     break;
                 }
             }));
    UI_CONTROL(BoundCheck, BoostControlPICheck,
               .in(tabs_.PWM_PID_Frame)
                   .at(120, 240, 4980, 255)
                   .caption("Activate Closed loop Boost control  (PID)")
                   .bits(22, 0)
                   .effects(kPwmEffects | effect::Relayout | effect::Refresh)
                   .on([this] { BoostControlPICheck_Click(); }));
    BoundGroup PWM2_Highspeed_group{{188, 0, 1}, kPwmEffects};
    UI_ARRAY(BoundOption, 2, PWM2_Highspeed_Opt,
             .in(tabs_.Boost_Settings_frame[1])
                 .places({frequency(0), frequency(1)})
                 .captions({"38Hz", "150 Hz"})
                 .group(PWM2_Highspeed_group));
    BoundGroup PWM2_Polarity_group{{188, 7, 1}, kPwmEffects};
    UI_ARRAY(BoundOption, 2, PWM2_Polarity_Opt,
             .in(Frame7)
                 .places({{1800, 270, 1000, 255}, {2880, 270, 2280, 255}})
                 .captions({"Normal", "Inverted (0%=100%)"})
                 .group(PWM2_Polarity_group));
    BoundGroup PWM4_Highspeed_group{{188, 1, 1}, kPwmEffects};
    UI_ARRAY(BoundOption, 2, PWM4_Highspeed_Opt,
             .in(tabs_.Boost_Settings_frame[3])
                 .places({frequency(0), frequency(1)})
                 .captions({"38Hz", "150 Hz"})
                 .group(PWM4_Highspeed_group));
    UI_ARRAY(ui::Label, 4, Description_label,
             .each([this](ui::Row &r, size_t i) {
                 r.withIndex(14 + int(i));
                 switch (i) {
                 case 0:
                     r.in(Frame12)
                         .at(120, 585, 5220, 450)
                         .caption(
                             "Adjust PWM value by selecting row and pressing buttons.             Adjust "
                             "extra fuel by entering desired value.");
                     break;
                 case 1:
                     r.in(Frame12).at(1920, 285, 3300, 225).caption("Fuel correction based on PWM2");
                     break;
                 case 2:
                     r.in(tabs_.PWM2_External_frame)
                         .at(120, 240, 5220, 225)
                         .caption("PWM external activation based on Fan control");
                     break;
                 default:
                     r.in(tabs_.Boost_Settings_frame[3]).at(pairLabel(1)).caption("PWM 4 frequency");
                     break;
                 }
             }));
    BoundGroup PWM2_FuelCorr_group{{188, 3, 1}, kPwmEffects};
    UI_ARRAY(BoundOption, 2, PWM2_FuelCorr_Opt,
             .in(Frame12)
                 .places({{1020, 270, 800, 255}, {120, 270, 800, 255}})
                 .captions({"Off", "On"})
                 .group(PWM2_FuelCorr_group)
                 .onIndex([this](int i) { PWM2_FuelCorr_Opt_Click(i); }));
    // Typed corrections and stepped duty break-points: bytes 49..58, marked per cell.
    UI_CONTROL(ui::Grid, PWM2_FuelCorr_grid,
               .in(Frame12).at(120, 1080, 2400, 1590).cells(6, 2).init([this](ui::Control &c) {
                   auto &g = static_cast<ui::Grid &>(c);
                   g.setFixedCols(0);
                   g.setTextMatrix(0, 0, QStringLiteral("PWM %"));
                   g.setTextMatrix(0, 1, QStringLiteral("Fuel ms"));
                   editPwm2FuelCorr(g);
               }));
    UI_CONTROL(ui::CommandButton, PWM_Inc_cmd,
               .in(Frame12).at(fuelTool(0)).caption("Increase PWM").on([this] {
                   stepPwm2Rows(Pwm2Button::IncreasePwm);
               }));
    UI_CONTROL(ui::CommandButton, PWM_Dec_cmd,
               .in(Frame12).at(fuelTool(1)).caption("Decrease PWM").on([this] {
                   stepPwm2Rows(Pwm2Button::DecreasePwm);
               }));
    UI_CONTROL(ui::CommandButton, Fuel_Inc_cmd,
               .in(Frame12).at(fuelTool(2)).caption("Increase Fuel").on([this] {
                   stepPwm2Rows(Pwm2Button::IncreaseFuel);
               }));
    UI_CONTROL(ui::CommandButton, Fuel_Dec_cmd,
               .in(Frame12).at(fuelTool(3)).caption("Decrease Fuel").on([this] {
                   stepPwm2Rows(Pwm2Button::DecreaseFuel);
               }));
    // The PWM outputs' handlers: the table limits of the main window's PWM tables
    // follow closed-loop boost control; the correction table takes keys only while on.
    void BoostControlPICheck_Click();
    void PWM2_FuelCorr_Opt_Click(int index);
    // Typing edits the fuel correction of the current row (marked); Enter writes and
    // redraws, then moves one row down where there is one.
    void editPwm2FuelCorr(ui::Grid &g);
    void PWM2_FuelCorr_grid_Enter();
    // The buttons act on the selected rows: steps halve or double, corrections move by
    // one within the byte; each byte marked, then written and redrawn.
    enum class Pwm2Button { IncreasePwm, DecreasePwm, IncreaseFuel, DecreaseFuel };
    void stepPwm2Rows(Pwm2Button button);
    UI_ARRAY(ui::Label, 2, Help_Label,
             .each([this](ui::Row &r, size_t i) {
                 r.withIndex(3 + int(i)).in(tabs_.KV_Settings_SSTab, 2);
                 if (i == 0)
                     r.at(120, 5880, 5460, 900)
                         .caption(
                             "If PWM2 controls Idle air when using TPS as source for fuel map, you must also "
                             "give extra fuel when increasing the idle air. In this table you specify the "
                             "extra fuel depending on PWM2 output.");
                 else
                     r.at(120, 4290, 5460, 1470)
                         .caption(
                             "PWM2 can work as a normal PWM output depending on input signal. It can also be "
                             "used to control Idle air valve with 2 extra functions. It can be set to "
                             "automatically increase the PWM when the fan is activated (or from external "
                             "input from A/C etc. This makes the idle more stable when A/C or fan is "
                             "starting.");
             }));

    // Tab 15: outputs 1, 2, 4 and 5 are members 1..4 of the lists, labels and pictures.
    UI_ARRAY(ui::Label, 4, Digital_label, .firstIndex(1).each([this](ui::Row &r, size_t i) {
        r.in(digitalFrame(i)).at(pairLabel(0, kLongEntries));
        r.caption(QStringLiteral("Digital out %1 function").arg(digitalOutput(i)));
    }));
    UI_ARRAY(ui::Label, 4, Digital_Sensor_label, .firstIndex(1).each([this](ui::Row &r, size_t i) {
        r.in(digitalFrame(i)).at(pairLabel(1, kLongEntries));
        r.caption(QStringLiteral("Digital out %1, sensor input").arg(digitalOutput(i)));
    }));
    UI_ARRAY(ui::Frame, 4, Dig_chart_frame, .firstIndex(1).each([this](ui::Row &r, size_t i) {
        r.in(digitalFrame(i)).at(3240, 1020, 2100, 1980);
    }));
    // The on/off pictures' cells, at their design places until the first drawing.
    UI_ARRAY(ui::Shape, 9, Dig1_shape, .in(Dig_chart_frame[0]).each(digitalCell));
    UI_ARRAY(ui::Shape, 9, Dig2_shape, .in(Dig_chart_frame[1]).each(digitalCell));
    UI_ARRAY(ui::Shape, 9, Dig3_shape, .in(Dig_chart_frame[2]).each(digitalCell));
    UI_ARRAY(ui::Shape, 9, Dig4_shape, .in(Dig_chart_frame[3]).each(digitalCell));
    // "RPM" under the cells, "Sensor" to their right.
    UI_ARRAY(ui::Label, 8, Dig_label, .each([this](ui::Row &r, size_t i) {
                                          r.in(Dig_chart_frame[i / 2]);
                                          if (i % 2 == 0)
                                              r.at(480, 1395, 735, 225).caption("RPM");
                                          else
                                              r.at(1275, 675, 735, 225).caption("Sensor");
                                      }));
    UI_ARRAY(ui::Label, 2, Label1, .each([this](ui::Row &r, size_t i) {
                                       r.in(tabs_.Digital_Settings_frame.byIndex(i == 0 ? 3 : 6))
                                           .at(120, 240, 3000, 225)
                                           .caption("Not activated");
                                   }));

    // Redraws the four on/off pictures from their levels in the image.
    void Update_Digital_chart();

private:
    // The resolution bars and texts at the step every point of each axis has.
    void Show_resolutions();
    // While the refresh puts a resolution bar at the axis's step it is no command.
    bool showingResolution_ = false;
    MapTransform transform_;
    MapTransformSide fuelSide();
    MapTransformSide ignitionSide();
    void Convert_Fuel_Pass1();
    void Convert_Fuel_Pass2();
    void Convert_Fuel_Pass3();
    void Convert_Ign_Pass1();
    void Convert_Ign_Pass2();
    void Convert_Ign_Pass3();

    static void digitalCell(ui::Row &r, size_t k) {
        r.at(120 + int(k % 3) * 360, 960 - int(k / 3) * 360, 375, 375).overlaps().init([](ui::Control &c) {
            static_cast<ui::Shape &>(c).setFilled(true);
        });
    }
    static ui::Place axisGrid(int i) { return {120 + i * 1320, 240, 1200, 3480}; }
    struct ResolutionPlaces {
        ui::Place label, bar, text, unit;
    };
    static ResolutionPlaces resolution(int i) {
        const int y = 3870 + i * 630;
        return {{120, y, 3000, 225},
                {120, y + 240, 3000, 240},
                {3180, y + 225, 1200, 270},
                {4440, y + 240, 900, 225}};
    }
    static ui::Place tool(int i) { return {2760, 240 + i * 495, 2580, 375}; }
    static ui::Place fuelTool(int i) { return {2640, 1080 + i * 405, 2580, 345}; }
    static ui::Place frequency(int i) { return {3180 + i * 1080, 630, 1020, 255}; }
    static std::function<void(ui::Control &)> toolTip() {
        return [](ui::Control &c) {
            c.setToolTip(QStringLiteral("Mark RPM or Load value, and click to adjust the resolution"));
        };
    }
    static std::function<void(ui::Control &)> axisHeader(const char *header) {
        return [header](ui::Control &c) {
            auto &g = static_cast<ui::Grid &>(c);
            g.setFixedCols(0);
            g.setTextMatrix(0, 0, QString::fromLatin1(header));
        };
    }

public:
    // The frame of list member i + 1 and the output it belongs to.
    static int digitalOutput(size_t i) { return i < 2 ? int(i) + 1 : int(i) + 2; }
    ui::Control &digitalFrame(size_t i) { return tabs_.Digital_Settings_frame.byIndex(digitalOutput(i)); }
};

} // namespace settings
