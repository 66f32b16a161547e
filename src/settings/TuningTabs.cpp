#include "settings/TuningTabs.h"

namespace settings {
namespace {

// The warning levels fill two columns of nine lines, each column as wide as its captions;
// the error-code boxes of a level take 3210 twips from its bar on.
constexpr int kWarningRows = 9;
constexpr int kWarningCaption[2] = {1500, 2520};
constexpr int kWarningBoxes = 3210;

struct FrameLayout {
    int columns = 1;
    int cellWidth = 5220;
    int firstTop = 240;
    int labelHeight = 225; // 450: captions of two lines
};

FrameLayout layoutOf(SettingFrame f) {
    switch (f) {
    case SettingFrame::LaunchAls:
    case SettingFrame::FuelConsumption:
        return {2, 5220, 240};
    case SettingFrame::AnalogWarnings:
        return {2, 5280, 1155}; // below the column headers of the error codes and the note
    case SettingFrame::AfrControl:
        return {1, 4920, 240};
    case SettingFrame::IdleActivation:
        return {1, 4440, 240};
    case SettingFrame::IdleControl:
        return {1, 4980, 600}; // below the on/off options
    case SettingFrame::BoostLimit:
        return {1, 2430, 240};
    case SettingFrame::IndividualIgnition:
    case SettingFrame::Antispin:
        return {3, 3480, 240};
    case SettingFrame::Digital2In:
        return {1, 5220, 2640}; // below the function options
    case SettingFrame::LowBattery:
        return {1, 5220, 240, 450};
    case SettingFrame::CrankSignals:
        return {1, 5220, 240, 450};
    case SettingFrame::PwmPid:
        return {2, 2430, 600}; // below the closed-loop check box
    case SettingFrame::PwmExternal:
        return {1, 5220, 540}; // below the activation's description
    case SettingFrame::DigitalOut1:
    case SettingFrame::DigitalOut2:
    case SettingFrame::DigitalOut4:
    case SettingFrame::DigitalOut5:
        return {1, 3000, 960}; // below the two lists, beside the on/off picture
    default:
        return {};
    }
}

// Position of a setting among those of its frame, in table order.
int positionInFrame(size_t i) {
    const auto &table = scrollSettings();
    int k = 0;
    for (size_t j = 0; j < i; ++j)
        if (table[j].frame == table[i].frame) ++k;
    return k;
}

} // namespace

SettingCell settingCell(SettingFrame frame, int position) {
    const FrameLayout l = layoutOf(frame);
    const int x = 120 + (position % l.columns) * (l.cellWidth + 120);
    const int lh = l.labelHeight;
    const int y = l.firstTop + (position / l.columns) * (lh + 285);
    const int w = l.cellWidth;
    // A warning level keeps its bar short: its error-code boxes and counters follow on its line.
    // Long units get the room of a shorter bar.
    if (frame == SettingFrame::FuelConsumption) // "mm per wheel pulse"
        return {{x, y, w, lh},
                {x, y + lh + 15, w - 2860, 240},
                {x + w - 2800, y + lh, 840, 270},
                {x + w - 1900, y + lh + 15, 1900, 225}};
    if (frame == SettingFrame::DecelerationFuel)
        return {{x, y, w, lh},
                {x, y + lh + 15, w - 2220, 240},
                {x + w - 2160, y + lh, 840, 270},
                {x + w - 1260, y + lh + 15, 1260, 225}};
    if (frame == SettingFrame::AnalogWarnings) {
        // One line per level, down the columns, the caption left of the bar. The first level's
        // fault shows no boxes: its long caption takes their room and its bar follows.
        const int column = position / kWarningRows, row = position % kWarningRows;
        const int left = column == 0 ? 120 : 120 + kWarningCaption[0] + 60 + kWarningBoxes + 120;
        const int top = l.firstTop + row * 270;
        const int bar =
            position == 0 ? kWarningCaption[0] + 60 + kWarningBoxes - 1440 : kWarningCaption[column] + 60;
        // A short bar leaves its value room for "100.00".
        return {{left, top + 15, bar - 60, lh},
                {left + bar, top + 15, 360, 240},
                {left + bar + 420, top, 600, 270},
                {left + bar + 1080, top + 15, 360, 225}};
    }
    return {{x, y, w, lh},
            {x, y + lh + 15, w - 1620, 240},
            {x + w - 1560, y + lh, 840, 270},
            {x + w - 660, y + lh + 15, 660, 225}};
}

ui::Control &TuningTabs::frameOf(SettingFrame f) {
    switch (f) {
    case SettingFrame::LaunchAls:
        return Launch_controls_frame;
    case SettingFrame::IgnitionSetup:
        return Ignition_Setup_frame;
    case SettingFrame::CrankSignals:
        return Frame3[0];
    case SettingFrame::PwmPid:
        return PWM_PID_Frame;
    case SettingFrame::PwmExternal:
        return PWM2_External_frame;
    case SettingFrame::AfrControl:
        return Lambda_setting_frame;
    case SettingFrame::AfrNarrow:
        return Lambda_Narrow_Setting_frame;
    case SettingFrame::IdleActivation:
        return Frame9;
    case SettingFrame::IdleIgnition:
        return Idle_Ignition_frame;
    case SettingFrame::IdleControl:
        return Idle_control_settings_frame;
    case SettingFrame::CoolantFuel:
        return Coolant_correction_frame;
    case SettingFrame::AirTempFuel:
        return Air_temp_correction_frame;
    case SettingFrame::StartUp:
        return Start_up_frame;
    case SettingFrame::LowBattery:
        return Low_battery_frame;
    case SettingFrame::Digital2In:
        return Digital2_in_frame;
    case SettingFrame::RevLimit:
        return Rev_Limit_frame;
    case SettingFrame::BoostLimit:
        return Boost_limit_frame;
    case SettingFrame::AnalogWarnings:
        return An_Warning_level_frame[0];
    case SettingFrame::AccelerationFuel:
        return AE_Frame;
    case SettingFrame::DecelerationFuel:
        return Deacc_frame;
    case SettingFrame::InjectorOffset:
        return Injector_offset_frame;
    case SettingFrame::IndividualIgnition:
        return Individual_ignition_frame;
    case SettingFrame::Antispin:
        return Antispinn_frame;
    case SettingFrame::DigitalOut1:
        return Digital_Settings_frame.byIndex(1);
    case SettingFrame::DigitalOut2:
        return Digital_Settings_frame.byIndex(2);
    case SettingFrame::DigitalOut4:
        return Digital_Settings_frame.byIndex(4);
    case SettingFrame::DigitalOut5:
        return Digital_Settings_frame.byIndex(5);
    case SettingFrame::FuelConsumption:
        return Fuel_consumption_frame;
    }
    return Launch_controls_frame;
}

void TuningTabs::placeSetting(ui::Row &r, size_t i, Part part) {
    SettingFrame frame;
    int position;
    int index;
    if (i < kScrollSettings) {
        const ScrollSetting &s = scrollSettings()[i];
        frame = s.frame;
        position = positionInFrame(i);
        index = s.byte;
        switch (part) {
        case Part::Label:
            r.caption(QString::fromLatin1(s.caption));
            break;
        case Part::Unit:
            r.caption(QString::fromLatin1(s.unit));
            break;
        case Part::Bar:
            r.range(s.min, s.max).changes(1, s.largeChange).byte(s.byte).fastWrite().on([this, b = s.byte] {
                scroll_Change(b);
            });
            // The ignition cut's settings wait for their digital input.
            if (s.byte == 183 || s.byte == 189) r.disabled();
            break;
        case Part::Text:
            r.locked();
            break;
        }
    } else if (i == kScrollSettings + 2) {
        // Shown from bytes 37 and 173.
        frame = SettingFrame::StartUp;
        position = 4;
        index = part == Part::Label ? 3 : 370;
        if (part == Part::Label)
            r.caption(QStringLiteral("Start up fuel comp. at cold engine (depends on choke)"));
        if (part == Part::Unit) r.caption(QStringLiteral("%"));
        if (part == Part::Text) r.locked();
    } else {
        // The two 16-bit settings of the fuel consumption.
        const int k = int(i - kScrollSettings);
        frame = SettingFrame::FuelConsumption;
        position = k;
        index = 80 + 2 * k;
        switch (part) {
        case Part::Label:
            // scroll_label(1) labels the anti-lag sensor list.
            index = k == 0 ? 80 : 2;
            r.caption(k == 0 ? QStringLiteral("Distance factor") : QStringLiteral("Total injector size"));
            break;
        case Part::Unit:
            r.caption(k == 0 ? QStringLiteral("mm per wheel pulse") : QStringLiteral("ml/min"));
            break;
        case Part::Bar:
            r.range(0, 32767).changes(1, 200).on([this, index] { scroll_16b_Change(index); });
            break;
        case Part::Text:
            r.locked();
            break;
        }
    }
    const SettingCell cell = settingCell(frame, position);
    const ui::Place &p = part == Part::Label  ? cell.label
                         : part == Part::Bar  ? cell.bar
                         : part == Part::Text ? cell.text
                                              : cell.unit;
    r.withIndex(index).in(frameOf(frame)).at(p.left, p.top, p.width, p.height);
}

} // namespace settings
