/*
 * Runs the setup guide: a step counter picks a list of actions, which change the guide's own text
 * and width or drive the other windows through GuideLinks. Two calculators sit in the same form;
 * their boxes are read as text, the results are kept in figures_, and the labels are redrawn from
 * both. The generators turn those inputs and the axes shown by the main window into map cells, ask
 * before replacing a map, write it to the image and then have the views redrawn. Failures are
 * swallowed statement by statement, so code after a guarded block has to check what that block
 * managed to set.
 */
#include "guide/KV_AutoSetup_frm.h"

#include <algorithm>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/HelpLinks.h"
#include "core/Numbers.h"
#include "guide/GuideLinks.h"
#include "guide/GuidePictures.h"
#include "guide/GuidePlace.h"
#include "guide/GuideState.h"
#include "image/Image.h"
#include "image/MapBlock.h"
#include "image/MapGenerators.h"
#include "image/SettingsState.h"
#include "ui/GeometryRecord.h"

namespace guide {
namespace {

namespace as = image::autosetup;

// The key code of Enter, the one key that makes the rpm boxes take effect.
constexpr int kEnter = 13;
constexpr int kThrottleSlot = 2;
constexpr int kMapSlot = 3;

// A statement of the guide that fails is skipped: the guide reports nothing.
// A load axis with no value: its sensor has no definition, so every cell would come out
// of a load of nothing. The user hears of it instead of finding the map unchanged.
bool loadAxisUnknown(const as::ShownAxes &axes, const char *map) {
    // One cell with a value is enough for the axis to count as known. An empty axis is let through
    // by the first test, since none_of is true for an empty range; axesWithoutSteps looks at it
    // next.
    const bool unknown = !axes.load.empty() && std::none_of(axes.load.begin(), axes.load.end(),
                                                            [](const auto &v) { return v.has_value(); });
    if (unknown)
        core::messages().show(
            QStringLiteral("The load sensor of the %1 map has no sensor definition, so the map "
                           "was not generated. Choose its sensor in the log settings (F4).")
                .arg(QLatin1String(map)),
            platform::Buttons::Ok, platform::Icon::Exclamation);
    return unknown;
}

// A map without rpm or load steps (a fresh image's) would come out alike in every column
// or row: the user hears where real axes come from instead.
bool axesWithoutSteps(const as::ShownAxes &axes, const char *map) {
    const as::MissingSteps missing = as::missingSteps(axes);
    if (!missing.any()) return false;
    const QString which = missing.rpm && missing.load ? QStringLiteral("rpm or load")
                          : missing.rpm               ? QStringLiteral("rpm")
                                                      : QStringLiteral("load");
    core::messages().show(
        QStringLiteral("The %1 map has no %2 steps yet, so every cell would get the same value: the map "
                       "was not generated.\r\n\r\nOpen a base map from the Basemaps folder beside the "
                       "program (File > Open Velmora project), or READ the settings from the box, "
                       "then generate again.")
            .arg(QLatin1String(map), which),
        platform::Buttons::Ok, platform::Icon::Exclamation);
    return true;
}

// The calculator starts from its own figures, not from the opened settings: where the fuel map
// it would write over has axes (an opened engine's), the step that offers it says so.
QString fuelMapReplaced(bool sv) {
    return sv ? QStringLiteral(
                    "Kalkylatorn utgår från sina egna värden, inte från de öppnade inställningarna: "
                    "'Generate fuel map' ersätter bränslemappen med en för motorn du anger här.")
              : QStringLiteral(
                    "The calculator starts from its own figures, not from the opened settings: "
                    "'Generate fuel map' replaces the fuel map with one for the engine entered here.");
}

// The undo list keeps the settings below the maps only: a generated map cannot be taken
// back, so the map it would replace is named first.
bool replaceConfirmed(const char *map) {
    const QString name = QLatin1String(map);
    // No is the default button, so a careless Enter keeps the present map, and an answer other
    // than Yes counts as a refusal.
    return core::messages().show(
               QStringLiteral("'Generate %1 map' replaces every cell of the %1 map; Undo cannot bring the "
                              "present map back.\r\n\r\nReplace the %1 map?")
                   .arg(name),
               platform::Buttons::YesNoDefaultNo, platform::Icon::Question) == platform::Answer::Yes;
}

// What was generated and whether it is in the box: online the fast write takes the marked
// bytes a quiet second later and says so; offline WRITE does.
void tellGenerated(const char *map, int changed) {
    // The status box belongs to the main window and is reached through the links, so without them
    // there is nowhere to report.
    if (!hasLinks()) return;
    const QString name = QLatin1String(map);
    QString text;
    if (changed == 0)
        text = QStringLiteral("< %1 map generated: no cell changed >").arg(name);
    else if (links().boxOnline())
        text = QStringLiteral("< %1 map generated, %2 bytes changed: writing them to the box >")
                   .arg(name)
                   .arg(changed);
    else
        text = QStringLiteral("< %1 map generated, %2 bytes changed: not in the box yet, use WRITE >")
                   .arg(name)
                   .arg(changed);
    links().showStatus(text);
}

int changedCells(const image::autosetup::Cells &before, const image::autosetup::Cells &after) {
    // Compares as far as the shorter list goes; each differing pair adds 1. From 10, 20, 30 to 10,
    // 25, 31 gives 2.
    int n = 0;
    for (size_t i = 0; i < before.size() && i < after.size(); ++i)
        n += before[i] != after[i];
    return n;
}

template <class F> void quietly(F &&f) {
    // Only exceptions derived from std::exception are swallowed. What f did before it threw stays
    // done, so callers wrap one small step at a time or look afterwards at a variable set inside.
    try {
        f();
    } catch (const std::exception &) {
    }
}

bool swedish() {
    // A code other than SWE means English here, an unset one included.
    return core::state().Language_code == QStringLiteral("SWE");
}

// The row number in kFuelLabels is the label's index, not its place on the screen: row 9, at 1800
// down, stands between rows 2 and 3. The constructor picks labels 6 and 7 by number, so new rows
// belong at the end.
struct FuelLabel {
    const char *caption;
    ui::Place place;
};
// AutoFuel_label(0..13): the input captions, then the names of the rpm points.
const FuelLabel kFuelLabels[] = {
    {"Number of fuel injectors", {120, 720, 2655, 255}},
    {"Fuel injector size [cc/min] @ 3bar", {120, 1080, 2655, 255}},
    {"Fuel pressure [bar]", {120, 1440, 2655, 255}},
    {"Desired lambda", {120, 2160, 2655, 255}},
    {"Total engine cylinder volume [cc]", {120, 2520, 2655, 255}},
    {"RPM", {120, 3120, 495, 255}},
    {"Lowest MAP [bar]", {120, 4200, 2655, 255}},
    {"VE [%]", {120, 3480, 615, 255}},
    {"Estimated maximal MAP [bar]", {120, 3840, 2655, 255}},
    {"Injector offset time [ms]", {120, 1800, 2655, 255}},
    {"max", {3240, 2880, 375, 255}},
    {"idle", {840, 2880, 375, 255}},
    {"maxM", {2040, 2880, 495, 255}},
    {"maxP", {2640, 2880, 495, 255}},
};

// The ignition inputs' captions by load sensor: throttle, then MAP.
const char *const kIgnitionCaptions[2][4] = {
    {"Ignition at full throttle and Max rpm", "Ignition at full throttle and 1000rpm",
     "Ignition retard at boost not used", "Ignition advance at released throttle"},
    {"Ignition at 'MAP=1 bar' and 'Max rpm'", "Ignition at 'MAP=1 bar' and '1000 rpm'",
     "Ignition retard per 1 bar (15psi) boost", "Ignition advance at vaccum"},
};

double number(const ui::TextBox &box) {
    return core::numberValue(box.text());
}

} // namespace

KV_AutoSetup_frm::KV_AutoSetup_frm() : ui::Form("KV_AutoSetup_frm") {
    // Has to come first, as the lines below set properties and handlers on the controls it builds.
    buildControls();
    // Each handler captures i by value because it runs long after the loop variable is gone.
    for (int i = 0; i < 5; ++i)
        MaxRPM_txt[i].onKeyUp = [this, i](int keyCode, int shift) { MaxRPM_txt_KeyUp(i, keyCode, shift); };
    const QString veTip = QStringLiteral("Volumetric efficiency [%]");
    AutoFuel_label[7].setToolTip(veTip);
    for (int i = 0; i < 5; ++i)
        Volume_Efficiency_txt[i].setToolTip(veTip);
    AutoFuel_label[6].italic = true;
    AutoFuel_frame.bold = true;
    AutoIgnition_frame.bold = true;
    // Index 0 is forward and 1 is back, the same meaning Autosetup_next_Click gives them.
    Autosetup_next[0].picture = pictures::kNextStep;
    Autosetup_next[1].picture = pictures::kPreviousStep;
    icon = pictures::kGuideIcon;
    move(7140, 420, 7470, 6675);
    setCaption(QStringLiteral("Auto Setup"));
}

const as::FuelCalcInputs &KV_AutoSetup_frm::defaults() {
    static const as::FuelCalcInputs d;
    return d;
}

void KV_AutoSetup_frm::bold(ui::Control &c) {
    static_cast<ui::Label &>(c).bold = true;
}

void KV_AutoSetup_frm::boldText(ui::Control &c) {
    static_cast<ui::TextBox &>(c).bold = true;
}

void KV_AutoSetup_frm::fuelLabelRow(ui::Row &r, size_t i) {
    // The index is not checked, so there may be no more than the 14 labels that kFuelLabels
    // describes.
    r.at(kFuelLabels[i].place).caption(QString::fromLatin1(kFuelLabels[i].caption));
}

void KV_AutoSetup_frm::resultRow(ui::Row &r, size_t i, int top, int valueWidth, const QStringList &captions) {
    // A result is a pair: the name on the left, ending at 120 + 2640 = 2760, and the bold value
    // from 2880 on. captions has to hold two entries, as a row other than 0 takes the second.
    if (i == 0) {
        r.at(120, top, 2640, 255).caption(captions[0]);
    } else {
        r.at(2880, top, valueWidth, 255).caption(captions[1]).init(bold);
    }
}

void KV_AutoSetup_frm::Form_Load() {
    // The step has to be set before runStep, which reads it. The three updates at the end fill the
    // result labels and the ignition captions from what the boxes hold at the start, so no label
    // waits for the first edit.
    AutoSetup_step = 1;
    setWidth(kNarrow);
    runStep(swedish());
    Update_Air_hp_label();
    Update_Fuel_hp_label();
    Update_Ignition_maxload_label();
}

void KV_AutoSetup_frm::Form_Activate() {
    state().AutoSetup_active = -1;
}
void KV_AutoSetup_frm::Form_Deactivate() {
    state().AutoSetup_active = 0;
}
void KV_AutoSetup_frm::Form_Unload() {
    // The flag lives in the process-wide state and outlasts this window, so unloading clears it as
    // well, whether or not a deactivation came first.
    state().AutoSetup_active = 0;
}

// ---- The step machine ----------------------------------------------------------

void KV_AutoSetup_frm::AutoSetup() {
    // Plays the current step in a fixed language, whatever the language setting says, and leaves
    // the step number alone.
    runStep(false);
}
void KV_AutoSetup_frm::AutoSetup_SWE() {
    runStep(true);
}

void KV_AutoSetup_frm::runStep(bool sv) {
    const std::vector<Action> &actions = stepActions(sv, AutoSetup_step);
    // Each action is guarded on its own: if a window fails to open, the text and the width of the
    // step still change.
    for (const Action &a : actions)
        quietly([&] { perform(a, sv); });
    // Comes last because it needs the width that Narrow or Wide has set and the place of the
    // window the step has just shown.
    quietly([&] { placeBesideSubject(actions); });
}

void KV_AutoSetup_frm::placeBesideSubject(const std::vector<Action> &actions) {
    const std::optional<Window> subject = subjectOf(actions);
    // A step without a Show or Tab action, such as step 1, has no subject, and the guide stays
    // where the user left it.
    if (!subject || !shown() || !hasLinks()) return;
    const std::optional<ui::Place> place = links().placeOf(*subject);
    const QSize screen = ui::screenTwips();
    if (!place || screen.isEmpty()) return;
    // With a subject at 1000, 6000 wide, a guide 5000 wide and a screen of 15000, the right side
    // starts at 1000 + 6000 + 150 = 7150 and ends at 12150, so the guide goes to 7150.
    const QPoint at = besidePlace(*place, QSize(width(), height()), screen);
    if (at != QPoint(left(), top())) placeAt(at.x(), at.y());
}

void KV_AutoSetup_frm::perform(const Action &a, bool sv) {
    // This first switch holds the actions on the guide's own window, which work without links; the
    // others fall through its default to the second switch. A new kind that is in neither is
    // ignored without a word.
    switch (a.kind) {
    case Action::Text:
        Autosetup_guidetext.setText(stepText(sv, AutoSetup_step) + replaceNote(sv));
        return;
    case Action::Narrow:
        // The calculators lie beyond the narrow guide: no strip of them stays at its edge.
        setWidth(kNarrow);
        AutoFuel_frame.setVisible(false);
        AutoIgnition_frame.setVisible(false);
        return;
    case Action::Wide:
        setWidth(kWide);
        return;
    case Action::Front:
        // Brings a shown guide forward, with the keys, so its buttons work from the
        // keyboard; one loaded by code stays hidden.
        if (shown()) activate();
        return;
    case Action::FuelFrame:
        showFrames(true);
        return;
    case Action::IgnitionFrame:
        showFrames(false);
        return;
    case Action::IgnitionLabels:
        Update_Ignition_maxload_label();
        return;
    case Action::Finish:
        hide();
        core::messages().show(finalMessage(sv), platform::Buttons::Ok, platform::Icon::Information);
        return;
    default:
        break;
    }
    // Without the application's links the guide still turns its pages; only the other windows stay
    // as they are.
    if (!hasLinks()) return;
    GuideLinks &l = links();
    switch (a.kind) {
    case Action::Show:
        l.show(a.window);
        break;
    case Action::Hide:
        l.hide(a.window);
        break;
    case Action::Tab:
        l.selectTab(a.tabs, a.tab);
        break;
    case Action::TuningOk:
        l.tuningOk();
        break;
    case Action::SensorEditorOk:
        l.sensorEditorOk();
        break;
    case Action::SaveAs:
        l.saveSettingsAs();
        break;
    default:
        break;
    }
}

QString KV_AutoSetup_frm::replaceNote(bool sv) {
    const std::vector<Action> &actions = stepActions(sv, AutoSetup_step);
    const bool offersFuelMap = std::any_of(actions.begin(), actions.end(),
                                           [](const Action &a) { return a.kind == Action::FuelFrame; });
    // The note is left out where the fuel axes have no steps: there is no real map to lose, and
    // axesWithoutSteps refuses to generate one anyway. hasLinks has to be tested before links is
    // called.
    if (!offersFuelMap || !hasLinks() || as::missingSteps(links().fuelAxes()).any()) return {};
    return QStringLiteral("\r\n\r\n") + fuelMapReplaced(sv);
}

void KV_AutoSetup_frm::showFrames(bool fuel) {
    AutoFuel_frame.setVisible(fuel);
    AutoIgnition_frame.setVisible(!fuel);
}

void KV_AutoSetup_frm::Autosetup_next_Click(int index) {
    // The sum is an int, so 32767 + 1 does not overflow before the range test below turns it down.
    // A number outside the table is kept but has no actions: Previous at step 1 gives 0 and
    // changes nothing on the screen, and Next then plays step 1 again.
    const int next = AutoSetup_step + (index == 0 ? 1 : -1);
    // The step number never wraps.
    if (next >= INT16_MIN && next <= INT16_MAX) AutoSetup_step = int16_t(next);
    runStep(swedish());
}

void KV_AutoSetup_frm::Command1_Click() {
    // Only the step goes back to 1; the figures typed into the calculators are kept, since
    // Form_Load does not run again.
    AutoSetup_step = 1;
    runStep(swedish());
}

void KV_AutoSetup_frm::Command2_Click() {
    quietly([] { core::openManual(); });
}

void KV_AutoSetup_frm::AutoIgnition_frame_Click() {
    Update_Ignition_maxload_label();
}

// ---- The fuel calculator -------------------------------------------------------

as::FuelCalcInputs KV_AutoSetup_frm::inputs() const {
    // Collects the boxes as raw text, so an empty box stays distinguishable from a zero. Decimal
    // points are not corrected here, which is why the callers correct their boxes first.
    as::FuelCalcInputs in;
    in.injectors = NumberOfInjectors_txt.text();
    in.injectorSize = FuelInjectorSize_txt.text();
    in.fuelPressure = FuelP_txt.text();
    in.injectorOffset = InjectorOffset_txt.text();
    in.lambda = lambda_txt.text();
    in.volume = Cylinder_volume_txt.text();
    in.maxMap = max_MAP_txt.text();
    in.idleMap = idle_MAP_txt.text();
    for (int i = 0; i < 5; ++i) {
        in.rpm[size_t(i)] = MaxRPM_txt[i].text();
        in.ve[size_t(i)] = Volume_Efficiency_txt[i].text();
    }
    // Option 0 is the fuel other than E85, so E85 is whatever leaves it unselected.
    in.e85 = !FuelType_option[0].value();
    // If the state cannot be read, the flag keeps the default of FuelCalcInputs and the rest of
    // the inputs is still returned.
    quietly([&] { in.sequential = core::state().Sequential_fuel != 0; });
    return in;
}

void KV_AutoSetup_frm::correctDecimalPoint(ui::TextBox &box) {
    QString text = box.text();
    // The box is written back only when decimalPoint reports a change in the text, so a text that
    // is already right is not set again.
    if (as::decimalPoint(text)) box.setText(text);
}

void KV_AutoSetup_frm::Update_Air_hp_label() {
    // Decides only whether the MAP box is tidied, so a half-filled form is not rewritten under the
    // user. The air figures are computed either way, after the correction so that they see the
    // corrected text.
    const bool complete = !Volume_Efficiency_txt[3].text().isEmpty() &&
                          !Cylinder_volume_txt.text().isEmpty() && !max_MAP_txt.text().isEmpty();
    if (complete) correctDecimalPoint(max_MAP_txt);
    as::updateAirPower(inputs(), figures_);
    Show_Setup_analyzes();
}

void KV_AutoSetup_frm::Update_Fuel_hp_label() {
    const bool complete = !NumberOfInjectors_txt.text().isEmpty() && !FuelInjectorSize_txt.text().isEmpty() &&
                          !lambda_txt.text().isEmpty();
    if (complete) {
        correctDecimalPoint(lambda_txt);
        correctDecimalPoint(FuelP_txt);
    }
    // Updates the fuel side of the shared figures_; the air side stays as its last update left it,
    // and the labels are then drawn from the two together.
    as::updateFuelPower(inputs(), figures_);
    Show_Setup_analyzes();
}

void KV_AutoSetup_frm::Show_Setup_analyzes() {
    const as::Analysis a = as::analysis(figures_, inputs());
    Air_hp_label[1].setCaption(a.airHp);
    Fuel_hp_label[0].setCaption(a.fuelCaption);
    Fuel_hp_label[1].setCaption(a.fuelHp);
    Max_fuel_lable[0].setCaption(a.pulseCaption);
    Max_fuel_lable[1].setCaption(a.pulseValue);
    Under_fuel_lable[0].setCaption(a.underCaption);
    Under_fuel_lable[1].setCaption(a.underValue);
}

void KV_AutoSetup_frm::MaxRPM_txt_KeyUp(int, int keyCode, int) {
    // Other keys are ignored, so the points are not reordered while a number is half typed.
    // Keep_RPM_points_increasing refreshes the air figures itself, which leaves only the fuel
    // figures to do here.
    if (keyCode != kEnter) return;
    Keep_RPM_points_increasing();
    Update_Fuel_hp_label();
}

void KV_AutoSetup_frm::Keep_RPM_points_increasing() {
    // The five points are read together before the first box is written, since putting them in
    // order needs the whole row.
    std::array<QString, 5> rpm;
    for (int i = 0; i < 5; ++i)
        rpm[size_t(i)] = MaxRPM_txt[i].text();
    rpm = as::increasingRpmPoints(rpm);
    for (int i = 0; i < 5; ++i)
        MaxRPM_txt[i].setText(rpm[size_t(i)]);
    Update_Air_hp_label();
}

// ---- The map generators --------------------------------------------------------

void KV_AutoSetup_frm::Generate_Autofuel_cmd_Click() {
    // Brings figures_ up to date with the boxes, as the map takes its pulse from there, and
    // corrects the decimal points of their boxes on the way. The injector offset is touched by
    // neither update, so it gets its own correction.
    Update_Air_hp_label();
    Update_Fuel_hp_label();
    correctDecimalPoint(InjectorOffset_txt);
    // Stays empty when the map was refused, declined or failed, and then nothing is redrawn or
    // reported. Zero is a different case: the map was generated and equals the present one.
    std::optional<int> changed;
    quietly([&] {
        as::FuelMapInputs in{figures_.pulseAtMaxMap, number(max_MAP_txt), number(idle_MAP_txt),
                             number(InjectorOffset_txt)};
        for (int i = 0; i < 5; ++i) {
            in.rpm[size_t(i)] = number(MaxRPM_txt[i]);
            in.ve[size_t(i)] = number(Volume_Efficiency_txt[i]);
        }
        const as::ShownAxes axes = hasLinks() ? links().fuelAxes() : as::ShownAxes{};
        // The order matters for the user: with an unknown load sensor the first test speaks and
        // the second is not run, so only one message appears.
        if (loadAxisUnknown(axes, "fuel") || axesWithoutSteps(axes, "fuel")) return;
        image::Image img = image::pcImage();
        const image::MapBlock block = image::fuelMapBlock();
        const as::Cells before = as::readCells(img, block);
        as::Cells cells = before;
        as::generateFuelMap(in, axes, cells);
        // The question comes only when a cell would really change; generating the same map again
        // passes without it.
        if (cells != before && !replaceConfirmed("fuel")) return;
        changed = as::writeCells(img, block, cells);
    });
    if (!changed) return;
    if (*changed > 0) quietly([] { image::requestFastWrite(); });
    if (hasLinks()) quietly([] { links().updateAll(); });
    quietly([&] { tellGenerated("Fuel", *changed); });
}

void KV_AutoSetup_frm::Update_Ignition_maxload_label() {
    quietly([&] {
        const int slot = image::settingsState().Slot_Ign_load;
        // For another load sensor the captions on the screen are left as they are. Otherwise slot
        // 2 takes row 0, the throttle captions, and slot 3 row 1, the MAP captions.
        if (slot != kThrottleSlot && slot != kMapSlot) return;
        for (int i = 0; i < 4; ++i)
            AutoIgnition_label[i].setCaption(QString::fromLatin1(kIgnitionCaptions[slot == kMapSlot][i]));
    });
}

void KV_AutoSetup_frm::Generate_Autoignition_cmd_Click() {
    for (ui::TextBox *box : {&Ign_atm_maxrpm_txt, &Ign_atm_idle_txt, &Ign_retard_txt, &Ign_advance_txt})
        correctDecimalPoint(*box);
    std::optional<as::IdleBlock> idle;
    // Set only once the new map is accepted, so it also tells the code after the guarded block
    // whether there is something to redraw and report.
    std::optional<as::Cells> before;
    int cols = 0;
    quietly([&] {
        const int slot = image::settingsState().Slot_Ign_load;
        const as::IgnitionLoad load = slot == kThrottleSlot ? as::IgnitionLoad::Throttle
                                      : slot == kMapSlot    ? as::IgnitionLoad::Map
                                                            : as::IgnitionLoad::Other;
        // The maximum rpm is the last point of the fuel calculator, so changing it there also
        // changes the ignition map generated next.
        const as::IgnitionMapInputs in{number(Ign_atm_maxrpm_txt), number(Ign_atm_idle_txt),
                                       number(Ign_retard_txt),     number(Ign_advance_txt),
                                       number(MaxRPM_txt[4]),      load};
        const as::ShownAxes axes = hasLinks() ? links().ignitionAxes() : as::ShownAxes{};
        if (loadAxisUnknown(axes, "ignition") || axesWithoutSteps(axes, "ignition")) return;
        image::Image img = image::pcImage();
        const image::MapBlock block = image::ignitionMapBlock();
        as::Cells cells = as::readCells(img, block);
        const as::Cells present = cells;
        idle = as::generateIgnitionMap(in, axes, cells);
        // No idle block means the generator made no map, for instance for a load it does not
        // handle, and the image is left alone.
        if (!idle) return;
        if (cells != present && !replaceConfirmed("ignition")) {
            idle.reset();
            return;
        }
        // Stored ahead of the write: should writeCells throw half-way, the views are still redrawn
        // and the count still taken. cols then remains 0, so the smoothing below is skipped.
        before = present;
        if (as::writeCells(img, block, cells) > 0) image::requestFastWrite();
        cols = block.cols;
    });
    if (!before) return;
    // The views are redrawn before the smoothing, which works on the main window's grid. In a map
    // of 16 columns an idle block of 14 is smoothed, as 14 + 2 = 16 still fits, while one of 15 is
    // not.
    if (hasLinks()) {
        quietly([] { links().updateAll(); });
        // The idle block's edge is smoothed only where it has a column and a row and two
        // columns beyond it; a smaller block would reach the axes.
        if (idle && idle->cols > 0 && idle->rows > 0 && idle->cols + 2 <= cols)
            quietly([&] { links().smoothIgnitionColumns(idle->cols, idle->rows); });
    }
    // Reads the image again instead of using the count from writeCells, so that changes the
    // smoothing made to the image are included.
    quietly([&] {
        tellGenerated("Ignition",
                      changedCells(*before, as::readCells(image::pcImage(), image::ignitionMapBlock())));
    });
}

} // namespace guide
