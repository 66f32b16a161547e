// The high-speed chart: the redraw from the view-range boxes, the range buttons, the
// right-drag zoom, the point keys, the point-value box and the analyzer.
#include <algorithm>
#include <cmath>

#include "core/ErrorScope.h"
#include "core/Numbers.h"
#include "diagnostics/KV_Log_HS.h"
#include "logging/DigitalPointBox.h"
#include "logging/PointValues.h"
#include "logging/SignalAnalyzer.h"

namespace diagnostics {
using logging::SampleRange;

void KV_Log_HS::followChart() {
    Osc_Chart.rowsFillPlot = true;
    // The chart keeps this pointer. Update_HSlog_chart assigns new contents to the same points_
    // object, so the source need not be set again after a redraw.
    Osc_Chart.setSource(&points_);
    Osc_Chart.axisX.title = QStringLiteral("[ms]");
    Osc_Chart.axisY.autoScale = false;
    // From 0.5 to 8.5 in 8 divisions makes each division one unit high, with the whole numbers 1
    // to 8 in the middle of their bands.
    Osc_Chart.axisY.minimum = 0.5;
    Osc_Chart.axisY.maximum = 8.5;
    Osc_Chart.axisY.divisions = 8;
    for (int c = 0; c < logging::kDigitalTraces; ++c) {
        const logging::DigitalTrace &t = logging::kDigitalTraceTable[size_t(c)];
        // The colour table counts from 0, the chart's series from 1.
        Osc_Chart.setSeriesColor(c + 1, QColor(t.red, t.green, t.blue));
    }
    Osc_Chart.onPointSelected = [this](int series, int point, int) {
        Osc_Chart_PointSelected(series, point);
    };
    Osc_Chart.onKeyUp = [this](int key, int shift) { Osc_Chart_KeyUp(key, shift); };
    Osc_Chart.onMouseDown = [this](int b, int s, float x, float y) { Osc_Chart_MouseDown(b, s, x, y); };
    Osc_Chart.onMouseMove = [this](int b, int s, float x, float y) { Osc_Chart_MouseMove(b, s, x, y); };
    Osc_Chart.onMouseUp = [this](int b, int s, float x, float y) { Osc_Chart_MouseUp(b, s, x, y); };
}

// Reads the view range back from its two text boxes. Text that is not a number raises a type
// mismatch, so callers run this inside an error step. Limits are not applied here; normaliseRange
// does that at the redraw.
SampleRange KV_Log_HS::boxRange() const {
    const auto whole = [](const QString &text) {
        const std::optional<double> v = core::wholeNumber(text);
        if (!v) core::fail(core::kTypeMismatch);
        return int(core::roundHalfEven(*v));
    };
    return {whole(txt_start.text()), whole(txt_stop.text())};
}

// The boxes are the link between the range buttons and the redraw: the new range is written there
// first, and Update_HSlog_chart reads it from them again.
void KV_Log_HS::showRange(SampleRange r) {
    txt_start.setText(QString::number(r.start));
    txt_stop.setText(QString::number(r.stop));
    Update_HSlog_chart();
}

// Each change of view ends here. The range is taken from the boxes, fitted to the capture by
// normaliseRange, and the points are rebuilt from the samples. Repainting is off meanwhile, so
// that the chart is not drawn between the old and the new state.
void KV_Log_HS::Update_HSlog_chart() {
    core::ErrorScope es("");
    Osc_Chart.setRepaint(false);
    es.step([&] {
        txt_LineData.setVisible(false);
        const SampleRange r = logging::normaliseRange(boxRange(), Osc_Samples);
        // The fitted range goes back into the boxes, so the next scroll or zoom starts from what
        // is drawn.
        txt_start.setText(QString::number(r.start));
        txt_stop.setText(QString::number(r.stop));
        // The drag zoom and the analyzer work from this copy, not from the boxes.
        shown_ = r;
        points_ = logging::DigitalPoints::build(samples(), r.start, r.stop, PeakDetect.checked());
        // The selected row returns to the first at each redraw; a caller that wants another row
        // must set it afterwards.
        Osc_Chart.setRow(1);
    });
    // Must follow the rebuild, as the label spacing depends on the new number of rows.
    Osc_Chart.axisX.rowsPerLabel = logging::rowsPerTimeLabel(points_.rowCount());
    Osc_Chart.setRepaint(true);
}

void KV_Log_HS::cmd_Scroll_Left_Click() {
    core::ErrorScope es("");
    es.step([&] {
        const SampleRange r = boxRange();
        const logging::ScrollStep step = logging::scrollStep(r);
        txt_step.setText(step.text);
        // No value means there is nowhere to move: the view stays and nothing is redrawn.
        if (const auto moved = logging::scrollLeft(r, step.step)) showRange(*moved);
    });
}

void KV_Log_HS::cmd_Scroll_Right_Click() {
    core::ErrorScope es("");
    es.step([&] {
        const SampleRange r = boxRange();
        const logging::ScrollStep step = logging::scrollStep(r);
        txt_step.setText(step.text);
        // Scrolling right also needs the sample count, the limit at that end.
        if (const auto moved = logging::scrollRight(r, step.step, Osc_Samples)) showRange(*moved);
    });
}

void KV_Log_HS::cmd_ZoomIn_Click() {
    core::ErrorScope es("");
    es.step([&] { showRange(logging::zoomIn(boxRange(), Osc_Samples)); });
}

void KV_Log_HS::cmd_ZoomOut_Click() {
    core::ErrorScope es("");
    es.step([&] { showRange(logging::zoomOut(boxRange(), Osc_Samples)); });
}

void KV_Log_HS::cmd_ZoomAll_Click() {
    // With no capture loaded this passes 1 to 0 and leaves it to normaliseRange to settle the
    // range.
    showRange({1, Osc_Samples});
}

void KV_Log_HS::Osc_Chart_PointSelected(int series, int point) {
    core::ErrorScope es(QStringLiteral("Osc_Chart pointselected"));
    // Column and row are set first, because Show_All_Point_Values asks the chart for its current
    // row instead of taking the point as an argument.
    es.step([&] { Osc_Chart.setColumn(series); });
    es.step([&] { Osc_Chart.setRow(point); });
    es.step([&] { Show_All_Point_Values(); });
}

void KV_Log_HS::Show_All_Point_Values() {
    core::ErrorScope es(QStringLiteral("Show all point values"));
    es.step([&] {
        txt_LineData.setText(QString());
        txt_LineData.setVisible(true);
        const int row = Osc_Chart.row();
        // The time of the point comes from the row's label, so row labels have to be numeric; any
        // other text ends the step with a type mismatch.
        const std::optional<double> time = core::wholeNumber(Osc_Chart.rowLabel(row));
        if (!time) core::fail(core::kTypeMismatch);
        std::array<QString, logging::kDigitalTraces> labels;
        std::array<double, logging::kDigitalTraces> values{};
        std::array<QColor, logging::kDigitalTraces> colors;
        for (int c = 0; c < logging::kDigitalTraces; ++c) {
            labels[size_t(c)] = Osc_Chart.columnLabel(c + 1);
            values[size_t(c)] = Osc_Chart.data(row, c + 1);
            colors[size_t(c)] = Osc_Chart.shownSeriesColor(c + 1);
        }
        logging::DigitalPointBox box =
            logging::digitalPointBox(*time, Osc_Last_Point_Time, labels, values, colors);
        // Stored only after the box text is made, which needs the time of the point shown before
        // this one. At the first point that earlier time is 0.
        Osc_Last_Point_Time = box.time;
        txt_LineData.setText(box.text, std::move(box.colors));
        txt_LineData.move(txt_LineData.left(), txt_LineData.top(), 3500, 2000);
        txt_LineData.select(1, 0);
    });
}

void KV_Log_HS::Osc_Chart_KeyUp(int keyCode, int) {
    const logging::PointKey key = logging::pointKey(keyCode);
    if (key != logging::PointKey::Next && key != logging::PointKey::Previous) return;
    core::ErrorScope es(QStringLiteral("Osc_Chart KeyUp"));
    const int direction = key == logging::PointKey::Next ? 1 : -1;
    const int row = Osc_Chart.row(), rows = Osc_Chart.rowCount();
    // Within the drawn rows only the selection moves: of 100 rows, Next goes from 99 to 100. At
    // row 100 it falls through to the shift below, as Previous does at row 1.
    if ((direction > 0 && row < rows) || (direction < 0 && row > 1)) {
        es.step([&] { Osc_Chart.setRow(row + direction); });
        return;
    }
    // At an edge of the drawn rows the range moves one sample within the capture.
    es.step([&] {
        if (const auto moved = logging::shiftAtEdge(boxRange(), direction, Osc_Samples)) {
            showRange(*moved);
            // The redraw has just selected row 1, so Next must go back to the last row to stay at
            // the right edge, ready for another step.
            Osc_Chart.setRow(direction > 0 ? Osc_Chart.rowCount() : 1);
        }
    });
}

void KV_Log_HS::Osc_Chart_MouseDown(int button, int, float x, float y) {
    // The press is recorded for every button; only the right one shows the marker.
    zoomDrag_.press(x, y);
    if (button != ui::Chart::kRightButton) return;
    core::ErrorScope es("");
    es.step([&] {
        Frame_Logzoom.move(Osc_Chart.left() + int(Osc_Chart.twipsAt(x)), Osc_Chart.top() + int(y) - 5, 10,
                           240);
        Frame_Logzoom.setVisible(true);
    });
}

void KV_Log_HS::Osc_Chart_MouseMove(int button, int, float x, float) {
    const std::optional<float> start = zoomDrag_.bandStart(button);
    if (!start) return;
    core::ErrorScope es("");
    es.step([&] {
        const int from = int(Osc_Chart.twipsAt(*start)), to = int(Osc_Chart.twipsAt(x));
        // The drag may run either way: from 3000 to 2000 puts the left edge at 2000 and makes the
        // width 1000. The width never falls below 10, so the marker stays visible at the start,
        // and top and height remain as MouseDown set them.
        Frame_Logzoom.move(Osc_Chart.left() + std::min(from, to), Frame_Logzoom.top(),
                           std::max(std::abs(to - from), 10), Frame_Logzoom.height());
    });
}

void KV_Log_HS::Osc_Chart_MouseUp(int button, int, float x, float) {
    Osc_Chart.setPointSelection(true);
    const logging::ZoomDrag::Release r = zoomDrag_.release(button, x);
    if (r.end == logging::ZoomDrag::End::Stay) return; // the marker and the origin stay
    if (r.end == logging::ZoomDrag::End::Zoom) {
        core::ErrorScope es("");
        es.step([&] {
            const double p = Osc_Chart.virtualSpan();
            // The drag is measured against shown_, the range the user sees. When it gives no new
            // range, the present one is redrawn.
            if (const auto zoomed = logging::dragZoom(shown_, r.from, r.to, p, Osc_Samples))
                showRange(*zoomed);
            else
                Update_HSlog_chart();
        });
    }
    // Reached after a zoom and after any other end of the drag except Stay.
    Frame_Logzoom.setVisible(false);
}

void KV_Log_HS::cmd_Analyze_Click() {
    core::ErrorScope es("");
    const auto basis =
        Analyze_option[0].value() ? logging::RevolutionBasis::Rpm : logging::RevolutionBasis::CrankPulses;
    // Both ends of the range count, hence the + 1: samples 1 to 1000 are 1000 samples. The edges
    // are counted in points_, built for that same range, so the analysis covers the current view
    // and not the whole capture.
    txt_Analyze.setText(logging::analyzerReport(shown_.stop - shown_.start + 1, logging::countEdges(points_),
                                                basis, txt_RPM.text()));
    es.step([&] {
        Osc_Chart.setColumn(logging::kDigitalTraces);
        Osc_Chart.setRow(Osc_Chart.rowCount());
    });
    frame_Analyze.setVisible(true);
}

} // namespace diagnostics
