// Every event a control's model handles reaches it from the widget its binder made: a
// key or mouse event on the real widget, one case a row, for every kind with handlers.
#include <gtest/gtest.h>

#include <functional>

#include <QComboBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "support/QtViews.h"
#include "ui/Chart.h"
#include "ui/CheckBox.h"
#include "ui/FileSystemLists.h"
#include "ui/Grid.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

// Sends key and mouse events to the real Qt widgets and checks that the handlers on the controls'
// models answer. The form's handlers write a short line into one shared list of events, naming the
// control and often the key, character or button. The fixture shows the form, waits for its window
// to be active and finds the widget for a control. A case clears the list, acts on a widget,
// flushes the redraws and looks for its expected line. The form is not reset between cases, so a
// later case starts from the selection, text and focus an earlier one left.
class EventsForm : public ui::Form {
public:
    EventsForm() : ui::Form("EventsForm") {
        move(0, 0, 15000, 9000);
        frame.move(150, 150, 2000, 1000);
        button.move(2400, 150, 1500, 375);
        line.move(2400, 600, 1500, 315);
        // Set before the form is shown, so that the view is made for a box of several lines; the
        // cases later reach into its viewport, which a one-line edit does not have.
        multi.multiLine = true;
        multi.move(4200, 150, 2000, 1000);
        check.move(6400, 150, 1500, 255);
        option.move(6400, 450, 1500, 255);
        bar.move(8100, 150, 3000, 255);
        // The range leaves room for Page Down to move the bar from its start; without a move there
        // would be no change to report.
        bar.setRange(0, 100);
        bar.setLargeChange(10);
        list.move(150, 1500, 2000, 1500);
        combo.move(2400, 1500, 2000, 315);
        // Two entries are needed: the cases click row 1, the second row, and press Down to move to
        // another entry.
        for (const char *item : {"first", "second"}) {
            list.addItem(item);
            combo.addItem(item);
        }
        files.move(4600, 1500, 2000, 1500);
        tabs.move(150, 3300, 4000, 2000);
        grid.move(4600, 3300, 3000, 1500);
        chart.move(8000, 1500, 4000, 3000);
        surface.kind = ui::Chart::Kind::Surface3D;
        surface.move(8000, 4800, 4000, 3000);
        add({&frame, &button, &line, &multi, &check, &option, &bar, &list, &combo, &files, &tabs, &grid,
             &chart, &surface});

        // Makes a handler that writes a fixed line. The inner lambda copies the pointer, which
        // stays good because the callers pass string literals.
        const auto note = [this](const char *what) { return [this, what] { events << what; }; };
        frame.onClick = note("frame click");
        frame.onDblClick = note("frame dblclick");
        button.onClick = note("button click");
        button.onMouseButton = [this](int b, int) { events << QString("button down %1").arg(b); };
        button.onKeyPress = [this](int a) { events << QString("button press %1").arg(a); };
        for (ui::TextBox *box : {&line, &multi}) {
            // The name is copied into the handlers, as the loop's variables are gone by the time
            // an event comes. It also keeps the two boxes' lines apart, as in "line press 120" and
            // "multi press 120".
            const QString who = box->name();
            box->onChange = [this, who] { events << who + " change"; };
            box->onDblClick = [this, who] { events << who + " dblclick"; };
            // The character comes by reference, so a handler could change it; this one only reads
            // it.
            box->onKeyPress = [this, who](int &a) { events << who + QString(" press %1").arg(a); };
            box->onKeyUp = [this, who](int c, int) { events << who + QString(" up %1").arg(c); };
        }
        check.onClick = note("check click");
        option.onClick = note("option click");
        bar.onChange = note("bar change");
        list.onClick = note("list click");
        combo.onClick = note("combo click");
        combo.onDropDown = note("combo dropdown");
        files.onClick = note("files click");
        files.onDblClick = note("files dblclick");
        files.onKeyDown = [this](int c) { events << QString("files keydown %1").arg(c); };
        files.mouse.onMouseDown = [this](int b, int, int, int) { events << QString("files down %1").arg(b); };
        files.mouse.onMouseUp = [this](int b, int, int, int) { events << QString("files up %1").arg(b); };
        tabs.onClick = [this](int) { events << "tabs click"; };
        tabs.onKeyPress = [this](int a) { events << QString("tabs press %1").arg(a); };
        tabs.onKeyUp = [this](int c, int) { events << QString("tabs up %1").arg(c); };
        tabs.mouse.onMouseDown = [this](int b, int, int, int) { events << QString("tabs down %1").arg(b); };
        grid.onKeyDown = [this](int &c, int) { events << QString("grid down %1").arg(c); };
        grid.onKeyPress = [this](int &a) { events << QString("grid press %1").arg(a); };
        grid.onKeyUp = [this](int &c, int) { events << QString("grid up %1").arg(c); };
        grid.onClick = note("grid click");
        grid.onRowColChange = note("grid cell");
        grid.mouse.onMouseDown = [this](int b, int, int, int) {
            events << QString("grid mousedown %1").arg(b);
        };
        chart.onKeyUp = [this](int c, int) { events << QString("chart up %1").arg(c); };
        chart.onMouseDown = [this](int b, int, float, float) { events << QString("chart down %1").arg(b); };
        // Writes the rotation the chart has after the turn, so the line shows the new angle as
        // well as the event.
        surface.onUpdated = [this] { events << QString("surface turned %1").arg(surface.rotation()); };
    }

