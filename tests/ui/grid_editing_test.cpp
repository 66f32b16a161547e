// The grids' editing conventions: entering a cell, typing on key release into the
// selection with marked bytes, Enter, and copy and paste through the shared buffer.
#include <gtest/gtest.h>

#include <QTableWidget>
#include <QTest>

#include "core/Context.h"
#include "core/Numbers.h"
#include "image/Image.h"
#include "image/ImageState.h"
#include "support/AppFixture.h"
#include "support/QtViews.h"
#include "ui/Env.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"
#include "ui/qt/RedrawTick.h"

namespace {

// Exercises the editing rules a grid gets from ui::Grid::Editing. TestGrid supplies the callbacks
// that map a cell to an image byte, encode its text and store the result, and counts commits and
// pastes. Most tests call the key handlers directly and then compare cell texts, image bytes and
// marks; the last one sends real key events through the Qt table. The replace flag and the copy
// buffer live in ui::env() and are shared by all grids, so what one grid does affects the next.
constexpr int kCols = 4, kRows = 4;

// Two grids with different encodings over their own image bytes: "tenths" stores a
// typed 7.5 as 75 from byte 100 on, "offset" stores p as p + 100 from byte 200 on.
// Both edit digits and decimal keys only, with a cap at 25.5.
struct TestGrid {
    TestGrid(const QString &name, int base, std::function<double(double)> toByte)
        : grid(name, kRows, kCols), base(base) {
        ui::Grid::Editing e;
        // Digits come in two runs, 48 to 57 and 96 to 105, so both key 53 and key 101 type a 5.
        e.typingKeys = {48, 49, 50,  51,  52,  53,  54,  55,  56,  57,  96, 97,
                        98, 99, 100, 101, 102, 103, 104, 105, 110, 188, 190};
        // This callback and others capture this, so a TestGrid has to stay where it was
        // constructed: a copy's callbacks would still work on the first object.
        e.byteOf = [this](int r, int c) -> std::optional<int> {
            // Header cells have no byte, which is how typing leaves them alone.
            if (r < 1 || c < 1) return std::nullopt;
            if (outsideImage && r == 1 && c == 1) return 5000;
            // Three data cells to a row: with base 100, cell 2,3 is 100 + 1 * 3 + 2 = 105. The
            // member needs this-> because the plain name would mean the constructor's parameter.
            return this->base + (r - 1) * (kCols - 1) + (c - 1);
        };
        // For "tenths" the text 7.5 becomes 75, and the cap of 25.5 becomes 255, the most a byte
        // can hold.
        e.encode = [toByte](const QString &text) { return core::byte_chk(toByte(core::val_chk(text))); };
        e.store = [](int byte, uint8_t value, bool typed) {
            // Only typed values leave a mark; a paste stores its bytes without one.
            image::pcImage().edit(byte, value, typed ? image::effect::Mark : 0u);
        };
        e.cap = [](const QString &text) { return core::Comma_val(text) >= 25.5 ? QString("25.5") : text; };
        e.commit = [this] { ++commits; };
        e.pasted = [this] { ++pastes; };
        e.keyUpLabel = name + " KeyUp";
        e.keyPressLabel = name + " KeyPress";
        grid.setEditing(std::move(e));
    }
    // The same sum as byteOf without its checks, so it is meant for data cells only, with r and c
    // from 1.
    int byteIndex(int r, int c) const { return base + (r - 1) * (kCols - 1) + (c - 1); }
    uint8_t byte(int r, int c) const { return image::imageState().CardBytes[size_t(byteIndex(r, c))]; }
    uint8_t mark(int r, int c) const { return image::imageState().CardByte_marks[size_t(byteIndex(r, c))]; }
    // Sets the current cell first and the opposite corner last. Moving to another cell also arms
    // KeyEdit_replace, so the next digit typed starts a new number.
    void select(int row, int col, int rowSel, int colSel) {
        grid.setRow(row);
        grid.setCol(col);
        grid.setRowSel(rowSel);
        grid.setColSel(colSel);
    }
    void keyUp(int code, int shift = 0) { grid.onKeyUp(code, shift); }
    void keyPress(int ascii) { grid.onKeyPress(ascii); }

