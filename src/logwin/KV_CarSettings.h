#pragma once
// The car-settings window: the car data the log window's speed and power calculation
// reads (units, gearing with its calculator, weight, power range, air resistance,
// losses) and the unit's custom name. The boxes are views of the car cells of
// Log_Settings_Tab: a user's edit writes its cell through the document, and the window
// draws the cells at its making and whenever the log settings change.
#include <array>
#include <optional>

#include "logging/LogState.h"
#include "logwin/ProjectViews.h"
#include "ui/Form.h"
#include "ui/OptionButton.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace logwin {

class KV_CarSettings : public ui::Form {
    static constexpr int kWidth = 10560, kHeight = 5760;
    static constexpr int kValueLeft = 4680, kValueLabelWidth = 4560,
                         kBoxLeft = kValueLeft + kValueLabelWidth + 120;
    static constexpr int kValueTop = 200, kValuePitch = 420;

public:
    bool closesOnEscape() const override { return true; }
    KV_CarSettings();
    // Every activation shows the table's values again (the calculator's inputs too).
    void Form_Activate() override;
    // While the log window is open closing only hides (after a recalculation).
    bool Form_QueryUnload() override;

    UI_CONTROL(ui::Frame, Frame_Speed_unit, .at(120, 120, 4440, 615).caption("Speed unit"));
    ui::OptionGroup speedGroup_;
    UI_ARRAY(ui::OptionButton, 3, Speed_option,
             .in(Frame_Speed_unit)
                 .across(120, 270, 1300, 255, 100)
                 .captions({"km/h", "mph", "m/s"})
                 .values({1, 0, 0})
                 .group(speedGroup_)
                 .onIndex([this](int i) { Speed_option_Click(i); }));
    UI_CONTROL(ui::Frame, Frame_Weight_unit, .at(120, 795, 4440, 615).caption("Weight unit"));
    ui::OptionGroup weightGroup_;
    UI_ARRAY(ui::OptionButton, 2, Weight_option,
             .in(Frame_Weight_unit)
                 .across(120, 270, 1300, 255, 100)
                 .captions({"kg", "lbs"})
                 .values({1, 0})
                 .group(weightGroup_)
                 .onIndex([this](int i) { Weight_option_Click(i); }));
    UI_CONTROL(ui::Frame, Frame_Torque_unit, .at(120, 1470, 4440, 615).caption("Torque unit"));
    ui::OptionGroup torqueGroup_;
    UI_ARRAY(ui::OptionButton, 2, Torque_option,
             .in(Frame_Torque_unit)
                 .across(120, 270, 1300, 255, 100)
                 .captions({"Nm", "ft-lbs"})
                 .values({1, 0})
                 .group(torqueGroup_)
                 .onIndex([this](int i) { Torque_option_Click(i); }));

    // Gears 1..6 down the left; the calculator on the right with its result (box 0). The
    // result is this window's own: no cell holds it, and the gear the calculation uses is
    // always one of 1..6, so the user types it into the gear it belongs to.
    UI_CONTROL(ui::Frame, Frame_Gearing, .at(120, 2205, 4440, 3015).caption("Gearing for different gears"));
    UI_ARRAY(ui::Label, 6, Label_Gear,
             .in(Frame_Gearing)
                 .down(240, 330, 300, 255, 150)
                 .firstIndex(1)
                 .captions({"1", "2", "3", "4", "5", "6"}));
    UI_ARRAY(ui::TextBox, 7, txt_Gearing,
             .in(Frame_Gearing)
                 .places({{2040, 2520, 900, 285},
                          {600, 315, 1200, 285},
                          {600, 720, 1200, 285},
                          {600, 1125, 1200, 285},
                          {600, 1530, 1200, 285},
                          {600, 1935, 1200, 285},
                          {600, 2340, 1200, 285}})
                 .each([](ui::Row &row, size_t i) {
                     static const char *const design[] = {"",      "7.72",  "10.62", "14.81",
                                                          "19.31", "26.72", "37.01"};
                     row.text(design[i]);
                     if (i == 0) row.back(QColor(240, 240, 240));
                 })
                 .init([this](ui::Control &box) {
                     static_cast<ui::TextBox &>(box).onKeyUp = [this, i = box.index()](int, int) {
                         txt_Gearing_KeyUp(i);
                     };
                 }));
    UI_CONTROL(ui::Label, Label_Speed,
               .in(Frame_Gearing).at(2040, 300, 2280, 435).caption("Speed at selected gear"));
    UI_CONTROL(ui::TextBox, txt_Speed,
               .in(Frame_Gearing).at(2040, 750, 1200, 285).text("135").on([this] { txt_Speed_Change(); }));
    UI_CONTROL(
        ui::Label, Label_RPM,
        .in(Frame_Gearing).at(2040, 1110, 2280, 435).caption("RPM at specified speed and selected gear"));
    UI_CONTROL(ui::TextBox, txt_RPM,
               .in(Frame_Gearing).at(2040, 1560, 1200, 285).text("4000").on([this] { txt_RPM_Change(); }));
    UI_CONTROL(ui::CommandButton, cmd_Calc_Gearing,
               .in(Frame_Gearing).at(2040, 1980, 2280, 375).caption("Calculate gearing").on([this] {
                   cmd_Calc_Gearing_Click();
               }));
    UI_CONTROL(ui::Label, Label_Gearing_result,
               .in(Frame_Gearing).at(3000, 2535, 1320, 255).caption("[speed/tRPM]"));

