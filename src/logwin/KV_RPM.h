#pragma once
// The RPM graph window: the signals ticked in the log window drawn against engine
// speed (with the compare log) or manifold pressure over the log window's view
// window; a click on a line lists every series at that row. Closing it destroys it.
#include <memory>

#include "logging/RpmGraphSeries.h"
#include "ui/Chart.h"
#include "ui/Form.h"
#include "ui/MenuItem.h"
#include "ui/OptionButton.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace logwin {

class KV_RPM : public ui::Form {
    static constexpr int kWidth = 7005, kHeight = 6105;
    static constexpr int kChartTop = 1035;
    // The hint's one line whole in the window's type, with room to spare for a wider one.
    static constexpr int kHintLeft = 2295, kHintTop = 480, kHintWidth = 3000, kHintHeight = 435;

public:
    KV_RPM();
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    bool closesOnEscape() const override { return true; }

    UI_CONTROL(ui::MenuItem, mnu_File, .caption("&File"));
    UI_CONTROL(ui::MenuItem, mnu_Print,
               .menu(mnu_File).caption("Print Chart").shortcut("Ctrl+P").on([this] { mnu_Print_Click(); }));
    UI_CONTROL(ui::MenuItem, mnu_export,
               .menu(mnu_File).caption("Export Chart").on([this] { mnu_export_Click(); }));

    // The reference box and the readout's hint sit in the band above the chart, clear of its
    // plot and labels; a point's readout and its marker lie over the chart where it was clicked.
    UI_CONTROL(ui::Chart, MSChart2,
               .at(0, kChartTop, 5625, 5055 - kChartTop).init([this](ui::Control &) { setUpChart(); }));
    UI_CONTROL(ui::Frame, Frame1, .at(240, 120, 1935, 855).caption("Select reference signal"));
    ui::OptionGroup referenceGroup_;
    UI_CONTROL(ui::OptionButton, RPM_Option,
               .in(Frame1).at(120, 360, 795, 285).caption("RPM").value(1).group(referenceGroup_).on([this] {
                   Command1_Click();
               }));
    UI_CONTROL(ui::OptionButton, MAP_Option,
               .in(Frame1).at(1020, 360, 795, 285).caption("MAP").group(referenceGroup_).on([this] {
                   Command1_Click();
               }));
    UI_CONTROL(ui::TextBox, txt_LineData,
               .at(kHintLeft, kHintTop, kHintWidth, kHintHeight)
                   .text("Show value by clicking at a line.")
                   .multiLine()
                   .locked()
                   .overlaps());
    UI_CONTROL(ui::Frame, frame_Vertical_line,
               .at(0, 600, 15, 3105).back(QColor(240, 240, 240)).hidden().overlaps());
    UI_CONTROL(ui::CommandButton, Command1,
               .at(5760, 120, 1095, 375).caption("Recalc").hidden().on([this] { Command1_Click(); }));

    // The plot against engine speed (with the compare log's "(2)" series and the
    // footnote naming both files), and against manifold pressure (the current log only).
    void Show_RPM();
    void Show_MAP();
    void Show_All_Point_Values();
    void Clear_LineTextWindow();
    void Command1_Click();
    void MSChart2_MouseDown(int button, int shift, float x, float y);
    void MSChart2_PointSelected(int series, int dataPoint);
    void mnu_Print_Click();
    void mnu_export_Click();

    // Where the last press on the chart was, in twips from its left and top edges.
    float Graph_click_x = 0, Graph_click_y = 0;

private:
    void setUpChart();
    // x from column `reference`; the box of column `leftOut` is never a series.
    void plot(int reference, int leftOut, const QString &label, bool withCompare);
    std::unique_ptr<logging::RpmGraphSeries> series_;
};

} // namespace logwin
