#pragma once
// The tuning-settings window.
#include <optional>

#include "settings/EngineTabs.h"
#include "settings/FunctionTabs.h"
#include "settings/OutputTabs.h"
#include "settings/RefreshSteps.h"
#include "settings/TuningTabs.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/Simple.h"

namespace core {
class ErrorScope;
}

namespace settings {

// The shell: the parts, one per family of tabs, each built with the siblings it calls,
// in the order their controls are declared (the refresh shows them in that order); and
// the lists and check boxes the map layout fills.
class KV_settings : public ui::Form {
public:
    KV_settings();

    TuningTabs &tabs() { return tabs_; }
    EngineTabs &engine() { return engine_; }
    OutputTabs &outputs() { return outputs_; }
    FunctionTabs &functions() { return functions_; }
    const TuningTabs &tabs() const { return tabs_; }
    const EngineTabs &engine() const { return engine_; }
    const OutputTabs &outputs() const { return outputs_; }
    const FunctionTabs &functions() const { return functions_; }

    void Form_Load() override;
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    bool belongsToStartUpWindow() const override { return true; }
    // Escape closes the window as its close box does.
    void Form_KeyDown(int keyCode, int shift, bool autoRepeat) override;
    void OK_Click();

    // Digital outputs, n = 1..4 for outputs 1, 2, 4 and 5.
    void digital_combo_Click(int n);
    void Digital_sensor_combo_Click(int n);
    // Enables or greys setting `index`; greyed, it is first set to `value` where one is
    // given, through its bar (stored, marked and written as an edit).
    void show_scroll(int index, bool enabled, std::optional<int> value = std::nullopt);
    void show_sens(int n, bool enabled);
    // The fan temperature (setting 30) is used only while an output is "Fan control";
    // otherwise it is set to 0.
    void show_fan_scroll();
    // The full refresh's show of the window's lists, options, check boxes and the bars
    // the setting step leaves, from the image in declaration order; nothing is stored.
    void Show_bound_controls();
    // The refresh's option buttons and check boxes, then its digital, engine-setup and
    // warning controls, each in its fixed order; each step one step of `es`.
    void Show_option_buttons(core::ErrorScope &es);
    void Show_digital_and_engine(core::ErrorScope &es);

private:
    // The parts as the tab set's handlers reach them.
    class Siblings final : public TabSiblings {
    public:
        explicit Siblings(KV_settings &window) : window_(window) {}
        void Update_Digital_chart() override;
        void Crank_teeth_texts(int byte) override;
        void Show_Narrow_Setting_frame() override;
        ui::TextBox &loadStepText(int map) override;
        ui::Label &loadStepUnit(int map) override;
        ui::Label &functionDescription(int index) override;
        ui::Label &outputDescription(int index) override;
        ui::Control &autoTuneOption(int index) override;
        ui::Control &autoTuneByInputNote() override;

