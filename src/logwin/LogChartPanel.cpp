// The log chart: the ticked signals over the view window, read in place from the log
// tables; the view draws the chart at its next refresh tick.
#include <algorithm>

#include "core/ErrorScope.h"
#include "link/StreamState.h"
#include "logging/LogChartScale.h"
#include "logging/LogState.h"
#include "logging/LogView.h"
#include "logging/SignalSelector.h"
#include "logging/StreamGaps.h"
#include "logwin/ControlsBusy.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogShell.h"
#include "logwin/ProjectViews.h"
#include "project/ProjectDocument.h"

namespace logwin {
using namespace logging;

namespace {

const QString kPlaceholder = QStringLiteral("Select a signal to view");

// The four-iterator form of std::equal also compares the lengths, so a signal added or removed
// counts as a change, as does a new caption or a move to the other axis.
bool sameSeries(const std::vector<LogChartSeries::Series> &a, const std::vector<LogChartSeries::Series> &b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
        return x.column == y.column && x.name == y.name && x.secondAxis == y.secondAxis &&
               x.compare == y.compare;
    });
}

bool sameLimits(const ui::ChartAxis &axis, const AxisLimits &limits) {
    return axis.autoScale == limits.autoScale && axis.minimum == limits.minimum &&
           axis.maximum == limits.maximum;
}

} // namespace

LogChartPanel::LogChartPanel(LogShell &log, LogFilePanel &files)
    : ui::FormPart(log.form()), log_(log), files_(files) {}

LogChartPanel::~LogChartPanel() = default;

// Collects the ticked signals and the visible rows, then takes the cheapest way to show them:
// appending new rows to the drawn chart, else a placeholder when nothing is ticked, else a full
// rebuild.
void LogChartPanel::Update_Chart() {
    // The recording tick may come while a rebuild waits: it never enters a half-built chart.
    if (chartRunning_) return;
    chartRunning_ = true;
    // Resets chartRunning_ on both the early return after an append and the normal end; left set,
    // it would block every later update.
    struct Done {
        bool &running;
        ~Done() { running = false; }
    } done{chartRunning_};

    const auto &log = project::document().log();
    const LogSession &session = log.session;
    // A failing step is skipped; the chart writes no debug line.
    core::ErrorScope es(QString{});

    std::vector<LogChartSeries::Series> series;
    es.step([&] {
        for (const ViewedSignal &s : viewedSignals(log)) {
            // Channels count from 0 and table columns here from 1, so channel 4 reads column 5. In
            // compare mode each signal is followed by its twin from the compare log, marked "(2)".
            series.push_back({s.channel + 1, s.caption, s.secondAxis, false});
            if (logging::logView().Compare_mode)
                series.push_back({s.channel + 1, s.caption + "(2)", s.secondAxis, true});
        }
    });
    const logging::ViewSpan &view = project::document().viewRows();
    const ChartRows rows = chartRows(view.StartRow, view.StopRow);
    // The distance between the two view starts: with the open log shown from row 100 and the
    // compare log from row 140 it is 40.
    const int compareOffset = view.Compare_start_row - view.StartRow;
    // Runs before the append is tried, so the gap marks are brought up to date on that path too.
    es.step([&] { markGaps(rows, !series.empty()); });
    if (!series.empty() && appendChartRows(series, rows, compareOffset)) {
        placePointMark();
        es.step([&] { refreshRpmGraph(); });
        return;
    }

    es.step([&] { MSChart1.setVisible(true); });
    // Repainting stays off until the source, scales and divisions all fit together, so no
    // half-built chart is drawn.
    MSChart1.setRepaint(false);
    if (series.empty()) {
        // A placeholder keeps the plot; the scales stay as they were.
        es.step([&] {
            // The chart holds a bare pointer to the series, so it must let go before reset()
            // deletes them.
            MSChart1.setSource(nullptr);
            chartSeries_.reset();
            MSChart1.setColumnCount(1);
            MSChart1.setRowCount(2);
            MSChart1.setColumnLabel(1, kPlaceholder);
            for (int r = 1; r <= 2; ++r) {
                MSChart1.setData(r, 1, 0);
                MSChart1.setRowLabel(r, QString::number(r));
            }
        });
    } else {
        es.step([&] {
            // The move empties the series list, so the tests for an empty list have to come
            // earlier.
            auto next = std::make_unique<LogChartSeries>(session.LogArray, session.LogCompareArray,
                                                         std::move(series), rows.first, compareOffset);
            next->showRowsUpTo(rows.last());
            if (logging::logView().Compare_mode) next->endOpenLogAt(session.Log_rows);
            // The old series must still exist here, as the new one takes columns over from it.
            if (chartSeries_) next->shareColumns(*chartSeries_);
            // The chart is switched to the new series before the assignment below deletes the old
            // one; in reverse order it would point at freed memory for a moment.
            MSChart1.setSource(next.get());
            chartSeries_ = std::move(next);
        });
        es.step([&] { applyChartScales(); });
        // The row count comes from the source set above, so the divisions can be worked out only
        // now.
        const int d = chartDivisions(MSChart1.rowCount());
        MSChart1.axisX.rowsPerLabel = d;
        MSChart1.axisX.divisions = d;
        MSChart1.axisY.divisions = MSChart1.axisY2.divisions = 10;
        MSChart1.setPointSelection(true);
    }
    placePointMark();
    MSChart1.setRepaint(true);
    es.step([&] { refreshRpmGraph(); });
}

