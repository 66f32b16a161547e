// The main window's PWM maps: the duty and boost rules, the layouts by each map's load,
// the refresh of their values and captions, and their key editing.
#include <gtest/gtest.h>

#include "core/Context.h"
#include "core/ImageSize.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "mainwin/CompensationBars.h"
#include "mainwin/MainScroll.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/PwmCells.h"
#include "mainwin/PwmPages.h"
#include "settings/SettingsFixture.h"
#include "support/SensorFixtures.h"
#include "ui/Env.h"

namespace {

// Calls the key-up handler directly with no shift state, so no shown window or keyboard focus is
// needed. The text and the image byte must both be updated within this call.
void release(ui::Grid &g, int code) {
    g.onKeyUp(code, 0);
}

using namespace mainwin;

// These are virtual key codes as key-up reports them, not characters: comma is 188 here, while its
// character code is 44.
constexpr int kDigit0 = 48, kComma = 188, kBackspace = 8, kEnter = 13, kMinus = 189;
// Rows of the sensor definition table. The fixture assigns them to the analog inputs 2 and 3.
constexpr int kBoostSensor = 8, kLoadSensor = 7;

TEST(PwmCells, DutyAndBoostRules) {
    // One byte unit is half a percent. Showing a byte does not cap it, so 255 reads 127.5.
    const struct {
        uint8_t byte;
        const char *text;
    } duties[] = {{0, "0.0"}, {1, "0.5"}, {200, "100.0"}, {255, "127.5"}};
    for (const auto &c : duties)
        EXPECT_EQ(pwm::dutyText(c.byte), c.text) << int(c.byte);
    // The number is doubled and its fraction dropped: 12.3 gives 24.6 and is stored as 24. Comma
    // and point both work as the decimal sign, and negative or unreadable text becomes 0.
    const struct {
        const char *text;
        int byte;
    } typed[] = {{"12,3", 24}, {"12.5", 25}, {"100", 200}, {"-5", 0}, {"", 0}, {"abc", 0}, {"45,", 90}};
    for (const auto &c : typed)
        EXPECT_EQ(pwm::dutyByte(c.text), c.byte) << c.text;
    // A text within the limits comes back unchanged, comma included. Outside them it is replaced
    // by the limit.
    const struct {
        const char *text;
        const char *capped;
    } caps[] = {{"120", "100"}, {"100", "100"}, {"99,5", "99,5"}, {"-1", "0"}, {"0", "0"}};
    for (const auto &c : caps)
        EXPECT_EQ(pwm::capText(c.text, 100, 0), c.capped) << c.text;
    // The maps lie 21 bytes apart, one byte per row: 896 + 3 * 21 = 959. Row r of map k is thus
    // byte mapBase(k) + r - 1, which the byte numbers in the tests below rely on.
    EXPECT_EQ(pwm::mapBase(1), 896);
    EXPECT_EQ(pwm::mapBase(4), 959);
}

class PwmBoostRules : public testing_support::AppFixture {};

TEST_F(PwmBoostRules, BoostTargetsGoThroughTheBoostSensor) {
    // 0.01 bar per byte unit.
    testing_support::setLinearSensor(kBoostSensor, "LIN", "0.01", "0");
    EXPECT_EQ(pwm::boostText(kBoostSensor, 150), "1.5");
    EXPECT_EQ(pwm::boostText(-1, 150), "") << "no sensor, no text";
    EXPECT_EQ(pwm::boostByte(kBoostSensor, "1,5"), std::optional<uint8_t>(150));
    // Unlike a duty, a boost text without a digit yields no value instead of 0, so the caller can
    // leave the stored byte alone.
    for (const char *noDigit : {"", "-", ","})
        EXPECT_EQ(pwm::boostByte(kBoostSensor, noDigit), std::nullopt) << noDigit;
    EXPECT_EQ(pwm::boostByte(-1, "1"), std::nullopt);
}

// Builds the window over a known image with two linear sensors. The sensors and load fields are
// set before the tabs are initialised, because layouts and captions are derived from them.
class PwmMaps : public testing_support::SettingsFixture {
protected:
    PwmMaps() : w(mainwin::MainWindowParts::built()), p(w.pwm()) {
        app().debugLog.open(programFile("Debug_file.log"));
        auto &log = logging::state();
        // The load sensor's value equals the raw count; the boost sensor reads 0.01 bar per unit.
        testing_support::setLinearSensor(kLoadSensor, "LIN", "128", "0", "0", "0", "70000");
        log.Log_Sens_Def_Tab[kLoadSensor][4] = "kPa";
        log.an_sel[2] = kLoadSensor;
        testing_support::setLinearSensor(kBoostSensor, "LIN", "0.01", "0");
        log.Log_Sens_Def_Tab[kBoostSensor][4] = "bar";
        log.an_sel[3] = kBoostSensor;
        // Each byte holds two load fields: the low four bits belong to the odd map, the high four
        // to the even one.
        bytes()[186] = 0x11; // maps 1 and 2 over the throttle
        bytes()[187] = 0x11;
        w.Init_Tabs();
        w.Update_All();
        w.Update_Tabs();
        w.Update_All();
    }
    std::array<uint8_t, core::kImageSize> &bytes() { return app().imageState.CardBytes; }
    std::array<uint8_t, core::kImageSize> &marks() { return app().imageState.CardByte_marks; }
    ui::Grid &grid(int k) { return p.PWM_MAP_Grid.byIndex(k); }
    ui::Chart &chart(int k) { return p.PwmMapChart.byIndex(k); }
    settings::KV_settings &kv() { return window(); }
    // Needed after load fields change. The first refresh brings the load slots up to date,
    // Update_Tabs lays out the grids, and the second refresh runs on the finished layouts.
    void reload() {
        w.Update_All();
        w.Update_Tabs();
        w.Update_All();
    }
    // Accepts digits, comma and minus. For other characters digitValue() returns -1 and the key
    // would be 47, so a decimal point cannot be typed this way.
    static void type(ui::Grid &g, const QString &text) {
        for (QChar ch : text) {
            int key = ch == ',' ? kComma : ch == '-' ? kMinus : kDigit0 + ch.digitValue();
            release(g, key);
        }
    }
    // The value column is the last one in both the two-column and three-column layouts. Going
    // through another row first makes the final setRow a real row change even if that row was
    // already current.
    static void enter(ui::Grid &g, int row) {
        g.setCol(g.cols() - 1);
        g.setRow(row == 1 ? 2 : 1);
        g.setRow(row);
    }
    // Both ends are included. Callers start at 1 to skip the header row.
    static QStringList column(const ui::Grid &g, int col, int first, int last) {
        QStringList out;
        for (int r = first; r <= last; ++r)
            out << g.textMatrix(r, col);
        return out;
    }
    static QStringList rowTexts(const ui::Grid &g, int r) {
        QStringList out;
        for (int c = 0; c < g.cols(); ++c)
            out << g.textMatrix(r, c);
        return out;
    }
    QStringList errorLines() const { return debugLines().filter("Error in"); }

