// The "Views" boxes, the layout that follows the window's size and the panels shown,
// and the window's remembered geometry ("Log_Window_Size").
#include <QFile>
#include <utility>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/IniStore.h"
#include "core/Numbers.h"
#include "logwin/ControlsBusy.h"
#include "logwin/KV_Log.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/LogSignalSelector.h"
#include "logwin/LogStripLayout.h"
#include "logwin/LogWindowLayout.h"
#include "project/ProjectDocument.h"
#include "ui/GeometryRecord.h"

namespace logwin {
using namespace logging;

namespace {

// One key for both Save_Log_Window_Size and Get_Default_Window_Size; changing it loses the
// geometry users have already stored.
const QString kGeometryKey = QStringLiteral("Log_Window_Size");

void place(ui::Control &c, const LogPlace &p) {
    c.move(p.left, p.top, p.width, p.height);
}

// Turns the places computed for the strip into control moves. A place may serve more than one
// control, so this is a list of pairs and not a map keyed by place.
void placeStrip(KV_Log &w, const LogStripPlaces &s) {
    using C = StripControl;
    // A control left out of this table keeps its old position when the strip's width changes.
    const std::pair<C, ui::Control *> controls[] = {
        {C::MoveLeft2, &w.chart().cmd_Scroll_Left_Comp},
        {C::MoveRight2, &w.chart().cmd_Scroll_Right_Comp},
        {C::ScrollLeft, &w.chart().cmd_Scroll_Left},
        {C::ScrollRight, &w.chart().cmd_Scroll_Right},
        // The cursor buttons cover the scroll buttons while a point is selected.
        {C::ScrollLeft, &w.chart().Scroll_Data_Left_cmd},
        {C::ScrollRight, &w.chart().Scroll_Data_Right_cmd},
        {C::RpmGraph, &w.chart().Command9},
        {C::ExportSettings, &w.chart().cmd_Export_Log_vbc_settings},
        {C::YMaxLabel, &w.chart().Label_1stYScale_Max},
        {C::YMax, &w.chart().txt_1stYScale_Max},
        {C::YMinLabel, &w.chart().Label_1stYScale_Min},
        {C::YMin, &w.chart().txt_1stYScale_Min},
        {C::Y2MaxLabel, &w.chart().Label_2ndYScale_Max},
        {C::Y2Max, &w.chart().txt_2ndYScale_Max},
        {C::Y2MinLabel, &w.chart().Label_2ndYScale_Min},
        {C::Y2Min, &w.chart().txt_2ndYScale_Min},
        {C::ZoomAll, &w.chart().cmd_ZoomAll},
        {C::ZoomIn, &w.chart().cmd_ZoomIn},
        {C::ZoomOut, &w.chart().cmd_ZoomOut},
        {C::StatusFlag, &w.chart().Status_flag_cmd},
    };
    for (const auto &[which, control] : controls)
        place(*control, s[which]);
}

} // namespace

// Stores one box's choice, then applies all six boxes to their panels, so the panels agree with
// the boxes whichever was clicked.
void KV_Log::Views_chk_Click(int index) {
    auto &doc = project::document();
    core::ErrorScope es(QStringLiteral("Views chk click"));
    // A click that comes while the controls are not ready is still stored and applied, but does
    // not mark the document as changed.
    if (controlsReady()) doc.markUnsaved();
    // Box 0 goes to column 2 of settings row 18 and box 5 to column 7; showViewChoices reads the
    // same columns back.
    es.step([&] { doc.setCell(18, index + 2, QString::number(Views_chk[size_t(index)].checked() ? 1 : 0)); });
    es.step([&] {
        files().frame_File.setVisible(Views_chk[0].checked());
        selector().frame_Select_Signals.setVisible(Views_chk[1].checked());
        chart().frame_Log_Controls.setVisible(Views_chk[2].checked());
        online().frame_Logging.setVisible(Views_chk[3].checked());
        selector().frame_Signal_Smoothing.setVisible(Views_chk[4].checked());
    });
    es.step([&] {
        // "File info" shows the information frame; the preview comes back with a file click.
        const bool info = Views_chk[5].checked();
        files().File_Info_Frame.setVisible(info);
        if (!info) files().File_Info_Frame_tmp.setVisible(false);
    });
    // Must follow the steps above, because Form_Resize takes the set of panels to lay out from
    // their visibility.
    es.step([&] { Form_Resize(); });
}

void KV_Log::showViewChoices() {
    core::ErrorScope es("Read Log settings");
    // Lives until the method returns, so it covers every box set in the loop.
    ControlsBusy busy;
    const auto &views = project::document().log().Log_Settings_Tab[18];
    // A file without them leaves the panels shown, not the window bare.
    for (size_t i = 0; i < 6; ++i)
        if (!views[i + 2].isEmpty())
            es.step([&] { Views_chk[i].setValue(static_cast<int>(core::numberValue(views[i + 2]))); });
}

// Lays the window out from its size and the visible panels. A minimized window skips the placing
// but still goes through the selector and the saving at the end.
void KV_Log::Form_Resize() {
    core::ErrorScope es(QStringLiteral("KV_Log form resize"));
    if (windowState() != ui::WindowState::Minimized) {
        es.step([&] { chart().Clear_LineTextWindow(); });
        if (height() < kLogMinHeight || width() < kLogMinWidth) {
            // Both sides go to the minimum even if just one is too small: a wide window that is
            // too low loses its extra width too.
            es.step([&] {
                setHeight(kLogMinHeight);
                setWidth(kLogMinWidth);
            });
            // The view's resize comes later, or never without a view: lay out now.
            if (height() >= kLogMinHeight && width() >= kLogMinWidth) Form_Resize();
            // The nested call has already done the selector and the saving. If the window did not
            // take the minimum size, no nested call is made, which keeps this from recursing
            // without end.
            return;
        }
        // The values must stand in the order of LogPanels' fields. The information frame and its
        // preview count as one panel, since both are given the same place below.
        const LogPanels panels{files().frame_File.visible(),
                               selector().frame_Select_Signals.visible(),
                               chart().frame_Log_Controls.visible(),
                               online().frame_Logging.visible(),
                               selector().frame_Signal_Smoothing.visible(),
                               files().File_Info_Frame.visible() || files().File_Info_Frame_tmp.visible()};
        const LogWindowPlaces p = layOutLogWindow(width(), height(), panels);
        es.step([&] { place(files().frame_File, p.files); });
        es.step([&] { place(files().File_Info_Frame, p.fileInfo); });
        es.step([&] { place(files().File_Info_Frame_tmp, p.fileInfo); });
        es.step([&] { place(chart().frame_Log_Controls, p.controls); });
        // The strip is laid out from the width its frame has just been given, not from the
        // window's width.
        es.step([&] { placeStrip(*this, layOutLogStrip(p.controls.width)); });
        es.step([&] { place(online().frame_Logging, p.logging); });
        es.step([&] { place(selector().frame_Signal_Smoothing, p.filter); });
        es.step([&] { place(selector().frame_Select_Signals, p.selector); });
        es.step([&] { selector().Signal_Select_scroll.setHeight(p.selectorScrollHeight); });
        es.step([&] { place(chart().MSChart1, p.chart); });
        es.step([&] {
            chart().txt_LineData.move(p.lineData.left, p.lineData.top, chart().txt_LineData.width(),
                                      chart().txt_LineData.height());
        });
        // The progress bar keeps to the window's foot.
        es.step([&] { ProgressBar1.move(120, height() - 800, width() - 400, ProgressBar1.height()); });
    }
    // Comes after the selector frame is placed, because the number of rows that fit depends on
    // that frame's height.
    es.step([&] { selector().Calc_Select_Signal_Control_Positions(); });
    es.step([&] { Save_Log_Window_Size(); });
}

void KV_Log::Save_Log_Window_Size() {
    core::ErrorScope es(QStringLiteral("Save Log Window size"));
    es.step([&] { ui::storeWindowGeometry(*this, kGeometryKey, ui::OffScreenNotice::InDebugMode); });
}

// Restores the remembered geometry and shows the window. With no usable record the size and
// position stay as they are, but the window is still shown unless the program is starting up.
void KV_Log::Get_Default_Window_Size() {
    // Failures are passed over without a line.
    core::ErrorScope es(QString{});
    QString stored;
    es.step([&] {
        if (QFile::exists(core::iniFilePath())) core::Read_ini_value(kGeometryKey, stored);
    });
    const std::optional<ui::WindowGeometry> g =
        ui::parseWindowGeometry(stored, ui::UnreadableField::RecordAbsent);
    // State 0 is restored as a normal window and 2 as maximized. State 1 passes too, but gives a
    // normal window at the stored position, without the screen check.
    if (g && g->state >= 0 && g->state <= 2) {
        es.step([&] { hide(); });
        // The window is made normal and pending events are handled first, so that the stored size
        // and position apply to a normal window and not to a maximized one.
        es.step([&] {
            setWindowState(ui::WindowState::Normal);
            core::clock().processEvents();
            setWidth(g->width);
            setHeight(g->height);
            ui::WindowGeometry placed = *g;
            // Fitting to the screen can change only left and top here; width and height were
            // already set from the stored record.
            if (g->state == 0) {
                const QSize screen = ui::screenTwips();
                placed = ui::onScreen(*g, screen.width(), screen.height());
            }
            setLeft(placed.left);
            setTop(placed.top);
            // Maximizing comes last, so the stored size and position are already set when the
            // window is maximized.
            if (g->state == 2) setWindowState(ui::WindowState::Maximized);
        });
    }
    // Also undoes the hide above. During start-up the window stays hidden, and showing it is left
    // to others.
    if (!core::state().Starting_up) es.step([&] { show(); });
}

} // namespace logwin
