// The Qt views of the control models: made when a form is shown, placed from twips,
// a user's action going through the model's setter, model changes drawn at the
// refresh tick (flushed by hand here) without running handlers.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include <QPointer>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "support/AppFixture.h"
#include "support/PaintedRegion.h"
#include "support/QtViews.h"
#include "ui/Chart.h"
#include "ui/DrawingBox.h"
#include "ui/Grid.h"
#include "ui/ListBox.h"
#include "ui/MenuItem.h"
#include "ui/OptionButton.h"
#include "ui/ProgressBar.h"
#include "ui/RichTextBox.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/qt/CustomPlot.h"
#include "ui/qt/QtViewHost.h"
#include "ui/qt/RedrawTick.h"

namespace {

// Holds the controls the view tests work on. Positions are in twips, 15 to a pixel, and the tests
// rely on the numbers set here.
class SampleForm : public ui::Form {
public:
    SampleForm() : ui::Form("SampleForm") {
        // 9000 by 6000 twips is a window of 600 by 400 pixels.
        move(0, 0, 9000, 6000);
        // Reversed on purpose: the inverted drawing is checked against this range.
        bar.setRange(255, 0);
        bar.move(150, 150, 3000, 255);
        label.move(1500, 750, 3000, 300);
        label.setCaption("label");
        tabs.move(150, 1500, 6000, 3000);
        // Its position is then counted from the corner of tab page 1, not from the form's.
        onPage.placeIn(&tabs, 1);
        onPage.move(300, 300, 1500, 300);
        for (int i = 0; i < 2; ++i) {
            group.add(options[i]);
            options[i].move(150, 4800 + 300 * i, 1500, 255);
        }
        combo.move(4500, 150, 2000, 315);
        combo.addItem("first");
        combo.addItem("second");
        text.move(4500, 600, 2000, 315);
        grid.move(6600, 150, 2000, 1500);
        menu.setCaption("&File");
        item.setCaption("Item");
        item.parentMenu = &menu;
        hiddenItem.setCaption("Hidden");
        hiddenItem.parentMenu = &menu;
        // Hidden before the window exists, so the view has to build its action invisible from the
        // start.
        hiddenItem.setVisible(false);
        hiddenItem.shortcut = QKeySequence(QStringLiteral("Ctrl+T"));
        // Starts at 6000 twips, right below the form's own height. A test that needs the chart on
        // the screen must make the form taller first.
        chart.move(150, 6000, 6000, 3000);
        log.multiLine = true;
        log.move(6600, 1800, 2000, 1500);
        rich.move(6600, 3600, 2000, 1500);
        progress.move(6600, 5400, 2000, 300);
        // The controls are members and are added by address, so they live exactly as long as the
        // form.
        add({&menu, &item, &hiddenItem, &bar, &label, &tabs, &onPage, &options[0], &options[1], &combo, &text,
             &grid, &chart, &log, &rich, &progress});
    }
    // Refuses by default; a test that wants the window gone sets allowClose first.
    bool Form_QueryUnload() override { return allowClose; }
    void Form_Resize() override { ++resizes; }
    int resizes = 0;

