#pragma once
// The log window's signal selector: the smoothing factors of the log calculation, the
// signal boxes (first and second Y axis) with their scroll bar, and the gear choice.
#include <vector>

#include "logging/LogState.h"
#include "logwin/LogDesign.h"
#include "logwin/ProjectViews.h"
#include "ui/CheckBox.h"
#include "ui/FormPart.h"
#include "ui/OptionButton.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace logwin {

class LogShell;
class LogChartPanel;

class LogSignalSelector : public ui::FormPart {
    LogShell &log_;
    LogChartPanel &chart_;

public:
    LogSignalSelector(LogShell &log, LogChartPanel &chart);

    // The smoothing factors of the log calculation; the last three are kept hidden.
    UI_CONTROL(ui::Frame, frame_Signal_Smoothing,
               .at(design::kColumn, 250 + 1455 + 50, 3180, 855).caption("Signal filter"));
    UI_ARRAY(ui::Label, 2, Label_FIR,
             .in(frame_Signal_Smoothing)
                 .down(120, 270, 2220, 255, 15)
                 .captions({"RPM smoothing factor", "Power smoothing factor"}));
    UI_ARRAY(ui::TextBox, 5, txt_FIR,
             .in(frame_Signal_Smoothing)
                 .places({{2400, 240, 615, 285},
                          {2400, 540, 615, 285},
                          {2400, 540, 615, 285},
                          {2400, 540, 615, 285},
                          {2400, 540, 615, 285}})
                 .each([](ui::Row &row, size_t i) {
                     row.text(i < 2 ? "6" : "0");
                     if (i >= 2) row.hidden();
                 })
                 .init([this](ui::Control &box) {
                     static_cast<ui::TextBox &>(box).onKeyUp = [this, i = box.index()](int key, int) {
                         txt_FIR_KeyUp(i, key);
                     };
                 }));
    // The signal selector: box c draws channel c. Rows below the selector's area wait
    // hidden for the selector's scrolling.
    UI_CONTROL(ui::Frame, frame_Select_Signals,
               .at(design::kColumn, design::kSelectorTop, design::kSelectorWidth, design::kSelectorHeight)
                   .caption("Select signals to view"));
    UI_ARRAY(ui::CheckBox, logging::kLogChannels, Check_SignalsToView,
             .in(frame_Select_Signals)
                 .down(20, design::kFirstSignalRow, 2400, design::kSignalPitch, 0)
                 .onIndex([this](int c) { Check_SignalsToView_Click(c); })
                 .init([this](ui::Control &box) {
                     if (box.top() + box.height() > design::kGearTop) box.setVisible(false);
                     static_cast<ui::CheckBox &>(box).userCaption = true;
                     static_cast<ui::CheckBox &>(box).onKeyDown = [this, c = box.index()](int key,
                                                                                          int shift) {
                         return signalBoxKey(c, false, key, shift);
                     };
                 }));
    // Beside each signal box: its curves go against the second Y axis.
    UI_ARRAY(ui::CheckBox, logging::kLogChannels, Secondary_Check,
             .in(frame_Select_Signals)
                 .down(2500, design::kFirstSignalRow, 300, design::kSignalPitch, 0)
                 .onIndex([this](int c) { Secondary_Check_Click(c); })
                 .init([this](ui::Control &box) {
                     if (box.top() + box.height() > design::kGearTop) box.setVisible(false);
                     static_cast<ui::CheckBox &>(box).onKeyDown = [this, c = box.index()](int key,
                                                                                          int shift) {
                         return signalBoxKey(c, true, key, shift);
                     };
                 }));
    // Scrolls the logged channels through the rows when not all fit.
    UI_CONTROL(ui::ScrollBar, Signal_Select_scroll,
               .in(frame_Select_Signals)
                   .at(2880, design::kFirstSignalRow, 255,
                       design::kSelectorHeight - design::kFirstSignalRow - 900)
                   .disabled()
                   .on([this] { Signal_Select_scroll_Change(); }));
    // The gear choice of the power calculation, one row below the last signal row.
    UI_CONTROL(ui::Frame, Frame_Select_Gear,
               .in(frame_Select_Signals)
                   .at(20, design::kGearTop, 2800, design::kGearHeight)
                   .caption("Current gear"));
    // The gear whose gearing the speed and power calculation uses.
    ui::OptionGroup gearGroup_;
    UI_ARRAY(ui::OptionButton, 6, Gear_option,
             .in(Frame_Select_Gear)
                 .across(60, 210, 450, 240, 0)
                 .firstIndex(1)
                 .captions({"1", "2", "3", "4", "5", "6"})
                 .values({0, 0, 0, 0, 1, 0})
                 .group(gearGroup_)
                 .onIndex([this](int g) { Gear_option_Click(g); }));

    // Draws the gear and the smoothing factors as the log settings hold them; stores nothing.
    void showSettings();
    // The signal boxes as the channel definitions say: caption, flags and whether the
    // channel is logged at all; drawn whenever a channel changes, and laid out too when the
    // definitions are read.
    void showChannels();
    // The stand-alone layout's group colours.
    void showStandAloneColours();
    // "Name [unit]" of channel's signal box (fails for a sensor that is none).
    static QString signalCaption(int channel);

    // Lays the signal selector out again after the channel definitions change: the
    // logged channels from the scroll bar's value on, the gear choice below them.
    void Calc_Select_Signal_Control_Positions();
    // Counts the logged channels and sets the scroll bar for those that do not fit.
    void Calc_Signal_Select_Scroll_Value();
    int Logged_signal_count = 0;
    int Hidden_signal_rows = 0;
    // Enter in a smoothing box stores its text in its cell (17, index + 2), which the
    // calculation reads, and recalculates the log; the signal boxes store their
    // channel's flags (also while the log setup fills them) and redraw.
    void txt_FIR_KeyUp(int index, int keyCode);
    void Check_SignalsToView_Click(int channel);
    void Secondary_Check_Click(int channel);
    void Signal_Select_scroll_Change();
    // Tab and Shift+Tab go through the signal boxes row by row, Down and Up to the same box
    // of the next or previous row; a row scrolled away comes into view first. True when
    // the key was taken (Tab past the last box and Shift+Tab before the first go on).
    bool signalBoxKey(int channel, bool second, int keyCode, int shift);
    // A user's gear choice is stored with the log settings and recalculates the log.
    void Gear_option_Click(int gear);

private:
    void storeSignalFlag(const ui::CheckBox &box, int channel, int attribute, const char *label);
    // Set while the boxes are drawn or a box stores its flag: a box drawn from its cell stores
    // no user's edit, and a clicked box already shows the change its flag tells.
    bool boxesBusy_ = false;
    project::ProjectNotice::Subscription channelsShown_ =
        drawOn(project::ProjectNotice::Event::ChannelsChanged, [this] {
            showChannels();
            showStandAloneColours();
        });
    // A saved sensor definition's unit is in the captions.
    project::ProjectNotice::Subscription definitionsShown_ =
        drawOn(project::ProjectNotice::Event::DefinitionsRead, [this] { showChannels(); });
    project::ProjectNotice::Subscription channelsRead_ =
        drawOn(project::ProjectNotice::Event::SettingsChanged, [this] {
            showChannels();
            Calc_Select_Signal_Control_Positions();
        });
    project::ProjectNotice::Subscription settingsShown_ =
        drawOn(project::ProjectNotice::Event::SettingsChanged, [this] { showSettings(); });
};

} // namespace logwin
