// The 2-D table tools of the "Table Control" panel on the main window's tables: the
// rows they change and mark, their one fast write and refresh with the buttons off,
// their error lines, and the boxes they read.
#include <functional>

#include <gtest/gtest.h>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "core/ImageSize.h"
#include "logging/LogState.h"
#include "mainwin/FuelPages.h"
#include "mainwin/IgnitionPages.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/PwmPages.h"
#include "mainwin/TableTools.h"
#include "mainwin/Tables2D.h"
#include "settings/KV_settings.h"
#include "support/AppFixture.h"
#include "support/FakePlatform.h"
#include "support/RecordedFastWrite.h"
#include "support/RefreshProbe.h"
#include "support/SensorFixtures.h"
#include "support/ShippedEngineList.h"

namespace {

using Ramp2D = image::tools2d::Ramp;

// Wraps a ramp kind in the same function type as the tool methods. The copy of the kind stays with
// the function, which is called long after this returns.
std::function<void(mainwin::TableTools &)> rampOf(Ramp2D ramp) {
    return [ramp](mainwin::TableTools &t) { t.ramp(ramp); };
}

// The order matters: show() uses the value as an index into its tab list, so a new page needs an
// entry at the same place there.
enum class Page {
    General,
    Ignition3D,
    IgnitionComp,
    FuelMap,
    FuelRpm,
    Lambda,
    Pwm1,
    Pwm1Comp,
    Pwm2,
    Pwm3,
    Pwm4
};

// Puts the 2-D tools on a built main window with a linear AFR sensor. Fast writes and full
// refreshes both land in calls, where count() finds them by name. A test first picks page and rows
// with show(), then stores bytes with put(), because show() sets the selection and put() leaves it
// alone.
class TableTools : public testing_support::AppFixture {
    // Edits that ask for the fast write are counted among the main window's calls.
    testing_support::RecordedFastWrite recordedFastWrite_;

protected:
    TableTools() : w(mainwin::MainWindowParts::built()), tools(w.tableTools()), t(w.tables2d()) {
        app().debugLog.open(programFile("Debug_file.log"));
        // AFR = byte x 0.05 + 7.35; its reverse may leave the byte range.
        testing_support::setLinearSensor(5, "LIN", "0.05", "7.35", "2", "-1000", "1000");
        // Slot 1 is assigned sensor 5 and then named as the AFR slot, so the lambda table converts
        // with the line above. Byte 80 reads 80 x 0.05 + 7.35 = 11.35.
        logging::state().an_sel[1] = 5;
        app().core.Slot_AFR = 1;
        // Stores the whole byte, so the size bits for the fuel and ignition maps are 0.
        bytes()[175] = 1 << 3; // "COMPENSATE %"
        testing_support::installShippedEngineList();
        w.Init_Tabs();
        w.Update_All();
        // A full refresh is heard at its option-button step.
        probe.onStep = [this](const QString &step) {
            if (step == "Update_Option_buttons") calls << step;
        };
        w.setEntryHook([this](const QString &op) {
            calls << op;
            if (op == "Write_Fast_while_logging") {
                buttonsOnAtWrite = tools.plus.enabled() || tools.set_table.enabled();
                // Thrown only after the call is recorded and the buttons are sampled, so tests of
                // a failing write can still rely on the other figures.
                if (failWrite) core::fail("Forced");
            }
        });
    }
    std::array<uint8_t, core::kImageSize> &bytes() { return app().imageState.CardBytes; }
    std::array<uint8_t, core::kImageSize> &marks() { return app().imageState.CardByte_marks; }