    ui::ScrollBar bar{"bar"};
    ui::Label label{"label"};
    ui::TabControl tabs{"tabs", 3};
    ui::Label onPage{"onPage"};
    ui::OptionGroup group;
    std::array<ui::OptionButton, 2> options;
    ui::ComboBox combo{"combo"};
    ui::TextBox text{"text"};
    ui::Grid grid{"grid", 3, 3};
    ui::Chart chart{"chart"};
    ui::TextBox log{"log"};
    ui::RichTextBox rich{"rich"};
    ui::ProgressBar progress{"progress"};
    ui::MenuItem menu{"menu"};
    ui::MenuItem item{"item"};
    ui::MenuItem hiddenItem{"hiddenItem"};
    bool allowClose = false;
};

class Views : public testing_support::AppFixture {
protected:
    // Installed before a test body runs, so that a form shown there gets a real Qt window.
    Views() { views = testing_support::installQtViews(); }
    // Shows the form first, because the host has no window for it before that and the pointer is
    // followed unchecked.
    ui::qt::FormWindow &shown(SampleForm &f) {
        f.show();
        return *views->windowOf(f);
    }
    // Gives null when the control's view is not a W, so asking for a type also checks which widget
    // was chosen for the control.
    template <class W> W *widget(ui::qt::FormWindow &w, const ui::Control &c) {
        return qobject_cast<W *>(w.widgetOf(c));
    }
    ui::qt::QtViewHost *views = nullptr;
};

TEST_F(Views, AWindowIsMadeOnlyWhenItsFormIsShown) {
    SampleForm &f = ui::form<SampleForm>();
    EXPECT_EQ(views->windowOf(f), nullptr);
    // A change to the model alone must not bring a window into being.
    f.bar.setValue(3);
    EXPECT_EQ(views->windowOf(f), nullptr);
    ui::qt::FormWindow &w = shown(f);
    EXPECT_TRUE(w.isVisible());
    f.hide();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(views->windowOf(f), &w) << "kept while hidden";
}

TEST_F(Views, PositionsAndSizesComeFromTwips) {
    SampleForm &f = ui::form<SampleForm>();
    ui::qt::FormWindow &w = shown(f);
    // 1500, 750, 3000 and 300 twips divided by 15.
    EXPECT_EQ(w.widgetOf(f.label)->geometry(), QRect(100, 50, 200, 20));
    f.label.setLeft(3000);
    // A moved model reaches the widget at the redraw tick, which the test runs by hand.
    ui::qt::flushRedraws();
    EXPECT_EQ(w.widgetOf(f.label)->x(), 200);
    auto *tabs = widget<QTabWidget>(w, f.tabs);
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(w.widgetOf(f.onPage)->parentWidget(), tabs->widget(1)) << "placed on its tab page";
    // 300 / 15 = 20 and 1500 / 15 = 100, measured inside the tab page.
    EXPECT_EQ(w.widgetOf(f.onPage)->geometry(), QRect(20, 20, 100, 20));
}

TEST_F(Views, AUserActionRunsTheModelsHandlerOnce) {
    SampleForm &f = ui::form<SampleForm>();
    // The handlers are attached before the window is built, so a view that ran one while first
    // drawing itself would spoil the counts.
    int changes = 0, clicks0 = 0, clicks1 = 0, listClicks = 0, texts = 0, items = 0, gridClicks = 0;
    f.bar.onChange = [&] { ++changes; };
    f.options[0].onClick = [&] { ++clicks0; };
    f.options[1].onClick = [&] { ++clicks1; };
    f.combo.onClick = [&] { ++listClicks; };
    f.text.onChange = [&] { ++texts; };
    f.item.onClick = [&] { ++items; };
    f.grid.onClick = [&] { ++gridClicks; };
    ui::qt::FormWindow &w = shown(f);

    // Setting the widget's value emits the same signal as a moved thumb, so it stands in for the
    // user.
    widget<QScrollBar>(w, f.bar)->setValue(40);
    EXPECT_EQ(f.bar.value(), 40);
    EXPECT_EQ(changes, 1);

    widget<QRadioButton>(w, f.options[0])->click();
    widget<QRadioButton>(w, f.options[1])->click();
    EXPECT_TRUE(f.options[1].value());
    // The model clears the sibling at once; its button follows at the flush below.
    EXPECT_FALSE(f.options[0].value());
    ui::qt::flushRedraws();
    EXPECT_FALSE(widget<QRadioButton>(w, f.options[0])->isChecked()) << "the model cleared the sibling";
    EXPECT_EQ(clicks0, 1);
    EXPECT_EQ(clicks1, 1);
    // A click on the chosen option keeps it chosen on screen as in the model.
    widget<QRadioButton>(w, f.options[1])->click();
    // The flush lets a wrong redraw show itself: the chosen button must still be checked after it.
    ui::qt::flushRedraws();
    EXPECT_TRUE(f.options[1].value());
    EXPECT_TRUE(widget<QRadioButton>(w, f.options[1])->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(w, f.options[0])->isChecked());

    auto *combo = widget<QComboBox>(w, f.combo);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentIndex(), -1) << "a filled list shows no selection";
    combo->setCurrentIndex(1);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the test sends the
    // signal itself.
    Q_EMIT combo->activated(1);
    EXPECT_EQ(f.combo.listIndex(), 1);
    EXPECT_EQ(listClicks, 1);

    // textEdited, unlike textChanged, is kept for edits by the user, and the view listens to it to
    // tell typing from its own drawing.
    widget<QLineEdit>(w, f.text)->textEdited("typed");
    EXPECT_EQ(f.text.text(), "typed");
    EXPECT_EQ(texts, 1);

    // The signal is sent directly, so no mouse position has to be worked out.
    Q_EMIT widget<QTableWidget>(w, f.grid)->cellClicked(1, 0);
    EXPECT_EQ(gridClicks, 1);

    w.actionOf(f.item)->trigger();
    EXPECT_EQ(items, 1);
    EXPECT_FALSE(w.actionOf(f.hiddenItem)->isVisible());
}

TEST_F(Views, TypingStopsAtATextBoxsLengthButCodeKeepsWholeTexts) {
    SampleForm &f = ui::form<SampleForm>();
    // Set before the window is made, so the limit is already there when the box is first drawn.
    f.text.maxLength = 5;
    ui::qt::FormWindow &w = shown(f);
    ui::qt::flushRedraws();
    auto *line = widget<QLineEdit>(w, f.text);
    line->setFocus();
    // Eight letters are typed and the first five are taken.
    QTest::keyClicks(line, "abcdefgh");
    EXPECT_EQ(f.text.text(), "abcde");

    f.text.setText("set from code");
    // The check after this flush is the one that counts: drawing a text of 13 characters in a box
    // limited to 5 must not send a shortened copy back to the model.
    ui::qt::flushRedraws();
    EXPECT_EQ(f.text.text(), "set from code");
}

