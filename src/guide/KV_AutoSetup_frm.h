/*
 * Lays out a window with a guide column on the left and two calculator frames on its right that
 * share one spot and both start hidden. Edits flow from the input boxes to two refresh handlers:
 * fuel type, injector data and lambda go to Update_Fuel_hp_label, while volume, volumetric
 * efficiency and maximum MAP go to Update_Air_hp_label. The map generators run only from their
 * buttons' handlers or a direct call. Members initialise in declaration order, so a frame or
 * option group has to stay above the controls that name it.
 */
#pragma once
// The setup guide: numbered steps that open the windows and tabs where the settings for
// a first start are made, with the fuel and ignition calculators that generate base
// maps. The steps and texts are data (GuideSteps); the figures and maps are pure
// (image/EngineFigures, image/MapGenerators).
#include "guide/GuideSteps.h"
#include "image/EngineFigures.h"
#include "ui/Form.h"
#include "ui/OptionButton.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace guide {

class KV_AutoSetup_frm : public ui::Form {
public:
    KV_AutoSetup_frm();

    // The narrow value clears the guide column, which ends at 120 + 3375 = 3495; the wide one
    // clears the fuel frame, which ends at 3600 + 3855 = 7455. Moving or widening either means
    // checking these two again.
    static constexpr int kNarrow = 3810;
    static constexpr int kWide = 7755;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Deactivate() override;
    void Form_Unload() override;
    bool belongsToStartUpWindow() const override { return true; }
    bool closesOnEscape() const override { return true; }

    // The current step of the chosen language's table (nothing outside it).
    void AutoSetup();
    void AutoSetup_SWE();
    void Update_Ignition_maxload_label();
    void Update_Fuel_hp_label();
    void Update_Air_hp_label();
    void Show_Setup_analyzes();

    void Autosetup_next_Click(int index);
    void Command1_Click();
    void Command2_Click();
    void AutoIgnition_frame_Click();
    void Generate_Autofuel_cmd_Click();
    void Generate_Autoignition_cmd_Click();
    void MaxRPM_txt_KeyUp(int index, int keyCode, int shift);

    // A plain number, so changing it shows nothing by itself; AutoSetup has to run afterwards for
    // the new step to appear.
    int16_t AutoSetup_step = 0;
    // Hands out a reference into the form, so it is valid only as long as the form exists, and it
    // shows later recalculations too.
    const image::autosetup::EngineFigures &figures() const { return figures_; }

    // The guide column.
    UI_CONTROL(
        ui::TextBox, Autosetup_guidetext,
        .at(120, 120, 3375, 5535).multiLine().scrollBars(ui::ScrollBars::Vertical).locked().init(boldText));
    // The index passed to the handler is the position in these lists: 0 is "Next step" on the
    // right, 1 is "Previous step" on the left. Places and captions must be reordered together, or
    // a button does the opposite of its text.
    UI_ARRAY(ui::CommandButton, 2, Autosetup_next,
             .places({{2400, 5760, 1095, 855}, {120, 5760, 1095, 855}})
                 .captions({"Next step", "Previous step"})
                 .onIndex([this](int i) { Autosetup_next_Click(i); }));
    UI_CONTROL(ui::CommandButton, Command1,
               .at(1320, 5760, 975, 855).caption("Restart").on([this] { Command1_Click(); }));

