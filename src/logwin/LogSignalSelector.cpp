// The signal selector: the smoothing boxes, the signal boxes and their flags, and the
// selector's layout over the logged channels.
#include "logwin/LogSignalSelector.h"

#include <QScopedValueRollback>

#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "logging/LogSetupEdits.h"
#include "logging/LogState.h"
#include "logging/SignalSelector.h"
#include "logwin/ControlsBusy.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogShell.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"

namespace logwin {
using namespace logging;

namespace {

// Turns keys, clicks and scrolling in the selector into changes of the project document, and
// places the boxes from the channel definitions held there. Smoothing factors and the gear go into
// the document first and then have the log recalculated through the shell; a signal flag is only
// stored, as the chart follows the document by itself. The layout runs in two stages: the scroll
// figures are worked out and kept in two members, then the rows are placed from them and the bar's
// value. Keyboard moves reach that layout by setting the bar's value.
constexpr int kSelectorEnter = 13;

} // namespace

LogSignalSelector::LogSignalSelector(LogShell &log, LogChartPanel &chart)
    : ui::FormPart(log.form()), log_(log), chart_(chart) {}

// Reacts to Enter alone, so a half-typed factor neither reaches the table nor starts a
// recalculation; while the controls are not ready, Enter is ignored too.
void LogSignalSelector::txt_FIR_KeyUp(int index, int keyCode) {
    auto &doc = project::document();
    if (keyCode != kSelectorEnter || !controlsReady()) return;
    core::ErrorScope es(QStringLiteral("txt FIR Key down"));
    // Stored as typed: the log calculation reads the factor from the table.
    es.step([&] { doc.setCell(17, index + 2, core::at(txt_FIR, index).text()); });
    es.step([&] { log_.KV_Show_LogArray_Data(); });
    doc.markUnsaved();
}

// Shared by both columns of boxes; attribute picks the channel's cell, 4 for the first box and 5
// for the second. The cell is written in either case, but the project is marked unsaved only for a
// user's click.
void LogSignalSelector::storeSignalFlag(const ui::CheckBox &box, int channel, int attribute,
                                        const char *label) {
    auto &doc = project::document();
    core::ErrorScope es(QString::fromLatin1(label));
    // Stored also while the boxes are drawn: the table is what they show.
    const bool drawn = boxesBusy_;
    {
        // The flag's earlier value has to be read before this line, which sets it to true: read
        // later, each click would pass for a drawing and never mark the project unsaved. At the
        // block's end the earlier value returns, so a store made during a drawing leaves the flag
        // set.
        const QScopedValueRollback storing(boxesBusy_, true);
        es.step([&] { doc.setChannelCell(channel, attribute, QString::number(box.value())); });
    }
    // The chart follows the channels' change itself.
    if (drawn || !controlsReady()) return;
    doc.markUnsaved();
}

void LogSignalSelector::Check_SignalsToView_Click(int channel) {
    storeSignalFlag(core::at(Check_SignalsToView, channel), channel, 4, "Check signals to View");
}

void LogSignalSelector::Secondary_Check_Click(int channel) {
    storeSignalFlag(core::at(Secondary_Check, channel), channel, 5, "Secondary check click");
}

void LogSignalSelector::Signal_Select_scroll_Change() {
    core::ErrorScope es(QStringLiteral("signal selct scroll"));
    es.step([&] { Calc_Select_Signal_Control_Positions(); });
}

// Returns false for a key it does not handle, including Tab or an arrow with another shift value.
bool LogSignalSelector::signalBoxKey(int channel, bool second, int keyCode, int shift) {
    constexpr int kTabKey = 9, kUpKey = 38, kDownKey = 40;
    const bool tab = keyCode == kTabKey && (shift == 0 || shift == 1);
    const bool arrow = (keyCode == kUpKey || keyCode == kDownKey) && shift == 0;
    if (!tab && !arrow) return false;
    const auto logged = loggedChannels(project::document().log().Log_Row_Def);
    int target = channel;
    bool targetSecond = second;
    // Tab on a first box or Shift+Tab on a second one stays in the row: with second false and
    // shift 0, both sides are false and the target becomes the second box.
    if (tab && second == (shift == 1)) {
        targetSecond = !second; // the other box of the row
    } else {
        // Otherwise the row changes, skipping channels that are not logged. Tab from channel 3's
        // second box goes to the first box of the next logged channel, Shift+Tab from its first
        // box to the second box of the previous one; arrows keep their column.
        target = nextLoggedChannel(logged, channel, (tab ? shift == 0 : keyCode == kDownKey) ? 1 : -1);
        if (tab) targetSecond = !second;
        // Tab goes on out of the list; the arrows stay in it.
        if (target < 0) return arrow;
    }
    core::ErrorScope es(QStringLiteral("signal selct scroll"));
    const SelectorScroll scroll = selectorScroll(logged, frame_Select_Signals.height());
    const int value = selectorValueShowing(logged, scroll, Signal_Select_scroll.value(), target);
    if (value != Signal_Select_scroll.value()) es.step([&] { Signal_Select_scroll.setValue(value); });
    (targetSecond ? Secondary_Check : Check_SignalsToView)[size_t(target)].setFocus();
    return true;
}

void LogSignalSelector::Calc_Signal_Select_Scroll_Value() {
    core::ErrorScope es(QStringLiteral("Calc signal select scroll value"));
    const SelectorScroll scroll =
        selectorScroll(loggedChannels(project::document().log().Log_Row_Def), frame_Select_Signals.height());
    Logged_signal_count = scroll.loggedCount;
    Hidden_signal_rows = scroll.hiddenRows;
    es.step([&] { Signal_Select_scroll.setEnabled(scroll.enabled); });
    es.step([&] { Signal_Select_scroll.setMax(scroll.max); });
    // Without a positive step the bar keeps the one it has.
    if (scroll.largeChange > 0) es.step([&] { Signal_Select_scroll.setLargeChange(scroll.largeChange); });
}

void LogSignalSelector::Calc_Select_Signal_Control_Positions() {
    core::ErrorScope es(QStringLiteral("Calc select signal control positions"));
    // Must come before the layout, which takes the logged count and hidden rows from the members
    // this call refreshes.
    es.step([&] { Calc_Signal_Select_Scroll_Value(); });
    SelectorScroll scroll;
    scroll.loggedCount = Logged_signal_count;
    scroll.hiddenRows = Hidden_signal_rows;
    const SelectorLayout layout = selectorLayout(loggedChannels(project::document().log().Log_Row_Def),
                                                 scroll, Signal_Select_scroll.value());
    for (int c : layout.hidden) {
        Check_SignalsToView[size_t(c)].setVisible(false);
        Secondary_Check[size_t(c)].setVisible(false);
    }
    for (const SelectorRow &row : layout.shown) {
        ui::CheckBox &view = Check_SignalsToView[size_t(row.channel)];
        ui::CheckBox &second = Secondary_Check[size_t(row.channel)];
        view.move(kSelectorCheckLeft, row.top, view.width(), view.height());
        second.move(kSelectorSecondLeft, row.top, second.width(), second.height());
        view.setVisible(true);
        second.setVisible(true);
    }
    Frame_Select_Gear.setTop(layout.gearFrameTop);
}

void LogSignalSelector::Gear_option_Click(int gear) {
    auto &doc = project::document();
    // Options set while the controls are not ready neither store a gear nor recalculate.
    if (!controlsReady()) return;
    core::ErrorScope es(QString{});
    es.step([&] { doc.chooseGear(gear); });
    es.step([&] { log_.KV_Show_LogArray_Data(); });
}

} // namespace logwin