// The model taking what is typed leaves the typist's cursor and undo steps alone; a text
// set from code shows its beginning.
TEST_F(Views, ATextBoxKeepsTheTypistsCursorAndShowsACodeTextFromItsStart) {
    SampleForm &f = ui::form<SampleForm>();
    // Far more than the text needs, so the length limit plays no part here.
    f.text.maxLength = 200;
    ui::qt::FormWindow &w = shown(f);
    f.text.setText("a text from code far longer than its narrow box can show at once");
    ui::qt::flushRedraws();
    auto *line = widget<QLineEdit>(w, f.text);
    EXPECT_EQ(line->cursorPosition(), 0);

    line->setFocus();
    // Position 2 lies after "a ", so the typed letter makes "a xtext" and leaves the cursor at 3.
    line->setCursorPosition(2);
    QTest::keyClick(line, Qt::Key_X);
    // The typed letter changed the model, which may ask for a redraw. Setting the same text again
    // would move the cursor to the end and empty the undo history, and the checks below would
    // fail.
    ui::qt::flushRedraws();
    EXPECT_TRUE(f.text.text().startsWith("a xtext"));
    EXPECT_EQ(line->cursorPosition(), 3) << "the cursor stays after the typed letter";
    EXPECT_TRUE(line->isUndoAvailable());
}

TEST_F(Views, ACentredTextBoxShowsItsTextInTheMiddle) {
    SampleForm &f = ui::form<SampleForm>();
    ui::qt::FormWindow &w = shown(f);
    ui::qt::flushRedraws();
    auto *line = widget<QLineEdit>(w, f.text);
    EXPECT_FALSE(line->alignment() & Qt::AlignHCenter);
    f.text.centred = true;
    // The field is a plain member that nobody watches, so the change has to be announced by hand
    // before the tick will draw it.
    f.text.changed();
    ui::qt::flushRedraws();
    EXPECT_TRUE(line->alignment() & Qt::AlignHCenter);
}

TEST_F(Views, ModelChangesAreDrawnWithoutRunningHandlersAgain) {
    SampleForm &f = ui::form<SampleForm>();
    int changes = 0, tabClicks = 0;
    f.bar.onChange = [&] { ++changes; };
    f.tabs.onClick = [&](int) { ++tabClicks; };
    ui::qt::FormWindow &w = shown(f);
    // The setter runs the handler once. Drawing 200 then moves the widget, whose own signal must
    // not come back as a second run; the count of 1 further down proves it.
    f.bar.setValue(200);
    f.tabs.setTab(2);
    f.grid.setTextMatrix(1, 1, "cell");
    f.options[0].setValue(true);
    ui::qt::flushRedraws();
    EXPECT_EQ(widget<QScrollBar>(w, f.bar)->value(), 200);
    EXPECT_EQ(widget<QTabWidget>(w, f.tabs)->currentIndex(), 2);
    EXPECT_EQ(widget<QTableWidget>(w, f.grid)->item(1, 1)->text(), "cell");
    // A cell without a colour of its own keeps the view's background (not a black brush).
    EXPECT_FALSE(widget<QTableWidget>(w, f.grid)->item(1, 1)->data(Qt::BackgroundRole).isValid());
    f.grid.setCellBackColor(1, 2, QColor(255, 0, 0));
    ui::qt::flushRedraws();
    // Sets a colour of its own on the neighbouring cell, to show that a chosen colour does reach
    // the view.
    EXPECT_EQ(widget<QTableWidget>(w, f.grid)->item(1, 2)->background().color(), QColor(255, 0, 0));
    EXPECT_TRUE(widget<QRadioButton>(w, f.options[0])->isChecked());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tabClicks, 1);
    f.label.setVisible(false);
    ui::qt::flushRedraws();
    // isHidden asks for the widget's own flag, so the answer does not depend on whether the window
    // is on the screen.
    EXPECT_TRUE(w.widgetOf(f.label)->isHidden());
}

TEST_F(Views, AReversedBarIsDrawnInvertedAndARefusedValueSnapsBack) {
    SampleForm &f = ui::form<SampleForm>();
    ui::qt::FormWindow &w = shown(f);
    auto *bar = widget<QScrollBar>(w, f.bar);
    EXPECT_TRUE(bar->invertedAppearance());
    // The appearance turns the thumb's direction, the controls turn keys and wheel; a reversed bar
    // needs both to feel the same way round.
    EXPECT_TRUE(bar->invertedControls());
    // Qt wants its minimum below its maximum, so the model's 255 to 0 becomes 0 to 255 with the
    // inversion on top.
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 255);
    f.bar.setRange(0, 10);
    ui::qt::flushRedraws();
    EXPECT_FALSE(bar->invertedAppearance());
    // A value the model refuses leaves the model alone and the widget shows it again.
    f.bar.setValue(5);
    // The widget would limit a value to its own 0 to 10, so the signal is sent by hand to bring
    // the model a value it must refuse.
    Q_EMIT bar->valueChanged(50);
    EXPECT_EQ(f.bar.value(), 5);
    ui::qt::flushRedraws();
    EXPECT_EQ(bar->value(), 5);
}