    // The car's values, one row each.
    UI_ARRAY(ui::Label, 8, Label_Value,
             .down(kValueLeft, kValueTop + 15, kValueLabelWidth, 255, kValuePitch - 255)
                 .captions({"Car weight", "Maximum hp showed in graph", "Minimum hp showed in graph",
                            "Air resistance factor", "Frontal area [m2]",
                            "Air density [kg/m3] (Norm 1.225 at sea level)", "Transmission loss at 0 rpm [%]",
                            "Transmission loss at 6000 rpm [%]"}));
    UI_CONTROL(ui::TextBox, txt_Weight, .at(valuePlace(0)).text("1000").init([this](ui::Control &) {
        txt_Weight.onKeyUp = [this](int, int) { storeOnChange(txt_Weight, 12, 2); };
    }));
    UI_CONTROL(ui::TextBox, txt_Max_Hp, .at(valuePlace(1)).text("500").init([this](ui::Control &) {
        txt_Max_Hp.onKeyUp = [this](int, int) { storeOnChange(txt_Max_Hp, 12, 4); };
    }));
    UI_CONTROL(ui::TextBox, txt_Min_Hp, .at(valuePlace(2)).text("0").init([this](ui::Control &) {
        txt_Min_Hp.onKeyUp = [this](int, int) { storeOnChange(txt_Min_Hp, 12, 3); };
    }));
    UI_CONTROL(ui::TextBox, txt_AirResistance,
               .at(valuePlace(3))
                   .text("0.35")
                   .on([this] { storeOnChange(txt_AirResistance, 12, 6); })
                   .init([this](ui::Control &) {
                       txt_AirResistance.onKeyUp = [this](int, int) { txt_AirResistance_KeyUp(); };
                   }));
    UI_CONTROL(ui::TextBox, txt_FrontalArea,
               .at(valuePlace(4)).text("2").on([this] { storeOnChange(txt_FrontalArea, 12, 7); }));
    UI_CONTROL(ui::TextBox, txt_AirDensity,
               .at(valuePlace(5)).text("1.225").on([this] { storeOnChange(txt_AirDensity, 12, 8); }));
    UI_CONTROL(ui::TextBox, txt_Transloss_0k,
               .at(valuePlace(6)).text("20").on([this] { storeOnChange(txt_Transloss_0k, 12, 9); }));
    UI_CONTROL(ui::TextBox, txt_Transloss_6k,
               .at(valuePlace(7)).text("40").on([this] { storeOnChange(txt_Transloss_6k, 12, 10); }));
    UI_CONTROL(ui::Frame, Frame_Unitname,
               .at(kValueLeft, kValueTop + 8 * kValuePitch + 120, kWidth - kValueLeft - 240, 615)
                   .caption("Custom name of unit"));
    UI_CONTROL(ui::TextBox, txt_Unitname,
               .in(Frame_Unitname)
                   .at(120, 255, kWidth - kValueLeft - 480, 285)
                   .text("Unit name")
                   .init([](ui::Control &c) { static_cast<ui::TextBox &>(c).maxLength = 32; })
                   .on([this] { txt_Unitname_Change(); }));

    void Speed_option_Click(int index);
    void Weight_option_Click(int index);
    void Torque_option_Click(int index);
    void txt_Gearing_KeyUp(int index);
    void txt_AirResistance_KeyUp();
    void txt_Speed_Change();
    void txt_RPM_Change();
    void txt_Unitname_Change();
    void cmd_Calc_Gearing_Click();
    // Draws the car cells of the log settings into the boxes; stores nothing
    // (KV_CarSettingsDraw.cpp).
    void showCarCells();

private:
    static ui::Place valuePlace(int row) { return {kBoxLeft, kValueTop + row * kValuePitch, 900, 285}; }
    // The box's text into its cell with both change flags, then a recalculation.
    void storeOnChange(const ui::TextBox &box, int row, int cell);
    void markChanged();
    void recalculate();
    void redraw();
    // The speed unit the gearing boxes are in: the option chosen last, by a user or a fill.
    int speedInForce_ = 0;
    // A unit change shows each gearing rounded; while a box still shows that figure, the
    // next change converts the unrounded one, so changing back gives the figures again.
    struct Converted {
        QString shown;
        double gearing = 0;
    };
    std::array<std::optional<Converted>, 7> converted_;
    // An open, a LOG READ or a log setup's load changes the cells this window shows.
    project::ProjectNotice::Subscription cellsShown_ =
        drawOn(project::ProjectNotice::Event::SettingsChanged, [this] { showCarCells(); });
};

} // namespace logwin
