// The main window's 2-D tables: their layout from the load sensors, the refresh of
// their values and charts, key editing, and the table limits they show.
#include <gtest/gtest.h>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ImageSize.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "mainwin/FuelPages.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/PwmPages.h"
#include "mainwin/Tables2D.h"
#include "settings/KV_settings.h"
#include "support/AppFixture.h"
#include "support/FakePlatform.h"
#include "support/SensorFixtures.h"
#include "ui/Env.h"

namespace {

constexpr int kEnter = 13, kMinus = 189, kComma = 188, kBackspace = 8, kDelete = 46, kPadDecimal = 110;
constexpr int kDigit0 = 48;

// The fixture builds the main window once per test, then each test follows one path: set bytes,
// slots or sensors, call an update or send grid keys, and read back cells, chart points, image
// bytes and marks. Setup order matters: the AFR sensor and its slot are in place before Init_Tabs
// and Update_All, which lay the tables out and fill them from that state.
class Tables2D : public testing_support::AppFixture {
protected:
    Tables2D()
        : w(mainwin::MainWindowParts::built()), t(w.tables2d()), kv(ui::form<settings::KV_settings>()) {
        app().debugLog.open(programFile("Debug_file.log"));
        // AFR = byte x 0.05 + 7.35 on the AFR input; its reverse may leave the byte range.
        testing_support::setLinearSensor(5, "LIN", "0.05", "7.35", "2", "-1000", "1000");
        // Column 4 of a sensor's row is the unit text the tables put in their headers. The lookup
        // takes two steps: Slot_AFR names an entry of an_sel, here 1, and that entry names the
        // sensor row, here 5.
        logging::state().Log_Sens_Def_Tab[5][4] = "AFR";
        logging::state().an_sel[1] = 5;
        app().core.Slot_AFR = 1;
        bytes()[175] = 1 << 3; // "COMPENSATE %"
        w.Init_Tabs();
        w.Update_All();
    }
    std::array<uint8_t, core::kImageSize> &bytes() { return app().imageState.CardBytes; }
    std::array<uint8_t, core::kImageSize> &marks() { return app().imageState.CardByte_marks; }
    static void key(ui::Grid &g, int code, int shift = 0) { g.onKeyUp(code, shift); }
    // Sends one key-up per character, so a grid stores and caps after each key and not once at the
    // end. "120" passes through 1, 12 and 120, and an intermediate value may be what stays in the
    // byte. Digits map by offset: '7' becomes 48 + 7 = 55.
    static void type(ui::Grid &g, const QString &text) {
        for (QChar ch : text)
            key(g, ch == '-' ? kMinus : ch == ',' ? kComma : kDigit0 + ch.digitValue());
    }
    // A fresh current cell in the value column, as a click puts it there.
    static void enter(ui::Grid &g, int row, int rowSel = -1) {
        g.setCol(2);
        // Steps to another row first, so that the next setRow is a real change of cell even when
        // the wanted row is already current. Without it, typing could continue the text of the
        // previous entry.
        g.setRow(row == 1 ? 2 : 1);
        g.setRow(row);
        // The far end of the selection is set last, after the row moves are done. The default of
        // -1 leaves the selection as setRow made it.
        if (rowSel >= 0) g.setRowSel(rowSel);
    }
    // Reads rows first to last, both included. Row 0 holds the headers, so data starts at row 1.
    static QStringList column(const ui::Grid &g, int col, int first, int last) {
        QStringList out;
        for (int r = first; r <= last; ++r)
            out << g.textMatrix(r, col);
        return out;
    }
    static QStringList labels(const ui::Chart &c) {
        QStringList out;
        for (int r = 1; r <= c.rowCount(); ++r)
            out << c.rowLabel(r);
        return out;
    }
    // Errors that are logged instead of thrown would otherwise pass unnoticed, so several tests
    // end by asserting that this list is empty.
    QStringList errorLines() const { return debugLines().filter("Error in"); }