TEST_F(Views, AHiddenEntrysShortcutStillFires) {
    SampleForm &f = ui::form<SampleForm>();
    int hiddenClicks = 0;
    f.hiddenItem.onClick = [&] { ++hiddenClicks; };
    ui::qt::FormWindow &w = shown(f);
    w.activateWindow();
    // Keys reach a shortcut only in the active window, so the test waits for that and stops if it
    // never comes.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(hiddenClicks, 1);
}

TEST_F(Views, TextsKeepTheirCrLfLineEndsInTheModel) {
    SampleForm &f = ui::form<SampleForm>();
    ui::qt::FormWindow &w = shown(f);
    auto *log = widget<QPlainTextEdit>(w, f.log);
    // The model keeps CR and LF, while Qt's text widget holds a single line feed per line; the
    // view translates in both directions.
    f.log.setText("one\r\ntwo\r\n");
    ui::qt::flushRedraws();
    EXPECT_EQ(log->toPlainText(), "one\ntwo\n");
    // Setting the whole text emits the change signal, as typing does, and the line feed comes back
    // to the model as CR and LF.
    log->setPlainText("typed\nlines");
    EXPECT_EQ(f.log.text(), "typed\r\nlines");

    auto *rich = widget<QPlainTextEdit>(w, f.rich);
    f.rich.setText("ab\r\ncd\r\nef");
    // Positions in the model count both characters of a line end: "ab" and its end fill 0 to 3, so
    // "cd" starts at 4.
    f.rich.select(4, 2);
    ui::qt::flushRedraws();
    EXPECT_EQ(rich->textCursor().selectedText(), "cd");
    QTextCursor cursor = rich->textCursor();
    // In the widget a line end is one character, so "ef" is 6 to 8 here and 8 to 10 in the model.
    // Passing positions on without converting them would select the wrong text.
    cursor.setPosition(6);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    rich->setTextCursor(cursor);
    EXPECT_EQ(f.rich.selectedText(), "ef");
}

TEST_F(Views, AResizedWindowTellsItsFormTheNewSize) {
    SampleForm &f = ui::form<SampleForm>();
    ui::qt::FormWindow &w = shown(f);
    EXPECT_EQ(w.size(), QSize(600, 400)) << "9000 x 6000 twips";
    // Showing the window may have resized the form already, so the count starts here.
    f.resizes = 0;
    w.resize(300, 200);
    // 300 pixels times 15 is 4500 twips, and 200 times 15 is 3000.
    EXPECT_EQ(f.width(), 4500);
    EXPECT_EQ(f.height(), 3000);
    // Width and height change together and the form is told once.
    EXPECT_EQ(f.resizes, 1);
}

TEST_F(Views, ClosingAsksTheFormAndUnloadingRemovesTheWindow) {
    SampleForm &f = ui::form<SampleForm>();
    ui::qt::FormWindow &w = shown(f);
    // Closing runs the form's Form_QueryUnload; its false keeps both the form and the window.
    w.close();
    EXPECT_TRUE(app().forms.loaded<SampleForm>()) << "the form refused";
    f.allowClose = true;
    w.close();
    EXPECT_FALSE(app().forms.loaded<SampleForm>());
    EXPECT_EQ(views->windowOf(f), nullptr);
}

// An unloaded window waits for its deletion while its form is gone already: a queued
// redraw or layout reaching its controls meanwhile must not read the form's models.
TEST_F(Views, AnUnloadedWindowsControlsNoLongerReachTheirModels) {
    SampleForm &f = ui::form<SampleForm>();
    ui::qt::FormWindow &w = shown(f);
    // A QPointer turns null when its widget is deleted, so the test can tell a widget still
    // waiting from one that is gone.
    QPointer<QCustomPlot> plot = widget<QCustomPlot>(w, f.chart);
    QPointer<QWidget> grid = w.widgetOf(f.grid);
    ASSERT_TRUE(plot && grid);
    int replots = 0;
    QObject::connect(plot, &QCustomPlot::beforeReplot, plot, [&] { ++replots; });
    f.allowClose = true;
    // The form goes at once, while the window is only marked for deletion; the lines below work in
    // the time between.
    w.close();
    ASSERT_FALSE(app().forms.loaded<SampleForm>());
    ASSERT_TRUE(plot && grid) << "deleted later";
    plot->replot(QCustomPlot::rpQueuedReplot);
    // Called by name because the slot is protected; queued, so that it runs like a layout Qt had
    // pending.
    QMetaObject::invokeMethod(grid, "updateGeometries", Qt::QueuedConnection);
    QCoreApplication::processEvents();
    // The queued replot must not have started, since drawing would have asked the chart model of
    // the form that is gone.
    EXPECT_EQ(replots, 0);
    // processEvents, called outside a running event loop, leaves deferred deletions waiting, so
    // they are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(plot.isNull() && grid.isNull()) << "the window still goes";
}