    // Shows the page and selects grid rows `from`..`to` of its table.
    ui::Grid *show(Page p, int from = 1, int to = 1) {
        struct Tabs {
            int main, ign, fuel, pwm;
        };
        // One row per Page value, in the order of the enum. Lambda is value 5 and so takes {2, 0,
        // 4, 0}: main tab 2, fuel tab 4.
        static const Tabs tabs[] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 1, 0},
                                    {2, 0, 2, 0}, {2, 0, 4, 0}, {3, 0, 0, 0}, {3, 0, 0, 1},
                                    {3, 0, 0, 2}, {3, 0, 0, 3}, {3, 0, 0, 4}};
        const Tabs &s = tabs[int(p)];
        w.mapTabs().setTab(s.main);
        w.ignition().SSTab_Ignition.setTab(s.ign);
        w.fuel().SSTab_Fuel.setTab(s.fuel);
        w.pwm().SSTab_PWM.setTab(s.pwm);
        // Stays null for General, Ignition3D and Pwm1Comp, which have no 2-D table grid here.
        // Nothing is selected then, and callers must not use the result.
        ui::Grid *g = nullptr;
        switch (p) {
        case Page::IgnitionComp:
            g = &t.Ig_2ndMAP_Grid;
            break;
        case Page::FuelMap:
            g = &t.Fuel_MAP_Grid;
            break;
        case Page::FuelRpm:
            g = &t.Fuel_RPM_Grid;
            break;
        case Page::Lambda:
            g = &t.Fuel_Lambda_Grid;
            break;
        case Page::Pwm1:
            g = &w.pwm().PWM_MAP_Grid.byIndex(1);
            break;
        case Page::Pwm2:
            g = &w.pwm().PWM_MAP_Grid.byIndex(2);
            break;
        case Page::Pwm3:
            g = &w.pwm().PWM_MAP_Grid.byIndex(3);
            break;
        case Page::Pwm4:
            g = &w.pwm().PWM_MAP_Grid.byIndex(4);
            break;
        default:
            break;
        }
        if (g) {
            // The row goes before its end, since setting Row collapses the selection. `from` may
            // be larger than `to`, which gives a selection made upwards.
            g->setRow(from);
            g->setRowSel(to);
        }
        // Cleared last, so that calls and marks caused by changing the page are not counted
        // against the tool.
        calls.clear();
        marks().fill(0);
        return g;
    }
    // Stores consecutive bytes from `first`, then refreshes so that the grids show them. Marks and
    // calls are cleared after the refresh, leaving only what the tool does next.
    void put(int first, std::vector<uint8_t> values) {
        for (size_t i = 0; i < values.size(); ++i)
            bytes()[size_t(first) + i] = values[i];
        w.Update_All();
        marks().fill(0);
        calls.clear();
    }
    std::vector<uint8_t> at(int first, int n) const {
        const auto &b = app::App::get().imageState.CardBytes;
        return {b.begin() + first, b.begin() + first + n};
    }
    // Lists the marked bytes in rising order, so tests compare with a sorted list whichever way
    // the rows were selected.
    std::vector<int> marked() const {
        std::vector<int> out;
        const auto &m = app::App::get().imageState.CardByte_marks;
        for (int i = 0; i < core::kImageSize; ++i)
            if (m[size_t(i)]) out.push_back(i);
        return out;
    }
    int count(const QString &op) const { return int(calls.count(op)); }
    QStringList errorLines() const { return debugLines().filter("Error in"); }
    void setScale(int bit, bool wide) {
        // Changes just the one bit of byte 5 and keeps the rest, so the scales on bits 6 and 7 can
        // be set independently.
        bytes()[5] = uint8_t((bytes()[5] & ~(1 << bit)) | (wide ? 1 << bit : 0));
        w.Update_All();
    }

    // Declared before tools and t, which refer into it and are initialised after it.
    mainwin::MainWindowParts w;
    mainwin::TableTools &tools;
    mainwin::Tables2D &t;
    QStringList calls;
    testing_support::RefreshProbe probe;
    bool buttonsOnAtWrite = true;
    bool failWrite = false;
};

TEST_F(TableTools, StepsChangeAndMarkOnlyTheRowsTheyMove) {
    show(Page::FuelMap, 1, 3);
    // The first row is byte 100. 254 moves up to 255 and 10 to 11, but 255 cannot move, so its row
    // gets no mark.
    put(100, {254, 255, 10});
    tools.plus_Click();
    EXPECT_EQ(at(100, 3), (std::vector<uint8_t>{255, 255, 11}));
    EXPECT_EQ(marked(), (std::vector<int>{100, 102}));

    // Selected upwards, from row 2 to row 1. The 0 in row 1 is already at the limit, leaving only
    // byte 101 to change and be marked.
    show(Page::FuelMap, 2, 1);
    put(100, {0, 1});
    tools.minus_Click();
    EXPECT_EQ(at(100, 2), (std::vector<uint8_t>{0, 0}));
    EXPECT_EQ(marked(), std::vector<int>{101});
}