    mainwin::MainWindowParts w;
    // Refers into w, so w has to be declared, and thereby built, first.
    PwmPages &p;
};

TEST_F(PwmMaps, EachMapTakesTheLayoutOfItsLoad) {
    // Low four bits first: 0x61 gives map 1 field 1 and map 2 field 6, and 0x73 gives map 3 field
    // 3 and map 4 field 7.
    bytes()[186] = 0x61; // map 1 throttle, map 2 the empty entry (RPM slot, sensor layout)
    bytes()[187] = 0x73; // map 3 coolant, map 4 RPM
    // Fills map 4 with 0 to 20, so its first rows must read 0.0, 0.5 and 1.0 percent.
    for (int i = 0; i < 21; ++i)
        bytes()[size_t(959 + i)] = uint8_t(i);
    reload();
    const ui::Grid &sensor = grid(1);
    EXPECT_EQ(sensor.rows(), 22);
    EXPECT_EQ(sensor.cols(), 3);
    EXPECT_EQ((QList<int>{sensor.width(), sensor.height(), sensor.fixedRows(), sensor.fixedCols()}),
              (QList<int>{1750, 5400, 1, 2}));
    EXPECT_EQ(rowTexts(sensor, 0), (QStringList{"Volt", "kPa", "%"}));
    // Row r stands for (r - 1) * 0.25 volts, so the 21 value rows end at 5.00.
    EXPECT_EQ(column(sensor, 0, 1, 3), (QStringList{"0.00", "0.25", "0.50"}));
    EXPECT_EQ(sensor.textMatrix(21, 0), "5.00");
    // The empty entry stands for RPM: no sensor is looked up, nothing is shown for it.
    const ui::Grid &empty = grid(2);
    EXPECT_EQ(empty.cols(), 3);
    EXPECT_EQ(rowTexts(empty, 0), (QStringList{"Volt", "", "%"}));
    EXPECT_EQ(column(empty, 1, 1, 21), QStringList(21, QString()));
    EXPECT_EQ(image::settingsState().Slot_PWM_load[2], 99);

    const ui::Grid &rpm = grid(4);
    EXPECT_EQ(rpm.rows(), 22);
    EXPECT_EQ((QList<int>{rpm.cols(), rpm.width(), rpm.height(), rpm.fixedCols()}),
              (QList<int>{2, 1320, 5375, 1}));
    EXPECT_EQ(rowTexts(rpm, 0), (QStringList{"RPM", "%"}));
    // The RPM layout has no volt column. Row r stands for (r - 1) * 500, and the first label is
    // written "000".
    EXPECT_EQ(column(rpm, 0, 1, 3), (QStringList{"000", "500", "1000"}));
    EXPECT_EQ(rpm.textMatrix(21, 0), "10000");
    EXPECT_EQ(column(rpm, 1, 1, 3), (QStringList{"0.0", "0.5", "1.0"}));
    EXPECT_EQ(chart(4).rowLabel(3), "1000");
    // The chart's axis ends at the top speed of the fuel grid, not at the last row label.
    EXPECT_EQ(chart(4).axisX.maximum, image::settingsState().Fuel_grid_top_rpm);
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join('\n').toStdString();
}

TEST_F(PwmMaps, SensorLayoutConvertsEachRowsVoltage) {
    const ui::Grid &g = grid(1);
    EXPECT_EQ(rowTexts(g, 0), (QStringList{"Volt", "kPa", "%"}));
    // Five volts correspond to 255 * 128 = 32640, so a step of 0.25 volts, one twentieth of that,
    // adds 1632.
    EXPECT_EQ(column(g, 1, 1, 3), (QStringList{"0", "1632", "3264"}));
    EXPECT_EQ(g.textMatrix(21, 1), "32640");
    EXPECT_EQ(chart(1).rowLabel(21), "32640");
    EXPECT_EQ(chart(1).axisX.maximum, 5);
    EXPECT_FALSE(chart(1).axisY.autoScale);
    EXPECT_EQ(chart(1).axisY.maximum, 100);
}

TEST_F(PwmMaps, TheRefreshShowsDutiesOrBoostTargetsAndTheCaption) {
    // Bytes 896 to 898 are the first three rows of map 1, and 917 is the first row of map 2. The
    // latter must stay 75.0 percent when map 1 turns into a boost map.
    bytes()[896] = 0;
    bytes()[897] = 1;
    bytes()[898] = 255;
    bytes()[917] = 150;
    reload();
    EXPECT_EQ(column(grid(1), 2, 1, 3), (QStringList{"0.0", "0.5", "127.5"}));
    EXPECT_EQ(chart(1).data(3, 1), 127.5);
    EXPECT_EQ(p.SSTab_PWM.tabCaption(0), "PWM1");
    EXPECT_EQ(image::settingsState().CardByte_shown_value[917], 75);

    // Changing the check box in the settings window must by itself set bit 0 of byte 22 and redraw
    // map 1; no reload follows. The bytes stay the same and are now read through the sensor, so
    // 255 becomes 2.55 bar.
    kv().outputs().BoostControlPICheck.setValue(1);
    EXPECT_EQ(bytes()[22] & 1, 1);
    EXPECT_EQ(p.SSTab_PWM.tabCaption(0), "PWM1 Boost control");
    EXPECT_EQ(rowTexts(grid(1), 0), (QStringList{"Volt", "kPa", "bar"}));
    EXPECT_EQ(column(grid(1), 2, 1, 3), (QStringList{"0", "0.01", "2.55"}));
    EXPECT_TRUE(chart(1).axisY.autoScale);
    // The other maps stay duties.
    EXPECT_EQ(rowTexts(grid(2), 0).last(), "%");
    EXPECT_EQ(grid(2).textMatrix(1, 2), "75.0");

    kv().outputs().BoostControlPICheck.setValue(0);
    EXPECT_EQ(p.SSTab_PWM.tabCaption(0), "PWM1");
    EXPECT_EQ(grid(1).textMatrix(3, 2), "127.5");
}

TEST_F(PwmMaps, AResizeRelayoutShowsTheValuesWithoutARefresh) {
    bytes()[187] = 0x71; // map 4 over RPM
    reload();
    // These bytes are written after the reload, so the texts below can come only from Update_Tabs.
    // Map k gets 10 * k, shown as 5 * k percent.
    for (int k = 1; k <= 4; ++k)
        bytes()[size_t(pwm::mapBase(k))] = uint8_t(10 * k);
    w.Update_Tabs();
    EXPECT_EQ(grid(1).textMatrix(1, 2), "5.0");
    EXPECT_EQ(grid(2).textMatrix(1, 2), "10.0");
    EXPECT_EQ(grid(3).textMatrix(1, 2), "15.0");
    // Map 4 has the RPM layout, so its values are in column 1 instead of 2.
    EXPECT_EQ(grid(4).textMatrix(1, 1), "20.0");
}

TEST_F(PwmMaps, TheRefreshRepairsLoadFieldsAboveEight) {
    // Remembers the length of the log so that the checks see just the lines added by this refresh.
    const qsizetype before = debugLines().size();
    // The fields are 10 for map 1 and 9 for map 2. Both are too high, so both are reset to 0 and
    // one error is logged for each.
    bytes()[186] = 0x9A;
    w.Update_All();
    EXPECT_EQ(bytes()[186], 0x00);
    EXPECT_EQ(
        debugLines().mid(before).filter("signal selection"),
        (QStringList{"Error in PWM1 signal selection setting", "Error in PWM2 signal selection setting"}));
    EXPECT_EQ(kv().pwm_combo.byIndex(1).listIndex(), 0);
    EXPECT_EQ(marks()[186], 255) << "the lists' change marks it";

    // Eight is no entry: the lists keep their choice and the refresh reports it.
    kv().pwm_combo.byIndex(1).setListIndex(2);
    kv().pwm_combo.byIndex(2).setListIndex(3);
    const qsizetype later = debugLines().size();
    // Both fields are 8, which the repair lets through. The refresh then logs a single error for
    // the two, and the byte stays as it is.
    bytes()[186] = 0x88;
    w.Update_All();
    EXPECT_EQ(bytes()[186], 0x88);
    EXPECT_EQ(kv().pwm_combo.byIndex(1).listIndex(), 2);
    EXPECT_EQ(kv().pwm_combo.byIndex(2).listIndex(), 3);
    EXPECT_EQ(debugLines().mid(later).filter("Error in"),
              QStringList{"Error in Update AllInvalid property value"});
}

TEST_F(PwmMaps, AfterARefreshEverySlotFollowsItsField) {
    // The compensation field sits in bits 3 to 5: 0x28 >> 3 is 5.
    bytes()[182] = 0x28; // compensation: field 5
    bytes()[186] = 0x76;
    bytes()[187] = 0x20;
    w.Update_All();
    // Slot 0 is the compensation, slots 1 to 4 are the maps. A slot is its field plus one, so 5, 0
    // and 2 give 6, 1 and 3, while fields 6 and 7 both give 99, meaning no sensor.
    const std::array<int16_t, 5> expected{6, 99, 99, 1, 3};
    EXPECT_EQ(image::settingsState().Slot_PWM_load, expected);
}

TEST_F(PwmMaps, TypingAndPastingDuties) {
    ui::Grid &g = grid(2);
    enter(g, 4);
    // Cleared after the row is entered, so the mark checked below comes from the typing.
    marks() = {};
    std::vector<int> stored;
    for (int key : {kDigit0 + 1, kDigit0 + 2, kComma, kDigit0 + 3}) {
        release(g, key);
        stored.push_back(bytes()[920]);
    }
    // The byte follows each key: "1" gives 2, "12" gives 24, and the comma and the 3 change
    // nothing, as 24.6 is cut to 24. Row 4 of map 2 is byte 917 + 3 = 920.
    EXPECT_EQ(stored, (std::vector<int>{2, 24, 24, 24}));
    EXPECT_EQ(marks()[920], 255);
    // While typing, the chart plots the typed number. Enter then shows the stored byte again,
    // hence 12.0 in the grid.
    EXPECT_EQ(chart(2).data(4, 1), 12.3);
    calls.clear();
    release(g, kEnter);
    EXPECT_EQ(grid(2).textMatrix(4, 2), "12.0");
    EXPECT_EQ(g.row(), 5);
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);

