/*
 * Runs the gauge window: it picks the channels to show from the project's channel definitions,
 * places a name, a value and a bar for each, and fills them from one row of the log at a time. The
 * live rows' notice leads to showRow, which lays the gauges out again when the channels differ
 * from laidOut_ and then calls showGauge for each channel. Resizing places the gauges and the
 * button and stores the geometry, which Form_Load reads back.
 */
#include "logwin/Display.h"

#include <cmath>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "core/IniStore.h"
#include "core/Numbers.h"
#include "link/StreamState.h"
#include "link/Waits.h"
#include "logging/LiveBars.h"
#include "logging/LiveRows.h"
#include "logging/LogState.h"
#include "logging/SensorConversion.h"
#include "logging/SensorDefProps.h"
#include "logging/SignalSelector.h"
#include "logwin/DisplayLayout.h"
#include "logwin/LogShell.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"
#include "ui/GeometryRecord.h"

namespace logwin {
namespace {

const QString kKey = QStringLiteral("Display_Window_Size");
// The part of the window's width handed to gaugeBar as the bar's room: a window 6930 twips wide
// gives 6722.1.
constexpr double kGaugeShare = 0.97;

// Rounded to the sensor's decimals by the format; blank for a value that is no finite number.
QString gaugeText(double v, const QString &format) {
    if (!std::isfinite(v)) return {};
    return core::formatNumber(v, format);
}

} // namespace

// `gauge` is used as the index as it is, so it must be below kGauges.
QColor Display::barFill(size_t gauge) {
    static const QColor fills[kGauges] = {{255, 0, 0},   {0, 255, 0},     {0, 0, 255},     {255, 255, 0},
                                          {255, 0, 255}, {0, 255, 255},   {0, 64, 0},      {192, 64, 0},
                                          {0, 128, 0},   {0, 0, 192},     {255, 128, 0},   {255, 0, 0},
                                          {255, 0, 0},   {255, 192, 192}, {255, 192, 192}, {255, 255, 0}};
    return fills[gauge];
}

Display::Display() : ui::Form("Display") {
    buildControls();
    setCaption(QStringLiteral("Log guage view"));
    move(kLeft, kTop, kWidth, kHeight);
    // Without a stored geometry the window opens maximised.
    setWindowState(ui::WindowState::Maximized);
    shownRows_ = logging::liveRows().subscribe(logging::LiveRows::Event::ShownRowChanged,
                                               [this](int row) { showRow(row); });
    sessionShown_ =
        boxlink::onlineSession().subscribe([this](boxlink::SessionState state) { showConnection(state); });
    showConnection(boxlink::onlineSession().state());
}

void Display::Form_Load() {
    Get_Default_Window_Size();
    // Row 0 holds the channel names, not values, so only rows from 1 up to the table's last are
    // drawn.
    core::ErrorScope es(QString{});
    // Opened between two ticks: the row shown now.
    if (const int row = logging::liveRows().shownRow(); row > 0 && row < logging::kLogTableRows)
        es.step([&] { showRow(row); });
}

bool Display::Form_QueryUnload() {
    Save_Display_Window_Size();
    return true;
}

void Display::Form_Resize() {
    nameAndPlaceGauges();
    const ButtonPlace button = startStopPlace(width(), height());
    Start_Stop_cmd.setLeft(button.left);
    Start_Stop_cmd.setTop(button.top);
    Save_Display_Window_Size();
}

void Display::nameAndPlaceGauges() {
    core::ErrorScope es(QString{});
    // A minimised window has no useful size to lay out for; laidOut_ stays as it was.
    if (windowState() == ui::WindowState::Minimized) return;
    const auto &rowDef = project::document().log().Log_Row_Def;
    const std::vector<int> channels = logging::gaugeChannels(rowDef, kGauges);
    laidOut_ = channels;
    const int n = int(channels.size());
    for (int g = 0; g < kGauges; ++g) {
        const bool shown = g < n;
        // Column 2 of a channel's definition holds the caption. Each caption is set in a step of
        // its own, so one that fails does not keep the other gauges from being placed.
        if (shown) es.step([&] { Label2[size_t(g)].setCaption(rowDef[size_t(channels[size_t(g)])][2]); });
        for (ui::Control *c :
             {static_cast<ui::Control *>(&Label1[size_t(g)]), static_cast<ui::Control *>(&Label2[size_t(g)]),
              static_cast<ui::Control *>(&Log_bar[size_t(g)])})
            c->setVisible(shown);
    }
    // With 4 gauges in 6930 x 6870 twips the height decides: 6020 / 4 / 27 / 1.45 gives a value
    // font of about 38.4 points and a name font of half that.
    const GaugeLayout layout = layOutGauges(width(), height(), n);
    for (int g = 0; g < n; ++g) {
        const GaugeLine &line = layout.lines[size_t(g)];
        ui::Label &name = Label2[size_t(g)];
        ui::Label &value = Label1[size_t(g)];
        ui::Shape &bar = Log_bar[size_t(g)];
        name.move(line.name.left, line.name.top, line.name.width, line.name.height);
        name.setFontSize(layout.nameFont);
        value.move(line.value.left, line.value.top, line.valueWidthSet ? line.value.width : value.width(),
                   line.value.height);
        value.setFontSize(layout.valueFont);
        // The bar keeps its width here, because showGauge sets it from the value.
        bar.move(line.bar.left, line.bar.top, bar.width(), line.bar.height);
    }
}

void Display::Save_Display_Window_Size() {
    core::ErrorScope es(QStringLiteral("Save Display Window size"));
    es.step([&] { ui::storeWindowGeometry(*this, kKey, ui::OffScreenNotice::InDebugMode); });
}

void Display::Get_Default_Window_Size() {
    // Failures are passed over without a line.
    core::ErrorScope es(QString{});
    QString stored;
    es.step([&] { core::Read_ini_value(kKey, stored); });
    // The record is parsed before any resizing, since Form_Resize stores the window's geometry
    // again under the same key.
    const std::optional<ui::WindowGeometry> g = ui::parseWindowGeometry(stored);
    if (!g || g->state < 0 || g->state > 2) return;
    es.step([&] {
        setWindowState(ui::WindowState::Normal);
        // The constructor left the window maximised; the events are run so that the return to
        // normal takes hold before a size is set.
        core::clock().processEvents();
        setWidth(g->width);
        setHeight(g->height);
        // Only state 0 takes the stored position, by way of onScreen. State 1 gets the size alone,
        // and state 2 is laid out at the normal size first and then maximised and laid out again.
        if (g->state == 0) {
            const QSize screen = ui::screenTwips();
            const ui::WindowGeometry placed = ui::onScreen(*g, screen.width(), screen.height());
            setLeft(placed.left);
            setTop(placed.top);
        }
        Form_Resize();
        if (g->state == 2) {
            setWindowState(ui::WindowState::Maximized);
            Form_Resize();
        }
    });
}

void Display::Start_Stop_cmd_Click() {
    core::ErrorScope es(QString{});
    es.step([] {
        LogShell &log = logWindow();
        if (boxlink::streamState().Box_Online)
            log.stopOnline();
        else
            log.startOnline();
    });
}

void Display::Start_Stop_cmd_MouseUp() {
    boxlink::Dummy_Wait();
    show();
}

} // namespace logwin

