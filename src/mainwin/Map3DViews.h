#pragma once
// The fuel and ignition 3-D maps of the main window: their grids on the pages' first
// tabs, the colour panel beside the 3-D table tools, and the views that follow the map
// blocks (the tuning window's lists, the 3-D graph window and the fuel-verify window).
#include <QColor>
#include <memory>

#include "image/MapBlock.h"
#include "image/MapCellRules.h"
#include "mainwin/Map3DViewsFace.h"
#include "ui/ControlArray.h"
#include "ui/FormPart.h"
#include "ui/Grid.h"
#include "ui/OptionButton.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace mainwin {

class MainShell;
class CommPanelFace;
class IgnitionPagesFace;
class FuelPagesFace;
class Graph3DWindow;
class KV_Verify_frm;
class Map3DEditing;
struct Tools3DControls;

class Map3DViews : public ui::FormPart, public Map3DViewsFace {
    MainShell &main_;
    CommPanelFace &comm_;
    IgnitionPagesFace &ignition_;
    ui::Control &ignitionPages_;
    FuelPagesFace &fuel_;
    ui::Control &fuelPages_;
    ui::Frame &tools3DFrame_;

public:
    // `ignitionPages`, `fuelPages`: the pages' tab sets, which hold the maps; `tools3d`: the
    // 3-D table tools' frame the maps are sized above and the live-adjust buttons the grids'
    // keys press.
    Map3DViews(MainShell &main, CommPanelFace &comm, IgnitionPagesFace &ignition, ui::Control &ignitionPages,
               FuelPagesFace &fuel, ui::Control &fuelPages, const Tools3DControls &tools3d);
    ~Map3DViews();
    Map3DEditing &editing() override { return *editing_; }

    void Init_3D_Maps() override;
    void Update_3D_Maps() override;
    void Update_Fuel_size_and_load() override;
    void Update_Fuel_3D_map() override;
    void Update_Ign_size_and_load() override;
    void Update_Ign_3D_map() override;
    // Every map cell's text and colour, the overlay after a verify, the charts.
    void Update_3D_Colors();
    void Update_3D_Ign_Colors();
    void Show_VerifyData() override;
    void Set_KV_Verify_Size();
    void Hide_VerifyData() override;
    // The colour panel's handlers.
    void Verify_Check_Click();
    void Verify_limit_scroll_Change();
    void Color_3D_Check_Click(int index);
    void Mid_3D_limit_txt_Change(int index);
    void cmd_3D_MAP_Click() override;
    void highlightCell(bool fuel, int series, int dataPoint, int flags) override;
    void markLiveCells() override;
    void setIgnitionCell(int col, int row) override;
    void setIgnitionSelectionEnd(int col, int row) override;

    // The back colour the cell highlighted last had; invalid is the grid's default.
    QColor Chart_prev_cell_color;

    UI_CONTROL(ui::Grid, Fuel_3D_Grid, .in(fuelTabs(), 0).at(120, 840, 9015, 3495).cells(1, 1));
    UI_CONTROL(ui::Grid, Ignition_3D_Grid, .in(ignitionTabs(), 0).at(120, 660, 9015, 3135).cells(1, 1));

    // The colour panel: the scheme, its legend and the verify limit.
    // Over the tab set beside the 3-D table tools; the right-hand panels show it.
    UI_CONTROL(ui::Frame, Color_3D_control_frame,
               .at(7800, 6885, 3855, 1935).caption("3D color control").hidden().overlaps());
    ui::OptionGroup schemeGroup_;
    UI_ARRAY(ui::OptionButton, 4, Color_3D_Check,
             .in(Color_3D_control_frame)
                 .places({{2520, 1080, 1200, 255},
                          {120, 240, 2300, 255},
                          {120, 510, 2300, 255},
                          {120, 780, 2300, 255}})
                 .captions({"No color", "Colored as ms", "Gray scale", "Colored as duty cycle"})
                 .values({0, 1, 0, 0})
                 .each([](ui::Row &r, size_t i) {
                     if (i == 0) r.hidden();
                 })
                 .group(schemeGroup_)
                 .onIndex([this](int i) { Color_3D_Check_Click(i); }));
    UI_ARRAY(ui::TextBox, 2, Mid_3D_limit_txt,
             .in(Color_3D_control_frame)
                 .places({{2940, 1300, 735, 285}, {2940, 1590, 735, 285}})
                 .onIndex([this](int k) { Mid_3D_limit_txt_Change(k); })
                 .each([](ui::Row &r, size_t i) {
                     r.text(i == 0 ? "12.5" : "6");
                     if (i == 0) r.hidden();
                     r.locked();
                 }));
    UI_CONTROL(
        ui::ScrollBar, Verify_limit_scroll,
        .in(Color_3D_control_frame).at(120, 1605, 2760, 255).range(1, 100).changes(1, 5).value(5).on([this] {
            Verify_limit_scroll_Change();
        }));
    // Legend: the scheme's ends, then the deviation colours beside their labels.
    UI_ARRAY(ui::Frame, 3, Color_Low_frame,
             .in(Color_3D_control_frame)
                 .places({{2520, 240, 255, 255}, {120, 1065, 255, 255}, {420, 1065, 255, 255}})
                 .each([](ui::Row &r, size_t i) {
                     static const QColor colors[] = {QColor(125, 125, 255), QColor(160, 255, 255),
                                                     QColor(5, 208, 255)};
                     r.back(colors[i]);
                 }));
    UI_CONTROL(ui::Frame, Color_Mid_frame,
               .in(Color_3D_control_frame).at(2820, 240, 255, 255).back(Qt::white));
    UI_ARRAY(ui::Frame, 3, Color_High_frame,
             .in(Color_3D_control_frame)
                 .places({{3120, 240, 255, 255}, {120, 1335, 255, 255}, {420, 1335, 255, 255}})
                 .each([](ui::Row &r, size_t i) {
                     static const QColor colors[] = {QColor(255, 115, 115), QColor(255, 255, 128),
                                                     QColor(255, 224, 0)};
                     r.back(colors[i]);
                 }));
    UI_ARRAY(ui::Label, 2, Label7,
             .in(Color_3D_control_frame)
                 .firstIndex(5)
                 .places({{720, 1065, 1800, 255}, {720, 1335, 1800, 255}})
                 .captions({"Leaner in box", "Richer in box"}));
    // Above the smoothing tools.
    UI_CONTROL(ui::CommandButton, cmd_3D_MAP,
               .in(tableTools3D()).at(3840, 240, 1095, 375).caption("3D View").on([this] {
                   cmd_3D_MAP_Click();
               }));

private:
    std::unique_ptr<Map3DEditing> editing_;
    ui::Control &fuelTabs();
    ui::Control &ignitionTabs();
    ui::Control &tableTools3D();
    Graph3DWindow &graphWindow();
    KV_Verify_frm &verifyWindow();
    // The scheme chosen in the panel (0..3).
    int scheme() const;
    int verifyLimit() const;
    // Cells, texts and colours of one grid from its block.
    struct CellRules;
    void colourCells(ui::Grid &grid, const image::MapBlock &block, const CellRules &rules);
    void drawAxes(ui::Grid &grid, const image::MapBlock &block, bool fuel);
    // A map grid's step of the full refresh: its size, cells and colours, the selection kept,
    // then its axes.
    void refreshMap(ui::Grid &grid, const image::MapBlock &block, bool fuel);
};

} // namespace mainwin
