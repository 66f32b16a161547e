#pragma once
// The gauge window "Log guage view": up to sixteen shown channels, one a line (name,
// value, bar), and the online button. It lays the gauges out and shows the row the
// log window's live display hands it. Closed by the user it is destroyed; the next
// reference creates it again.
#include <QString>
#include <vector>

#include "link/OnlineSession.h"
#include "logging/LiveRows.h"
#include "logwin/ProjectViews.h"
#include "ui/Form.h"
#include "ui/Simple.h"

namespace logwin {

inline constexpr int kGauges = 16;

class Display : public ui::Form {
    static constexpr int kWidth = 6930, kHeight = 6870, kLeft = 120, kTop = 420;

public:
    bool closesOnEscape() const override { return true; }
    Display();
    // Applies the stored geometry.
    void Form_Load() override;
    // Stores the geometry; closing is never refused.
    bool Form_QueryUnload() override;
    // Lays the gauges of the shown channels out, places the button, stores the geometry.
    void Form_Resize() override;
    // Names and places the gauges of the shown channels as the channel definitions say.
    void nameAndPlaceGauges();
    void Save_Display_Window_Size();
    void Get_Default_Window_Size();
    // Goes online, or offline while online.
    void Start_Stop_cmd_Click();
    // The going online may have raised the log window: the gauges come back to the front.
    void Start_Stop_cmd_MouseUp();
    // Row `row` of the log on the gauges (the live rows' shown row), laid out again first
    // when the shown channels changed. A gauge without a usable value or scale shows
    // blank; the others go on.
    void showRow(int row);
    // The online button as the session's state has it.
    void showConnection(boxlink::SessionState state);

    // The gauges wait hidden for the layout, which shows those of the shown channels.
    UI_ARRAY(ui::Label, kGauges, Label2,
             .down(0, 50, 2000, 400, 0)
                 .hidden()
                 .each([](ui::Row &row, size_t) { row.overlaps(); })
                 .init([](ui::Control &c) {
                     arialBold(c);
                     static_cast<ui::Label &>(c).userCaption = true;
                 }));
    UI_ARRAY(ui::Label, kGauges, Label1,
             .down(2050, 50, 4500, 400, 0)
                 .hidden()
                 .each([](ui::Row &row, size_t) { row.overlaps(); })
                 .init(arialBold));
    UI_ARRAY(ui::Shape, kGauges, Log_bar,
             .down(0, 150, 3000, 200, 200)
                 .hidden()
                 .each([](ui::Row &row, size_t i) { row.back(barFill(i)).overlaps(); })
                 .init([](ui::Control &c) {
                     auto &bar = static_cast<ui::Shape &>(c);
                     bar.setFilled(true);
                     bar.rounded = true;
                     bar.borderColor = QColor(128, 128, 128);
                     bar.borderPixels = 3;
                 }));
    UI_CONTROL(ui::CommandButton, Start_Stop_cmd,
               .at(kWidth - 2400, kHeight - 1200, 2055, 495)
                   .caption("CONNECT")
                   .overlaps()
                   .on([this] { Start_Stop_cmd_Click(); })
                   .init([this](ui::Control &c) {
                       auto &button = static_cast<ui::CommandButton &>(c);
                       button.fontName = QStringLiteral("Arial");
                       button.fontSize = 12;
                       button.bold = true;
                       button.onMouseUp = [this](int, int) { Start_Stop_cmd_MouseUp(); };
                   }));

private:
    static void arialBold(ui::Control &c) {
        auto &label = static_cast<ui::Label &>(c);
        label.fontName = QStringLiteral("Arial");
        label.bold = true;
    }
    static QColor barFill(size_t gauge);
    void showGauge(int gauge, int channel, int row);
    // The channels the gauges were last laid out for.
    std::vector<int> laidOut_;
    // The gauges follow the row the live display shows while the window exists.
    logging::LiveRows::Subscription shownRows_;
    boxlink::OnlineSession::Notice::Subscription sessionShown_;
    // New channel definitions, or a channel renamed or shown, name and place the gauges
    // again while they are on the screen.
    void channelsChanged() {
        if (shown()) nameAndPlaceGauges();
    }
    project::ProjectNotice::Subscription settingsShown_ =
        drawOn(project::ProjectNotice::Event::SettingsChanged, [this] { channelsChanged(); });
    project::ProjectNotice::Subscription channelsShown_ =
        drawOn(project::ProjectNotice::Event::ChannelsChanged, [this] { channelsChanged(); });
    // A saved sensor definition's unit is in the labels.
    project::ProjectNotice::Subscription definitionsShown_ =
        drawOn(project::ProjectNotice::Event::DefinitionsRead, [this] { channelsChanged(); });
};

} // namespace logwin
