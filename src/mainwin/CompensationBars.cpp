// The main window's compensation bars (bytes 92..99) and their two charts.
#include "mainwin/CompensationBars.h"
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "image/ByteDefinitionState.h"
#include "image/SettingsState.h"
#include "mainwin/CompensationLines.h"
#include "mainwin/MainShell.h"
#include "ui/Chart.h"

namespace mainwin {
namespace {

// The first of eight consecutive image bytes; entry i of kBars describes byte 92 + i, so the last
// entry is byte 99.
constexpr int kFirstByte = 92;

struct BarRow {
    const char *caption;
    const char *unit;
    const char *tip;
};
// The order is bound to the byte numbers: four PWM1 entries, then four ignition entries, each
// group alternating level and compensation. Entry 5, for instance, is byte 97, the ignition
// compensation at the low level. An empty tip means the value box gets no tooltip.
constexpr BarRow kBars[8] = {
    {"Low load level", "C", "Normally -10C or14F"},  {"Low load PWM1 comp.", "%", ""},
    {"High load level", "C", "Normally 60C or140F"}, {"High load PWM1 comp.", "%", ""},
    {"Low load level", "C", "Normally -10C or14F"},  {"Low limit ignition compensation", "deg", ""},
    {"High load level", "C", "Normally 60C or140F"}, {"High limit ignition compensation", "deg", ""},
};

// Even bytes hold a load level and the odd byte after each holds the compensation at that level,
// so 94 is a level and 95 its value.
bool isLevel(int byte) {
    return byte % 2 == 0;
}
int slotOfBar(int byte) {
    const auto &s = image::settingsState();
    return byte < 96 ? s.Slot_PWM_load[0] : s.Slot_Ign_comp2;
}

// Turns a missing range into a failure, so the caller's step ends before anything is drawn and the
// chart keeps its former line.
LoadRange rangeOf(int slot) {
    const auto r = loadRange(slot);
    if (!r) core::fail(core::kTypeMismatch);
    return *r;
}

void drawLine(ui::Chart &chart, const std::array<LinePoint, 4> &points, const LoadRange &x, double yLow,
              double yHigh) {
    // Repainting is held back until the data and both axes are set, so no half-changed chart is
    // drawn.
    chart.setRepaint(false);
    chart.kind = ui::Chart::Kind::LineXY;
    chart.setColumnCount(2);
    chart.setRowCount(int(points.size()));
    for (int row = 1; row <= int(points.size()); ++row) {
        // Chart rows and columns count from 1 while the points count from 0. Column 1 carries x
        // and column 2 carries y, as the LineXY kind is fed here.
        chart.setData(row, 1, points[size_t(row - 1)].x);
        chart.setData(row, 2, points[size_t(row - 1)].y);
    }
    chart.axisX.autoScale = false;
    chart.axisX.minimum = x.low;
    chart.axisX.maximum = x.high;
    chart.axisX.divisions = 10;
    chart.axisY.autoScale = false;
    chart.axisY.minimum = yLow;
    chart.axisY.maximum = yHigh;
    chart.axisY.divisions = 10;
    chart.setRepaint(true);
}

} // namespace

CompensationBars::CompensationBars(MainShell &main, ui::Frame &ignitionFrame, ui::Chart &ignitionChart,
                                   ui::Frame &pwmFrame, ui::Chart &pwmChart)
    : ui::FormPart(main.form()), ignitionChart_(ignitionChart), pwmChart_(pwmChart), pwmFrame_(pwmFrame),
      ignitionFrame_(ignitionFrame) {}

void CompensationBars::placeCompensation(ui::Row &r, size_t i, int part) {
    const int byte = kFirstByte + int(i);
    const BarRow &row = kBars[i];
    // PWM1: one column beside its chart; ignition: two columns (level, limit) above it.
    const bool pwm = byte < 96;
    const int k = int(i % 4);
    const int width = pwm ? 3000 : 4000;
    const int x = pwm ? 120 : 120 + (k % 2) * (width + 240);
    // Byte 95 (k = 3) lands in the single PWM column at y = 240 + 3 * 510 = 1770. Byte 99 (also k
    // = 3) lands in the right ignition column at x = 120 + 4240 = 4360, second row, y = 750.
    const int y = 240 + (pwm ? k : k / 2) * 510;
    r.withIndex(byte).in(pwm ? pwmFrame_ : ignitionFrame_);
    switch (part) {
    case 0:
        r.at(x, y, width, 225).caption(QString::fromLatin1(row.caption));
        break;
    case 1:
        // The bar ends 60 units before the value box: at width 3000 it covers 0 to 1380, the box
        // 1440 to 2280 and the unit 2340 to 3000, all relative to x.
        r.at(x, y + 240, width - 1620, 240)
            .range(0, 255)
            .changes(1, 10)
            .byte(byte)
            .fastWrite()
            .on([this, byte] { scroll_Change(byte); });
        break;
    case 2:
        r.at(x + width - 1560, y + 225, 840, 270).locked();
        if (*row.tip) r.init([tip = QString::fromLatin1(row.tip)](ui::Control &c) { c.setToolTip(tip); });
        break;
    default:
        r.at(x + width - 660, y + 240, 660, 225).caption(QString::fromLatin1(row.unit));
        break;
    }
}

void CompensationBars::scroll_Change(int index) {
    core::ErrorScope es(""); // runs past failures and logs nothing
    MainScroll *bar = nullptr;
    es.step([&] { bar = &scroll.byIndex(index); });
    // Without a bar for this index there is no value to show, so neither text nor chart is
    // touched.
    if (!bar) return;
    const int v = bar->value();
    // The text must be set before the charts are redrawn, because they read their levels and
    // values back from these text boxes and not from the bars.
    es.step([&] {
        if (isLevel(index)) {
            const auto shown = levelText(slotOfBar(index), v);
            // When the load cannot be converted, the step ends here and the old text and unit stay
            // together.
            if (!shown) core::fail(core::kTypeMismatch);
            scroll_text.byIndex(index).setText(shown->text);
            scroll_unit_label.byIndex(index).setCaption(shown->unit);
        } else {
            const auto &c = image::byteDefinitions();
            // The offset comes off before the factor is applied: with offset 128 and factor 0.5,
            // bar position 138 shows as 5.
            const double value =
                (v - core::at(c.CardByte_offset, index)) * core::at(c.CardByte_factor, index);
            scroll_text.byIndex(index).setText(core::formatNumber(value, core::at(c.CardByte_format, index)));
        }
    });
    // Each chart has its own step, so a failure in the ignition chart does not keep the PWM chart
    // from being redrawn.
    es.step([&] { Update_3rd_IG_Chart(); });
    es.step([&] { Update_2nd_PWM_Chart(); });
}

void CompensationBars::Update_2nd_PWM_Chart() {
    core::ErrorScope es("");
    es.step([&] {
        const LoadRange x = rangeOf(image::settingsState().Slot_PWM_load[0]);
        auto text = [this](int i) { return core::numberValue(scroll_text.byIndex(i).text()); };
        drawLine(pwmChart_, compensationLine(x, text(92), text(93), text(94), text(95)), x, 0, 100);
    });
}

void CompensationBars::Update_3rd_IG_Chart() {
    core::ErrorScope es("");
    es.step([&] {
        const LoadRange x = rangeOf(image::settingsState().Slot_Ign_comp2);
        auto text = [this](int i) { return core::numberValue(scroll_text.byIndex(i).text()); };
        // The y axis is fixed at -25 to 25 with zero in the middle, since this compensation may go
        // either way; the PWM chart runs from 0 to 100.
        drawLine(ignitionChart_, compensationLine(x, text(96), text(97), text(98), text(99)), x, -25, 25);
    });
}

} // namespace mainwin