    ui::Grid grid;
    int base;
    bool outsideImage = false;
    int commits = 0, pastes = 0;
};

class GridEditing : public testing_support::AppFixture {
protected:
    GridEditing() {
        // debugLines() is compared in several tests, so the log is opened before any of them runs.
        app().debugLog.open(programFile("Debug_file.log"));
        for (int r = 1; r < kRows; ++r)
            for (int c = 1; c < kCols; ++c) {
                // Each text names its cell: 2,3 holds "2.3" here and "23" in the other grid.
                // Setting a text stores nothing, so the image bytes stay 0.
                tenths.grid.setTextMatrix(r, c, QString("%1.%2").arg(r).arg(c));
                offset.grid.setTextMatrix(r, c, QString::number(10 * r + c));
            }
    }
    image::ImageState &s = image::imageState();
    TestGrid tenths{"tenths", 100, [](double v) { return v * 10; }};
    // The nine data cells use bytes 200 to 208, clear of the first grid's 100 to 108.
    TestGrid offset{"offset", 200, [](double v) { return v + 100; }};
};

TEST_F(GridEditing, TheKeyRuleUsesTheFlagEveryGridShares) {
    bool &replace = ui::env().KeyEdit_replace;
    EXPECT_FALSE(replace) << "false at start";
    replace = true;
    QString text = "12.5";
    // The decimal key leaves 12.5 alone and keeps the flag armed, so the 4 that follows starts
    // afresh instead of making 12.54. That digit clears the flag, and the 2 is appended.
    EXPECT_EQ(ui::KeyEdit(190, text), "12.5");
    EXPECT_TRUE(replace);
    EXPECT_EQ(ui::KeyEdit(52, text), "4");
    EXPECT_FALSE(replace);
    EXPECT_EQ(ui::KeyEdit(50, text), "42");
}

TEST_F(GridEditing, EnteringACellArmsReplaceOnType) {
    EXPECT_FALSE(ui::env().KeyEdit_replace);
    tenths.grid.setRow(2);
    EXPECT_TRUE(ui::env().KeyEdit_replace);
    ui::env().KeyEdit_replace = false;
    tenths.grid.setRow(2);
    EXPECT_FALSE(ui::env().KeyEdit_replace) << "staying on the cell enters nothing";
    tenths.grid.setCol(3);
    EXPECT_TRUE(ui::env().KeyEdit_replace);
}

TEST_F(GridEditing, TypingFillsTheSelectionAndMarksItsBytes) {
    // The current cell is the bottom right corner and the selection reaches up to 1,1, so the
    // block has to be filled whichever way it was drawn.
    tenths.select(2, 2, 1, 1);
    tenths.grid.setTextMatrix(2, 2, "12.5");
    tenths.keyUp(55);
    EXPECT_FALSE(ui::env().KeyEdit_replace);
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(tenths.grid.textMatrix(r, c), "7") << r << c;
            EXPECT_EQ(tenths.byte(r, c), 70) << r << c;
            EXPECT_EQ(tenths.mark(r, c), 255) << r << c;
        }
    EXPECT_EQ(tenths.grid.textMatrix(3, 3), "3.3");
    EXPECT_EQ(tenths.byte(3, 3), 0);
    EXPECT_EQ(tenths.mark(3, 3), 0);
    EXPECT_EQ(tenths.grid.textMatrix(0, 0), "") << "header cells have no byte and keep their text";

    tenths.keyUp(110);
    tenths.keyUp(101);
    EXPECT_EQ(tenths.grid.textMatrix(1, 1), "7,5");
    // A decimal comma is read like a point: 7,5 gives 75.
    EXPECT_EQ(tenths.byte(1, 1), 75);
    // A fresh number: 8 then 0 reads 80, beyond the cap.
    ui::env().KeyEdit_replace = true;
    tenths.keyUp(56);
    // The byte for the text "8" in tenths, not the number 80 that the next key produces.
    EXPECT_EQ(tenths.byte(2, 1), 80);
    tenths.keyUp(48);
    EXPECT_EQ(tenths.grid.textMatrix(2, 1), "25.5");
    EXPECT_EQ(tenths.byte(2, 1), 255);
    EXPECT_EQ(tenths.commits, 0) << "typing neither sends nor redraws";
    EXPECT_TRUE(debugLines().isEmpty());
}