    // The fuel calculator.
    ui::OptionGroup fuelTypeGroup_;
    UI_CONTROL(ui::Frame, AutoFuel_frame,
               .at(3600, 120, 3855, 6495).caption("Engine data for fuel map calculation").hidden());
    // Petrol starts chosen. The handler ignores the index because either choice calls for the same
    // refresh of the fuel side.
    UI_ARRAY(ui::OptionButton, 2, FuelType_option,
             .in(AutoFuel_frame)
                 .across(120, 240, 840, 255, 0)
                 .captions({"Petrol", "E85"})
                 .values({1, 0})
                 .group(fuelTypeGroup_)
                 .onIndex([this](int) { Update_Fuel_hp_label(); }));
    UI_ARRAY(ui::Label, 14, AutoFuel_label,
             .in(AutoFuel_frame).overlaps().each([](ui::Row &r, size_t i) { fuelLabelRow(r, i); }));
    // The single input boxes from here to the volume box sit 360 apart (720, 1080, up to 2520); at
    // a height of 285 that leaves 75 between them.
    UI_CONTROL(ui::TextBox, NumberOfInjectors_txt,
               .in(AutoFuel_frame).at(inputAt(720)).text(defaults().injectors).on([this] {
                   Update_Fuel_hp_label();
               }));
    UI_CONTROL(ui::TextBox, FuelInjectorSize_txt,
               .in(AutoFuel_frame).at(inputAt(1080)).text(defaults().injectorSize).on([this] {
                   Update_Fuel_hp_label();
               }));
    UI_CONTROL(ui::TextBox, FuelP_txt,
               .in(AutoFuel_frame).at(inputAt(1440)).text(defaults().fuelPressure).on([this] {
                   Update_Fuel_hp_label();
               }));
    UI_CONTROL(ui::TextBox, InjectorOffset_txt,
               .in(AutoFuel_frame).at(inputAt(1800)).text(defaults().injectorOffset).on([this] {
                   Update_Fuel_hp_label();
               }));
    UI_CONTROL(ui::TextBox, lambda_txt,
               .in(AutoFuel_frame).at(inputAt(2160)).text(defaults().lambda).on([this] {
                   Update_Fuel_hp_label();
               }));
    // Volume counts on the air side, so unlike the boxes above it refreshes the air label.
    UI_CONTROL(ui::TextBox, Cylinder_volume_txt,
               .in(AutoFuel_frame).at(inputAt(2520)).text(defaults().volume).on([this] {
                   Update_Air_hp_label();
               }));
    // Box i starts at 840 + i * (495 + 105), so the fifth runs from 3240 to 3735, inside the 3855
    // wide frame. The efficiency row below uses the same left edge, width and gap, which keeps
    // rpm[i] directly above ve[i].
    UI_ARRAY(ui::TextBox, 5, MaxRPM_txt,
             .in(AutoFuel_frame).across(840, 3120, 495, 285, 105).each([](ui::Row &r, size_t i) {
                 r.text(defaults().rpm[i]);
             }));
    UI_ARRAY(ui::TextBox, 5, Volume_Efficiency_txt,
             .in(AutoFuel_frame)
                 .across(840, 3480, 495, 285, 105)
                 .each([](ui::Row &r, size_t i) { r.text(defaults().ve[i]); })
                 .onIndex([this](int) { Update_Air_hp_label(); }));
    UI_CONTROL(ui::TextBox, max_MAP_txt,
               .in(AutoFuel_frame).at(inputAt(3840)).text(defaults().maxMap).on([this] {
                   Update_Air_hp_label();
               }));
    // No handler is attached here, so typing in this box does not refresh the air label as
    // max_MAP_txt does.
    UI_CONTROL(ui::TextBox, idle_MAP_txt, .in(AutoFuel_frame).at(inputAt(4200)).text(defaults().idleMap));
    // In this and the next three pairs, element 0 is the fixed description and element 1 the
    // value, which holds a zero text until a result is written. The pairs are 240 apart, from 4680
    // to 5400.
    UI_ARRAY(ui::Label, 2, Air_hp_label, .in(AutoFuel_frame).overlaps().each([](ui::Row &r, size_t i) {
        resultRow(r, i, 4680, 840, {"The air will be enough for:", "0 hp"});
    }));
    UI_ARRAY(ui::Label, 2, Fuel_hp_label, .in(AutoFuel_frame).overlaps().each([](ui::Row &r, size_t i) {
        resultRow(r, i, 4920, 840, {"The fuel will be enough for:", "0 hp"});
    }));
    UI_ARRAY(ui::Label, 2, Under_fuel_lable, .in(AutoFuel_frame).overlaps().each([](ui::Row &r, size_t i) {
        resultRow(r, i, 5160, 825, {"Over/under capacity", "0 ms"});
    }));
    UI_ARRAY(ui::Label, 2, Max_fuel_lable, .in(AutoFuel_frame).overlaps().each([](ui::Row &r, size_t i) {
        resultRow(r, i, 5400, 825, {"Maximal fuel pulse length", "0 ms"});
    }));
    UI_CONTROL(ui::Label, Seq_Semiseq_fuel_label,
               .in(AutoFuel_frame).at(120, 5760, 3015, 255).caption("Sequential fuel").overlaps().init(bold));
    UI_CONTROL(ui::CommandButton, Generate_Autofuel_cmd,
               .in(AutoFuel_frame).at(120, 6000, 2895, 375).caption("Generate fuel map").on([this] {
                   Generate_Autofuel_cmd_Click();
               }));
    UI_CONTROL(ui::CommandButton, Command2,
               .in(AutoFuel_frame).at(3120, 6000, 615, 375).caption("HELP").on([this] { Command2_Click(); }));

