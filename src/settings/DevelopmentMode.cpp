// Development mode, the visibility of tabs and frames, and the tool tips' language.
#include <optional>
#include <vector>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "image/ByteScroll.h"
#include "settings/TuningTabs.h"

namespace settings {
namespace {
// Joins the parts with line breaks between them and none after the last. The parts are read as
// UTF-8, which the Swedish letters need.
QString lines(std::initializer_list<const char *> parts) {
    QStringList out;
    for (const char *p : parts)
        out << QString::fromUtf8(p);
    return out.join(QStringLiteral("\r\n"));
}
} // namespace

// Each call switches to the other mode, so it must run once per user action. The new state is
// stored before the messages and the visibility changes, and those follow the local copy of it.
void TuningTabs::Show_Debug() {
    core::ErrorScope es("");
    // Flips all bits, so the flag must hold either 0 or all ones. Any other value would stay
    // nonzero after the flip and the mode would remain on.
    Development_mode = ~Development_mode;
    const bool on = Development_mode != 0;
    // The copy in the core state is what code outside this window reads, such as the
    // forbidden-tooth message of the crank check. Both flags must change together.
    core::state().Debug_mode = on;
    if (on) {
        es.step([] {
            core::messages().show(
                QStringLiteral("This is a special DEVELOPMENT MODE for new functions, and special "
                               "debug data.\r\nAll new functions needs development FW"),
                platform::Buttons::Ok, platform::Icon::Critical);
        });
        es.step([&] { KV_Settings_SSTab.setTabVisible(kDevelopmentTab, true); });
        // Controls listed here need a counterpart in the other branch, or they stay visible after
        // the mode is switched off. Idle_AFR_frame has its counterpart outside the list there.
        for (ui::Control *c : std::initializer_list<ui::Control *>{
                 &Dig1_function[2], &Dig2_function[1], &Dig2_function[6], &Individual_ignition_frame,
                 &Master_slave_frame, &Model_presets_frame, &Antispinn_frame, &Acceleration_IG_frame,
                 &Idle_AFR_frame})
            c->setVisible(true);
    } else {
        // Either answer switches it off.
        es.step([] {
            core::messages().show(QStringLiteral("DEVELOPMENT MODE IS SHUT OFF"),
                                  platform::Buttons::OkCancel);
        });
        es.step([&] { KV_Settings_SSTab.setTabVisible(kDevelopmentTab, false); });
        for (ui::Control *c : std::initializer_list<ui::Control *>{
                 &Individual_ignition_frame, &Dig1_function[2], &Dig2_function[1], &Dig2_function[6],
                 &Master_slave_frame, &Model_presets_frame, &Antispinn_frame, &Acceleration_IG_frame})
            c->setVisible(false);
        // The separate idle target needs development firmware: back to the AFR table.
        es.step([&] { Idle_AFR[0].setValue(true); });
        // Hidden after the choice has been set back to the first option, so the separate target
        // does not stay selected behind a hidden frame.
        Idle_AFR_frame.setVisible(false);
    }
    // Follows the mode in both directions, so it stands after the branches and not in their lists.
    Automapp_NoOfCells_frame.setVisible(on);
}

// Sets the tabs and a fixed group of frames from the current mode without changing it. The frames
// that Show_Debug switches are not touched here, so their visibility stays as that method left it.
void TuningTabs::Show_Right_Settings() {
    core::ErrorScope es("");
    for (int t = 0; t < kSettingsTabs; ++t)
        es.step([&] {
            // The development tab is decided first, by the mode alone. Of the other tabs only
            // index 4 is hidden.
            KV_Settings_SSTab.setTabVisible(t, t == kDevelopmentTab ? Development_mode != 0 : t != 4);
        });
    frame_Enrichment.setHeight(735);
    frame_Enrichment.setVisible(true);
    for (ui::Control *c : std::initializer_list<ui::Control *>{
             &AE_Frame, &Engine_Config_frame, &Ignition_Setup_frame, &PWM_PID_Frame, &Boost_Settings_frame[0],
             &RPM_Indicator_frame, &Rev_Limit_frame, &Boost_limit_frame})
        c->setVisible(true);
    // These two frames are hidden in either mode, unlike the group above.
    Soft_Boost_limit_frame.setVisible(false);
    Force_injectors_open_frame.setVisible(false);
}

// Builds a table of tips and then applies one language to the controls in it. It reads the
// language when called, so it must run again after the language changes for the tips to follow.
void TuningTabs::Settings_Language() {
    // One text pair shared by several controls, usually an info field and its label, so that both
    // show the same tip.
    struct Tip {
        std::vector<ui::Control *> controls;
        QString english;
        std::optional<QString> swedish; // none: Swedish keeps whatever tip the control had
    };
    // The table holds pointers to the window's own controls and lives only for this call. A
    // control missing from it keeps its tip in both languages.
    const std::vector<Tip> tips = {
        {{&FW_info_txt, &Label19.byIndex(3)},
         lines({"Specifies which RX-box firmware you must have to run this configuration.",
                ">3.033 means you need later (greater) than 3.033, ",
                "=2.702 means that you need exactly this firmware, ",
                "2.027-2.045 means that you need FW between 2.027 and 2.045."}),
         lines(
             {"Specifcerar vilken RX-box firmware du måste ha för att köra just denna engine configuration.",
              ">3.033 betyder att du måste ha senare (högre tal) version än 3.033, ",
              "=2.702 betyder att du måste ha exakt denna firmware, ",
              "2.027-2.045 betyder att du måste ha FW mellan 2.027 och 2.045."})},
        {{&Ign_Channel_order_info_txt.byIndex(1), &Label19.byIndex(4)},
         lines({"The firing order of the Stand Alone ignition channels (A-D)"}),
         lines({"Tändföljden på Velmoras Stand Alone tändkanaler (A-D)"})},
        {{&Ign_Channel_order_info_txt.byIndex(0), &Label19.byIndex(1)},
         lines({"How to electrically connect the respective ignition channels (A-D) to respective cylinder. ",
                "Example B-3, means connect ignition channel B to cylinder 3. ",
                "Example 2:  A-1:4, means connect ignition channel A to cylinder 1 and 4 (waste fire)."}),
         lines(
             {"Beskriver hur du rent elektriskt ska koppla in tändkanalerna (A-D) till respektive cylindrar.",
              "Exempel: B-3, betyder att du ska ansluta tändutgång B till cylinder 3.",
              "Exempel2:  A-1:4, betyder att du ska koppla in tändutgång A till både cylinder 1 och 4 (waste "
              "fire)."})},
        {{&Fuel_Channel_order_info_txt.byIndex(1), &Label19.byIndex(5)},
         lines({"The firing order of the Stand Alone fuel channels (A-H)"}),
         lines({"Skjutordning för Velmoras Stand Alone bränslekanaler (A-H)"})},
        {{&Fuel_Channel_order_info_txt.byIndex(0), &Label19.byIndex(2)},
         lines({"How to electrically connect the fuel channels (A-H) to respective cylinder. ",
                "Example: B-3, means connecto fuel channel B to cylinder 3. ",
                "Example 2:  A-1:4, means connect fuel channel A to cylinder 1 and 4 (batch fire)."}),
         lines({"Beskriver hur du rent elektriskt ska koppla in bränsleutgångarna (A-D) till respektive "
                "cylindrar.",
                "Exempel: B-3, betyder att du ska ansluta bränsleutgång B till cylinder 3.",
                "Exempel2:  A-1:4, betyder att du ska koppla in bränsleutgång A till både cylinder 1 och 4 "
                "(batch "
                "fire)."})},
        {{&Cylinder_info}, QStringLiteral("Select your number of cylinders"), std::nullopt},
        {{&Ignition_type},
         QStringLiteral("Select if you want to run direct fire, waste fire or distributor"),
         std::nullopt},
        {{&Fuel_system, &Crank_sensor, &Cam_sensor, &Cam2_sensor, &TDC_sensor, &Firing_order},
         QString(),
         std::nullopt},
    };
    // Any code other than SWE gives the English texts.
    const bool swedish = core::state().Language_code == QLatin1String("SWE");
    for (const Tip &tip : tips) {
        // Skipping the row also protects the dereference of the missing text below. After a change
        // from English to Swedish, Cylinder_info therefore still shows its English tip.
        if (swedish && !tip.swedish) continue;
        for (ui::Control *c : tip.controls)
            c->setToolTip(swedish ? *tip.swedish : tip.english);
    }
}

} // namespace settings