TEST_F(TableTools, TheLastRowOfEveryTableAndEitherSelectionDirection) {
    struct Case {
        Page page;
        int row, byte;
    };
    // The byte is the table's first byte plus the row less one. The ignition compensation table
    // starts at 191, so row 21 is 191 + 20 = 211. A table taken to be one row too short or shifted
    // would miss it.
    for (const Case c :
         {Case{Page::IgnitionComp, 21, 211}, Case{Page::FuelRpm, 21, 153}, Case{Page::Lambda, 17, 170},
          Case{Page::Pwm1, 21, 916}, Case{Page::Pwm3, 21, 958}, Case{Page::Pwm4, 21, 979}}) {
        show(c.page, c.row, c.row);
        // Written straight to the image with no refresh, so the grid text may be out of date; the
        // step still has to start from the stored byte.
        bytes()[size_t(c.byte)] = 100;
        tools.plus_Click();
        EXPECT_EQ(marked(), std::vector<int>{c.byte}) << c.byte;
        EXPECT_EQ(bytes()[size_t(c.byte)], 101) << c.byte;
    }
    for (const auto &[from, to] : {std::pair{5, 9}, std::pair{9, 5}}) {
        show(Page::IgnitionComp, from, to);
        tools.plus_Click();
        EXPECT_EQ(marked(), (std::vector<int>{195, 196, 197, 198, 199})) << from;
    }
}

TEST_F(TableTools, RampsStartFromTheStoredBytesAndMarkEverySelectedRow) {
    struct Case {
        std::function<void(mainwin::TableTools &)> tool;
        std::vector<uint8_t> before, after;
    };
    // With four rows the steps are 0, 1, 2, 3 from the first row, or 3, 2, 1, 0 for the L forms,
    // which hold the last row. Results stay within a byte: 254 + 2 ends at 255 and 1 - 2 at 0.
    const Case cases[] = {
        {rampOf(Ramp2D::Steep), {10, 20, 30, 40}, {10, 21, 32, 43}},
        {rampOf(Ramp2D::Flat), {10, 20, 30, 40}, {10, 19, 28, 37}},
        {rampOf(Ramp2D::SteepL), {10, 20, 30, 40}, {13, 22, 31, 40}},
        {rampOf(Ramp2D::FlatL), {10, 20, 30, 40}, {7, 18, 29, 40}},
        {rampOf(Ramp2D::Steep), {250, 252, 254, 255}, {250, 253, 255, 255}},
        {rampOf(Ramp2D::Flat), {3, 2, 1, 0}, {3, 1, 0, 0}},
    };
    for (const Case &c : cases) {
        show(Page::FuelMap, 6, 3);
        put(102, c.before);
        c.tool(tools);
        EXPECT_EQ(at(102, 4), c.after);
        // Ramps mark the whole selection, even the anchor row and rows held at a limit, while plus
        // and minus mark only the rows that move.
        EXPECT_EQ(marked(), (std::vector<int>{102, 103, 104, 105}));
    }
    ui::Grid *ig = show(Page::IgnitionComp, 1, 3);
    put(191, {128, 128, 128});
    tools.ramp(Ramp2D::Steep);
    EXPECT_EQ(at(191, 3), (std::vector<uint8_t>{128, 129, 130}));
    put(191, {128, 128, 128});
    // A cell being typed does not lead the ramp astray.
    ig->setTextMatrix(2, 2, "-");
    ig->setTextMatrix(3, 2, "1,5");
    tools.ramp(Ramp2D::FlatL);
    // All three bytes are 128 again, so FlatL gives 126, 127, 128. Had the typed "-" or "1,5" been
    // read, rows 2 and 3 would differ.
    EXPECT_EQ(at(191, 3), (std::vector<uint8_t>{126, 127, 128}));
    // The ends of the byte range in this table's units: (0 - 128) x 0.2 = -25.6 and (255 - 128) x
    // 0.2 = 25.4.
    EXPECT_EQ(t.minText.text(), "-25.6");
    EXPECT_EQ(t.maxText.text(), "25.4");
}