TEST_F(Views, ALineChartDrawsOneCurvePerColumn) {
    SampleForm &f = ui::form<SampleForm>();
    ui::qt::FormWindow &w = shown(f);
    // Holds back drawing while the data is filled in step by step.
    f.chart.setRepaint(false);
    f.chart.setRowCount(3);
    f.chart.setColumnCount(2);
    f.chart.setColumnLabel(1, "rpm");
    f.chart.setColumnLabel(2, "load");
    // Rows and columns count from 1 in the model and from 0 in the plot: row 2 of column 2 is the
    // second point of graph 1.
    f.chart.setData(2, 2, 7.5);
    auto *plot = widget<QCustomPlot>(w, f.chart);
    ASSERT_NE(plot, nullptr);
    ui::qt::flushRedraws();
    // The flush happens, but the changes made while repaint is off are not drawn until it is
    // switched on again.
    EXPECT_EQ(plot->graphCount(), 0) << "no redraw while repaint is off";
    f.chart.setRepaint(true);
    ui::qt::flushRedraws();
    ASSERT_EQ(plot->graphCount(), 2);
    EXPECT_EQ(plot->graph(1)->name(), "load");
    ASSERT_EQ(plot->graph(1)->data()->size(), 3);
    EXPECT_EQ((plot->graph(1)->data()->begin() + 1)->value, 7.5);
}

TEST_F(Views, AProgressBarIsDrawnWithItsValue) {
    SampleForm &f = ui::form<SampleForm>();
    f.progress.setValue(40);
    ui::qt::FormWindow &w = shown(f);
    auto *bar = widget<QProgressBar>(w, f.progress);
    ASSERT_NE(bar, nullptr);
    // Read without a flush: a control is drawn once when its widget is made, so the earlier 40 is
    // already there.
    EXPECT_EQ(bar->value(), 40);
    f.progress.setValue(75);
    ui::qt::flushRedraws();
    EXPECT_EQ(bar->value(), 75);
    f.progress.setVisible(false);
    ui::qt::flushRedraws();
    // Asks whether the bar would show if its window did, which leaves the window's own state out
    // of the answer.
    EXPECT_FALSE(bar->isVisibleTo(&w));
}

TEST_F(Views, ABurstOfModelChangesIsDrawnOnceAtTheNextTick) {
    // The test has its own tick, so it decides when drawing happens and no other control's redraw
    // mixes into the count. The tick is declared before the set that refers to it and so outlives
    // it.
    ui::qt::RedrawTick tick;
    ui::qt::BindSet set(tick);
    ui::TextBox model{"model"};
    QWidget widget;
    int draws = 0;
    set.follow(model, &widget, [&] { ++draws; });
    EXPECT_EQ(draws, 1) << "drawn when bound";
    // Every round is a real change of text, so a hundred requests wait and must fold into a single
    // draw.
    for (int i = 0; i < 100; ++i)
        model.setText(QString::number(i));
    EXPECT_EQ(draws, 1) << "nothing drawn before the tick";
    tick.flush();
    EXPECT_EQ(draws, 2);
    tick.flush();
    EXPECT_EQ(draws, 2) << "nothing left to draw";
    // Leaves a request waiting on purpose: detaching has to drop that one too, not just later
    // ones.
    model.setText("again");
    set.detach();
    tick.flush();
    EXPECT_EQ(draws, 2) << "a binding gone is never drawn";
}

TEST_F(Views, HandlersRunAtOnceWhileTheirWidgetsWaitForTheTick) {
    SampleForm &f = ui::form<SampleForm>();
    int changes = 0;
    f.text.onChange = [&] { ++changes; };
    ui::qt::FormWindow &w = shown(f);
    auto *line = widget<QLineEdit>(w, f.text);
    auto *progress = widget<QProgressBar>(w, f.progress);
    for (int i = 1; i <= 50; ++i) {
        f.text.setText("value " + QString::number(i));
        // Steps of 2 end at 100 in the fiftieth round.
        f.progress.setValue(2 * i);
    }
    EXPECT_EQ(changes, 50);
    // The widgets still show what they were given when the window was made; 50 handler runs have
    // not touched them.
    EXPECT_EQ(line->text(), "");
    EXPECT_EQ(progress->value(), 0);
    ui::qt::flushRedraws();
    EXPECT_EQ(line->text(), "value 50");
    EXPECT_EQ(progress->value(), 100);
}

