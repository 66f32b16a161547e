// The values box of a clicked chart point, the cursor steps, and clearing the log.
#include <QLocale>
#include <algorithm>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "logging/ComparedLog.h"
#include "logging/LogChartSeries.h"
#include "logging/LogView.h"
#include "logging/PointValues.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogShell.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"
#include "ui/Simple.h"

namespace logwin {
using namespace logging;

namespace {

constexpr int kKeyPageUp = 33, kKeyPageDown = 34;
// The same size the box has in its declaration; Clear_LineTextWindow returns to it after the
// values have resized the box.
constexpr int kHelpWidth = 7095, kHelpHeight = 285;
constexpr int kAboveChart = 30, kScrollBarWidth = 255;

} // namespace

void LogChartPanel::followChartPoints() {
    // The chart reports the part under a left press as the point it found there, or as
    // a click away from the lines.
    MSChart1.onPointSelected = [this](int series, int point, int flags) {
        // Only a left press records the part, but the point is selected for any button.
        if (flags & ui::Chart::kLeftButton) Selected_part_indexes = {series, point, 0, 0};
        MSChart1_PointSelected(series, point);
    };
    MSChart1.onChartClicked = [this] {
        Selected_part_indexes = {};
        Clear_LineTextWindow();
    };
    // Back to the live data.
    MSChart1.onChartActivated = [this] {
        // The mirror of MSChart1_PointSelected, which sets this flag and chooses 1.
        logging::logView().Click_data_mode = false;
        log_.chooseShownData(0);
        Clear_LineTextWindow();
    };
    MSChart1.onKeyUp = [this](int key, int shift) { MSChart1_KeyUp(key, shift); };
    MSChart1.onPlotChanged = [this] { MSChart1.setPointSelection(true); };
}

// Clicks and cursor steps both end here. The order matters: the chart's row is set before
// Show_All_Point_Values reads it back, and Selected_log_row and markedSeries_ are set before
// placePointMark uses them.
void LogChartPanel::MSChart1_PointSelected(int series, int dataPoint) {
    auto &doc = project::document();
    core::ErrorScope es(QStringLiteral("MSChart1 pointselected"));
    es.step([&] { Scroll_Data_Left_cmd.setVisible(true); });
    es.step([&] { Scroll_Data_Right_cmd.setVisible(true); });
    es.step([&] { MSChart1.setColumn(series); });
    es.step([&] { MSChart1.setRow(dataPoint); });
    // Chart points count from 1 within the view: point 5 of a view starting at row 101 is log row
    // 105.
    logging::logView().Selected_log_row = dataPoint + doc.viewRows().StartRow - 1;
    markedSeries_ = series;
    es.step([&] { placePointMark(); });
    es.step([&] { log_.Read_Sensor_max_min(); });
    logging::logView().Click_data_mode = true;
    es.step([&] { log_.chooseShownData(1); });
    es.step([&] { Show_All_Point_Values(); });
}

void LogChartPanel::Show_All_Point_Values() {
    core::ErrorScope es(QStringLiteral("Show all point values"));
    es.step([&] {
        const int point = MSChart1.row();
        const int count = MSChart1.columnCount();
        std::vector<PointSeries> series;
        series.reserve(size_t(count));
        const auto &log = project::document().log();
        // A channel's value as its sensor shows it live, not with the smoothing's decimals.
        const LogChartSeries *source = MSChart1.source() == chartSeries_.get() ? chartSeries_.get() : nullptr;
        for (int i = 1; i <= count; ++i) {
            std::optional<int> decimals;
            // Decimals are looked up only when the chart draws from chartSeries_; otherwise they
            // stay empty. Chart columns count from 1 and the series vector from 0, hence i - 1.
            if (source && i <= source->seriesCount())
                decimals = channelDecimals(log.Log_Row_Def, log.Log_Sens_Def_Tab,
                                           source->series()[size_t(i - 1)].column - 1);
            series.push_back(
                {MSChart1.columnLabel(i), MSChart1.data(point, i), MSChart1.shownSeriesColor(i), decimals});
        }
        const PointValuesBox box =
            pointValuesBox(MSChart1.rowLabel(point), series, QLocale::system().decimalPoint().at(0));
        // One colour for each line of the box, in the same order as the text.
        std::vector<QColor> colors;
        for (const PointValueLine &line : box.lines)
            colors.push_back(line.color);
        txt_LineData.setText(box.text(), std::move(colors));
        // The box ends above the chart, whose legend lies at its top: more lines than the
        // room holds scroll.
        const int top = files_.File_Info_Frame.top() + 200;
        const int room = MSChart1.top() - kAboveChart - top;
        // Without room above the chart the box takes its full height. Otherwise a box of 3000 in a
        // room of 2000 is cut to 2000, and if its lines need more than that it is widened by 255
        // for the scroll bar.
        const int height = room > 0 ? std::min(box.height, room) : box.height;
        const bool scrolls = box.linesHeight > height;
        txt_LineData.move(files_.File_Info_Frame.left() + 100, top,
                          box.width + (scrolls ? kScrollBarWidth : 0), height);
        txt_LineData.setVisible(true);
        txt_LineData.select(1, 0);
    });
    es.step([&] { log_.cmd_Show_Current_DataPoint(logging::logView().Selected_log_row); });
}

void LogChartPanel::MSChart1_KeyUp(int keyCode, int) {
    const logging::ViewSpan &view = project::document().viewRows();
    const PointKey key = pointKey(keyCode);
    if (key == PointKey::None) return;
    core::ErrorScope es(QStringLiteral("MSChart1 KeyUp"));
    if (key == PointKey::Escape) {
        es.step([&] { Clear_LineTextWindow(); });
        return;
    }
    es.step([&] {
        // A copy, because view is a reference into the document and the rows may be changed below.
        const ViewWindow before{view.StartRow, view.StopRow, view.Compare_start_row, view.Compare_stop_row};
        const PointStep step = stepPoint(key, MSChart1.row(), MSChart1.rowCount(), before,
                                         viewableRows(project::document().log()));
        // The step went past the view's edge, so the view moves with it. Only its start and stop
        // are passed on, not the compare window's rows.
        if (step.shifted) {
            project::document().setViewRows(step.window.start, step.window.stop);
            markViewChanged();
        }
        // The row count is asked again here, since moving the view may have changed how many rows
        // the chart holds.
        MSChart1.setRow(std::min(step.point, MSChart1.rowCount()));
        Selected_part_indexes = {MSChart1.column(), MSChart1.row(), Selected_part_indexes[2],
                                 Selected_part_indexes[3]};
        // Selecting the point runs the point selection, as a click on it does.
        MSChart1_PointSelected(Selected_part_indexes[0], MSChart1.row());
    });
}

// The keys step the point on after a button's click.
void LogChartPanel::Scroll_Data_Left_cmd_Click() {
    // Focus goes to the chart first, so that later key presses reach its onKeyUp.
    MSChart1.setFocus();
    MSChart1_KeyUp(kKeyPageDown, 0);
}

// The right button sends Page Up and the left one Page Down; pointKey gives both their meaning, so
// buttons and keys share one path.
void LogChartPanel::Scroll_Data_Right_cmd_Click() {
    MSChart1.setFocus();
    MSChart1_KeyUp(kKeyPageUp, 0);
}

void LogChartPanel::Clear_LineTextWindow() {
    core::ErrorScope es(QStringLiteral("Clear Line text window"));
    es.step([&] { txt_LineData.setText(QString::fromLatin1(design::kLineDataHelp)); });
    es.step([&] {
        txt_LineData.move(MSChart1.left() + 250, MSChart1.top() + MSChart1.height() - 550, kHelpWidth,
                          kHelpHeight);
    });
    es.step([&] { txt_LineData.setVisible(true); });
    es.step([&] { Scroll_Data_Left_cmd.setVisible(false); });
    es.step([&] { Scroll_Data_Right_cmd.setVisible(false); });
    // Zeroed before placePointMark, which takes 0 as no selection and removes the mark.
    markedSeries_ = 0;
    placePointMark();
    es.step([&] { log_.cmd_Show_Current_Data_Clear(); });
}

void LogChartPanel::placePointMark() {
    const LogChartSeries *shown = MSChart1.source() == chartSeries_.get() ? chartSeries_.get() : nullptr;
    // The reverse of the sum in MSChart1_PointSelected. Log row 105 is chart row 5 while the
    // series starts at 101; once it starts at 111 the result is -5 and no mark is set. A chart
    // with another source, or none, gives 0 and so no mark either.
    const int row = shown ? logging::logView().Selected_log_row - shown->firstRow() + 1 : 0;
    if (markedSeries_ == 0 || row < 1 || row > MSChart1.rowCount())
        MSChart1.setPointMark({});
    else
        MSChart1.setPointMark({row, markedSeries_});
}

} // namespace logwin