    enter(g, 6);
    type(g, "120");
    EXPECT_EQ(g.textMatrix(6, 2), "100");
    EXPECT_EQ(bytes()[922], 200);

    // The text is put into the cell without touching the byte. Backspace shortens it to "45.",
    // which is still read as 45 and stored as 90.
    g.setTextMatrix(7, 2, "45.5");
    enter(g, 7);
    release(g, kBackspace);
    EXPECT_EQ(bytes()[923], 90);

    // A paste is capped and stored unmarked; the selection stays.
    marks() = {};
    // A carriage return separates the rows, so the two values go to rows 8 and 9, bytes 924 and
    // 925. Key 22 is the control character of Ctrl+V.
    ui::env().Grid_copy_text = "120\r-5";
    enter(g, 8);
    g.setRowSel(9);
    int paste = 22;
    g.onKeyPress(paste);
    EXPECT_EQ(bytes()[924], 200);
    EXPECT_EQ(bytes()[925], 0);
    EXPECT_EQ(marks()[924], 0);
    EXPECT_EQ((QList<int>{g.row(), g.rowSel()}), (QList<int>{8, 9}));
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join('\n').toStdString();
}

TEST_F(PwmMaps, BoostTargetsAreTypedThroughTheBoostSensor) {
    kv().outputs().BoostControlPICheck.setValue(1);
    w.mapTabs().setTab(3);
    p.SSTab_PWM.setTab(0);
    ui::Grid &g = grid(1);
    enter(g, 2);
    marks() = {};
    // Read at 0.01 bar per unit, 1.5 bar is stored as 150 in row 2, byte 897.
    type(g, "1,5");
    EXPECT_EQ(bytes()[897], 150);
    // A text without a digit leaves the byte and marks it.
    bytes()[898] = 7;
    enter(g, 3);
    release(g, kMinus);
    EXPECT_EQ(bytes()[898], 7);
    EXPECT_EQ(marks()[898], 255);
    // Beyond the sensor's range the text becomes its end.
    enter(g, 4);
    type(g, "9");
    // The text stops at 2.56, which would be 256 units, so the byte is held at its maximum of 255.
    EXPECT_EQ(g.textMatrix(4, 2), "2.56");
    EXPECT_EQ(bytes()[899], 255);
}

TEST_F(PwmMaps, TheCompensationBarsTakeTheImageInTheRefresh) {
    // The bars are indexed by image byte, so byte 93 drives bar 93 and its text.
    bytes()[93] = 40;
    w.Update_All();
    EXPECT_EQ(w.compensation().scroll.byIndex(93).value(), 40);
    EXPECT_FALSE(w.compensation().scroll_text.byIndex(93).text().isEmpty());
}

} // namespace
