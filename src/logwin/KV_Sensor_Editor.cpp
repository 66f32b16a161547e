/*
 * Turns the controls of the sensor editor into a sensor definition and back, with the grid's text
 * as the working copy between them. Opening a definition or editing a field leads to
 * Fill_Sensor_Grid, which writes the calculated rows and then has Show_In_Diagram plot the grid.
 * Hand edits and the table tools change the Out column directly and switch the kind to table.
 * Saving and the tester both read the controls back through shownDefinition, so they work on what
 * is on screen. Sensor_combo_dropped decides whether a list click loads a definition and whether a
 * field change refills the grid.
 */
#include "logwin/KV_Sensor_Editor.h"

#include <utility>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/IniStore.h"
#include "core/KeyEdit.h"
#include "core/Numbers.h"
#include "logging/SensorConversion.h"
#include "logging/SensorDefProps.h"
#include "logwin/LogShell.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"
#include "ui/WindowPort.h"

namespace logwin {
namespace {

using logging::SensorKindOption;

constexpr int kEnter = 13;
constexpr int kFirstDataRow = logging::kSensorGridFirstRow;

// The handlers of this window run on past a failing statement and log nothing.
template <class F> void quietly(F &&f) {
    core::ErrorScope es(QString{});
    es.step(std::forward<F>(f));
}

} // namespace

KV_Sensor_Editor::KV_Sensor_Editor() : ui::Form("KV_Sensor_Editor") {
    buildControls();
    setWidth(kWidth);
    setHeight(kHeight);
    setResizable(false);
    pagesByCtrlTab = &SensorEditor_SSTab;
    Sensor_grid.onClick = [this] { Sensor_grid_Click(); };
    // The handler gets the key code by value, so nothing it does changes the key the grid sees.
    Sensor_grid.onKeyUp = [this](int &keyCode, int shift) { Sensor_grid_KeyUp(keyCode, shift); };
    View_Log_Sensor_Combo.onDropDown = [this] { View_Log_Sensor_Combo_DropDown(); };
    View_Log_Sensor_Combo.onClick = [this] { View_Log_Sensor_Combo_Click(); };
    // Pressed without effect, as designed: only "steep" changes the angle.
    for (ui::CommandButton *b : {&steep_L, &flat_L, &flat})
        b->onClick = [] {};
}

// Builds the initializer for one angle button. The closure keeps the picture pointer, not the
// picture, so the array must outlive the button. The cast holds only for a CommandButton; use it
// on no other control.
std::function<void(ui::Control &)> KV_Sensor_Editor::ramp(const char *const *picture, bool steeper) {
    return [picture, steeper](ui::Control &c) {
        c.setToolTip(steeper ? "Increase \"angle\" for selected values"
                             : "Decrease \"angle\" for selected values");
        static_cast<ui::CommandButton &>(c).picture = picture;
    };
}

void KV_Sensor_Editor::Form_Load() {
    // While this is false, a list click loads nothing and field edits refill the grid; a drop-down
    // turns both around.
    Sensor_combo_dropped = false;
    setCaption(core::state().Title_prefix + "Sensor settings");
    SensorEditor_SSTab.setTabVisible(0, false);
    Init_Sensor_Grid();
    showSensorList();
}

void KV_Sensor_Editor::Form_Activate() {
    core::ErrorScope es(QString{});
    es.step([&] {
        setWindowState(ui::WindowState::Normal);
        setWidth(kWidth);
        setHeight(kHeight);
    });
    // Set after the size, because it is measured from the window's height: 8685 - 1100 puts the
    // button at 7585, the same place its declaration gives it.
    es.step([&] { cmd_OK.setTop(height() - 1100); });
    es.step([] { core::Init_ini_file(); });
}

// Lays out the empty grid: two heading rows, three fixed columns and the editable Out column. No
// data cells are written here; that is left to Fill_Sensor_Grid.
void KV_Sensor_Editor::Init_Sensor_Grid() {
    ui::Grid &g = Sensor_grid;
    g.setCols(4);
    g.setRows(36);
    for (int r = kFirstDataRow; r < 36; ++r)
        g.setRowHeight(r, 200);
    for (int c = 0; c < 3; ++c)
        g.setColWidth(c, 550);
    g.setColWidth(3, 650);
    // Has to follow the row heights and column widths, since the grid's outer size is added up
    // from them.
    sizeGrid();
    const QString header0[] = {"Row", "In", "In", "Out"};
    const QString header1[] = {"[no]", "[V]", "[%]", "[" + txt_SensorUnit.text() + "]"};
    for (int c = 0; c < 4; ++c) {
        g.setTextMatrix(0, c, header0[c]);
        g.setTextMatrix(1, c, header1[c]);
    }
    g.setFixedRows(2);
    g.setFixedCols(3);
    Sensor_chart.axisX.autoScale = false;
    Sensor_chart.axisX.rowsPerLabel = 8;
}

// Fits the grid's frame to its cells. With the widths set at load this is 100 + 3 * 550 + 650 =
// 2400; after a fill narrows the last column to 590 it is 2340. The height takes both headings to
// be as tall as row 0 and the other rows as tall as the first data row.
void KV_Sensor_Editor::sizeGrid() {
    ui::Grid &g = Sensor_grid;
    int width = 100;
    for (int c = 0; c < 4; ++c)
        width += g.colWidth(c);
    g.setWidth(width);
    g.setHeight(2 * g.rowHeight(0) + (g.rows() - 2) * g.rowHeight(kFirstDataRow) + 70);
}

// The button order differs from the order of the tests: index 0 is linear, 1 table, 2 negative
// linear. With no button set the result is empty; filling the grid and creating a sensor then do
// nothing, while shownDefinition falls back to a table.
std::optional<SensorKindOption> KV_Sensor_Editor::kindOption() const {
    if (Sensor_Type[0].value()) return SensorKindOption::Linear;
    if (Sensor_Type[2].value()) return SensorKindOption::NegativeLinear;
    if (Sensor_Type[1].value()) return SensorKindOption::Table;
    return std::nullopt;
}

logging::SensorFields KV_Sensor_Editor::fields() const {
    // Filled by position, so the order must match the members of SensorFields.
    return {txt_SensorName.text(), txt_SensorGain.text(), txt_SensorOffset.text(),  txt_SensorMin.text(),
            txt_SensorMax.text(),  txt_SensorUnit.text(), txt_SensorDecimals.text()};
}

// Collects the Out column from the first data row to the last, whatever the kind, and lays the
// result over `base`. Saving passes the slot's present definition as the base, the tester an empty
// one.
logging::SensorDefinition KV_Sensor_Editor::shownDefinition(const logging::SensorDefinition &base) const {
    QStringList out;
    for (int r = kFirstDataRow; r < Sensor_grid.rows(); ++r)
        out << Sensor_grid.textMatrix(r, 3);
    const SensorKindOption kind = kindOption().value_or(SensorKindOption::Table);
    return logging::savedDefinition(base, logging::savedProperties(kind, fields(), out));
}

void KV_Sensor_Editor::Fill_Sensor_Grid() {
    quietly([&] {
        const std::optional<SensorKindOption> kind = kindOption();
        if (!kind) return;
        const auto &log = project::document().log();
        // Entry 0 is "< Not used >", so entry 3 means definition 2. Entry 0 or no choice gives a
        // negative number, and the fill then gets no stored table.
        const int chosen = View_Log_Sensor_Combo.listIndex() - 1;
        const logging::SensorDefinition *table =
            chosen >= 0 && chosen < logging::kSensorDefs ? &log.Log_Sens_Def_Tab[size_t(chosen)] : nullptr;
        const logging::SensorGridFill fill = logging::sensorGridFill(*kind, fields(), table);
        ui::Grid &g = Sensor_grid;
        g.setCols(4);
        g.setRows(fill.rows);
        g.setFixedRows(2);
        g.setFixedCols(3);
        g.setColWidth(3, 590);
        sizeGrid();
        if (*kind == SensorKindOption::NegativeLinear) g.setRowHeight(35, 200);
        for (int c = 0; c < 4; ++c) {
            g.setTextMatrix(0, c, fill.header0[size_t(c)]);
            g.setTextMatrix(1, c, fill.header1[size_t(c)]);
        }
        // A cell without a text is skipped and keeps what the grid already shows.
        for (size_t i = 0; i < fill.cells.size(); ++i)
            for (int c = 0; c < 4; ++c)
                if (const auto &text = fill.cells[i][size_t(c)])
                    g.setTextMatrix(kFirstDataRow + int(i), c, *text);
    });
    // Outside the quiet block, so the diagram is redrawn even when the fill stopped early.
    Show_In_Diagram();
}

// Plots the grid's text rather than the stored definition, so unsaved edits show up. Column 0
// gives the labels and column 3 the values, for at most kSensorDiagramPoints rows.
void KV_Sensor_Editor::Show_In_Diagram() {
    quietly([&] {
        Sensor_chart.axisY.title = "[" + txt_SensorUnit.text() + "]";
        std::vector<std::pair<QString, QString>> rows;
        for (int r = kFirstDataRow;
             r < kFirstDataRow + logging::kSensorDiagramPoints && r < Sensor_grid.rows(); ++r)
            rows.push_back({Sensor_grid.textMatrix(r, 0), Sensor_grid.textMatrix(r, 3)});
        const auto points = logging::sensorDiagram(rows);
        Sensor_chart.setColumnCount(1);
        Sensor_chart.setRowCount(int(points.size()));
        for (size_t i = 0; i < points.size(); ++i) {
            // The chart counts rows and columns from 1, the vector from 0.
            Sensor_chart.setRowLabel(int(i) + 1, points[i].label);
            Sensor_chart.setData(int(i) + 1, 1, points[i].value);
        }
        Sensor_chart.refresh();
    });
}

void KV_Sensor_Editor::View_Log_Sensor_Combo_DropDown() {
    Sensor_combo_dropped = true;
}

void KV_Sensor_Editor::View_Log_Sensor_Combo_Click() {
    // Changes of the selection made before the list was ever dropped down must not overwrite the
    // fields.
    if (!Sensor_combo_dropped) return;
    quietly([&] {
        const int n = View_Log_Sensor_Combo.listIndex() - 1;
        if (n < 0 || n >= logging::kSensorDefs) return;
        const logging::SensorDefinition &def = project::document().log().Log_Sens_Def_Tab[size_t(n)];
        // Sensor_combo_dropped is true from here on, so sensorFieldChange ignores the fields set
        // below and the grid is filled once, at the end, from a complete set.
        txt_SensorName.setText(def[logging::kPropName] + "_new");
        const QString &kind = def[logging::kPropKind];
        const auto linearFields = [&] {
            txt_SensorGain.setText(def[logging::kPropGain]);
            txt_SensorOffset.setText(def[logging::kPropOffset]);
            txt_SensorMin.setText(def[logging::kPropMin]);
            txt_SensorMax.setText(def[logging::kPropMax]);
            txt_SensorUnit.setText(def[logging::kPropUnit]);
            txt_SensorDecimals.setText(def[logging::kPropDecimals]);
        };
        if (kind == "LIN") {
            Sensor_Type[0].setValue(true);
            linearFields();
        } else if (kind == "Tab" || kind == "TAB") {
            // A table takes only its unit and decimals from the definition; gain, offset and
            // limits keep their earlier texts.
            Sensor_Type[1].setValue(true);
            frame_Linear.setVisible(false);
            txt_SensorUnit.setText(def[logging::kPropUnit]);
            txt_SensorDecimals.setText(def[logging::kPropDecimals]);
        } else if (kind == "L2C") {
            Sensor_Type[2].setValue(true);
            linearFields();
        }
        // This also picks the group, and so the slot, that a later save goes to.
        if (const std::optional<int> group = logging::groupOptionOf(def[logging::kPropInputUnit]))
            User_Sensor_Type_option[size_t(*group)].setValue(true);
    });
    Fill_Sensor_Grid();
}

void KV_Sensor_Editor::Sensor_Type_Click(int index) {
    quietly([&] {
        switch (index) {
        case 0:
            frame_Linear.setVisible(true);
            frame_Linear.setCaption("Linear control");
            txt_Create_Sens[0].setEnabled(true);
            txt_Create_Sens[2].setEnabled(true);
            break;
        case 1:
            frame_Linear.setVisible(false);
            break;
        case 2: {
            frame_Linear.setVisible(true);
            frame_Linear.setCaption("Linear 2c control");
            // Read as a signed byte, 127 is the highest value and 128 wraps to the lowest, so
            // these two inputs mark the jump. They are locked below; only the values 25 and -25
            // can be edited.
            const QString points[] = {"127", "25", "128", "-25"};
            for (size_t i = 0; i < 4; ++i)
                txt_Create_Sens[i].setText(points[i]);
            txt_Create_Sens[0].setEnabled(false);
            txt_Create_Sens[2].setEnabled(false);
            break;
        }
        default:
            break;
        }
    });
}

void KV_Sensor_Editor::sensorFieldChange(const ui::TextBox &field) {
    // An emptied field is usually about to be retyped, so the grid keeps its last rows until there
    // is text again.
    if (Sensor_combo_dropped || field.text().isEmpty()) return;
    Fill_Sensor_Grid();
}

void KV_Sensor_Editor::Sensor_grid_Click() {
    ui::env().KeyEdit_replace = true;
}

void KV_Sensor_Editor::Sensor_grid_KeyUp(int keyCode, int) {
    quietly([&] {
        ui::Grid &g = Sensor_grid;
        // Typing alone changes only the cell's text; Enter is what makes the sensor a table and
        // redraws the diagram. On the last row Enter goes to KeyEdit like other keys.
        if (keyCode == kEnter && g.row() != g.rows() - 1) {
            Sensor_Type[1].setValue(true);
            Show_In_Diagram();
            return;
        }
        QString text = g.text();
        g.setText(ui::KeyEdit(keyCode, text));
    });
}

bool KV_Sensor_Editor::Save_New_Log_Sensor() {
    const auto &log = project::document().log();
    // No selected group counts as the first one, and the upper limit of 6 matches the seven group
    // buttons.
    const int group = std::max(0, groupGroup_.selected());
    const int slot = logging::sensorGroups()[size_t(std::min(group, 6))].slot;
    // A slot beyond the definitions in use is neither listed nor saved with the project.
    if (slot >= log.Sensor_count) {
        core::messages().show("Sensor definition " + QString::number(slot) +
                                  " is not in use, so the new sensor could not be saved there.",
                              platform::Buttons::Ok, platform::Icon::Exclamation);
        return false;
    }
    const logging::SensorDefinition next = shownDefinition(log.Log_Sens_Def_Tab[size_t(slot)]);
    if (const std::optional<QString> question = logging::replaceQuestion(log, slot, next)) {
        // Any answer but Yes leaves the slot as it was.
        if (core::messages().show(*question, platform::Buttons::YesNoDefaultNo, platform::Icon::Question) !=
            platform::Answer::Yes)
            return false;
    }
    // No list keeps the slot's old name (they follow the document); the editor's list
    // keeps its choice, and the log shows every row through the sensor as it is now.
    const int chosen = View_Log_Sensor_Combo.listIndex();
    // The list is rebuilt when definitions change, and its clear() drops the selection; that is
    // why the choice is read before this call and set again after it.
    project::document().saveSensorDefinition(slot, next);
    quietly([&] {
        if (LogShell *w = loadedLogWindow()) w->KV_Show_LogArray_Data();
        if (chosen < View_Log_Sensor_Combo.listCount()) {
            // The handler is taken off while the choice is restored. Otherwise
            // View_Log_Sensor_Combo_Click could reload the fields from the stored definition and
            // add "_new" to the name.
            auto handler = std::exchange(View_Log_Sensor_Combo.onClick, nullptr);
            View_Log_Sensor_Combo.setListIndex(chosen);
            View_Log_Sensor_Combo.onClick = std::move(handler);
        }
    });
    // The log settings offer the new sensor from now on; the editor stays in front.
    return true;
}

void KV_Sensor_Editor::cmd_SaveSensor_Click() {
    // Kept open when nothing was saved: the user may choose another group.
    if (Save_New_Log_Sensor()) Save_sensor_frame.setVisible(false);
}

void KV_Sensor_Editor::cmd_EditSensor_Click() {
    quietly([&] {
        const std::optional<SensorKindOption> kind = kindOption();
        if (!kind) return;
        const std::array<QString, 4> points{txt_Create_Sens[0].text(), txt_Create_Sens[1].text(),
                                            txt_Create_Sens[2].text(), txt_Create_Sens[3].text()};
        const auto result = logging::createSensor(*kind, points, txt_SensorGain.text());
        if (!result) return;
        // When no gain comes back, the field keeps the one that was passed in.
        if (result->gain) txt_SensorGain.setText(*result->gain);
        txt_SensorOffset.setText(result->offset);
    });
    // Needed even though the fields report their changes: sensorFieldChange ignores them once the
    // list has been dropped down.
    Fill_Sensor_Grid();
}

void KV_Sensor_Editor::valueTool(logging::SensorTool tool) {
    const QString argument = tool == logging::SensorTool::Scale ? scale_table_text.text()
                             : tool == logging::SensorTool::Set ? set_table_text.text()
                                                                : QString();
    // Capturing by reference is fine because changeSelectedOut calls the function before it
    // returns and does not keep it.
    changeSelectedOut(
        [&](const QString &cell, int) { return logging::sensorToolValue(tool, cell, argument); });
}

void KV_Sensor_Editor::steep_Click() {
    changeSelectedOut(logging::steeperValue);
}

void KV_Sensor_Editor::changeSelectedOut(
    const std::function<std::optional<QString>(const QString &, int)> &change) {
    quietly([&] {
        Sensor_Type[1].setValue(true);
        ui::Grid &g = Sensor_grid;
        // Clamped so that headings are never changed. Distances count from the clamped first row,
        // and a selection wholly inside the headings gives first > last, so the loop does not run.
        const int first = std::max(g.selTop(), kFirstDataRow), last = std::min(g.selBottom(), g.rows() - 1);
        for (int r = first; r <= last; ++r)
            if (const auto text = change(g.textMatrix(r, 3), r - first)) g.setTextMatrix(r, 3, *text);
    });
    Show_In_Diagram();
}

void KV_Sensor_Editor::cmd_Frw_Calc_Click() {
    quietly([&] {
        // A decimal comma is accepted as well as a point. If no number comes out, the result box
        // keeps its text.
        const std::optional<double> in = core::wholeNumber(QString(Text2.text()).replace(',', '.'));
        if (!in) return;
        // Scales 0 to 5 V to 0 to 255 and then by 128: 5 V becomes 32640 and 2.5 V becomes 16320.
        // The arithmetic is in double, so fractions of a volt survive.
        const std::optional<double> out = logging::forwardThrough(shownDefinition({}), *in * 255 / 5 * 128);
        if (out) Text1.setText(core::formatDecimals(*out, 2));
    });
}

void KV_Sensor_Editor::cmd_Rev_Calc_Click() {
    quietly([&] {
        const std::optional<double> out = core::wholeNumber(QString(Text1.text()).replace(',', '.'));
        if (!out) return;
        const std::optional<int> count = logging::reverseThrough(shownDefinition({}), *out);
        // Dividing by 255.0 keeps this out of integer arithmetic, where a count of 128 would give
        // 0 instead of 2.51 V.
        if (count) Text2.setText(core::formatDecimals(*count / 255.0 * 5, 2));
    });
}

void KV_Sensor_Editor::cmd_OK_Click() {
    hide();
    quietly([] { ui::windowPort().showMainWindow(); });
    // A setup guide that ran this OK brings itself back to the front afterwards.
}

void KV_Sensor_Editor::Save_mnu_Click() {
    Save_sensor_frame.setVisible(true);
}

void KV_Sensor_Editor::Sens_test_view_Click() {
    Sensor_tester_frame.setVisible(!Sensor_tester_frame.visible());
}

void KV_Sensor_Editor::Log_mnu_Click() {
    quietly([] { logWindow().form().show(); });
}

// Rebuilds the list from the first Sensor_count definitions and loses the selection; a caller that
// needs it must restore it.
void KV_Sensor_Editor::showSensorList(bool reportProgress) {
    const auto &log = project::document().log();
    View_Log_Sensor_Combo.clear();
    View_Log_Sensor_Combo.addItem(QStringLiteral("< Not used >"));
    for (int k = 0; k < log.Sensor_count; ++k) {
        View_Log_Sensor_Combo.addItem(log.Log_Sens_Def_Tab[size_t(k)][1] + ", " +
                                      log.Log_Sens_Def_Tab[size_t(k)][2]);
        if (LogShell *w = reportProgress ? loadedLogWindow() : nullptr)
            w->setProgress(55 + 5 * k / log.Sensor_count);
    }
}

} // namespace logwin
