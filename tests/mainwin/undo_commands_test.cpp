// Edit > Undo and Redo over the snapshots the tuning window's snapshot takers record:
// what they restore and mark, the one fast write, the refresh that records nothing,
// and the shortcuts of the hidden Edit menu.
#include <gtest/gtest.h>

#include <QKeySequence>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ImageSize.h"
#include "image/ImageState.h"
#include "mainwin/FastWriteUndo.h"
#include "mainwin/MainMenus.h"
#include "mainwin/MainWindowParts.h"
#include "settings/KV_settings.h"
#include "support/AppFixture.h"
#include "support/RecordedFastWrite.h"
#include "support/RefreshProbe.h"
#include "ui/Shortcuts.h"

namespace {

// Tests move a control that takes snapshots, run undo or redo, and then check the bytes, the marks
// and the list index. The calls list gathers the main window's operations and the full refreshes,
// so a test can also count what an undo sets off.
class UndoCommands : public testing_support::AppFixture {
    // Edits that ask for the fast write are counted among the main window's calls.
    testing_support::RecordedFastWrite recordedFastWrite_;

protected:
    UndoCommands()
        : w(mainwin::MainWindowParts::built().fastWriteUndo()), kv(ui::form<settings::KV_settings>()) {
        app().debugLog.open(programFile("Debug_file.log"));
        // The tabs are built and filled before the hooks are attached, so the calls list starts
        // without the operations of the setup.
        main.Init_Tabs();
        main.Update_All();
        // A full refresh is heard at its option-button step.
        probe.onStep = [this](const QString &step) {
            if (step == "Update_Option_buttons") calls << step;
        };
        main.setEntryHook([this](const QString &op) { calls << op; });
        // Clears whatever marks the setup left, so that marked() reports just what a test caused.
        image::imageState().CardByte_marks.fill(0);
    }
    core::CoreState &core() { return app().core; }
    // The position in the undo list: 0 with nothing to undo, one higher after a snapshot and one
    // lower after an undo.
    int16_t index() { return app().mainwin.undoList.Undo_index; }
    // A user's move of the sustain bar, a snapshot taker.
    void sustain(int v) { kv.functions().afe_sus_scroll.setValue(v); }
    // Returns the marked byte indexes in ascending order, so tests can compare the result with a
    // plain sorted list.
    std::vector<int> marked() {
        std::vector<int> out;
        for (int i = 0; i < core::kImageSize; ++i)
            if (image::imageState().CardByte_marks[size_t(i)]) out.push_back(i);
        return out;
    }

    mainwin::MainWindowParts main;
    mainwin::FastWriteUndo &w;
    settings::KV_settings &kv;
    QStringList calls;
    testing_support::RefreshProbe probe;
};

TEST_F(UndoCommands, UndoAndRedoStepThroughTheSnapshotTakersChanges) {
    const uint8_t start = image::imageState().CardBytes[33];
    sustain(start + 1); // A
    sustain(start + 2); // B
    EXPECT_EQ(index(), 2);
    w.edit_undo_Click();
    EXPECT_EQ(image::imageState().CardBytes[33], start + 1);
    // The undo refreshes the controls, which moves the sustain bar and would normally record a
    // snapshot. The index would then be back at 2 and further undos would never get past this
    // point.
    EXPECT_EQ(index(), 1) << "the refresh records nothing";
    EXPECT_EQ(kv.functions().afe_sus_scroll.value(), start + 1);
    w.edit_undo_Click();
    EXPECT_EQ(image::imageState().CardBytes[33], start);
    EXPECT_EQ(index(), 0);
    w.edit_redo_Click();
    EXPECT_EQ(image::imageState().CardBytes[33], start + 1);
    // The state after B was never followed by another edit, so its value can come back only if the
    // first undo kept the state it was leaving.
    w.edit_redo_Click();
    EXPECT_EQ(image::imageState().CardBytes[33], start + 2) << "the latest change comes back";
    EXPECT_EQ(image::imageState().CardBytes[255], app().core.Dataset_ID) << "not a row of zeros";
    // The flag has to be released after each command, or later edits would no longer be recorded.
    EXPECT_FALSE(app().mainwin.Undo_suppress);
}

TEST_F(UndoCommands, AnUndoMarksWhatItRestoresAndWritesOnce) {
    sustain(10);
    // Changes after the snapshot, one above the first 256 bytes.
    image::imageState().CardBytes[100] = 7;
    // These writes bypass the snapshot takers, so the list still has the single snapshot from the
    // sustain move, and one undo must revert them together.
    image::imageState().CardBytes[200] = 9;
    image::imageState().CardBytes[33] = 11;
    image::imageState().CardBytes[300] = 5;
    // Brings the controls in line with the altered bytes first, then marks and calls are cleared,
    // so what is counted below comes from the undo alone.
    main.Update_All();
    image::imageState().CardByte_marks.fill(0);
    calls.clear();
    const uint8_t before100 = app().mainwin.undoList.Undo_list[0][100];
    w.edit_undo_Click();
    EXPECT_EQ(image::imageState().CardBytes[100], before100);
    EXPECT_EQ(image::imageState().CardBytes[300], 5) << "the maps above byte 255 stay";
    const std::vector<int> restored = marked();
    // Bytes that already equal the snapshot stay unmarked, although the undo covers the first 256.
    EXPECT_EQ(restored, (std::vector<int>{33, 100, 200}));
    // Three bytes change and the refresh moves controls that may ask for a write themselves, yet a
    // single write must go out.
    EXPECT_EQ(calls.count("Write_Fast_while_logging"), 1);
    EXPECT_EQ(calls.count("Update_Option_buttons"), 1);
}

TEST_F(UndoCommands, NothingToUndoOrRedoDoesNothing) {
    const auto bytes = image::imageState().CardBytes;
    w.edit_undo_Click();
    w.edit_redo_Click();
    EXPECT_EQ(image::imageState().CardBytes, bytes);
    EXPECT_TRUE(calls.isEmpty());
    sustain(20);
    w.edit_undo_Click();
    w.edit_undo_Click();
    // A new edit after an undo starts a new line of changes. The redo must then find nothing and
    // must not bring back the 20.
    sustain(30);
    calls.clear();
    w.edit_redo_Click();
    EXPECT_EQ(image::imageState().CardBytes[33], 30) << "the abandoned line is never restored";
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(UndoCommands, SnapshotsWaitWhileSuppressed) {
    app().mainwin.Undo_suppress = true;
    w.save_to_undolist();
    EXPECT_EQ(index(), 0);
    app().mainwin.Undo_suppress = false;
    w.save_to_undolist();
    EXPECT_EQ(index(), 1);
}

TEST_F(UndoCommands, TheShortcutsWorkWhileTheEditMenuIsHidden) {
    // The precondition of this test: if the menu were visible, the shortcuts would prove nothing
    // about the hidden case, so the test stops here.
    ASSERT_FALSE(main.menus().Edit_menu.visible());
    const uint8_t start = image::imageState().CardBytes[33];
    sustain(start + 3);
    EXPECT_TRUE(ui::fireShortcut(main.form(), QKeySequence("Ctrl+Z")));
    EXPECT_EQ(image::imageState().CardBytes[33], start);
    EXPECT_TRUE(ui::fireShortcut(main.form(), QKeySequence("Ctrl+Y")));
    EXPECT_EQ(image::imageState().CardBytes[33], start + 3);
}

} // namespace