namespace logwin {

void Display::showConnection(boxlink::SessionState state) {
    const boxlink::ToggleFace face = boxlink::toggleFace(state);
    Start_Stop_cmd.setEnabled(face.enabled);
    Start_Stop_cmd.setCaption(face.caption);
}

void Display::showRow(int row) {
    const std::vector<int> channels = logging::gaugeChannels(project::document().log().Log_Row_Def, kGauges);
    if (channels != laidOut_) {
        Form_Resize();
        // For a minimised window nameAndPlaceGauges returns before it sets laidOut_; setting it
        // here keeps each further row from laying out and storing again.
        laidOut_ = channels;
    }
    for (size_t g = 0; g < channels.size(); ++g)
        showGauge(int(g), channels[g], row);
}

void Display::showGauge(int gauge, int channel, int row) {
    using namespace logging;
    const auto &log = project::document().log();
    // Column 0 of the array is no channel's, so channel 4 is read from column 5.
    const double v = cellNumber(log.session.LogArray.at(row, channel + 1));
    // The id is either a signal code, which serves as the kind itself, or a sensor number that
    // leads to the kind and the decimals in the sensor table.
    const QString id = log.Log_Row_Def[size_t(channel)][3].trimmed();
    QString kind = id, format = QStringLiteral("0");
    int sensor = -1;
    ui::Label &value = Label1[size_t(gauge)];
    ui::Shape &bar = Log_bar[size_t(gauge)];
    if (!isSignalCode(id)) {
        const std::optional<double> n = core::wholeNumber(id);
        // No sensor: nothing to scale or format by.
        if (n && *n == -1) return;
        // A text that is no whole number, or a number outside 0..kSensorDefs - 1, blanks the
        // gauge, whereas -1 above leaves its caption and bar untouched.
        if (!n || *n < 0 || *n >= kSensorDefs) {
            value.setCaption({});
            bar.setWidth(0);
            return;
        }
        sensor = int(*n);
        const auto &def = log.Log_Sens_Def_Tab[size_t(sensor)];
        kind = def[kPropKind];
        try {
            format = createFormat(def[kPropDecimals]);
        } catch (const core::Failure &) {
            format = QStringLiteral("0");
        }
    }
    value.setCaption(gaugeText(v, format));
    const auto at = [sensor](double raw) {
        return logging::Forward_Log_Sensor_Calc(project::document().log(), sensor, raw).value_or(0);
    };
    std::optional<GaugeBar> shown;
    const bool power = kind == QLatin1String("POW") || kind == QLatin1String("TRQ");
    // The Max hp the log's power was calculated with.
    const double maxHp = power ? log.session.power.Max_Hp : 0;
    // A power gauge of no Max hp is blank: known before the bar's division fails, five
    // times a second.
    if (!std::isfinite(v) || (power && (maxHp == 0 || !std::isfinite(maxHp)))) {
        shown = GaugeBar{std::nullopt, 0};
    } else {
        try {
            shown = gaugeBar(kind, v, at, maxHp, kGaugeShare * width());
        } catch (const core::Failure &) {
            // A scale of no width (a sensor without a usable definition, Max hp 0): blank.
            shown = GaugeBar{std::nullopt, 0};
        }
    }
    // An empty result leaves the bar as it is; a missing `left` alone keeps the position and still
    // sets the width.
    if (!shown) return;
    if (shown->left) bar.setLeft(*shown->left);
    bar.setWidth(shown->width);
}

} // namespace logwin