    // Must stay declared before t, because members are initialised in declaration order and t is a
    // reference obtained from w.
    mainwin::MainWindowParts w;
    mainwin::Tables2D &t;
    settings::KV_settings &kv;
};

// The 21 axis texts from "0" to "10000" in steps of 500, one for each data row of a 21-row table.
QStringList rpmTexts() {
    QStringList out;
    for (int i = 0; i <= 20; ++i)
        out << QString::number(i * 500);
    return out;
}

TEST_F(Tables2D, RpmLoadsGiveRpmAxes) {
    auto &slots = image::settingsState();
    // Slot number 99 stands for RPM instead of an entry in an_sel, so these two tables need no
    // sensor for their axis.
    slots.Slot_Ign_comp1 = 99;
    slots.Slot_Fuel_comp2 = 99;
    t.Update_2D_Tables();
    const ui::Grid &ig = t.Ig_2ndMAP_Grid;
    EXPECT_EQ((QStringList{ig.textMatrix(0, 0), ig.textMatrix(0, 1), ig.textMatrix(0, 2)}),
              (QStringList{"RPM", " ", "Deg"}));
    EXPECT_EQ(column(ig, 0, 1, 21), rpmTexts());
    EXPECT_EQ(column(ig, 1, 1, 21), QStringList(21, QString()));
    // The ignition chart takes its labels from column 1, which is empty for an RPM load. The fuel
    // RPM chart below is labelled with the rpm values themselves.
    EXPECT_EQ(labels(w.ignition().Ig2ndMapChart), QStringList(21, QString()));
    const ui::Grid &rpm = t.Fuel_RPM_Grid;
    EXPECT_EQ((QStringList{rpm.textMatrix(0, 0), rpm.textMatrix(0, 1), rpm.textMatrix(0, 2)}),
              (QStringList{"RPM", "", "%"}));
    EXPECT_EQ(labels(w.fuel().FuelRpmChart), rpmTexts());

    // The build shows the rpm axis in its own format, and a load of RPM has no unit.
    t.Init_2D_Tables();
    // Init_2D_Tables pads the first value to "000", where the update writes "0". The texts
    // therefore tell which of the two calls wrote the axis last.
    EXPECT_EQ(column(rpm, 0, 1, 3), (QStringList{"000", "500", "1000"}));
    EXPECT_EQ(rpm.textMatrix(21, 0), "10000");
    EXPECT_EQ(ig.textMatrix(0, 1), "") << "no sensor lookup for RPM";
    EXPECT_EQ(ig.rows(), 22);
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join('\n').toStdString();
}

TEST_F(Tables2D, SensorLoadsGiveVoltsAndSensorValues) {
    // The value equals the raw count: the axes show the counts each row converts.
    testing_support::setLinearSensor(7, "LIN", "128", "0", "0", "0", "70000");
    logging::state().Log_Sens_Def_Tab[7][4] = "kPa";
    logging::state().an_sel[2] = 7;
    auto &slots = image::settingsState();
    // All three tables share slot 2, so one sensor definition drives the axes of two 21-row grids
    // and the 17-row lambda grid.
    slots.Slot_Ign_comp1 = 2;
    slots.Slot_Fuel_comp1 = 2;
    slots.Slot_Lambda_load = 2;
    t.Update_2D_Tables();
    const ui::Grid &ig = t.Ig_2ndMAP_Grid;
    EXPECT_EQ((QStringList{ig.textMatrix(0, 0), ig.textMatrix(0, 1)}), (QStringList{"V", "kPa"}));
    EXPECT_EQ(column(ig, 0, 1, 3), (QStringList{"0.00", "0.25", "0.50"}));
    // 5 V corresponds to raw 255 x 128 = 32640. Twenty steps over 21 rows give 32640 / 20 = 1632
    // counts and 5 / 20 = 0.25 V per row.
    EXPECT_EQ(column(ig, 1, 1, 3), (QStringList{"0", "1632", "3264"}));
    EXPECT_EQ(ig.textMatrix(21, 1), "32640");
    EXPECT_EQ(labels(w.ignition().Ig2ndMapChart).mid(0, 2), (QStringList{"0", "1632"}));
    EXPECT_EQ(labels(w.fuel().FuelMapChart).last(), "32640");
    const ui::Grid &lambda = t.Fuel_Lambda_Grid;
    EXPECT_EQ((QStringList{lambda.textMatrix(0, 0), lambda.textMatrix(0, 1), lambda.textMatrix(0, 2)}),
              (QStringList{"Volt", "kPa", "AFR"}));
    // The lambda grid has 17 rows, hence 16 steps of 0.3125 V and 2040 counts. Row 11 is ten steps
    // up: 3.125 V, shown as 3.13, and 20400 counts.
    const struct {
        int row;
        const char *volts;
        const char *raw;
    } rows[] = {{2, "0.31", "2040"}, {3, "0.63", "4080"}, {11, "3.13", "20400"}, {17, "5.00", "32640"}};
    for (const auto &r : rows) {
        EXPECT_EQ(lambda.textMatrix(r.row, 0), r.volts) << r.row;
        EXPECT_EQ(lambda.textMatrix(r.row, 1), r.raw) << r.row;
    }
    EXPECT_TRUE(w.fuel().FuelLambdaChart.axisY.autoScale);
}

TEST_F(Tables2D, FuelMapGridFollowsItsTabsHeight) {
    ui::Grid &g = t.Fuel_MAP_Grid;
    // The layout switches just above 6000. At 6001 the grid gets a fixed height of 5400 and the
    // narrower width; at exactly 6000 its height follows from the tab height less its own top and
    // a margin of 500.
    w.fuel().SSTab_Fuel.setHeight(6001);
    t.Update_2D_Tables();
    EXPECT_EQ(g.height(), 5400);
    EXPECT_EQ(g.width(), 1750);
    w.fuel().SSTab_Fuel.setHeight(6000);
    t.Update_2D_Tables();
    EXPECT_EQ(g.height(), 6000 - g.top() - 500);
    EXPECT_EQ(g.width(), 2000);
}

TEST_F(Tables2D, FuelChartsTakeTheFunctionsRanges) {
    const ui::Chart &map = w.fuel().FuelMapChart;
    const ui::Chart &rpm = w.fuel().FuelRpmChart;
    // Nothing chosen yet: the build's ranges stay.
    kv.FUEL_2nd_MAP_Function_Combo.setListIndex(-1);
    // The build sets the default ranges and the update follows it at once. With no function
    // selected the update has to leave them alone, which the next four checks confirm.
    t.Init_2D_Tables();
    t.Update_2D_Tables();
    EXPECT_EQ(map.axisY.minimum, -100);
    EXPECT_EQ(map.axisY.maximum, 150);
    EXPECT_EQ(rpm.axisY.maximum, 200);
    EXPECT_EQ(t.Fuel_MAP_Grid.textMatrix(0, 2), "ms");

    kv.FUEL_2nd_MAP_Function_Combo.setListIndex(1);
    // Option 1 selects the wide scale for the map chart. The rpm chart's maximum also changes
    // here, from the build's 200 to 150, but does not follow the map's 450.
    kv.outputs().Fuel_2nd_comp_scale_option[1].setValue(true);
    t.Update_2D_Tables();
    EXPECT_EQ(map.axisY.maximum, 450);
    EXPECT_EQ(map.axisY.divisions, 11);
    EXPECT_EQ(t.Fuel_MAP_Grid.textMatrix(0, 2), "%");
    EXPECT_EQ(rpm.axisY.maximum, 150) << "its own scale";
    // Going back to option 0 must undo the wide range completely: -100 to 150 over 5 divisions,
    // which is 50 per division.
    kv.outputs().Fuel_2nd_comp_scale_option[0].setValue(true);
    t.Update_2D_Tables();
    EXPECT_EQ(map.axisY.minimum, -100);
    EXPECT_EQ(map.axisY.maximum, 150);
    EXPECT_EQ(map.axisY.divisions, 5);
}

TEST_F(Tables2D, TheRefreshShowsTheImage) {
    for (auto [i, v] : {std::pair{191, 128},
                        {192, 0},
                        {193, 255},
                        {100, 100},
                        {101, 255},
                        {102, 66},
                        {2, 0x81},
                        {154, 147},
                        {215, 1}})
        bytes()[size_t(i)] = uint8_t(v);
    w.Update_All();
    // Ignition cells show (byte - 128) / 5. Byte 128 gives 0.0, byte 0 gives -25.6 and byte 255
    // gives 127 / 5 = 25.4.
    EXPECT_EQ(column(t.Ig_2ndMAP_Grid, 2, 1, 3), (QStringList{"0.0", "-25.6", "25.4"}));
    EXPECT_EQ(w.ignition().Ig2ndMapChart.data(2, 1), -25.6);
    // On this scale fuel cells show byte - 100, so 100, 255 and 66 become 0, 155 and -34.
    EXPECT_EQ(column(t.Fuel_MAP_Grid, 2, 1, 3), (QStringList{"0", "155", "-34"}));
    EXPECT_EQ(w.fuel().FuelMapChart.data(3, 1), -34);
    // Byte 2 is shown bit by bit, with bit i on check box i. 0x81 has bits 0 and 7 set, so just
    // the first and last boxes are ticked.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(kv.engine().ADG_check[size_t(i)].value(), i == 0 || i == 7 ? 1 : 0) << i;
    // 147 x 0.05 + 7.35 = 14.7. The same number must reach the cell, the shown-value array and the
    // chart.
    EXPECT_EQ(t.Fuel_Lambda_Grid.textMatrix(1, 2), "14.7");
    EXPECT_EQ(image::settingsState().CardByte_shown_value[154], 14.7);
    EXPECT_EQ(w.fuel().FuelLambdaChart.data(1, 1), 14.7);
    EXPECT_FALSE(w.fuel().SSTab_Fuel.tabVisible(4)) << "on, but not wide-band";
    EXPECT_EQ(marks()[2], 0) << "the refresh marks nothing";

    // An image with the other scale shows it in the refresh that loads it.
    bytes()[5] = 0x40;
    // The value 1 left tab 4 hidden above, while 3 adds bit 1 and makes it visible.
    bytes()[215] = 3;
    w.Update_All();
    // With 0x40 in byte 5 a cell shows 2 x byte - 100. The unchanged bytes 100, 255 and 66 now
    // read 100, 410 and 32, so the scale must be read before the cells are filled.
    EXPECT_EQ(column(t.Fuel_MAP_Grid, 2, 1, 3), (QStringList{"100", "410", "32"}));
    EXPECT_TRUE(w.fuel().SSTab_Fuel.tabVisible(4));
    EXPECT_EQ(kv.outputs().Fuel_2nd_comp_scale_option[1].value(), true);
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join('\n').toStdString();
}

TEST_F(Tables2D, Ig2ndMapTypingAndPaste) {
    ui::Grid &g = t.Ig_2ndMAP_Grid;
    enter(g, 1);
    type(g, "1,3");
    // 1.3 x 5 + 128 = 134.5, stored as 134. The typed text stays until Enter, which rewrites the
    // cell from the byte: (134 - 128) / 5 = 1.2.
    EXPECT_EQ(bytes()[191], 134);
    EXPECT_EQ(marks()[191], 255);
    EXPECT_EQ(t.minText.text(), "-25.6") << "every key shows the limits";
    key(g, kEnter);
    EXPECT_EQ(g.textMatrix(1, 2), "1.2");
    EXPECT_EQ(g.row(), 2);

    enter(g, 4);
    key(g, kMinus);
    EXPECT_EQ(g.textMatrix(4, 2), "-");
    // A lone minus sign is an unfinished number, and the byte reads 128, which is 0 degrees. Once
    // the 4 follows, the byte becomes 128 - 4 x 5 = 108.
    EXPECT_EQ(bytes()[194], 128);
    type(g, "4");
    EXPECT_EQ(bytes()[194], 108);
    EXPECT_EQ(w.ignition().Ig2ndMapChart.data(4, 1), -4);
    // Not typing keys here.
    for (int k : {kBackspace, kDelete, kPadDecimal}) {
        key(g, k);
        EXPECT_EQ(g.textMatrix(4, 2), "-4") << k;
        EXPECT_EQ(bytes()[194], 108) << k;
    }
    // The byte is set behind the grid's back, without a refresh. If Backspace stored the cell's
    // old text, the 7 or the cleared mark would change.
    bytes()[195] = 7;
    marks()[195] = 0;
    enter(g, 5);
    key(g, kBackspace);
    EXPECT_EQ(marks()[195], 0);
    EXPECT_EQ(bytes()[195], 7);

    // A pasted block is capped, stored and marked; the selection stays.
    marks() = {};
    // The copied lines are separated by carriage returns. 2 gives 128 + 10 = 138, 30 is capped to
    // 25.4 and gives 255, and -40 is capped to -25.6 and gives 0.
    ui::env().Grid_copy_text = "2\r30\r-40";
    enter(g, 1, 3);
    int paste = 22;
    g.onKeyPress(paste);
    EXPECT_EQ(bytes()[191], 138);
    EXPECT_EQ(bytes()[192], 255);
    EXPECT_EQ(bytes()[193], 0);
    for (int i : {191, 192, 193})
        EXPECT_EQ(marks()[size_t(i)], 255) << i;
    EXPECT_EQ(column(g, 2, 1, 3), (QStringList{"2.0", "25.4", "-25.6"}));
    EXPECT_EQ(g.selTop(), 1);
    EXPECT_EQ(g.selBottom(), 3);
}

TEST_F(Tables2D, FuelMapTypingOnBothScales) {
    ui::Grid &g = t.Fuel_MAP_Grid;
    const struct {
        int scale;
        const char *typed;
        const char *text;
        int byte;
        const char *max;
        const char *afterEnter;
    } cases[] = {
        {0, "10", "10", 110, "155", "10"},       {0, "200", "155", 255, "155", "155"},
        {0, "-150", "-100", 0, "155", "-100"},   {0x40, "33", "33", 66, "410", "32"},
        {0x40, "500", "410", 255, "410", "410"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Changed without a refresh, so the key handler has to take the scale from the image at
        // the time of the key, not from an earlier layout.
        bytes()[5] = uint8_t(c.scale);
        enter(g, 5);
        type(g, c.typed);
        EXPECT_EQ(g.textMatrix(5, 2), c.text);
        EXPECT_EQ(bytes()[104], c.byte);
        EXPECT_EQ(marks()[104], 255);
        EXPECT_EQ(t.maxText.text(), c.max) << "the limits of the image's scale";
        key(g, kEnter);
        EXPECT_EQ(g.textMatrix(5, 2), c.afterEnter);
        EXPECT_EQ(g.row(), 6);
    }
    // Enter on the last row stays there.
    enter(g, 21);
    key(g, kEnter);
    EXPECT_EQ(g.row(), 21);
}

TEST_F(Tables2D, TypingIntoSelectedRowsStoresThemAllAndShowsTheCurrentOnly) {
    ui::Grid &g = t.Fuel_MAP_Grid;
    for (int i = 100; i <= 120; ++i)
        bytes()[size_t(i)] = 100;
    w.Update_All();
    marks() = {};
    // Rows 3 to 8 map to bytes 102 to 107, since the byte index is 99 + row. Byte 108 belongs to
    // row 9 and guards the end of the range.
    enter(g, 3, 8);
    type(g, "5");
    for (int r = 3; r <= 8; ++r) {
        EXPECT_EQ(bytes()[size_t(99 + r)], 105) << r;
        EXPECT_EQ(marks()[size_t(99 + r)], 255) << r;
        EXPECT_EQ(w.fuel().FuelMapChart.data(r, 1), 5) << r;
    }
    EXPECT_EQ(bytes()[108], 100) << "row 9 is not selected";
    EXPECT_EQ(column(g, 2, 3, 8), (QStringList{"5", "0", "0", "0", "0", "0"}));
    // Enter rewrites the selected cells from their bytes, then moves one row down from the current
    // row 3 and not from the end of the selection.
    key(g, kEnter);
    EXPECT_EQ(g.row(), 4);
    EXPECT_EQ(column(g, 2, 3, 8), QStringList(6, "5"));

    // Releasing C or V after a copy or paste changes nothing.
    marks() = {};
    ui::env().Grid_copy_text = "9\r8";
    enter(g, 10, 14);
    int paste = 22;
    g.onKeyPress(paste);
    // Code 86 with shift 2 is the release of Ctrl+V. It arrives after the paste is done and must
    // not be taken for typing.
    key(g, 86, 2);
    EXPECT_EQ(bytes()[109], 109);
    EXPECT_EQ(bytes()[110], 108);
    EXPECT_EQ(bytes()[111], 100) << "rows beyond the copied lines store their own text";
    EXPECT_EQ(marks()[109], 0) << "pasted rows are not marked";
    EXPECT_EQ(g.selTop(), 10);
    EXPECT_EQ(g.selBottom(), 14);
}

TEST_F(Tables2D, LambdaTypingAndItsCopyOfTheRawBytes) {
    ui::Grid &g = t.Fuel_Lambda_Grid;
    for (int i = 0; i < 17; ++i)
        bytes()[size_t(154 + i)] = uint8_t(100 + i);
    w.Update_All();
    marks() = {};
    enter(g, 2);
    type(g, "120");
    // The keys give 1, 12 and 120. 1 converts to (1 - 7.35) / 0.05 = -127 and is not stored, 12
    // gives 93 and is stored, and 120 is capped to 100, which converts to 1853 and is not stored.
    EXPECT_EQ(g.textMatrix(2, 2), "100");
    EXPECT_EQ(bytes()[155], 93) << "12 was stored; 100 converts beyond a byte and leaves it";
    EXPECT_EQ(marks()[155], 255);
    enter(g, 3);
    type(g, "14,7");
    EXPECT_EQ(bytes()[156], 147);

    const auto before = bytes();
    enter(g, 5);
    key(g, 67, 2);
    // The copy holds the raw bytes of the whole table, not the shown AFR values and not just the
    // current row. A line end follows each number, including the last.
    QString expected;
    for (int i = 0; i < 17; ++i)
        expected += QString::number(before[size_t(154 + i)]) + "\r\n";
    EXPECT_EQ(fakes->clipboard->text(), expected);
    EXPECT_EQ(bytes(), before);
    key(g, 67, 3);
    EXPECT_FALSE(g.onKeyPress) << "no paste in this grid";
}

TEST_F(Tables2D, LimitsAndTheSetValueText) {
    EXPECT_TRUE(t.minText.locked);
    EXPECT_TRUE(t.maxText.locked);
    app().core.Dataset_ID = 100;
    bytes()[44] = 0x30;
    t.Get_igrpm_maxmin();
    EXPECT_EQ(t.limits.Table_factor, 10);
    // With factor 10 the limits are -128 / 10 and 127 / 10.
    EXPECT_EQ(t.minText.text(), "-12.8");
    EXPECT_EQ(t.maxText.text(), "12.7");
    t.Get_igmap_maxmin();
    t.Get_fuelmap_maxmin();
    // The factor and offset are still those of the ignition map getter called just before. The
    // fuel map getter replaces the limit texts but leaves these two as they were.
    EXPECT_EQ(t.limits.Table_factor, 5);
    EXPECT_EQ(t.limits.Table_offset, 128);
    EXPECT_EQ(t.maxText.text(), "155");
    // Set_MaxMin_Table_Text checks against the limits fetched last, so the ignition limits have to
    // be fetched again before the loop. Values within them, and an empty text, stay as typed, even
    // with a decimal comma.
    t.Get_igmap_maxmin();
    for (auto [typed, held] : {std::pair{"30", "25.4"}, {"-30", "-25.6"}, {"1,5", "1,5"}, {"", ""}}) {
        t.set_table_text.setText(typed);
        t.Set_MaxMin_Table_Text();
        EXPECT_EQ(t.set_table_text.text(), held) << typed;
    }
    t.Get_fuellambda_maxmin();
    EXPECT_EQ(t.minText.text(), "7.35");
    // The upper limit is taken at raw 32767, just under 256 x 128, so it is 255.99 x 0.05 + 7.35 =
    // 20.15 and not the 20.10 of byte 255.
    EXPECT_EQ(t.maxText.text(), "20.15");
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join('\n').toStdString();
}

TEST_F(Tables2D, PwmLimitsTakeTheBoostRangeOnPwm1WithClosedLoopBoost) {
    // Boost = raw x 0.01 / 128 - 1: -1 at raw 0, 1.56 at raw 32767 (three decimals).
    testing_support::setLinearSensor(8, "LIN", "0.01", "-1", "3");
    logging::state().an_sel[3] = 8;
    app().core.Slot_Boost = 3;
    kv.outputs().BoostControlPICheck.setValue(1);
    // The getters look at the open tabs to decide which table they serve, so the tabs must be
    // selected before each call.
    w.mapTabs().setTab(3);
    w.pwm().SSTab_PWM.setTab(0);
    t.Get_pwm_map_maxmin();
    EXPECT_EQ(t.minText.text(), "-1.00");
    EXPECT_EQ(t.maxText.text(), "1.56");
    EXPECT_EQ(t.limits.Table_factor, 0);
    w.pwm().SSTab_PWM.setTab(2);
    t.Get_pwm_map_maxmin();
    EXPECT_EQ(t.maxText.text(), "100");
    EXPECT_EQ(t.limits.Table_factor, 2);
    // The compensation's getter acts on its own tab only.
    t.minText.setText("min");
    t.Get_pwm_rpm_maxmin();
    EXPECT_EQ(t.minText.text(), "min");
    w.pwm().SSTab_PWM.setTab(1);
    t.Get_pwm_rpm_maxmin();
    EXPECT_EQ(t.minText.text(), "-1.00");
    EXPECT_EQ(t.maxText.text(), "1.56");
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join('\n').toStdString();
}

} // namespace
