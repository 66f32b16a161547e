#pragma once
// The developer window of the hidden debug mode: texts of the settings image, its
// marks and the shared tables in one large box, the ext. data bytes in a grid, and the
// write of a byte range to the box. Its Text1 is also the box link's trace box.
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace diagnostics {

// Button k of the column at the left edge, top to bottom.
constexpr ui::Place debugButton(int k) {
    return {120, 120 + k * 465, 1650, 375};
}

class KV_Debug : public ui::Form {
public:
    KV_Debug();

    // No key has a meaning of its own here.
    bool previewsKeys() const override { return true; }
    void Form_KeyUp(int, int) override {}
    void Form_Resize() override;

    // The buttons' handlers.
    void Command1_Click();
    void Debug_View_allCardByte_Click();
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command4_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void View_An_Select_Click();
    void View_Log_Row_Def_Tab_Click();
    void View_Log_Sens_Def_Tab_Click();
    void View_Log_Settings_Tab_Click();
    void View_LogArray_Click();
    void View_Map_Def_Click();

    UI_CONTROL(ui::CommandButton, Command5,
               .at(debugButton(0)).caption("View 3D Ign").on([this] { Command5_Click(); }));
    UI_CONTROL(ui::CommandButton, Command3,
               .at(debugButton(1)).caption("View 3D Fuel").on([this] { Command3_Click(); }));
    UI_CONTROL(ui::CommandButton, Command1,
               .at(debugButton(2)).caption("View flag cardbytes").on([this] { Command1_Click(); }));
    UI_CONTROL(ui::CommandButton, Debug_View_allCardByte,
               .at(debugButton(3)).caption("View all cardbytes").on([this] {
                   Debug_View_allCardByte_Click();
               }));
    UI_CONTROL(ui::CommandButton, View_Log_Sens_Def_Tab,
               .at(debugButton(4)).caption("Log_Sens_Def_Tab").on([this] { View_Log_Sens_Def_Tab_Click(); }));
    UI_CONTROL(ui::CommandButton, View_Log_Row_Def_Tab,
               .at(debugButton(5)).caption("Log_Row_Def_Tab").on([this] { View_Log_Row_Def_Tab_Click(); }));
    UI_CONTROL(ui::CommandButton, View_An_Select,
               .at(debugButton(6)).caption("An_Sel").on([this] { View_An_Select_Click(); }));
    UI_CONTROL(ui::CommandButton, View_Log_Settings_Tab,
               .at(debugButton(7)).caption("Log_Settings_tab").on([this] { View_Log_Settings_Tab_Click(); }));
    UI_CONTROL(ui::CommandButton, View_LogArray,
               .at(debugButton(8)).caption("View_LogArray").on([this] { View_LogArray_Click(); }));
    UI_CONTROL(ui::CommandButton, View_Map_Def,
               .at(debugButton(9)).caption("Engine_config").back(QColor(255, 128, 0)).on([this] {
                   View_Map_Def_Click();
               }));
    // A button without an action: pressing it changes nothing.
    UI_CONTROL(ui::CommandButton, View_Map_Tab,
               .at(debugButton(10)).caption("Map_Tab").back(QColor(255, 128, 0)).on([] {}));
    UI_CONTROL(ui::CommandButton, Command4,
               .at(debugButton(11)).caption("View Tuning Sensors").back(QColor(255, 128, 0)).on([this] {
                   Command4_Click();
               }));
    UI_CONTROL(ui::CommandButton, Command2,
               .at(debugButton(12)).caption("View Err_Cardbyte").on([this] { Command2_Click(); }));
    UI_CONTROL(ui::CommandButton, Command6,
               .at(debugButton(13)).caption("Show ext. data").back(QColor(192, 192, 0)).on([this] {
                   Command6_Click();
               }));
    UI_CONTROL(ui::CommandButton, Command7,
               .at(debugButton(14)).caption("Update ext. data").back(QColor(255, 192, 128)).on([this] {
                   Command7_Click();
               }));
    UI_CONTROL(ui::CommandButton, Command8,
               .at(debugButton(15)).caption("Write ext. data").back(QColor(255, 128, 128)).on([this] {
                   Command8_Click();
               }));
    // The first and the last image address of the write.
    UI_ARRAY(ui::TextBox, 2, Write_adr_txt,
             .places({{120, 7680, 735, 285}, {960, 7680, 735, 285}}).each([](ui::Row &r, size_t i) {
                 r.text(i == 0 ? "1024" : "1279");
             }));

    // The views' output, and the transfers' trace.
    UI_CONTROL(ui::TextBox, Text1, .at(1800, 120, 11895, 8655).multiLine().scrollBars(ui::ScrollBars::Both));
    // Image bytes 1024..1279, one a row: the address and the value as text.
    UI_CONTROL(ui::Grid, Debugdata_grid, .at(5520, 120, 2415, 8775).cells(257, 2).hidden().overlaps());

    // "Individual Fuel injector trim" (hidden): injector labels, indices 1..8, 84 and 85.
    UI_CONTROL(ui::Frame, Fuel_trim_frame,
               .at(120, 3000, 4000, 3300).caption("Individual Fuel injector trim").hidden());
    // The label with that index, or null where the array has none.
    ui::Label *F_Ch_lbl(int index);

private:
    void showMapBlock(int base, int cols, int rows);
    // Enter: the next row of the same column, if there is one.
    void nextRow();

    // The one array "F_Ch_lbl", in its two runs of indexes.
    ui::ControlArray<ui::Label, 8> injectorLabels_{
        declare("F_Ch_lbl")
            .firstIndex(1)
            .in(Fuel_trim_frame)
            .down(120, 300, 1200, 255, 30)
            .captions({"Inj A", "Inj B", "Inj C", "Inj D", "Inj A", "Inj B", "Inj C", "Inj D"})};
    ui::ControlArray<ui::Label, 2> injectorLabelsHigh_{declare("F_Ch_lbl")
                                                           .firstIndex(84)
                                                           .in(Fuel_trim_frame)
                                                           .down(120, 2580, 1200, 255, 30)
                                                           .captions({"Inj D", "Inj E"})};
};

} // namespace diagnostics
