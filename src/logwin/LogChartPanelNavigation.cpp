// Zoom, scroll and the drag zoom of the log chart: they move the view window (and
// the compare window) and draw the chart again; the arithmetic is logging's.
#include <optional>
#include <utility>

#include "core/ErrorScope.h"
#include "logging/ChartNavigation.h"
#include "logging/ComparedLog.h"
#include "logwin/ControlsBusy.h"
#include "logwin/LogChartPanel.h"
#include "project/ProjectDocument.h"

namespace logwin {
using namespace logging;

namespace {

ViewWindow viewWindow(const ViewSpan &v) {
    return {v.StartRow, v.StopRow, v.Compare_start_row, v.Compare_stop_row};
}

// Both windows are set in one call, so a step that moves only one must pass the other's rows
// through unchanged.
void setViewWindow(const ViewWindow &w) {
    project::document().setViewWindow(w.start, w.stop, w.compareStart, w.compareStop);
}

bool leftButton(int button) {
    return button == ui::Chart::kLeftButton;
}

} // namespace

void LogChartPanel::followChartMouse() {
    MSChart1.rowsFillPlot = true;
    MSChart1.onMouseDown = [this](int b, int s, float x, float y) { MSChart1_MouseDown(b, s, x, y); };
    MSChart1.onMouseMove = [this](int b, int s, float x, float y) { MSChart1_MouseMove(b, s, x, y); };
    MSChart1.onMouseUp = [this](int b, int s, float x, float y) { MSChart1_MouseUp(b, s, x, y); };
}

// The cast is unchecked, so the control must be a CommandButton, as the four scroll buttons are.
// The handler is moved into the button's callback and lives as long as that does; it gets the
// mouse button and not the second argument.
void LogChartPanel::onPress(ui::Control &button, std::function<void(int button)> handler) {
    static_cast<ui::CommandButton &>(button).onMouseButton = [handler = std::move(handler)](int b, int) {
        handler(b);
    };
}

// A view moved while the controls are not ready leaves the document's saved state as it was.
void LogChartPanel::markViewChanged() {
    if (controlsReady()) project::document().markUnsaved();
}

// The step is a plain function from the current window to the next one, so each command supplies
// only its arithmetic. Nothing is drawn here: the panel redraws on the document's ViewMoved
// notice.
void LogChartPanel::navigate(const char *label, const std::function<ViewWindow(const ViewWindow &)> &step) {
    const ViewSpan &view = project::document().viewRows();
    core::ErrorScope es(QString::fromLatin1(label));
    es.step([&] { setViewWindow(step(viewWindow(view))); });
    markViewChanged();
}

void LogChartPanel::cmd_ZoomAll_Click() {
    // The row count is read before the step and captured by value, as the limit the new window is
    // worked out against.
    const int rows = logging::viewableRows(project::document().log());
    navigate("Zoom all", [rows](const ViewWindow &w) { return zoomAll(w, rows); });
}

void LogChartPanel::cmd_ZoomIn_Click() {
    const int rows = logging::viewableRows(project::document().log());
    navigate("Zoom in", [rows](const ViewWindow &w) { return zoomIn(w, rows); });
}

void LogChartPanel::cmd_ZoomOut_Click() {
    const int rows = logging::viewableRows(project::document().log());
    navigate("Zoom out", [rows](const ViewWindow &w) { return zoomOut(w, rows); });
}

void LogChartPanel::cmd_Scroll_Left_MouseDown(int button) {
    const int rows = logging::viewableRows(project::document().log());
    navigate("scroll left",
             [rows, button](const ViewWindow &w) { return scrollLeft(w, rows, leftButton(button)); });
}

void LogChartPanel::cmd_Scroll_Right_MouseDown(int button) {
    const int rows = logging::viewableRows(project::document().log());
    navigate("Scroll right",
             [rows, button](const ViewWindow &w) { return scrollRight(w, rows, leftButton(button)); });
}

void LogChartPanel::cmd_Scroll_Left_Comp_MouseDown(int button) {
    // Unlike the scrolls of the main view, this step gets no row count, only the window and which
    // button was pressed.
    navigate("Scroll Left comp click",
             [button](const ViewWindow &w) { return moveCompareLeft(w, leftButton(button)); });
}

void LogChartPanel::cmd_Scroll_Right_Comp_MouseDown(int button) {
    navigate("Scroll Right comp click",
             [button](const ViewWindow &w) { return moveCompareRight(w, leftButton(button)); });
}

void LogChartPanel::MSChart1_MouseDown(int button, int, float x, float y) {
    core::ErrorScope es(QStringLiteral("MSChart1 mouse down"));
    // The press is recorded for any button, before the test for the right one, which alone shows
    // the band.
    zoomDrag_.press(x, y);
    if (button != ui::Chart::kRightButton) return;
    es.step([&] {
        // The band is placed in the panel's twips, so the chart's own left edge is added to the
        // converted mouse position. It starts 10 wide and is moved before it is shown, so it does
        // not appear at the last drag's place.
        Frame_Logzoom.move(MSChart1.left() + int(MSChart1.twipsAt(x)), MSChart1.top() + int(y) - 5, 10, 240);
    });
    es.step([&] { Frame_Logzoom.setVisible(true); });
}

void LogChartPanel::MSChart1_MouseMove(int button, int, float x, float) {
    // An empty start means that no band is being dragged with this button, so the move is ignored.
    const std::optional<float> start = zoomDrag_.bandStart(button);
    if (!start) return;
    core::ErrorScope es(QStringLiteral("MSChart1 mouse move"));
    // Both ends are worked out afresh from the press and the pointer, so the width gathers no
    // rounding from earlier moves.
    const int from = int(MSChart1.twipsAt(*start)), to = int(MSChart1.twipsAt(x));
    es.step([&] {
        // Dragging right keeps the left edge at the press: with the chart at 120, from 1000 and to
        // 1600 give a left edge of 1120 and a width of 600. Dragging left swaps the ends, which
        // keeps the width from going negative.
        if (to >= from)
            Frame_Logzoom.move(MSChart1.left() + from, Frame_Logzoom.top(), to - from,
                               Frame_Logzoom.height());
        else
            Frame_Logzoom.move(to + 100, Frame_Logzoom.top(), from - to, Frame_Logzoom.height());
    });
}

void LogChartPanel::MSChart1_MouseUp(int button, int, float x, float) {
    core::ErrorScope es(QStringLiteral("MSChart1 mouse up"));
    // Point selection is switched on again at every release, so this stands before the return for
    // Stay.
    MSChart1.setPointSelection(true);
    const ZoomDrag::Release r = zoomDrag_.release(button, x);
    if (r.end == ZoomDrag::End::Stay) return;
    if (r.end == ZoomDrag::End::Zoom) {
        // A plot too narrow to map onto rows zooms nothing; the drag still ends.
        const std::optional<ViewWindow> next =
            dragZoom(viewWindow(project::document().viewRows()), viewableRows(project::document().log()),
                     r.from, r.to, MSChart1.virtualSpan());
        if (next) es.step([&] { setViewWindow(*next); });
    }
    markViewChanged();
    es.step([&] { Frame_Logzoom.setVisible(false); });
}

} // namespace logwin
