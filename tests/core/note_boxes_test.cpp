// The main window's transfer log keeps its newest lines, whoever adds to it.
#include <gtest/gtest.h>

#include "core/NoteLines.h"
#include "core/Notes.h"
#include "link/TransferNotes.h"
#include "mainwin/MainWindowParts.h"
#include "support/AppFixture.h"
#include "ui/TextBox.h"

namespace {

class TransferLog : public testing_support::AppFixture {};

TEST_F(TransferLog, KeepsTheNewestLinesInTheirOrder) {
    // Both ways of adding a note go through the same steps, so the bound must hold for either;
    // what names the writer in a failure.
    struct Writer {
        const char *what;
        void (*append)(const QString &);
    } writers[] = {
        {"a note of any layer", core::appendNote},
        {"a box command's note", boxlink::appendDebugTxt},
    };
    auto &log = mainwin::MainWindowParts{}.transferLog();
    // Ten notes more than fit push out the line "oldest" and notes 1 to 10, so the first one kept
    // is "note 11".
    const int lines = core::kNoteBoxLines + 10;
    for (const Writer &w : writers) {
        // Each writer starts from a fresh box, or the second would find the lines of the first.
        log.setText("oldest\r\n");
        for (int i = 1; i <= lines; ++i)
            w.append("note " + QString::number(i) + "\r\n");
        const QStringList kept = log.text().split("\r\n", Qt::SkipEmptyParts);
        ASSERT_EQ(kept.size(), core::kNoteBoxLines) << w.what;
        EXPECT_EQ(kept.first(), "note 11") << w.what;
        EXPECT_EQ(kept.last(), "note " + QString::number(lines)) << w.what;
        EXPECT_TRUE(log.text().endsWith("\r\n")) << w.what;
    }
}

TEST(NoteLines, CutWholeLinesFromTheOldEnd) {
    // Both functions cut at the old end, which is the top when appending and the bottom when
    // prepending. With room for two lines, adding c to a and b leaves b, c or c, a. An unfinished
    // "c" put in front joins the next line to "ca", so nothing is cut there.
    struct Case {
        const char *what;
        QString box, notes;
        int maxLines;
        QString appended, prepended;
    } cases[] = {
        {"within the bound", "a\r\n", "b\r\n", 3, "a\r\nb\r\n", "b\r\na\r\n"},
        {"one line too many", "a\r\nb\r\n", "c\r\n", 2, "b\r\nc\r\n", "c\r\na\r\n"},
        {"an unfinished last line counts", "a\r\nb\r\n", "c", 2, "b\r\nc", "ca\r\nb\r\n"},
        {"line feeds alone", "a\nb\n", "c\n", 1, "c\n", "c\n"},
        {"no room at all", "a\r\n", "b\r\n", 0, "", ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(core::appendedNotes(c.box, c.notes, c.maxLines), c.appended) << c.what;
        EXPECT_EQ(core::prependedNotes(c.notes, c.box, c.maxLines), c.prepended) << c.what;
    }
}

} // namespace
