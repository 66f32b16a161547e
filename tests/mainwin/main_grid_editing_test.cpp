// The main window's commit of a grid edit: the grid's own step first, then the fast
// write; a paste starts no write.
#include <gtest/gtest.h>

#include "core/Context.h"
#include "image/ImageState.h"
#include "mainwin/MainGridEditing.h"
#include "mainwin/MainShell.h"
#include "mainwin/MainWindowParts.h"
#include "support/AppFixture.h"
#include "support/RecordedFastWrite.h"

namespace {

class MainGridEditing : public testing_support::AppFixture {
    // Edits that ask for the fast write are counted among the main window's calls.
    testing_support::RecordedFastWrite recordedFastWrite_;

protected:
    MainGridEditing() : w(mainwin::MainWindowParts::built()) {
        w.setEntryHook([this](const QString &op) { calls << op; });
    }
    mainwin::MainWindowParts w;
    QStringList calls;
    ui::Grid grid{"grid", 3, 3};
};

TEST_F(MainGridEditing, EnterWritesAfterTheGridsOwnStepAndAPasteDoesNot) {
    // One column of values from byte 11, shown in column 1.
    image::TableBlock block;
    block.first = [] { return 11; };
    block.rows = [] { return 2; };
    block.cols = [] { return 1; };
    block.valueCol = [] { return 1; };
    block.codec.byte = [](const QString &text) { return uint8_t(text.toInt()); };
    ui::Grid::Editing rules;
    rules.commit = [this] { calls << "grid's own step"; };
    mainwin::editMainGrid(mainwin::mainWindow(), grid, block, std::move(rules));

    int one = 49, enter = 13, copy = 3, paste = 22;
    grid.onKeyUp(one, 0);
    EXPECT_TRUE(calls.isEmpty()) << calls.join(", ").toStdString();
    EXPECT_EQ(image::imageState().CardByte_marks[11], 255);
    grid.onKeyUp(enter, 0);
    ASSERT_GE(calls.size(), 2);
    EXPECT_EQ(calls.mid(0, 2), (QStringList{"grid's own step", "Write_Fast_while_logging"}));

    calls.clear();
    grid.onKeyPress(copy);
    grid.onKeyPress(paste);
    EXPECT_FALSE(calls.contains("Write_Fast_while_logging")) << calls.join(", ").toStdString();
}

} // namespace