TEST_F(TableTools, ScaleByPercent) {
    show(Page::IgnitionComp, 2, 4);
    put(192, {138, 128, 113});
    tools.scale_table_text.setText("150");
    tools.scale_table_Click();
    // This table's zero is byte 128, and the distance from it is what gets scaled: 138 is 10 above
    // and becomes 15 above, 143. 113 is 15 below, which gives 105.5, stored as 105.
    EXPECT_EQ(at(192, 3), (std::vector<uint8_t>{143, 128, 105}));
    EXPECT_EQ(t.Ig_2ndMAP_Grid.textMatrix(4, 2), "-4.6") << "the refresh shows the new bytes";
    show(Page::IgnitionComp, 2, 2);
    put(192, {138});
    tools.scale_table_text.setText("-100");
    tools.scale_table_Click();
    // A negative percentage mirrors the value about zero: 10 above 128 becomes 10 below.
    EXPECT_EQ(bytes()[192], 118);

    setScale(6, true); // "-100+400%": zero at 50
    show(Page::FuelMap, 1, 2);
    put(100, {70, 40});
    tools.scale_table_text.setText("50");
    tools.scale_table_Click();
    // With zero at byte 50, half of 20 above is 60 and half of 10 below is 45. At 0% below, both
    // rows fall on 50 itself, not on byte 0.
    EXPECT_EQ(at(100, 2), (std::vector<uint8_t>{60, 45}));
    tools.scale_table_text.setText("0");
    tools.scale_table_Click();
    EXPECT_EQ(at(100, 2), (std::vector<uint8_t>{50, 50}));

    // PWM 2: the stored byte is scaled, whichever column shows the duty.
    show(Page::Pwm2, 1, 2);
    put(917, {80, 9});
    EXPECT_EQ(w.pwm().PWM_MAP_Grid.byIndex(2).textMatrix(1, 2), "40.0");
    tools.scale_table_text.setText("50");
    tools.scale_table_Click();
    // PWM bytes have their zero at 0, so they are scaled directly. Half of 9 is 4.5 and is stored
    // as 4, while 7.5 further down is stored as 8.
    EXPECT_EQ(at(917, 2), (std::vector<uint8_t>{40, 4}));
    show(Page::Pwm2, 1, 1);
    put(917, {5});
    tools.scale_table_text.setText("150");
    tools.scale_table_Click();
    EXPECT_EQ(bytes()[917], 8);
    show(Page::Pwm2, 1, 2);
    put(917, {77, 3});
    tools.scale_table_text.setText("100");
    tools.scale_table_Click();
    // 100% must return the bytes exactly, including odd ones, whose duty ends in .5. The rows are
    // marked all the same.
    EXPECT_EQ(at(917, 2), (std::vector<uint8_t>{77, 3}));
    EXPECT_EQ(marked(), (std::vector<int>{917, 918}));

    // The lambda table scales the AFR it shows.
    show(Page::Lambda, 1, 1);
    put(154, {100}); // 12.35
    tools.scale_table_text.setText("100");
    tools.scale_table_Click();
    // Byte 100 is turned into AFR 12.35 and back again. A conversion that lost a little on the way
    // would store 99 or 101.
    EXPECT_EQ(bytes()[154], 100);
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join('\n').toStdString();
}

TEST_F(TableTools, APercentageThatIsNoNumberChangesNothing) {
    for (const QString text : {"", "abc"}) {
        show(Page::IgnitionComp, 1, 3);
        put(191, {130, 131, 132});
        // Messages collect across rounds, so they are cleared to make the comparison below see
        // only this click.
        fakes->messages->shown.clear();
        tools.scale_table_text.setText(text);
        const int linesBefore = int(errorLines().size());
        tools.scale_table_Click();
        EXPECT_EQ(at(191, 3), (std::vector<uint8_t>{130, 131, 132}));
        EXPECT_TRUE(marked().empty());
        EXPECT_EQ(fakes->messages->texts(), QStringList{"not a number"});
        // The percentage is rejected before any row is touched, so there is nothing to send or
        // redraw. A failure part way through the rows behaves differently and does both.
        EXPECT_EQ(count("Write_Fast_while_logging"), 0);
        EXPECT_EQ(count("Update_Option_buttons"), 0) << "no refresh";
        EXPECT_TRUE(tools.plus.enabled());
        ASSERT_EQ(int(errorLines().size()), linesBefore + 1);
        EXPECT_TRUE(errorLines().last().contains("Error in scale table"))
            << errorLines().last().toStdString();
    }
}

