// The log-settings window's own controls: the channel rows' layout and handlers, the
// sensor choice and the window's events.
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "logging/LogSetupEdits.h"
#include "logging/LogTableRules.h"
#include "logging/LogView.h"
#include "logging/SensorSlots.h"
#include "logwin/ControlsBusy.h"
#include "logwin/KV_Log_Setup.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogShell.h"
#include "logwin/LogSignalSelector.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"

namespace logwin {

// Controls must be built before the default name is read from its text box at the end.
KV_Log_Setup::KV_Log_Setup() : ui::Form("KV_Log_Setup") {
    buildControls();
    setWidth(kWidth);
    setHeight(kHeight);
    // A new window shows the design's name: the log state starts from it again.
    project::document().setDefaultSaveName(txt_Default_Save_Name.text());
}

void KV_Log_Setup::keepDefaultSaveName() {
    project::document().setDefaultSaveName(txt_Default_Save_Name.text());
}

// Worked out once, at first use, and shared by all windows of this class. Every channel is marked
// as shown, so each row gets a place of its own whatever the tables say.
const logging::SetupLayout &KV_Log_Setup::designLayout() {
    static const logging::SetupLayout layout = [] {
        std::array<bool, kChannels> all{};
        all.fill(true);
        return logging::layOutSetupRows(all, kWidth, kHeight, 0);
    }();
    return layout;
}

// The empty braces mark every channel as not shown, which gives the frame and strip heights used
// before any row is drawn.
const logging::SetupLayout &KV_Log_Setup::emptyLayout() {
    static const logging::SetupLayout layout = logging::layOutSetupRows({}, kWidth, kHeight, 0);
    return layout;
}

// Returns one place per control of the array, in channel order. Check boxes sit inside the strips,
// so they use a fixed left of 30 and the row's checkTop, while the other parts use the row's top
// within the frame.
std::vector<ui::Place> KV_Log_Setup::rowPlaces(Part part) {
    using C = Columns;
    const logging::SetupLayout &l = designLayout();
    // The name boxes run to channel 129, which no row shows; it stays under channel 128.
    const int count = part == Part::Name ? logging::kLogChannels : kChannels;
    std::vector<ui::Place> places;
    for (int c = 0; c < count; ++c) {
        const logging::SetupRowPlace &r = l.rows[size_t(std::min(c, kChannels - 1))];
        const bool left = c < logging::kSetupLeftColumnChannels;
        switch (part) {
        case Part::Label:
            places.push_back(
                {r.labelLeft, r.top, left ? C::kLeftLabelWidth : C::kRightLabelWidth, C::kRowHeight});
            break;
        case Part::Name:
            places.push_back({r.boxLeft, r.top, left ? C::kLeftBoxWidth : C::kRightBoxWidth, C::kRowHeight});
            break;
        case Part::Combo:
            places.push_back({r.comboLeft, r.top, r.comboWidth, C::kRowHeight});
            break;
        case Part::Check:
            places.push_back({30, r.checkTop, C::kRowHeight, C::kRowHeight});
            break;
        }
    }
    return places;
}

// Must split the channels at the same number as rowPlaces does, since each check box's place is
// relative to the strip chosen here.
std::vector<ui::Holder> KV_Log_Setup::checkStrips() {
    std::vector<ui::Holder> holders;
    for (int c = 0; c < kChannels; ++c)
        holders.push_back(
            {c < logging::kSetupLeftColumnChannels ? &SignalSelect_Frame1 : &SignalSelect_Frame2});
    return holders;
}

// Setting Log_window_open also decides how this window closes: while it is true, Form_QueryUnload
// hides the window instead of letting it go. The sensor lists are filled before the choices are
// set on them, and without moving the log window's progress bar.
void KV_Log_Setup::Form_Load() {
    // The log window's load makes this window and lays its own selector out afterwards.
    logging::logView().Log_window_open = true;
    core::ErrorScope es(QString{});
    es.step([&] { setCaption(core::state().Title_prefix + "Log settings"); });
    // Sensors and choices changed while this window was not loaded show from the tables.
    es.step([&] { fillSensorLists(false); });
    es.step([&] { showSensorChoices(); });
    es.step([&] { showChannelColours(); });
}

void KV_Log_Setup::Form_Activate() {
    core::ErrorScope es(QString{});
    es.step([] { logWindow().selector().Calc_Select_Signal_Control_Positions(); });
    es.step([&] { setCaption(core::state().Title_prefix + "Log settings"); });
    es.step([&] { setWindowState(ui::WindowState::Normal); });
}

// True lets the window close, false keeps it loaded. With the log window open, the log is
// calculated again and this window is only hidden, so its controls keep their state for the next
// time.
bool KV_Log_Setup::Form_QueryUnload() {
    if (!logging::logView().Log_window_open) return true;
    core::ErrorScope es("Log settings query unload");
    es.step([] { logWindow().KV_Show_LogArray_Data(); });
    es.step([&] { hide(); });
    return false;
}

void KV_Log_Setup::Form_Resize() {
    if (windowState() == ui::WindowState::Minimized) return;
    Calc_Log_Setup_Control_Positions();
    core::ErrorScope es(QString{});
    // Needs the frame height that the position calculation above has just set. At a window height
    // of 9615 the limit is 9115: a frame ending below that gets a bar 8815 high at the right edge.
    // Otherwise the bar returns to 0 before it is hidden, as the user could not scroll back with a
    // hidden bar.
    if (frame_Signal_Names.top() + frame_Signal_Names.height() > height() - 500) {
        es.step([&] { VScroll1.setHeight(height() - 800); });
        es.step([&] { VScroll1.setLeft(width() - 800); });
        es.step([&] { VScroll1.setVisible(true); });
    } else {
        es.step([&] { VScroll1.setValue(0); });
        es.step([&] { VScroll1.setVisible(false); });
    }
}

// Takes the set of shown rows from the labels' visibility, lets layOutSetupRows compute the
// places, then moves the controls. It must therefore run after the rows are drawn. The frame's
// present top goes into the layout too, so the result depends on how far the rows are scrolled.
void KV_Log_Setup::Calc_Log_Setup_Control_Positions() {
    core::ErrorScope es("Calc log setup control positions");
    std::array<bool, kChannels> shown{};
    for (int c = 0; c < kChannels; ++c)
        shown[size_t(c)] = label_SignalName[size_t(c)].visible();
    const logging::SetupLayout l =
        logging::layOutSetupRows(shown, width(), height(), frame_Signal_Names.top());
    es.step([&] { frame_Signal_Names.setWidth(l.frameWidth); });
    es.step([&] { Car_Settings_cmd.setLeft(l.buttonLeft); });
    es.step([&] { SignalSelect_Frame2.setLeft(l.rightStripLeft); });
    for (int c = 0; c < kChannels; ++c) {
        const logging::SetupRowPlace &r = l.rows[size_t(c)];
        // A hidden row keeps its old place; it is given a new one by the next call after it is
        // shown.
        if (!r.shown) continue;
        const auto i = size_t(c);
        es.step([&] {
            label_SignalName[i].setTop(r.top);
            txt_CustomSignalName[i].setTop(r.top);
            Log_Sensor_combo[i].setTop(r.top);
            LogSignal_Check[i].setTop(r.checkTop);
            // Left-column rows keep their left edges and only their combos change width with the
            // window. Right-column rows move sideways as a whole and keep their combo width.
            if (c < logging::kSetupLeftColumnChannels) {
                Log_Sensor_combo[i].setWidth(r.comboWidth);
            } else {
                label_SignalName[i].setLeft(r.labelLeft);
                txt_CustomSignalName[i].setLeft(r.boxLeft);
                Log_Sensor_combo[i].setLeft(r.comboLeft);
            }
        });
    }
    es.step([&] { frame_Signal_Names.setHeight(l.frameHeight); });
    es.step([&] { SignalSelect_Frame1.setHeight(l.stripHeight); });
    es.step([&] { SignalSelect_Frame2.setHeight(l.stripHeight); });
}

// Scrolls by moving the whole frame up: a bar value of 300 puts its top at -300, and the rows and
// strips inside go with it.
void KV_Log_Setup::VScroll1_Change() {
    frame_Signal_Names.setTop(-VScroll1.value());
}

void KV_Log_Setup::Car_Settings_cmd_Click() {
    Log_File_Settings_frame.setVisible(!Log_File_Settings_frame.visible());
}

void KV_Log_Setup::check_AutoSave_Click() {
    auto &doc = project::document();
    if (!controlsReady()) return;
    // How the PC saves, not what the box logs.
    doc.markUnsaved();
    // The same cell that showFileChoices and showSettingsChoices read back into the box.
    doc.setCell(13, 2, QString::number(check_AutoSave.value()));
}

// Ignores changes made by code while the rows are drawn or the controls are busy. There are more
// name boxes than rows, so a channel at or above kChannels has no row to store to and is dropped.
void KV_Log_Setup::txt_CustomSignalName_Change(int channel) {
    auto &doc = project::document();
    // Channel 18's name is the box's own.
    if (!controlsReady() || rowsBusy_ || channel == 18 || channel >= kChannels) return;
    doc.setChannelCell(channel, 2, txt_CustomSignalName[size_t(channel)].text());
    doc.markUnsaved(true);
}

// Drawing the rows sets these boxes as well, so only a change outside a fill reaches the document.
// The log window's signal boxes are placed again once the document has the new state.
void KV_Log_Setup::LogSignal_Check_Click(int channel) {
    auto &doc = project::document();
    if (!controlsReady() || rowsBusy_) return;
    core::ErrorScope es(QString{});
    doc.setChannelShown(channel, LogSignal_Check[size_t(channel)].value());
    es.step([] { logWindow().selector().Calc_Select_Signal_Control_Positions(); });
}

void KV_Log_Setup::Log_Sensor_combo_Click(int channel) {
    if (selecting_) return;
    // An empty selection arrives as -1, which stands for no sensor. controlsEdit() supplies
    // whether this counts as a user's edit or a fill.
    applySensorChoice(channel, Log_Sensor_combo[size_t(channel)].listIndex(), controlsEdit());
}

// The document decides first, and if it refuses, the combos stay untouched and the result is
// false. Once accepted, the combo of the channel and possibly that of its twin are moved to match.
// A fill ends there, while a user's choice goes on to calculate the log again.
bool KV_Log_Setup::applySensorChoice(int channel, int sensor, core::Edit edit) {
    if (channel < 0 || channel >= kChannels) return false;
    auto &doc = project::document();
    const auto &log = doc.log();
    {
        // The choice and the rows it settles are one change, which the log window's signal
        // boxes follow before the log is calculated again.
        project::ProjectDocument::ChannelEdits edits(doc);
        if (!doc.chooseSensor(channel, sensor, edit, Log_Sensor_combo[size_t(channel)].listCount()))
            return false;
        // A position the combo's list lacks leaves that combo alone: with 10 entries, 9 is the
        // last that is set and 10 is skipped, while -1 passes and clears the selection. selecting_
        // keeps the move from coming back as a new choice, and its earlier value is restored for
        // callers that had set it.
        const auto show = [&](int c) {
            if (sensor >= Log_Sensor_combo[size_t(c)].listCount()) return;
            const bool before = selecting_;
            selecting_ = true;
            Log_Sensor_combo[size_t(c)].setListIndex(sensor);
            selecting_ = before;
        };
        show(channel);
        // The twin channel shows the same input: it follows.
        if (const std::optional<int> twin = logging::twinChannel(log, channel);
            twin && logging::analogSlot(log, channel))
            show(*twin);
        if (edit == core::Edit::Fill) return true;
    }
    // Stands outside the block on purpose: the edits object has ended by now, so the change has
    // been told before the calculation starts.
    recalculateAfterSensorChoice();
    return true;
}

} // namespace logwin