    ui::Frame frame{"frame"};
    ui::CommandButton button{"button"};
    ui::TextBox line{"line"};
    ui::TextBox multi{"multi"};
    ui::CheckBox check{"check"};
    ui::OptionButton option{"option"};
    ui::ScrollBar bar{"bar"};
    ui::ListBox list{"list"};
    ui::ComboBox combo{"combo"};
    ui::FileListBox files{"files"};
    ui::TabControl tabs{"tabs", 3};
    ui::Grid grid{"grid", 3, 3};
    ui::Chart chart{"chart"};
    ui::Chart surface{"surface"};
    // The one list all handlers write to, in the order the events arrive.
    QStringList events;
};

// The members are public because the cases' lambdas reach them through a plain ControlEvents
// reference, which would not give a derived test access to protected ones.
class ControlEvents : public testing_support::QtViewsFixture {
public:
    ControlEvents() : f(ui::form<EventsForm>()) {
        // Opening for writing creates an empty file, and the temporary QFile closes it at the end
        // of the statement. Both files must exist before setPath, so that the list has a row 0 and
        // a row 1 when it reads the folder.
        QFile(tmp.path() + "/a.vpj").open(QIODevice::WriteOnly);
        QFile(tmp.path() + "/b.vpj").open(QIODevice::WriteOnly);
        f.files.setPath(tmp.path());
        f.show();
        ui::qt::flushRedraws();
        win = views->windowOf(f);
        win->activateWindow();
        // A widget gets the keyboard focus only in an active window, and some cases call setFocus.
        // The constructor cannot return early as an ASSERT would, so this is an EXPECT.
        EXPECT_TRUE(QTest::qWaitForWindowActive(win));
    }
    // Gives null if the control's widget is not a W, so the class asked for has to match what the
    // view makes for that control.
    template <class W = QWidget> W *widget(const ui::Control &c) {
        return qobject_cast<W *>(win->widgetOf(c));
    }
    // In Qt's scroll areas the mouse lands on the viewport, a child widget, while keys go to the
    // area itself. That is why the list, file, grid and multi-line cases use this for clicks and
    // widget() for keys.
    QWidget *viewport(const ui::Control &c) { return widget<QAbstractScrollArea>(c)->viewport(); }
    // The centre is in the viewport's coordinates, as visualItemRect gives them, so it goes with a
    // click on viewport(). Rows count from 0.
    QPoint rowAt(const ui::Control &c, int row) {
        return widget<QListWidget>(c)->visualItemRect(widget<QListWidget>(c)->item(row)).center();
    }
    EventsForm &f;
    ui::qt::FormWindow *win = nullptr;
};

// The expected line has to be among those written, not the only one, since one action often raises
// several events.
struct Case {
    const char *what;
    std::function<void(ControlEvents &)> act;
    QString expected;
};