TEST_F(TableTools, AScaleThatFailsMidwayKeepsTheRowsBeforeAndStillRedraws) {
    // Row 2's AFR scales outside the byte range: row 1 is done, rows 2 and 3 stay.
    show(Page::Lambda, 1, 3);
    // At 110% byte 10 goes from AFR 7.85 to 8.635, which fits. Byte 250 goes from 19.85 to 21.835,
    // and (21.835 - 7.35) / 0.05 is about 290, more than a byte holds. The tool stops there, so
    // row 3 is never reached.
    put(154, {10, 250, 20});
    fakes->messages->shown.clear();
    tools.scale_table_text.setText("110");
    tools.scale_table_Click();
    EXPECT_NE(bytes()[154], 10);
    EXPECT_EQ(at(155, 2), (std::vector<uint8_t>{250, 20}));
    EXPECT_EQ(marked(), std::vector<int>{154});
    EXPECT_EQ(fakes->messages->texts(), QStringList{"not a number"});
    // Row 1 has already changed, so the write and the refresh must still run despite the failure.
    EXPECT_EQ(count("Write_Fast_while_logging"), 1);
    EXPECT_EQ(count("Update_Option_buttons"), 1);
    EXPECT_EQ(errorLines().filter("Error in scale table").size(), 1);
}