TEST_F(Views, AUsersSetTheModelRefusesIsDrawnBackAtTheTick) {
    SampleForm &f = ui::form<SampleForm>();
    ui::qt::FormWindow &w = shown(f);
    auto *bar = widget<QScrollBar>(w, f.bar);
    f.bar.setValue(200);
    // Brings the thumb to 200 first, so that moving it to 120 is a real change and going back can
    // be seen.
    ui::qt::flushRedraws();

    // The Scroll handler fails: the model keeps its value, the moved thumb goes back.
    f.bar.onScroll = [] { ui::refuse(); };
    // The user's move reaches the model at once, where the failing handler undoes it; the widget
    // stays at 120 until the tick.
    bar->setValue(120);
    EXPECT_EQ(f.bar.value(), 200);
    ui::qt::flushRedraws();
    EXPECT_EQ(bar->value(), 200);
    // Taken off so that the next refusal comes from the range and not from this handler.
    f.bar.onScroll = nullptr;

    // Code narrows the range and the user moves the thumb before the tick drew it.
    f.bar.setRange(0, 10);
    // The widget still has its old range and accepts 100. The model is already at 0 to 10, its
    // value moved from 200 to 10, so it refuses.
    bar->setValue(100);
    EXPECT_EQ(f.bar.value(), 10) << "refused: out of the model's range";
    ui::qt::flushRedraws();
    // The new range has to be drawn along with the value, or the thumb would sit in the wrong
    // place.
    EXPECT_EQ(bar->maximum(), 10);
    EXPECT_EQ(bar->value(), 10);
}

// Series kept outside the chart, as the log tables are.
class VectorSeries : public ui::ChartSource {
public:
    int rowCount() const override { return int(rows.size()); }
    int seriesCount() const override { return 2; }
    // Charts count rows and series from 1 and the arrays from 0, hence the two subtractions.
    // Neither index is checked here.
    double value(int row, int series) const override { return rows[size_t(row - 1)][size_t(series - 1)]; }
    QString seriesLabel(int series) const override { return series == 1 ? "rpm" : "boost"; }
    // Tests change this directly, and the chart learns of it only when told: rowsAppended for rows
    // added at the end, refresh for anything else.
    std::vector<std::array<double, 2>> rows;
};

TEST_F(Views, ALiveRowIsAddedToTheDrawnCurves) {
    SampleForm &f = ui::form<SampleForm>();
    VectorSeries series;
    series.rows = {{1000, 0.1}, {1500, 0.4}, {2000, 0.9}};
    // The chart keeps a pointer to this local object while the form outlives the test body, so the
    // source is taken away again at the end.
    f.chart.setSource(&series);
    ui::qt::FormWindow &w = shown(f);
    auto *plot = widget<QCustomPlot>(w, f.chart);
    ASSERT_EQ(plot->graphCount(), 2);
    EXPECT_EQ(plot->graph(1)->name(), "boost");
    // Holding the container itself lets the test check later that new rows went into the same one.
    const QSharedPointer<QCPGraphDataContainer> rpm = plot->graph(0)->data();
    ASSERT_EQ(rpm->size(), 3);

    for (int live = 1; live <= 2; ++live) {
        // Gives {3000, 2.0} and then {4000, 4.0}, both waiting for a single tick.
        series.rows.push_back({2000.0 + 1000 * live, 2.0 * live});
        f.chart.rowsAppended();
    }
    ui::qt::flushRedraws();
    ASSERT_EQ(plot->graphCount(), 2);
    EXPECT_EQ(plot->graph(0)->data(), rpm) << "the drawn curve was kept, not made anew";
    ASSERT_EQ(rpm->size(), 5);
    // A point's key is its row number, counted from 1.
    const std::vector<double> keys{1, 2, 3, 4, 5}, values{1000, 1500, 2000, 3000, 4000};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ((rpm->begin() + i)->key, keys[size_t(i)]);
        EXPECT_EQ((rpm->begin() + i)->value, values[size_t(i)]);
    }
    EXPECT_EQ((plot->graph(1)->data()->end() - 1)->value, 4.0);
    EXPECT_GE(plot->xAxis->range().upper, 5.5) << "the new rows are inside the axis";
    EXPECT_GE(plot->yAxis->range().upper, 4000) << "the scale follows a new highest value";

    // Any other change draws the curves anew from the source.
    series.rows.erase(series.rows.begin());
    // Appending to the drawn curves would be wrong now that the first row is gone. The whole curve
    // is rebuilt with 4 points, starting at 1500.
    f.chart.refresh();
    ui::qt::flushRedraws();
    ASSERT_EQ(plot->graph(0)->data()->size(), 4);
    EXPECT_EQ(plot->graph(0)->data()->begin()->value, 1500);
    f.chart.setSource(nullptr);
}

