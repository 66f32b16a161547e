// The undo list: snapshots of bytes 0..255, undo and redo along the current line of
// changes, the full list dropping its oldest row.
#include <gtest/gtest.h>

#include "core/UndoList.h"

namespace {

using core::UndoList;
using core::UndoRow;

UndoRow filled(uint8_t v) {
    UndoRow r;
    r.fill(v);
    return r;
}

// An image's first bytes as each change leaves them.
struct Line {
    UndoList list;
    UndoRow image = filled(0);
    // A snapshot taker's change: the snapshot of the image before it, then the change.
    void change(uint8_t v) {
        core::undo::save(list, image);
        image = filled(v);
    }
    bool undo() {
        const auto row = core::undo::undo(list, image);
        if (row) image = *row;
        return row.has_value();
    }
    bool redo() {
        const auto row = core::undo::redo(list);
        if (row) image = *row;
        return row.has_value();
    }
};

TEST(UndoList, UndoAndRedoWalkTheSnapshots) {
    Line l;
    l.image = filled(1);
    l.change(2); // A
    l.change(3); // B
    EXPECT_EQ(l.list.Undo_index, 2);
    ASSERT_TRUE(l.undo());
    EXPECT_EQ(l.list.Undo_index, 1);
    EXPECT_EQ(l.image, filled(2));
    ASSERT_TRUE(l.undo());
    EXPECT_EQ(l.list.Undo_index, 0);
    EXPECT_EQ(l.image, filled(1));
    EXPECT_FALSE(l.undo()) << "index 0 has nothing older";
    ASSERT_TRUE(l.redo());
    EXPECT_EQ(l.list.Undo_index, 1);
    EXPECT_EQ(l.image, filled(2));
}

TEST(UndoList, RedoRestoresTheLatestChangeAndNeverLeavesTheLine) {
    Line l;
    l.image = filled(7);
    l.change(8);
    ASSERT_TRUE(l.undo());
    EXPECT_EQ(l.image, filled(7));
    ASSERT_TRUE(l.redo());
    EXPECT_EQ(l.image, filled(8)) << "the state after the latest change, not an empty row";
    EXPECT_FALSE(l.redo());

    // Undo twice, then a new change: the abandoned line is gone.
    Line m;
    m.change(1);
    m.change(2);
    m.change(3);
    ASSERT_TRUE(m.undo());
    ASSERT_TRUE(m.undo());
    m.change(9);
    const UndoRow before = m.image;
    EXPECT_FALSE(m.redo());
    EXPECT_EQ(m.image, before);
    ASSERT_TRUE(m.undo());
    ASSERT_TRUE(m.redo());
    EXPECT_EQ(m.image, filled(9));
}

TEST(UndoList, AFullListDropsItsOldestSnapshot) {
    Line l;
    for (int i = 1; i <= 101; ++i)
        l.change(uint8_t(i)); // snapshot i holds the image i - 1
    EXPECT_EQ(l.list.Undo_index, 100);
    EXPECT_EQ(l.list.Undo_list[0], filled(1)) << "the first snapshot (zeros) is dropped";
    EXPECT_EQ(l.list.Undo_list[99], filled(100));
    ASSERT_TRUE(l.undo());
    EXPECT_EQ(l.image, filled(100));
    for (int i = 0; i < 99; ++i)
        ASSERT_TRUE(l.undo());
    EXPECT_EQ(l.list.Undo_index, 0);
    EXPECT_EQ(l.image, filled(1)) << "the second snapshot ever";
    EXPECT_FALSE(l.undo());
    // The whole line redoes up to the newest change.
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(l.redo());
    EXPECT_EQ(l.image, filled(101));
    EXPECT_FALSE(l.redo());
}

} // namespace