TEST_F(TableTools, SetValueHoldsTheTextInsideTheLimitsAndEncodesIt) {
    struct Case {
        Page page;
        bool wide;
        QString typed, shown;
        int byte;
    };
    // The text is first held within the table's limits, then encoded, and fractions are dropped:
    // 1.3 gives 128 + 6.5 and is stored as 134, and a duty of 37.3 gives 74.6, stored as 74. On
    // the wide fuel scale, 25 is (25 + 100) / 2 = 62.5, stored as 62. For lambda, 50 and 0 are
    // allowed as text but have no byte, so the 77 stays.
    const Case cases[] = {
        {Page::IgnitionComp, false, "1.3", "1.3", 134},
        {Page::IgnitionComp, false, "-1.3", "-1.3", 121},
        {Page::IgnitionComp, false, "30", "25.4", 255},
        {Page::IgnitionComp, false, "-30", "-25.6", 0},
        {Page::IgnitionComp, false, "", "0", 128},
        {Page::FuelMap, false, "20", "20", 120},
        {Page::FuelMap, false, "200", "155", 255},
        {Page::FuelMap, true, "25", "25", 62},
        {Page::FuelMap, true, "-100", "-100", 0},
        {Page::FuelMap, false, "", "0", 100},
        {Page::FuelMap, true, "", "0", 50},
        {Page::FuelRpm, false, "20", "20", 120},
        {Page::Pwm2, false, "37.3", "37.3", 74},
        {Page::Pwm2, false, "150", "100", 200},
        {Page::Pwm2, false, "", "0", 0},
        {Page::Lambda, false, "60", "50", 77},
        {Page::Lambda, false, "-5", "0", 77},
        {Page::Lambda, false, "11.35", "11.35", 80},
    };
    for (const Case &c : cases) {
        // Byte 5 carries over from one case to the next, so both scale bits are set each time,
        // also for tables that do not use them.
        setScale(6, c.wide);
        setScale(7, c.wide);
        ui::Grid *g = show(c.page, 2, 2);
        const int first = c.page == Page::IgnitionComp ? 191
                          : c.page == Page::FuelMap    ? 100
                          : c.page == Page::FuelRpm    ? 133
                          : c.page == Page::Lambda     ? 154
                                                       : 917;
        put(first + 1, {77});
        t.set_table_text.setText(c.typed);
        tools.set_table_Click();
        EXPECT_EQ(t.set_table_text.text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(bytes()[size_t(first + 1)], c.byte) << c.typed.toStdString() << " on " << first;
        // The row is marked even where the byte could not be encoded and kept its 77.
        EXPECT_EQ(marked(), std::vector<int>{first + 1}) << c.typed.toStdString();
        ASSERT_NE(g, nullptr);
    }
}

TEST_F(TableTools, SetValueWithATextThatIsNoNumberKeepsTextAndBytes) {
    for (const Page p : {Page::IgnitionComp, Page::FuelMap, Page::FuelRpm, Page::Lambda, Page::Pwm2}) {
        show(p, 1, 2);
        const int first = p == Page::IgnitionComp ? 191
                          : p == Page::FuelMap    ? 100
                          : p == Page::FuelRpm    ? 133
                          : p == Page::Lambda     ? 154
                                                  : 917;
        put(first, {90, 91});
        t.set_table_text.setText("abc");
        const int linesBefore = int(errorLines().size());
        tools.set_table_Click();
        EXPECT_EQ(t.set_table_text.text(), "abc") << first;
        EXPECT_EQ(at(first, 2), (std::vector<uint8_t>{90, 91})) << first;
        // Text that is no number leaves the bytes but still marks both rows, and logs one line for
        // the click, not one per row. An empty box is not such a case; it counts as 0.
        EXPECT_EQ(marked(), (std::vector<int>{first, first + 1})) << first;
        EXPECT_EQ(int(errorLines().size()), linesBefore + 1) << first;
        EXPECT_TRUE(errorLines().last().startsWith("Error in Set table"))
            << errorLines().last().toStdString();
    }
}

TEST_F(TableTools, EnterInTheValueBoxSetsTheValueAndThePercentBoxWaits) {
    show(Page::FuelMap, 1, 1);
    put(100, {77});
    t.set_table_text.setText("20");
    t.set_table_text.onKeyUp(65, 0);
    EXPECT_EQ(bytes()[100], 77);
    t.set_table_text.onKeyUp(13, 0);
    EXPECT_EQ(bytes()[100], 120);
    tools.scale_table_text.setText("0");
    // The handler may be unset, and calling an empty std::function would throw. If Enter did scale
    // at 0%, the byte would fall from 120 to this table's zero at 100, so 120 shows that nothing
    // ran.
    if (tools.scale_table_text.onKeyUp) tools.scale_table_text.onKeyUp(13, 0);
    EXPECT_EQ(bytes()[100], 120);
}

TEST_F(TableTools, EveryToolWritesAndRedrawsOnceWithTheButtonsOff) {
    using T = mainwin::TableTools;
    struct Tool {
        std::function<void(T &)> click;
        const char *label;
    };
    const Tool all[] = {{&T::plus_Click, "Plus click"},         {&T::minus_Click, "Minus click"},
                        {rampOf(Ramp2D::Steep), "Steep Click"}, {rampOf(Ramp2D::Flat), "Flat click"},
                        {rampOf(Ramp2D::SteepL), "steep L"},    {rampOf(Ramp2D::FlatL), "Flat L"},
                        {&T::scale_table_Click, "scale table"}, {&T::set_table_Click, "Set table"}};
    // Both boxes get valid numbers, so that no tool logs an error in the first half of the test.
    tools.scale_table_text.setText("100");
    t.set_table_text.setText("0");
    // The first three pages have no 2-D table in front; there each tool must mark nothing yet
    // still write and refresh once.
    for (const Page p : {Page::General, Page::Ignition3D, Page::Pwm1Comp, Page::FuelMap}) {
        for (const Tool &tool : all) {
            show(p, 1, 2);
            put(100, {255, 255}); // "+" moves nothing here
            // Set back to true before each click, so that a false left by the previous tool cannot
            // pass for this one.
            buttonsOnAtWrite = true;
            tool.click(tools);
            EXPECT_EQ(count("Write_Fast_while_logging"), 1) << tool.label << " page " << int(p);
            EXPECT_EQ(count("Update_Option_buttons"), 1) << tool.label << " page " << int(p);
            EXPECT_FALSE(buttonsOnAtWrite) << tool.label;
            EXPECT_TRUE(tools.plus.enabled() && tools.set_table.enabled()) << tool.label;
            if (p != Page::FuelMap) {
                EXPECT_TRUE(marked().empty()) << tool.label;
            }
        }
    }
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join('\n').toStdString();

    // From here on the hook throws at each fast write, after recording it.
    failWrite = true;
    for (const Tool &tool : all) {
        show(Page::FuelMap, 1, 1);
        const int before = int(errorLines().size());
        tool.click(tools);
        ASSERT_EQ(int(errorLines().size()), before + 1) << tool.label;
        EXPECT_EQ(errorLines().last(), QString("Error in ") + tool.label + "Forced");
        // The refresh runs even though the write before it failed, and the buttons come back on.
        EXPECT_EQ(count("Update_Option_buttons"), 1) << tool.label;
        EXPECT_TRUE(tools.plus.enabled()) << tool.label;
    }
}

} // namespace
