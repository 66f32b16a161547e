// The developer window: its views of the image, the marks and the shared tables, the
// ext. data grid with its typing rules and "Update ext. data", and "Write ext. data"
// against the simulator.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>

#include "core/CoreState.h"
#include "diagnostics/KV_Debug.h"
#include "image/SettingsState.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainLinkFixture.h"
#include "support/QtViews.h"
#include "support/RecordedFastWrite.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"
#include "ui/qt/RedrawTick.h"

namespace {

using diagnostics::KV_Debug;

// Key codes as onKeyUp takes them. A digit's code is 48 plus the digit, so 3 is 51.
constexpr int kEnter = 13;
constexpr int kDelete = 46;
constexpr int kMinus = 189;
int digitKey(int d) {
    return 48 + d;
}

class DebugView : public testing_support::MainLinkFixture {
protected:
    KV_Debug &view() { return ui::form<KV_Debug>(); }
    const QString &text() { return view().Text1.text(); }
    ui::Grid &grid() { return view().Debugdata_grid; }
    void key(int code) { grid().onKeyUp(code, 0); }
    // Enters the cell and types the keys, as a user would.
    QString typed(int row, std::initializer_list<int> keys) {
        // Leaves the target row first, so that entering it is a real move even when it is already
        // the current cell. The first digit typed after entering replaces the old text. Row 1 is
        // left by way of row 2, the other rows by way of row 1.
        grid().setCell(row == 1 ? 2 : 1, 1);
        grid().setCell(row, 1);
        for (int k : keys)
            key(k);
        return grid().textMatrix(row, 1);
    }
    uint8_t &cardByte(int i) { return app().imageState.CardBytes[size_t(i)]; }
};

TEST_F(DebugView, ViewsShowTheImageTheMarksAndTheTables) {
    cardByte(186) = 33;
    cardByte(884) = 4;
    cardByte(900) = 6;
    // With 2 columns and 1 row the fuel dump lists 3 values from 256, then 2, a blank line and the
    // 2 cells from 261, which makes 4 line ends. With 1 by 1 the ignition dump lists 2, 2 and the
    // one cell at 657. The small sizes keep the expected text short.
    app().core.Fuel_3D_base = 256;
    app().core.Ign_3D_base = 653;
    auto &s = image::settingsState();
    s.Fuel_3D_cols = 2;
    s.Fuel_3D_rows = 1;
    s.Ign_3D_cols = 1;
    s.Ign_3D_rows = 1;
    cardByte(258) = 9;
    cardByte(657) = 77;
    // `first` is the text before the first line end, and `lines` counts line ends, so a missing or
    // extra row shows: bytes 884 to 895 give 12. 33 is 32 + 1, hence 00100001 and the names PWM2
    // and PWM1.
    struct Case {
        ui::CommandButton &button;
        QString first; // line
        int lines;
        QString contains;
    };
    KV_Debug &v = view();
    const Case cases[] = {
        {v.Command1, "3\t00000000", 19, "186\t00100001  PWM2 | PWM1\r\n"},
        {v.Debug_View_allCardByte, "0\t0\t00000000\t0", 1024, "900\t6\t00000110\t0\r\n"},
        {v.Command3, "256:0\t257:0\t258:9\t", 4, "259:0\t260:0\t\r\n\r\n261:0\t262:0\t\r\n"},
        {v.Command5, "653:0\t654:0\t", 4, "655:0\t656:0\t\r\n\r\n657:77\t\r\n"},
        {v.Command4, "884\t4", 12, "895\t0\r\n"},
        {v.View_An_Select, "an_sel, lagrar vilken sensordefinition respektive analog mappningskanal använder",
         18, ""},
        {v.View_Log_Row_Def_Tab, "Log_Row_Def, Lagrar vilken sensor som respektive loggkanal använder", 130,
         ""},
        {v.View_Log_Sens_Def_Tab, "Log_Sens_Def_Tab, Alla loggsensordefinitioner", 152, ""},
        {v.View_Log_Settings_Tab, "Log Settings Tab", 24, ""},
        {v.View_Map_Def, "Engine config", 53, ""},
        {v.View_LogArray, "LogArray", 6, "\r\n\r\nLogRawArray\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button.name().toStdString());
        // A planted text, so that a button that does nothing cannot pass on what the button before
        // it left.
        v.Text1.setText("trace");
        c.button.click();
        EXPECT_EQ(text().section("\r\n", 0, 0), c.first);
        EXPECT_EQ(text().count("\r\n"), c.lines);
        EXPECT_TRUE(text().contains(c.contains));
        EXPECT_TRUE(v.Text1.visible());
    }
    v.Text1.setText("trace");
    v.View_Map_Tab.click();
    EXPECT_EQ(text(), "trace") << "Map_Tab has no action";
    EXPECT_FALSE(v.shown()) << "no view shows the window";
}

TEST_F(DebugView, ChangedBytesAreTheWaitingEditsAndNoneAfterARead) {
    auto &marks = app().imageState.CardByte_marks;
    cardByte(5) = 12;
    for (int i : {5, 1011, 1022})
        marks[size_t(i)] = 255;
    view().Command2.click();
    EXPECT_EQ(text(), "5 Changed Byte: \t12\r\n") << "the error counters' bytes are never listed";

    w.comm().Read_bin_command_cmd.click();
    // Set after the read, so the empty list needs two things: the read has cleared the mark at 5,
    // and 1015 is skipped like 1011 and 1022.
    marks[1015] = 255;
    view().Command2.click();
    EXPECT_EQ(text(), "");
}

TEST_F(DebugView, ExtDataGridShowsTypesAndUpdatesTheImage) {
    for (int i = 1024; i <= 1279; ++i)
        cardByte(i) = 9;
    // The update runs before the grid is filled. Its empty cells count as 0, so the nines are all
    // overwritten.
    view().Command7.click();
    for (int i = 1024; i <= 1279; ++i)
        ASSERT_EQ(cardByte(i), 0) << "before Show ext. data every cell is empty: " << i;
    EXPECT_FALSE(grid().visible());

    cardByte(1024) = 17;
    cardByte(1279) = 200;
    view().Command6.click();
    EXPECT_TRUE(grid().visible());
    // One header row and 256 bytes: row r holds byte 1023 + r, so row 256 holds 1279.
    EXPECT_EQ(grid().rows(), 257);
    EXPECT_EQ(grid().textMatrix(0, 0), "adr");
    EXPECT_EQ(grid().textMatrix(0, 1), "data");
    EXPECT_EQ(grid().textMatrix(1, 0), "1024");
    EXPECT_EQ(grid().textMatrix(1, 1), "17");
    EXPECT_EQ(grid().textMatrix(256, 0), "1279");
    EXPECT_EQ(grid().textMatrix(256, 1), "200");

    // Each row types into its own cell. 3, 0, 0 makes 300, held at 255; minus and 5 is below zero
    // and becomes 0. `shown` and `stored` differ where the cell holds no number: an emptied cell
    // is stored as 0, a lone minus as 255.
    const struct {
        int row;
        std::initializer_list<int> keys;
        const char *shown;
        uint8_t stored;
    } cases[] = {
        {1, {digitKey(3), digitKey(0), digitKey(0)}, "255", 255}, // the first digit replaces 17
        {2, {digitKey(4), digitKey(2)}, "42", 42},
        {3, {kMinus, digitKey(5)}, "0", 0},
        {4, {kDelete}, "", 0},
        {5, {kMinus}, "-", 255}, // no number: byte_chk's rule
        {6, {65}, "0", 0},       // no editing key: the text stays
    };
    for (const auto &c : cases)
        EXPECT_EQ(typed(c.row, c.keys), c.shown) << c.row;
    EXPECT_EQ(cardByte(1025), 0) << "typing changes only the cells";

    // Cleared so that the checks below see only what the update does. It sets no mark and starts
    // no fast write, so the new values reach the image alone.
    app().imageState.CardByte_marks.fill(0);
    calls.clear();
    testing_support::RecordedFastWrite recorded;
    view().Command7.click();
    for (const auto &c : cases)
        EXPECT_EQ(cardByte(1023 + c.row), c.stored) << c.row;
    EXPECT_EQ(cardByte(1279), 200);
    for (uint8_t m : app().imageState.CardByte_marks)
        ASSERT_EQ(m, 0);
    EXPECT_FALSE(calls.contains("Write_Fast_while_logging"));
}

TEST_F(DebugView, EnterMovesDownButNotPastTheLastRow) {
    view().Command6.click();
    // Row 255 is the last but one: the first Enter goes to 256, the second has nowhere to go.
    grid().setCell(255, 1);
    key(kEnter);
    EXPECT_EQ(grid().row(), 256);
    EXPECT_EQ(grid().text(), "0") << "Enter leaves the text";
    key(kEnter);
    EXPECT_EQ(grid().row(), 256);
    EXPECT_EQ(grid().col(), 1);
}

TEST_F(DebugView, WriteExtDataKeepsTheEditsThatWaitForTheBox) {
    app().box.Box_connected = true;
    auto &marks = app().imageState.CardByte_marks;
    marks.fill(0);
    // Two edits below the ext. data, which starts at 1024. If the write cleared their marks, they
    // would no longer count as waiting for the box.
    for (int i : {3, 1010})
        marks[size_t(i)] = 255;
    cardByte(1030) = 99;
    view().Command8.click();
    EXPECT_EQ(text(), "Write started " + time() + "\r\nChecksum: " +
                          w.comm().Write_bin_checksum_labell.caption() + "\r\nWrite finished M " + time());
    sim->with([](boxsim::Box &b) { EXPECT_EQ(b.image[1030], 99); });
    EXPECT_EQ(marks[3], 255);
    EXPECT_EQ(marks[1010], 255);

    // An address that is not a whole number: the write reports its start, then stops with no
    // checksum line.
    view().Write_adr_txt[1].setText("1023.5");
    view().Command8.click();
    EXPECT_EQ(text(), "Write started " + time() + "\r\nWrite aborted " + time() + "\r\n");
}

TEST_F(DebugView, ResizeFitsTheTextBox) {
    KV_Debug &v = view();
    v.move(0, 0, 20000, 12000);
    // 500 stays free at the right and below: the width is 17700, the height 11380.
    v.Form_Resize();
    EXPECT_EQ(v.Text1.left(), 1800);
    EXPECT_EQ(v.Text1.width(), 20000 - 1800 - 500);
    EXPECT_EQ(v.Text1.height(), 12000 - 120 - 500);
}

// Drawn: every view replaces a long text, and the reader starts at its first line.
class DebugViewDrawn : public testing_support::QtViewsFixture {};

TEST_F(DebugViewDrawn, EachDumpShowsFromItsTop) {
    KV_Debug &v = ui::form<KV_Debug>();
    v.show();
    ui::qt::flushRedraws();
    auto *box = qobject_cast<QPlainTextEdit *>(views->windowOf(v)->widgetOf(v.Text1));
    ASSERT_NE(box, nullptr);
    // The first dump comes again at the end, replacing another text. All four must be longer than
    // the box, since a text that fits would show from its top anyway.
    for (ui::CommandButton *dump :
         {&v.Debug_View_allCardByte, &v.View_Log_Sens_Def_Tab, &v.View_Map_Def, &v.Debug_View_allCardByte}) {
        SCOPED_TRACE(dump->name().toStdString());
        dump->click();
        ui::qt::flushRedraws();
        EXPECT_EQ(box->textCursor().position(), 0);
        EXPECT_EQ(box->verticalScrollBar()->value(), 0);
        EXPECT_GT(box->verticalScrollBar()->maximum(), 0) << "longer than the box";
    }
}

} // namespace