    // The ignition calculator, in the same place.
    UI_CONTROL(ui::Frame, AutoIgnition_frame,
               .at(3600, 120, 3735, 3135)
                   .caption("Engine data for ignition map calculation")
                   .hidden()
                   .overlaps()
                   .on([this] { AutoIgnition_frame_Click(); }));
    // Each label is 435 high with a gap of 105, so the tops fall at 300, 840, 1380 and 1920. The
    // four boxes below repeat these tops by hand and must follow if the spacing changes.
    UI_ARRAY(ui::Label, 4, AutoIgnition_label,
             .in(AutoIgnition_frame)
                 .down(120, 300, 2895, 435, 105)
                 .captions({"Ignition at 'MAP 1 bar' and 'Max rpm'", "Ignition at 'MAP 1 bar' and '1000 rpm'",
                            "Ignition retard per 1 bar (15psi) boost", "Ignition advance at vaccum"}));
    UI_CONTROL(ui::TextBox, Ign_atm_maxrpm_txt, .in(AutoIgnition_frame).at(3120, 300, 495, 285).text("34"));
    UI_CONTROL(ui::TextBox, Ign_atm_idle_txt, .in(AutoIgnition_frame).at(3120, 840, 495, 285).text("20"));
    UI_CONTROL(ui::TextBox, Ign_retard_txt, .in(AutoIgnition_frame).at(3120, 1380, 495, 285).text("10"));
    UI_CONTROL(ui::TextBox, Ign_advance_txt, .in(AutoIgnition_frame).at(3120, 1920, 495, 285).text("10"));
    UI_CONTROL(ui::CommandButton, Generate_Autoignition_cmd,
               .in(AutoIgnition_frame).at(120, 2520, 2895, 375).caption("Generate ignition map").on([this] {
                   Generate_Autoignition_cmd_Click();
               }));

private:
    // Static, like the row helpers below, because the capture-less lambdas in the control
    // declarations call it without a form object.
    static const image::autosetup::FuelCalcInputs &defaults();
    static ui::Place inputAt(int top) { return {2760, top, 495, 285}; }
    static void bold(ui::Control &c);
    static void boldText(ui::Control &c);
    static void fuelLabelRow(ui::Row &r, size_t i);
    static void resultRow(ui::Row &r, size_t i, int top, int valueWidth, const QStringList &captions);

    void runStep(bool swedish);
    void perform(const Action &a, bool swedish);
    // Beside the window the step explains.
    void placeBesideSubject(const std::vector<Action> &actions);
    // Both frames start at 3600, 120, so showing one without hiding the other would leave them on
    // top of each other.
    void showFrames(bool fuel);
    // What the step's text adds where its generator would write over an opened engine's map.
    QString replaceNote(bool swedish);
    void Keep_RPM_points_increasing();
    // The calculator's inputs as the boxes hold them.
    image::autosetup::FuelCalcInputs inputs() const;
    // Every "," of the box's text as "."; writing a changed text fires its handler.
    void correctDecimalPoint(ui::TextBox &box);

    // Private, so outside code can only read it, through the const figures().
    image::autosetup::EngineFigures figures_;
};

} // namespace guide