TEST_F(ControlEvents, EveryHandledEventReachesItsModelFromTheWidget) {
    using T = ControlEvents;
    // Press lines carry a character and up or down lines a key code: typing A without Shift
    // expects 97, the small letter, while Delete expects 46 and F2 expects 113. Mouse lines carry
    // 1 for the left button and 2 for the right.
    const Case cases[] = {
        {"a click on a frame's surface", [](T &t) { QTest::mouseClick(t.widget(t.f.frame), Qt::LeftButton); },
         "frame click"},
        {"a double click on a frame", [](T &t) { QTest::mouseDClick(t.widget(t.f.frame), Qt::LeftButton); },
         "frame dblclick"},
        {"a click on a button", [](T &t) { QTest::mouseClick(t.widget(t.f.button), Qt::LeftButton); },
         "button click"},
        {"a right press on a button", [](T &t) { QTest::mousePress(t.widget(t.f.button), Qt::RightButton); },
         "button down 2"},
        {"a character typed on a button", [](T &t) { QTest::keyClick(t.widget(t.f.button), Qt::Key_A); },
         "button press 97"},
        {"a character typed in a text box", [](T &t) { QTest::keyClick(t.widget(t.f.line), Qt::Key_X); },
         "line press 120"},
        {"a text box's change", [](T &t) { QTest::keyClick(t.widget(t.f.line), Qt::Key_Y); }, "line change"},
        {"a key released in a text box", [](T &t) { QTest::keyClick(t.widget(t.f.line), Qt::Key_Return); },
         "line up 13"},
        {"a double click in a text box", [](T &t) { QTest::mouseDClick(t.widget(t.f.line), Qt::LeftButton); },
         "line dblclick"},
        {"a character typed in a multi-line box",
         [](T &t) { QTest::keyClick(t.widget(t.f.multi), Qt::Key_X); }, "multi press 120"},
        {"a multi-line box's change", [](T &t) { QTest::keyClick(t.widget(t.f.multi), Qt::Key_Y); },
         "multi change"},
        {"a key released in a multi-line box",
         [](T &t) { QTest::keyClick(t.widget(t.f.multi), Qt::Key_Return); }, "multi up 13"},
        {"a double click in a multi-line box",
         [](T &t) { QTest::mouseDClick(t.viewport(t.f.multi), Qt::LeftButton); }, "multi dblclick"},
        {"Space on a check box", [](T &t) { QTest::keyClick(t.widget(t.f.check), Qt::Key_Space); },
         "check click"},
        {"Space on an option button", [](T &t) { QTest::keyClick(t.widget(t.f.option), Qt::Key_Space); },
         "option click"},
        {"Page Down on a scroll bar", [](T &t) { QTest::keyClick(t.widget(t.f.bar), Qt::Key_PageDown); },
         "bar change"},
        {"a click on a list's entry",
         [](T &t) { QTest::mouseClick(t.viewport(t.f.list), Qt::LeftButton, {}, t.rowAt(t.f.list, 1)); },
         "list click"},
        {"Down on a one-line list", [](T &t) { QTest::keyClick(t.widget(t.f.combo), Qt::Key_Down); },
         "combo click"},
        {"F4 on a one-line list",
         [](T &t) {
             QTest::keyClick(t.widget(t.f.combo), Qt::Key_F4);
             // The open list is a popup and would take the mouse and keys from the cases that
             // follow, so it is closed again at once.
             t.widget<QComboBox>(t.f.combo)->hidePopup();
         },
         "combo dropdown"},
        {"Down in a file list", [](T &t) { QTest::keyClick(t.widget(t.f.files), Qt::Key_Down); },
         "files click"},
        {"Enter in a file list", [](T &t) { QTest::keyClick(t.widget(t.f.files), Qt::Key_Return); },
         "files keydown 13"},
        {"Delete in a file list", [](T &t) { QTest::keyClick(t.widget(t.f.files), Qt::Key_Delete); },
         "files keydown 46"},
        {"a double click on a file",
         [](T &t) {
             // As the window system reports one: a click, then the second press as a double click.
             QTest::mouseClick(t.viewport(t.f.files), Qt::LeftButton, {}, t.rowAt(t.f.files, 1));
             QTest::mouseDClick(t.viewport(t.f.files), Qt::LeftButton, {}, t.rowAt(t.f.files, 1));
         },
         "files dblclick"},
        {"a right press on a file",
         [](T &t) { QTest::mousePress(t.viewport(t.f.files), Qt::RightButton, {}, t.rowAt(t.f.files, 0)); },
         "files down 2"},
        {"a right release on a file",
         [](T &t) { QTest::mouseRelease(t.viewport(t.f.files), Qt::RightButton, {}, t.rowAt(t.f.files, 0)); },
         "files up 2"},
        {"a click on a tab",
         [](T &t) {
             QTabBar *bar = t.widget<QTabWidget>(t.f.tabs)->tabBar();
             // The tabs are drawn and clicked on the QTabBar inside the tab widget, so the click
             // goes there, with a position in the bar's own coordinates. Index 2 is the last of
             // the three tabs.
             QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
         },
         "tabs click"},
        {"a press on a tab set",
         [](T &t) {
             QTabBar *bar = t.widget<QTabWidget>(t.f.tabs)->tabBar();
             // A press alone, without a release, as the line comes from the mouse going down.
             QTest::mousePress(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
         },
         "tabs down 1"},
        {"a character typed on a tab set",
         [](T &t) {
             QTabBar *bar = t.widget<QTabWidget>(t.f.tabs)->tabBar();
             bar->setFocus();
             // With Ctrl held the character is the control character 4, D's place in the alphabet,
             // and not the letter's own 100.
             QTest::keyClick(bar, Qt::Key_D, Qt::ControlModifier);
         },
         "tabs press 4"},
        {"a key released on a tab set",
         [](T &t) {
             QTabBar *bar = t.widget<QTabWidget>(t.f.tabs)->tabBar();
             bar->setFocus();
             // keyClick sends a press and a release; the expected line comes from the release.
             QTest::keyClick(bar, Qt::Key_F2);
         },
         "tabs up 113"},
        {"a key pressed in a grid", [](T &t) { QTest::keyClick(t.widget(t.f.grid), Qt::Key_5); },
         "grid down 53"},
        {"a character typed in a grid", [](T &t) { QTest::keyClick(t.widget(t.f.grid), Qt::Key_5); },
         "grid press 53"},
        {"a key released in a grid", [](T &t) { QTest::keyClick(t.widget(t.f.grid), Qt::Key_5); },
         "grid up 53"},
        {"an arrow in a grid", [](T &t) { QTest::keyClick(t.widget(t.f.grid), Qt::Key_Right); }, "grid cell"},
        {"a click in a grid",
         [](T &t) {
             auto *g = t.widget<QTableWidget>(t.f.grid);
             // Items count from 0, so this is the second row and column. Its rectangle is in
             // viewport coordinates, which is where the click is sent.
             QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(1, 1)).center());
         },
         "grid click"},
        {"a press in a grid", [](T &t) { QTest::mousePress(t.viewport(t.f.grid), Qt::RightButton); },
         "grid mousedown 2"},
        {"a key released on a chart", [](T &t) { QTest::keyClick(t.widget(t.f.chart), Qt::Key_Escape); },
         "chart up 27"},
        {"a press on a chart", [](T &t) { QTest::mousePress(t.widget(t.f.chart), Qt::LeftButton); },
         "chart down 1"},
        {"Right on a 3-D chart", [](T &t) { QTest::keyClick(t.widget(t.f.surface), Qt::Key_Right); },
         "surface turned 5"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, so that a line written by an earlier one, or while the form was
        // set up, cannot pass for this one's.
        f.events.clear();
        c.act(*this);
        // Flushed before looking, so that work left for the next redraw is done as well.
        ui::qt::flushRedraws();
        // One key in the grid can write down, press and up lines, and three cases with the same
        // key look for one of them each. On failure the message lists what did arrive.
        EXPECT_TRUE(f.events.contains(c.expected)) << f.events.join(", ").toStdString();
    }
}

TEST_F(ControlEvents, ThreeDChartsTurnOnTheArrowsAndStayWithinTheirAngles) {
    // The angles are those expected after the key, not before it.
    struct Turn {
        Qt::Key key;
        int rotation, elevation;
    };
    // Both angles start within one step of their ends, so a single key reaches the limit.
    f.surface.setView3D(178, 88);
    // Each turn goes on from the one before. Right takes 178 by 5 to 183, which wraps to -177, and
    // Left wraps back to 178. Up would take 88 to 93 but stops at 90, and Down then gives 85. So
    // the rotation goes round while the elevation is held at its end.
    const Turn turns[] = {
        {Qt::Key_Right, -177, 88}, {Qt::Key_Left, 178, 88}, {Qt::Key_Up, 178, 90}, {Qt::Key_Down, 178, 85}};
    for (const Turn &t : turns) {
        QTest::keyClick(widget(f.surface), t.key);
        // Read straight after the key without a flush: the model has to turn while the key is
        // handled, not at the next redraw.
        EXPECT_EQ(f.surface.rotation(), t.rotation) << t.key;
        EXPECT_EQ(f.surface.elevation(), t.elevation) << t.key;
    }
}

} // namespace