    private:
        KV_settings &window_;
    };
    Siblings siblings_{*this};
    TuningTabs tabs_{*this, siblings_};
    EngineTabs engine_{*this, tabs_};
    OutputTabs outputs_{*this, tabs_};
    FunctionTabs functions_{*this, tabs_};

public:
    // The option lists the map layout fills (the image keeps their indexes) and the
    // analog-synchronisation check boxes whose captions it sets; their handlers come
    // with the settings of their tabs.
    UI_CONTROL(BoundList, Lambda_Load_Combo,
               .in(tabs_.Lambda_setting_frame)
                   .at(2400, 3360, 2580, 315)
                   .bits(5, 0, 2)
                   .effects(effect::Edit | effect::Relayout)
                   .on([this] { Lambda_Load_Combo_Click(); }));
    UI_CONTROL(BoundList, Anti_lag_sensor_combo,
               .in(tabs_.Launch_controls_frame)
                   .at(5460, 3030, 2580, 315)
                   .bits(185, 2, 2)
                   .effects(effect::Edit | effect::Relayout)
                   .on([this] { Anti_lag_sensor_combo_Click(); }));
    UI_CONTROL(BoundList, ig_pos_combo,
               .in(tabs_.Ig_Load_Base_Frame)
                   .at(pairList(0, kShortCaptions))
                   .bits(3, 2, 2)
                   .effects(effect::Undo | effect::Edit | effect::Relayout | effect::Refresh)
                   .on([this] { ig_pos_combo_Click(); }));
    UI_CONTROL(BoundList, ig_2nd_combo,
               .in(outputs_.Frame6)
                   .at(pairList(0))
                   .bits(188, 4, 3)
                   .effects(effect::Edit | effect::Relayout)
                   .on([this] { ig_2nd_combo_Click(); }));
    UI_CONTROL(BoundList, ig_3rd_combo,
               .in(outputs_.Frame6)
                   .at(pairList(1))
                   .bits(181, 3, 3)
                   .effects(effect::Edit | effect::Relayout)
                   .on([this] { ig_3rd_combo_Click(); }));
    UI_CONTROL(BoundList, ae_combo,
               .in(tabs_.frame_Enrichment)
                   .at(2640, 270, 2580, 315)
                   .bits(5, 4, 2)
                   .effects(effect::Edit | effect::Relayout)
                   .on([this] { ae_combo_Click(); }));
    UI_CONTROL(BoundList, FUEL_3D_MAP_Combo,
               .in(outputs_.Fuel3D_frame)
                   .at(pairList(0, kShortCaptions))
                   .bits(174, 0, 3)
                   .effects(kMapListEffects)
                   .on([this] { FUEL_3D_MAP_Combo_Click(); }));
    UI_CONTROL(BoundList, FUEL_2nd_MAP_Combo,
               .in(outputs_.Frame18)
                   .at(pairList(0, kWideCaptions))
                   .bits(174, 3, 3)
                   .effects(kMapListEffects)
                   .on([this] { FUEL_2nd_MAP_Combo_Click(); }));
    UI_CONTROL(BoundList, FUEL_2nd_MAP_Function_Combo,
               .in(outputs_.Frame18)
                   .at(pairList(1, kShortCaptions))
                   .bits(175, 3, 3)
                   .effects(kMapListEffects)
                   .on([this] { FUEL_2nd_MAP_Function_Combo_Click(); }));
    UI_CONTROL(BoundList, FUEL_3rd_MAP_Combo,
               .in(outputs_.Frame18)
                   .at(pairList(2, kWideCaptions))
                   .bits(181, 0, 3)
                   .effects(kMapListEffects)
                   .on([this] { FUEL_3rd_MAP_Combo_Click(); }));
    // A new fuel size reaches the box only with a full write; the handler also writes the
    // block's count bytes.
    UI_CONTROL(BoundList, FUEL_3D_MAP_Size_Combo,
               .in(outputs_.Fuel3D_frame)
                   .at(pairList(1, kShortCaptions))
                   .bits(175, 0, 3)
                   .effects(kMapListEffects & ~effect::Edit)
                   .on([this] { FUEL_3D_MAP_Size_Combo_Click(); }));
    UI_CONTROL(BoundList, Ign_3D_MAP_Size_Combo,
               .in(tabs_.Ig_Load_Base_Frame)
                   .at(pairList(1, kShortCaptions))
                   .bits(175, 6, 2)
                   .effects(kMapListEffects)
                   .on([this] { Ign_3D_MAP_Size_Combo_Click(); }));
    // Member 0 is the load of the PWM 1 compensation, members 1..4 those of the PWM 1..4 maps.
    UI_ARRAY(BoundList, 5, pwm_combo,
             .each([this](ui::Row &r, size_t i) {
                 static constexpr int fields[5][3] = {
                     {182, 3, 3}, {186, 0, 4}, {186, 4, 4}, {187, 0, 4}, {187, 4, 4}};
                 r.in(tabs_.Boost_Settings_frame[i == 0 ? 0 : i - 1])
                     .at(pairList(i == 0 ? 1 : 0))
                     .bits(fields[i][0], fields[i][1], fields[i][2])
                     .effects(kPwmEffects | effect::Relayout | effect::Refresh);
             }).onIndex([this](int i) { pwm_combo_click(i); }));
    // Members 1, 2, 3, 4 belong to digital outputs 1, 2, 4 and 5.
    UI_ARRAY(BoundList, 4, digital_combo,
             .firstIndex(1)
                 .each([this](ui::Row &r, size_t i) {
                     r.in(outputs_.digitalFrame(i))
                         .at(pairList(0, kLongEntries))
                         .bits(digitalBlock(int(i) + 1), 4, 4)
                         .effects(effect::Edit | effect::Refresh);
                 })
                 .onIndex([this](int n) { digital_combo_Click(n); }));
    UI_ARRAY(BoundList, 4, Digital_sensor_combo,
             .firstIndex(1)
                 .each([this](ui::Row &r, size_t i) {
                     r.in(outputs_.digitalFrame(i))
                         .at(pairList(1, kLongEntries))
                         .bits(digitalBlock(int(i) + 1), 0, 4)
                         .effects(effect::Edit);
                 })
                 .onIndex([this](int n) { Digital_sensor_combo_Click(n); }));
    UI_ARRAY(BoundCheck, 4, an_sync_check,
             .in(engine_.Frame2)
                 .down(120, 240, 5220, 255, 45)
                 .captions({"An1 sync", "An2 sync", "An3 sync", "An4 sync"})
                 .effects(effect::Edit)
                 .each([](ui::Row &r, size_t i) { r.bits(15, int(i)); }));

    // Map sizes and load sensors: each keeps its count or slot variable in step with the
    // image (the full refresh relies on them as soon as it has set the list).
    void FUEL_3D_MAP_Size_Combo_Click();
    void Ign_3D_MAP_Size_Combo_Click();
    void FUEL_3D_MAP_Combo_Click();
    void FUEL_2nd_MAP_Combo_Click();
    void FUEL_3rd_MAP_Combo_Click();
    void FUEL_2nd_MAP_Function_Combo_Click();
    void ig_pos_combo_Click();
    void ig_2nd_combo_Click();
    void ig_3rd_combo_Click();
    // The AFR control's load sensor, the anti-lag cut-off input and the enrichment signal.
    // A PWM load list keeps its `Slot_PWM_load` entry in step; the main window's PWM1
    // compensation bars show their levels in the new load's unit.
    void pwm_combo_click(int index);
    void Lambda_Load_Combo_Click();
    void Anti_lag_sensor_combo_Click();
    void ae_combo_Click();

private:
    // Gives every bar bound to the image the writer of its value texts (`showText`).
    void Bind_value_texts();
    RefreshSteps optionSteps();
    RefreshSteps digitalEngineSteps();

    // A control Show_bound_controls shows, as the kinds it is shown by.
    struct BoundShow {
        image::ByteScroll *bar;
        BoundControl *bound;
        BoundList *list;
    };
    // The walk of Show_bound_controls over the window's controls, worked out once for
    // the controls there are: the refresh runs at every open and image change.
    const std::vector<BoundShow> &boundShows();
    std::vector<BoundShow> boundShows_;
    size_t boundShowsFor_ = 0;
};

} // namespace settings