TEST_F(GridEditing, KeysOutsideTheTypingSetChangeNothing) {
    tenths.select(1, 1, 2, 2);
    ui::env().KeyEdit_replace = true;
    const auto before = s.CardBytes;
    // Backspace, Delete, both minus keys, letters, Ctrl+C's key 67, arrows, plus.
    for (int key : {8, 46, 109, 189, 65, 67, 79, 37, 107, 0, 300}) {
        tenths.keyUp(key, 2);
        EXPECT_EQ(tenths.grid.textMatrix(1, 1), "1.1") << key;
        EXPECT_EQ(tenths.grid.textMatrix(2, 2), "2.2") << key;
        // An ignored key must not use up the flag, or the next digit would be appended to the old
        // text.
        EXPECT_TRUE(ui::env().KeyEdit_replace) << key;
    }
    EXPECT_EQ(s.CardBytes, before);
    EXPECT_EQ(s.CardByte_marks, decltype(s.CardByte_marks){});
    EXPECT_EQ(tenths.commits, 0);
    // Neighbours of the copy and paste codes 3 and 22, and the plain letters, which must not be
    // taken for them.
    for (int ascii : {0, 1, 13, 24, int('c'), int('v')})
        tenths.keyPress(ascii);
    EXPECT_TRUE(ui::env().Grid_copy_text.isEmpty());
    EXPECT_EQ(tenths.pastes, 0);
}

TEST_F(GridEditing, EnterCommitsWithoutTyping) {
    tenths.select(1, 1, 1, 1);
    // Enter is not among the typing keys, so it commits without touching the text or the byte.
    tenths.keyUp(13);
    EXPECT_EQ(tenths.commits, 1);
    EXPECT_EQ(tenths.grid.textMatrix(1, 1), "1.1");
    EXPECT_EQ(s.CardByte_marks, decltype(s.CardByte_marks){});
}

TEST_F(GridEditing, CopyInOneGridPasteInAnotherByItsOwnEncoding) {
    fakes->clipboard->setText("not from a grid");
    tenths.select(2, 3, 1, 2); // anchor at the bottom right
    tenths.keyPress(3);
    // Read from the top left whatever the anchor, with a tab between columns and a carriage return
    // between rows.
    const QString copied = "1.2\t1.3\r2.2\t2.3";
    EXPECT_EQ(ui::env().Grid_copy_text, copied);
    EXPECT_EQ(fakes->clipboard->text(), copied);

    offset.select(3, 2, 2, 1);
    offset.keyPress(22);
    EXPECT_EQ(offset.grid.textMatrix(2, 1), "1.2");
    EXPECT_EQ(offset.grid.textMatrix(2, 2), "1.3");
    EXPECT_EQ(offset.grid.textMatrix(3, 1), "2.2");
    EXPECT_EQ(offset.grid.textMatrix(3, 2), "2.3");
    // The text travels, not the byte: 1.2 is encoded by the receiving grid as 1.2 + 100 and stored
    // as 101.
    EXPECT_EQ(offset.byte(2, 1), 101);
    EXPECT_EQ(offset.byte(3, 2), 102);
    EXPECT_EQ(offset.grid.textMatrix(1, 1), "11") << "outside the selection";
    EXPECT_EQ(offset.byte(1, 1), 0);
    EXPECT_EQ(s.CardByte_marks, decltype(s.CardByte_marks){}) << "a paste marks nothing";
    EXPECT_EQ(offset.pastes, 1);
    // The selection comes back ordered.
    EXPECT_EQ(offset.grid.row(), 2);
    EXPECT_EQ(offset.grid.col(), 1);
    EXPECT_EQ(offset.grid.rowSel(), 3);
    EXPECT_EQ(offset.grid.colSel(), 2);
    EXPECT_EQ(fakes->clipboard->text(), copied) << "the clipboard is never read";
}

