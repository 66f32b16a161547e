#pragma once
// "Current log data": the log window's live display draws the shown row here, in the
// transfer log's column (the log moves below it while it shows), with the error-code
// indicators; hidden until the first shown row and again when the rows are cleared.
#include "logging/LiveRows.h"
#include "ui/FormPart.h"
#include "ui/Simple.h"
#include "ui/WindowPort.h"

namespace mainwin {

class MainShell;
class CommPanelFace;
class MainMenus;

// The bars of the "Current log data" panel.
inline constexpr int kLiveBars = 9;

class LiveDataPanel : public ui::FormPart {
    MainShell &main_;
    MainMenus &menus_;
    CommPanelFace &comm_;
    logging::LiveRows::Subscription shownRows_, clearedRows_;
    static constexpr int kBelowPanel = 60;
    static constexpr int kLogDataTops[kLiveBars] = {240, 480, 720, 960, 1200, 1440, 1800, 2040, 2280};
    static void boldLogDataLabel(ui::Control &label) {
        auto &l = static_cast<ui::Label &>(label);
        l.bold = true;
        l.setFontSize(8.25);
    }

public:
    LiveDataPanel(MainShell &main, MainMenus &menus, CommPanelFace &comm);
    // The panel and the error-code indicators on the shown live row (the panel hides
    // when no row is shown).
    void showLiveRow(int row);
    // The panel shown or hidden, the transfer log below it while it shows.
    void showPanel(bool shown);

    UI_CONTROL(
        ui::Frame, Frame_Log_Data,
        .at(10, 5160, 2500, 2535).caption("Current log data").hidden().overlaps().init([](ui::Control &f) {
            static_cast<ui::Frame &>(f).onDblClick = [] {
                ui::windowPort().otherWindow(ui::OtherWindow::Gauges).show();
            };
        }));
    // Name, bar and value of each line; the names lie on their bars, the lines 15 twips
    // into each other.
    UI_ARRAY(ui::Label, kLiveBars, Log_bar_name,
             .in(Frame_Log_Data)
                 .captions({"RPM", "MAP", "Throttle", "AFR", "Air T", "Coolant T", "Ignition", "Fuel",
                            "Fuel trim"})
                 .init(boldLogDataLabel)
                 .each([](ui::Row &row, size_t i) {
                     row.at(240, kLogDataTops[i], i == 1 ? 495 : 855, 255).overlaps();
                 }));
    UI_ARRAY(ui::Shape, kLiveBars, Log_bar,
             .in(Frame_Log_Data)
                 .each([](ui::Row &row, size_t i) {
                     static const QColor fills[] = {{255, 0, 0},   {128, 128, 255}, {255, 255, 128},
                                                    {0, 255, 0},   {192, 192, 255}, {255, 0, 255},
                                                    {255, 128, 0}, {255, 0, 0},     {255, 192, 192}};
                     // The fuel trim's bar grows both ways from the middle.
                     const bool trim = i == kLiveBars - 1;
                     row.at(trim ? 620 : 120, kLogDataTops[i], trim ? 500 : 1000, i == 0 ? 200 : 195)
                         .back(fills[i])
                         .overlaps();
                 })
                 .init([](ui::Control &bar) { static_cast<ui::Shape &>(bar).setFilled(true); }));
    UI_ARRAY(ui::Label, kLiveBars, Log_bar_label,
             .in(Frame_Log_Data)
                 .each([](ui::Row &row, size_t i) {
                     row.at(1200, kLogDataTops[i], 975, 255).caption("log value").overlaps();
                 })
                 .init(boldLogDataLabel));
};

} // namespace mainwin