// Counts over the size of the first picture; the second must be at least as large.
int differingPixels(const QImage &a, const QImage &b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

TEST_F(Views, ALiveRowIsDrawnWhereTheWholeCurveWouldBe) {
    SampleForm &f = ui::form<SampleForm>();
    VectorSeries series;
    series.rows = {{1000, 0.1}, {3000, 0.4}, {2000, 0.9}, {1500, 0.2}};
    f.chart.setSource(&series);
    ui::qt::FormWindow &w = shown(f);
    auto *plot = widget<QCustomPlot>(w, f.chart);
    // The first added row is spent on widening the axis, so that the row measured below fits
    // without a full redraw.
    series.rows.push_back({2500, 0.6});
    f.chart.rowsAppended();
    ui::qt::flushRedraws();
    QCoreApplication::processEvents();
    plot->replot(); // the first live row made room on the axis: drawn whole
    const QImage before = plot->grab().toImage();

    int wholeRedraws = 0;
    // Connected after the picture above was taken, so the replot that made it is not counted.
    QObject::connect(plot, &QCustomPlot::beforeReplot, plot, [&] { ++wholeRedraws; });
    // Both values lie inside what is drawn already, 1200 between 1000 and 3000 and 0.3 between 0.1
    // and 0.9, so neither scale has to move.
    series.rows.push_back({1200, 0.3});
    f.chart.rowsAppended();
    ui::qt::flushRedraws();
    QCoreApplication::processEvents();
    EXPECT_EQ(wholeRedraws, 0) << "a row within the scales redraws its own layer only";
    const QImage live = plot->grab().toImage();
    plot->replot();
    const QImage whole = plot->grab().toImage();
    // How many pixels the new row changes when everything is drawn anew; the measure for the
    // comparison below.
    const int drawnByTheRow = differingPixels(before, whole);
    // Without enough changed pixels the test would prove nothing, and a quarter of a tiny number
    // could come out as 0.
    ASSERT_GT(drawnByTheRow, 20);
    // Small differences where new segments meet the old curve are allowed. A missing row would
    // differ by the full amount and fail.
    EXPECT_LT(differingPixels(live, whole), drawnByTheRow / 4);
    f.chart.setSource(nullptr);
}

// Live rows drawn one paint at a time leave the same pixels as the same rows drawn in
// one paint: each paint adds its own segments to those drawn before, an empty cell
// breaking the line across paints too; and each paint puts every pixel its row changed
// on the screen, though not the whole plot.
TEST_F(Views, LiveRowsPaintedOneByOneMatchThemPaintedTogether) {
    SampleForm &f = ui::form<SampleForm>();
    // 9300 twips are 620 pixels, and the chart ends at 9000 twips or 600 pixels, so it receives
    // real paint events.
    f.move(0, 0, 9000, 9300); // the chart in the window's view
    VectorSeries series;
    // The NaN is the empty cell: in series 2 neither the segment into that row nor the one out of
    // it may be drawn. The other live values stay within those of the four rows drawn first, so
    // the scales hold still.
    const std::vector<std::array<double, 2>> drawn{{1000, 0.1}, {3000, 0.9}, {2000, 0.5}, {1500, 0.2}},
        live{{2500, 0.6}, {1200, std::nan("")}, {2800, 0.3}, {1700, 0.8}, {2200, 0.4}};
    f.chart.setSource(&series);
    ui::qt::FormWindow &w = shown(f);
    auto *plot = widget<QCustomPlot>(w, f.chart);
    int wholeRedraws = 0;
    QObject::connect(plot, &QCustomPlot::beforeReplot, plot, [&] { ++wholeRedraws; });
    testing_support::PaintedRegion painted;
    // Collects the regions the plot is asked to paint, which grabbing a picture alone cannot tell.
    plot->installEventFilter(&painted);
    // Draws what waits, lets Qt deliver the paint events, and hands back the region painted since
    // the last take.
    const auto paint = [&] {
        ui::qt::flushRedraws();
        QCoreApplication::processEvents();
        return painted.take();
    };
    int unpainted = 0;
    // Both ways start by putting the four rows back and drawing afresh, so nothing of the first
    // run is left in the second.
    const auto liveRows = [&](bool oneByOne) {
        series.rows = drawn;
        f.chart.refresh();
        paint();
        series.rows.push_back({2100, 0.7}); // makes room on the axis: drawn whole
        f.chart.rowsAppended();
        paint();
        // Drawing the first rows and widening the axis replot the plot as a whole; only the live
        // rows after them are counted.
        wholeRedraws = 0;
        for (const auto &row : live) {
            const QImage before = plot->grab().toImage();
            // Grabbing paints the plot as well, so that region is thrown away before the row's own
            // paint is measured.
            painted.take();
            series.rows.push_back(row);
            f.chart.rowsAppended();
            // For the picture drawn together the rows just pile up here, and the single paint
            // after the loop draws the five at once.
            if (!oneByOne) continue;
            const QRegion region = paint();
            const QImage after = plot->grab().toImage();
            EXPECT_NE(region, QRegion(plot->rect())) << "only around the new segments";
            // A pixel that differs between the two pictures but lies outside the painted region
            // would stay stale on a real screen.
            for (int y = 0; y < after.height(); ++y)
                for (int x = 0; x < after.width(); ++x)
                    if (after.pixel(x, y) != before.pixel(x, y) && !region.contains(QPoint(x, y)))
                        ++unpainted;
        }
        paint();
        EXPECT_EQ(wholeRedraws, 0) << "the rows stay within the scales";
        return plot->grab().toImage();
    };
    const QImage together = liveRows(false), oneByOne = liveRows(true);
    // No tolerance here: both pictures come from adding segments to the same base, so they must
    // agree pixel by pixel.
    EXPECT_EQ(differingPixels(oneByOne, together), 0);
    EXPECT_EQ(unpainted, 0) << "pixels a row changed but left off the screen";
    f.chart.setSource(nullptr);
}

TEST_F(Views, AChartReadingASourceRefusesEditsOfItsOwnData) {
    ui::Chart chart{"chart"};
    VectorSeries series;
    series.rows = {{1, 2}};
    chart.setSource(&series);
    EXPECT_EQ(chart.rowCount(), 1);
    // Reads through to the source, row 1 and series 2, where the value is 2.
    EXPECT_EQ(chart.data(1, 2), 2);
    EXPECT_EQ(chart.columnLabel(1), "rpm");
    EXPECT_THROW(chart.setData(1, 1, 5), core::Failure);
    EXPECT_THROW(chart.setRowCount(3), core::Failure);
    EXPECT_THROW(chart.data(2, 1), core::Failure) << "beyond the source's rows";
    // The refused edit has not reached the source's own rows either.
    EXPECT_EQ(series.rows[0][0], 1);
}

} // namespace