TEST_F(GridEditing, APasteFillsOnlyTheSelectedCells) {
    tenths.select(1, 1, 3, 3);
    tenths.keyPress(3);
    // The buffer holds nine cells but only one is selected, so just the first text is used.
    offset.select(2, 2, 2, 2);
    offset.keyPress(22);
    EXPECT_EQ(offset.grid.textMatrix(2, 2), "1.1");
    EXPECT_EQ(offset.byte(2, 2), 101);
    EXPECT_EQ(offset.grid.textMatrix(2, 3), "23");
    EXPECT_EQ(offset.grid.textMatrix(3, 2), "32");
    EXPECT_EQ(offset.byte(2, 3), 0);

    // A buffer smaller than the selection leaves the rest as it was; the cap holds.
    offset.grid.setTextMatrix(1, 1, "99");
    offset.select(1, 1, 1, 1);
    offset.keyPress(3);
    tenths.select(1, 1, 2, 2);
    tenths.keyPress(22);
    // The cell keeps the pasted 99, although 990 does not fit in a byte and 255 is stored: text
    // and byte can differ after a paste.
    EXPECT_EQ(tenths.grid.textMatrix(1, 1), "99");
    EXPECT_EQ(tenths.byte(1, 1), 255);
    EXPECT_EQ(tenths.grid.textMatrix(2, 2), "2.2");
    // The buffer did not reach this cell, yet its byte went from 0 to 22: a paste also stores the
    // cell's own text, 2.2, in its encoding.
    EXPECT_EQ(tenths.byte(2, 2), 22);
}

TEST_F(GridEditing, ACellOutsideTheImageIsAFailingStepOnly) {
    tenths.outsideImage = true;
    tenths.select(1, 1, 1, 2);
    ui::env().KeyEdit_replace = true;
    // Cell 1,1 fails at byte 5000, and the fill still goes on to cell 1,2, where 4 becomes 40.
    tenths.keyUp(52);
    EXPECT_EQ(tenths.byte(1, 2), 40) << "the other cells are still stored";
    // The label and the error text are joined without a space.
    EXPECT_EQ(debugLines(), QStringList{"Error in tenths KeyUpSubscript out of range"});
    tenths.keyPress(3);
    offset.outsideImage = true;
    offset.select(1, 1, 1, 2);
    offset.keyPress(22);
    EXPECT_EQ(offset.byte(1, 2), 104);
    EXPECT_EQ(offset.pastes, 1);
    // One line from the typing and one from the paste: the copy in between needs no byte and logs
    // nothing.
    EXPECT_EQ(debugLines().size(), 2);
    EXPECT_EQ(debugLines().last(), "Error in offset KeyPressSubscript out of range");
}

// The same rules reached through the grid's view: keys act on release, Ctrl+C copies.
class GridForm : public ui::Form {
public:
    GridForm() : ui::Form("GridForm") {
        move(0, 0, 6000, 4000);
        edited.grid.move(150, 150, 4000, 1500);
        add({&edited.grid});
    }
    // Stores the number unchanged, so a typed 12 is byte 12.
    TestGrid edited{"edited", 300, [](double v) { return v; }};
};

class GridEditingView : public testing_support::AppFixture {
protected:
    // Installed in the constructor, so the views are in place before a test shows its form.
    GridEditingView() { views = testing_support::installQtViews(); }
    ui::qt::QtViewHost *views = nullptr;
};

TEST_F(GridEditingView, KeysFromTheViewTypeCopyAndCommit) {
    GridForm &f = ui::form<GridForm>();
    f.show();
    auto *table = qobject_cast<QTableWidget *>(views->windowOf(f)->widgetOf(f.edited.grid));
    ASSERT_NE(table, nullptr);
    f.edited.select(1, 1, 1, 2);
    ui::env().KeyEdit_replace = true;
    // One digit from the keypad and one from the main row: the first replaces the old text, the
    // second is appended.
    QTest::keyClick(table, Qt::Key_1, Qt::KeypadModifier);
    QTest::keyClick(table, Qt::Key_2);
    EXPECT_EQ(f.edited.grid.textMatrix(1, 2), "12");
    EXPECT_EQ(f.edited.byte(1, 2), 12);
    EXPECT_EQ(f.edited.mark(1, 1), 255);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(fakes->clipboard->text(), "12\t12");
    EXPECT_EQ(f.edited.grid.textMatrix(1, 1), "12") << "Ctrl+C's key 67 types nothing";
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(f.edited.commits, 1);
    // The table takes its texts from the grid at a redraw, so the pending one is run before the
    // item is read.
    ui::qt::flushRedraws();
    EXPECT_EQ(table->item(1, 2)->text(), "12");
}

} // namespace
