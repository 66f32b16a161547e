// The main window's remembered state and normal geometry: the stored text, and its
// save and restore on the window model.
#include <gtest/gtest.h>

#include "core/IniStore.h"
#include "mainwin/BoostProgMain.h"
#include "support/AppFixture.h"
#include "ui/GeometryRecord.h"

namespace {

using mainwin::BoostProgMain;
using ui::WindowGeometry;
using ui::WindowState;

// Pins down the window geometry record: its text form, the rules that adjust it, and its use by
// the live window. Record and text run state, width, height, left, top, while move() takes left,
// top, width, height. The first tests call the plain ui functions; the fixture's tests go through
// one ini value, which Form_Resize and Save_Display_Window_Size write and Get_Default_Window_Size
// reads back. State 0 is normal, 1 minimised and 2 maximised.
TEST(GeometryRecord, ReadsEachFieldAsA16BitWholeNumberOrZero) {
    struct Case {
        const char *stored;
        WindowGeometry expected;
    };
    const Case cases[] = {
        {"0\t12195\t10650\t285\t540\t;", {0, 12195, 10650, 285, 540}},
        {"2\t 9000 \t7000\t-120\t-30\t;", {2, 9000, 7000, -120, -30}},
        // Beyond the 16-bit range, not a number, or missing: 0.
        {"0\t40000\t-32769\t32767\t-32768\t;", {0, 0, 0, 32767, -32768}},
        {"0\t12.5\tabc\t\t;", {0, 0, 0, 0, 0}},
        {"2\t9000", {2, 9000, 0, 0, 0}},
        // Only the first character is the state; a non-digit reads as normal.
        {"21\t9000\t7000\t1\t2\t;", {2, 9000, 7000, 1, 2}},
        {"x\t9000\t7000\t1\t2\t;", {0, 9000, 7000, 1, 2}},
        {"7\t9000\t7000\t1\t2\t;", {7, 9000, 7000, 1, 2}},
        {"garbage", {0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        const auto g = ui::parseWindowGeometry(QString::fromLatin1(c.stored));
        ASSERT_TRUE(g.has_value()) << c.stored;
        EXPECT_EQ(*g, c.expected) << c.stored;
    }
    // Empty text gives no record at all, unlike "garbage", which gives five zeros. The restore
    // depends on the difference: with nothing stored the window opens maximised, with an
    // unreadable value it opens normal at size 0.
    EXPECT_FALSE(ui::parseWindowGeometry({}).has_value());
}

TEST(GeometryRecord, WritesFiveTabEndedFieldsAndASemicolon) {
    EXPECT_EQ(ui::formatWindowGeometry({0, 12195, 10650, 285, 540}), "0\t12195\t10650\t285\t540\t;");
    EXPECT_EQ(ui::formatWindowGeometry({2, 15000, 9000, -8, 0}), "2\t15000\t9000\t-8\t0\t;");
}

// The state becomes 2 and a negative corner is raised to 0 on each axis, so -100, -50 turns into
// 0, 0 while 300, 400 stays. Width and height pass through unchanged.
TEST(GeometryRecord, MaximisedKeepsTheNormalGeometryOnTheScreen) {
    EXPECT_EQ(ui::maximisedRecord({0, 9000, 7000, -100, -50}), (WindowGeometry{2, 9000, 7000, 0, 0}));
    EXPECT_EQ(ui::maximisedRecord({0, 9000, 7000, 300, 400}), (WindowGeometry{2, 9000, 7000, 300, 400}));
}

// The limit itself still counts as on the screen: with a width of 12000, left 12000 stays and
// 12001 becomes 0, and top is judged separately against 9000. Negative corners pass unchanged,
// unlike in maximisedRecord.
TEST(GeometryRecord, ACornerBeyondTheScreenGoesToZeroOnThatAxis) {
    struct Case {
        int left, top, expectedLeft, expectedTop;
    };
    const Case cases[] = {
        {300, 400, 300, 400},       {12001, 400, 0, 400},     {300, 9001, 300, 0},
        {12000, 9000, 12000, 9000}, {-200, -300, -200, -300},
    };
    for (const Case &c : cases) {
        const WindowGeometry g = ui::onScreen({0, 100, 100, c.left, c.top}, 12000, 9000);
        EXPECT_EQ(g.left, c.expectedLeft) << c.left;
        EXPECT_EQ(g.top, c.expectedTop) << c.top;
    }
}

class WindowGeometryStore : public testing_support::AppFixture {
protected:
    WindowGeometryStore() : w(ui::form<BoostProgMain>()) {
        writeProgramFile("RX30.ini", "ComSpeed=115200\r\n");
    }
    // A value that was never written comes back as empty text, which the first-start test relies
    // on.
    QString stored() const {
        QString v;
        core::Read_ini_value("Main_Window_Size", v);
        return v;
    }
    void store(const QString &v) { core::Write_ini_value("Main_Window_Size", v); }
    BoostProgMain &w;
};

TEST_F(WindowGeometryStore, FirstStartOpensMaximisedAndANormalResizeStoresTheGeometry) {
    w.Get_Default_Window_Size();
    EXPECT_EQ(w.windowState(), WindowState::Maximized);
    // Maximised with nothing stored: nothing to keep.
    w.Save_Display_Window_Size();
    EXPECT_TRUE(stored().isEmpty());

    w.setWindowState(WindowState::Normal);
    // The arguments are left, top, width, height, so 285 and 540 come first here but last in the
    // stored text.
    w.move(285, 540, 12195, 10650);
    w.Form_Resize();
    EXPECT_EQ(stored(), "0\t12195\t10650\t285\t540\t;");
}

TEST_F(WindowGeometryStore, UnMaximisedAfterAFirstStartTheWindowTakesItsDesignedPlace) {
    w.Get_Default_Window_Size();
    w.setWindowState(WindowState::Normal);
    // No move() comes before this, so the size and corner stored below are the ones the window
    // takes by itself on leaving the maximised state.
    w.Form_Resize();
    EXPECT_EQ(stored(), "0\t12195\t10650\t285\t540\t;");
}

TEST_F(WindowGeometryStore, MaximisedKeepsTheLastNormalGeometryAndMinimisedStoresNothing) {
    store("0\t9000\t7000\t-100\t-50\t;");
    w.setWindowState(WindowState::Maximized);
    w.move(0, 0, 15360, 10800);
    // The size saved is the 9000 x 7000 already in the store, not the 15360 x 10800 the window has
    // while maximised. The stored corner of -100, -50 becomes 0, 0.
    w.Save_Display_Window_Size();
    EXPECT_EQ(stored(), "2\t9000\t7000\t0\t0\t;");

    w.setWindowState(WindowState::Minimized);
    w.Form_Resize();
    EXPECT_EQ(stored(), "2\t9000\t7000\t0\t0\t;");
}

TEST_F(WindowGeometryStore, RestoreAppliesTheStoredStateAndGeometry) {
    struct Case {
        const char *stored;
        WindowState state;
        int width, height, left, top;
    };
    // A corner at 32000 twips lies beyond any screen the tests run on.
    const Case cases[] = {
        {"0\t9000\t7000\t300\t400\t;", WindowState::Normal, 9000, 7000, 300, 400},
        {"0\t9000\t7000\t-200\t-300\t;", WindowState::Normal, 9000, 7000, -200, -300},
        {"0\t9000\t7000\t32000\t32000\t;", WindowState::Normal, 9000, 7000, 0, 0},
        {"0\t40000\t7000\t300\t400\t;", WindowState::Normal, 0, 7000, 300, 400},
        // Maximised with its normal size behind it; the stored corner is not applied.
        {"2\t9000\t7000\t300\t400\t;", WindowState::Maximized, 9000, 7000, 11, 22},
        // Minimised comes back normal, at the size it had.
        {"1\t9000\t7000\t300\t400\t;", WindowState::Normal, 9000, 7000, 11, 22},
        // Unreadable: the smallest normal window at the top-left corner.
        {"garbage", WindowState::Normal, 0, 0, 0, 0},
        // A state never written: nothing changes.
        {"7\t9000\t7000\t300\t400\t;", WindowState::Maximized, 15360, 10800, 11, 22},
    };
    for (const Case &c : cases) {
        store(QString::fromLatin1(c.stored));
        w.setWindowState(WindowState::Maximized);
        // Each case starts from a place and size that no stored text contains, so an 11, 22 or
        // 15360 found afterwards shows that the restore left that value alone.
        w.move(11, 22, 15360, 10800);
        w.Get_Default_Window_Size();
        EXPECT_EQ(w.windowState(), c.state) << c.stored;
        EXPECT_EQ(w.width(), c.width) << c.stored;
        EXPECT_EQ(w.height(), c.height) << c.stored;
        EXPECT_EQ(w.left(), c.left) << c.stored;
        EXPECT_EQ(w.top(), c.top) << c.stored;
    }
}

// The window starts at a different place and size, so a save made with values from before the
// restore, such as 11 or 15360, would show up in the stored text.
TEST_F(WindowGeometryStore, AfterANormalRestoreTheStoredValueIsTheRestoredGeometry) {
    store("0\t9000\t7000\t300\t400\t;");
    w.move(11, 22, 15360, 10800);
    w.Get_Default_Window_Size();
    EXPECT_EQ(stored(), "0\t9000\t7000\t300\t400\t;");
}

} // namespace