namespace {

// A colour set back to the default leaves the widget's own palette: the frame of an edit
// that ended looks like every other frame again.
TEST_F(Views, AColourSetBackToTheDefaultLeavesTheWidget) {
    SampleForm &f = ui::form<SampleForm>();
    ui::qt::FormWindow &w = shown(f);
    QWidget *label = w.widgetOf(f.label);
    ASSERT_NE(label, nullptr);
    // Read before any colour is set, so the end of the test compares with the real starting colour
    // and not with a fixed one.
    const QColor inherited = label->palette().color(QPalette::Window);
    f.label.setBackColor(QColor(0xFF, 0x80, 0x80));
    ui::qt::flushRedraws();
    EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0xFF, 0x80, 0x80));
    // A plain widget paints its palette's window colour only with this switched on, so the palette
    // alone would not be seen.
    EXPECT_TRUE(label->autoFillBackground());
    // An invalid QColor stands for the default.
    f.label.setBackColor(QColor());
    ui::qt::flushRedraws();
    EXPECT_EQ(label->palette().color(QPalette::Window), inherited);
    // Has to be switched off again too, or the label would go on painting a background of its own.
    EXPECT_FALSE(label->autoFillBackground());
}

class DrawingForm : public ui::Form {
public:
    DrawingForm() : ui::Form("DrawingForm") {
        move(0, 0, 3000, 3000);
        box.move(150, 150, 1500, 1500);
        box.setBackColor(Qt::white);
        // The box is 1500 twips or 100 pixels wide and 10 units across, so one unit is about 10
        // pixels.
        box.setScale(10, 10);
        add({&box});
    }
    ui::DrawingBox box{"box"};
};

// A drawing box paints its strokes over its user scale.
TEST_F(Views, ADrawingBoxPaintsItsStrokes) {
    DrawingForm &f = ui::form<DrawingForm>();
    ui::DrawingBox &box = f.box;
    f.show();
    QWidget *view = views->windowOf(f)->widgetOf(box);
    ASSERT_NE(view, nullptr);
    box.line(0, 5, 10, 5);
    // A half circle around the middle with radius 4, from 0 to pi. Its highest point lies 4 units
    // above the middle, one unit or a tenth of the height below the top edge.
    box.arc(5, 5, 4, 0, 3.14159);
    ui::qt::flushRedraws();
    const QImage picture = view->grab().toImage();
    const int mid = picture.height() / 2;
    // The box is white, lightness 255, so a value under 200 means ink, even where a thin line is
    // softened at its edges.
    EXPECT_LT(picture.pixelColor(picture.width() / 2, mid).lightness(), 200) << "the line across the middle";
    EXPECT_LT(picture.pixelColor(picture.width() / 2, picture.height() / 10).lightness(), 200)
        << "the arc's top";
    // A full circle would pass through this point, so white here shows that the arc stopped at its
    // end angle.
    EXPECT_GT(picture.pixelColor(picture.width() / 2, picture.height() * 9 / 10).lightness(), 200)
        << "nothing below";
}

} // namespace