void LogChartPanel::drawAtLoad() {
    drawLogs();
}

void LogChartPanel::drawLogs() {
    const bool compare = logging::logView().Compare_mode;
    cmd_Scroll_Left_Comp.setVisible(compare);
    cmd_Scroll_Right_Comp.setVisible(compare);
    Update_Chart();
}

// Redraws only while the box is online and recording; rows reported at other times leave the chart
// alone.
void LogChartPanel::recordedRows() {
    const auto &stream = boxlink::streamState();
    if (stream.Box_Online && stream.Box_Online_Recording) Update_Chart();
}

void LogChartPanel::channelsChanged() {
    if (controlsReady()) Update_Chart();
}

void LogChartPanel::markGaps(const ChartRows &rows, bool marked) {
    const auto &gaps = project::document().log().session.gaps;
    // Without marks the range is made empty by ending one row before it starts: first row 10 gives
    // last row 9.
    MarkedGaps now{{}, rows.first, marked ? rows.last() : rows.first - 1};
    // Unchanged range and gaps return here, so the marks are not set again. The gap list is copied
    // only once a difference is found.
    if (now.first == markedGaps_.first && now.last == markedGaps_.last && gaps == markedGaps_.gaps) return;
    now.gaps = gaps;
    MSChart1.rowMarksText = logging::gapMarksText(now.gaps, now.first, now.last);
    MSChart1.rowMarksColumn = QStringLiteral("Gap");
    MSChart1.setRowMarks(logging::gapMarks(now.gaps, now.first, now.last));
    markedGaps_ = std::move(now);
}

// Only rows added at the end (a recording tick) onto rows unchanged since they were drawn:
// anything else (another log opened, cleared or recorded anew, the same rows after a
// recalculation) draws the chart anew.
bool LogChartPanel::appendChartRows(const std::vector<LogChartSeries::Series> &series, const ChartRows &rows,
                                    int compareOffset) {
    LogChartSeries *shown = chartSeries_.get();
    // After a placeholder there is no series to extend. With rows drawn up to 500, a view ending
    // at 505 can be appended, while one still ending at 500 returns false and is rebuilt, as its
    // values may have been recalculated.
    if (!shown || MSChart1.source() != shown || shown->firstRow() != rows.first ||
        rows.last() <= shown->logRow(shown->rowCount()) || !sameSeries(shown->series(), series))
        return false;
    if (shown->compareOffset() != compareOffset || !shown->appendsUpTo(rows.last())) return false;
    // Copies taken before the append, because applyChartScales overwrites the axes and the old
    // limits are needed for the comparison below.
    const ui::ChartAxis y = MSChart1.axisY, y2 = MSChart1.axisY2;
    shown->appendRowsUpTo(rows.last(), MSChart1);
    applyChartScales();
    const int d = chartDivisions(MSChart1.rowCount());
    const bool relabelled = d != MSChart1.axisX.rowsPerLabel;
    MSChart1.axisX.rowsPerLabel = MSChart1.axisX.divisions = d;
    MSChart1.setPointSelection(true);
    // A limit that follows the data, or new label spacing, needs the whole chart drawn.
    if (relabelled ||
        !sameLimits(y, {MSChart1.axisY.autoScale, MSChart1.axisY.minimum, MSChart1.axisY.maximum}) ||
        !sameLimits(y2, {MSChart1.axisY2.autoScale, MSChart1.axisY2.minimum, MSChart1.axisY2.maximum}))
        MSChart1.refresh();
    // Tells Update_Chart that the chart is up to date and the rebuild can be skipped.
    return true;
}

void LogChartPanel::applyChartScales() {
    auto apply = [this](ui::ChartAxis &axis, const AxisScale &scale, bool second) {
        // The present limits go into axisLimits along with the scale, so they must be read before
        // the axis is written.
        const AxisLimits before{axis.autoScale, axis.minimum, axis.maximum};
        // The data's range is needed only where one end follows it.
        const bool scan = chartSeries_ && scale.followsData();
        // Without a scan, axisLimits gets no data range; this is also the case when no series
        // exists, so chartSeries_ is never used while null.
        const AxisLimits limits =
            axisLimits(scale, before, scan ? chartSeries_->range(second) : std::nullopt);
        axis.autoScale = limits.autoScale;
        axis.minimum = limits.minimum;
        axis.maximum = limits.maximum;
    };
    // scales_[0] belongs to the first value axis and scales_[1] to the second; the flag picks the
    // series whose range is scanned.
    apply(MSChart1.axisY, scales_[0], false);
    apply(MSChart1.axisY2, scales_[1], true);
}

} // namespace logwin
