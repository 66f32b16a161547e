// What the views make of the controls' finer properties: a list's drop-down apart from a
// choice, a frame's click on its own surface, the type of labels and text boxes, a
// multi-line or rich-text box that wraps only without a horizontal scroll bar and shows
// a new text from its top but a growing one at its end, a check box whose
// caption wraps where its row holds two lines, a picture with a caption, the window's icon.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <functional>

#include "support/QtViews.h"
#include "ui/CheckBox.h"
#include "ui/ListBox.h"
#include "ui/RichTextBox.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

// Sets the finer properties of a form's controls and checks the Qt widgets made from them:
// entries, fonts, wrapping, scroll bars, colours, captions and pictures. The form holds controls
// that differ in one property, so that a difference between their widgets can be put down to it.
// The fixture's widget() shows the form, flushes the queued redraws and returns the widget, so
// what a test sets before that call is already drawn. A change made afterwards needs a flush of
// its own before the widget is read. The array is an XPM picture, used both on a button and as the
// window's icon.
const char *const kDot[] = {"8 8 2 1",  ". c None", "x c #000000", "........", "..xxxx..", ".xxxxxx.",
                            ".xxxxxx.", ".xxxxxx.", ".xxxxxx.",    "..xxxx..", "........"};

class FacesForm : public ui::Form {
public:
    FacesForm() : ui::Form("FacesForm") {
        move(0, 0, 9000, 6000);
        list.move(120, 120, 2400, 315);
        list.addItem("a");
        list.addItem("b");
        frame.move(3000, 120, 2400, 1500);
        inner.move(120, 300, 1200, 255);
        // Puts the label inside the frame, so that a click on it also lies within the frame's
        // area.
        inner.placeIn(&frame);
        label.move(120, 600, 2400, 255);
        line.move(120, 960, 2400, 285);
        // The four boxes get the same text and differ in their scroll bars. Its two long words
        // have one space between them to wrap at and no line break, so a second block in the
        // document could only come from the view.
        for (ui::TextBox *b : {&none, &across, &down, &both}) {
            b->multiLine = true;
            b->setText(QString(60, 'x') + " " + QString(60, 'y'));
        }
        none.move(120, 1320, 1500, 1000);
        across.move(1800, 1320, 1500, 1000);
        across.scrollBars = ui::ScrollBars::Horizontal;
        down.move(3480, 1320, 1500, 1000);
        down.scrollBars = ui::ScrollBars::Vertical;
        both.move(5160, 1320, 1500, 1000);
        both.scrollBars = ui::ScrollBars::Both;
        for (ui::RichTextBox *b : {&richNone, &richBoth})
            b->setText(QString(60, 'x') + " " + QString(60, 'y'));
        richNone.move(120, 4680, 1500, 1000);
        richBoth.move(1800, 4680, 1500, 1000);
        richBoth.scrollBars = ui::ScrollBars::Both;
        const QString longCaption =
            "Do not show this question again at next program start. You find it in a menu";
        // Same caption and width as flatCheck, but 615 high instead of 255, so the height alone
        // decides whether the caption wraps.
        tallCheck.move(120, 2520, 4095, 615);
        tallCheck.setCaption(longCaption);
        flatCheck.move(120, 3240, 4095, 255);
        flatCheck.setCaption(longCaption);
        // As large as tallCheck with a short caption, which shows that room for two lines does not
        // by itself cause a break.
        shortCheck.move(4500, 2520, 4095, 615);
        shortCheck.setCaption("Short");
        step.move(120, 3720, 1095, 855);
        step.setCaption("Previous step");
        step.picture = kDot;
        icon = kDot;
        add({&list, &frame, &inner, &label, &line, &none, &across, &down, &both, &tallCheck, &flatCheck,
             &shortCheck, &step, &richNone, &richBoth});
    }
    ui::ComboBox list{"list"};
    ui::Frame frame{"frame"};
    ui::Label inner{"inner"}, label{"label"};
    ui::TextBox line{"line"}, none{"none"}, across{"across"}, down{"down"}, both{"both"};
    ui::CheckBox tallCheck{"tallCheck"}, flatCheck{"flatCheck"}, shortCheck{"shortCheck"};
    ui::CommandButton step{"step"};
    ui::RichTextBox richNone{"richNone"}, richBoth{"richBoth"};
};

class ControlFaces : public testing_support::QtViewsFixture {
protected:
    FacesForm &f() { return ui::form<FacesForm>(); }
    // Shows and flushes on every call, so a test may ask for several widgets in turn. The result
    // is null if the widget is not a W, which the tests check before using it.
    template <class W> W *widget(const ui::Control &c) {
        f().show();
        ui::qt::flushRedraws();
        return qobject_cast<W *>(views->windowOf(f())->widgetOf(c));
    }
};

TEST_F(ControlFaces, OnlyOpeningTheListIsItsDropDown) {
    QStringList events;
    f().list.onDropDown = [&] { events << "drop"; };
    f().list.onClick = [&] { events << "click " + QString::number(f().list.listIndex()); };
    auto *w = widget<QComboBox>(f().list);
    ASSERT_NE(w, nullptr);
    // A choice by the keys on a closed list.
    w->setCurrentIndex(1);
    // QComboBox sends activated for a user's choice but not for setCurrentIndex, so the test sends
    // it by hand to stand for the keys.
    Q_EMIT w->activated(1);
    EXPECT_EQ(events, (QStringList{"click 1"}));
    // Opened and closed without choosing, which must add a drop-down and no second click.
    w->showPopup();
    w->hidePopup();
    EXPECT_EQ(events, (QStringList{"click 1", "drop"}));
}

// The list's entries follow the model's however they changed, and the open list
// shows its longest entry whole, also one added while it was closed or open.
TEST_F(ControlFaces, AListShowsItsModelsEntriesAndOpensAsWideAsTheLongest) {
    auto *w = widget<QComboBox>(f().list);
    ASSERT_NE(w, nullptr);
    const QString longer = "an entry far wider than the closed list";
    // Begins with the whole of the other text, so it is wider in whatever font the list uses.
    const QString longest = longer + ", and wider still";
    // The changes build on each other in one list. The entries are those of the whole list after
    // the change, and -1 means that none is chosen.
    struct Case {
        const char *what;
        std::function<void(ui::ComboBox &)> change;
        QStringList shown;
        int chosen;
    };
    const Case cases[] = {
        {"one entry changed", [](ui::ComboBox &l) { l.setList(1, "B"); }, {"a", "B"}, -1},
        {"entries added, one chosen",
         [&](ui::ComboBox &l) {
             l.addItem("c");
             l.addItem(longer);
             l.setListIndex(3);
         },
         {"a", "B", "c", longer},
         3},
        {"entries removed before the chosen one",
         [](ui::ComboBox &l) {
             // Removing row 0 twice takes out "a" and "B". The chosen entry was number 3 and is
             // now number 1: the choice must follow its entry, not keep its number.
             l.removeItem(0);
             l.removeItem(0);
         },
         {"c", longer},
         1},
        {"the chosen entry renamed", [](ui::ComboBox &l) { l.setList(0, "d"); }, {"d", longer}, 1},
        {"cleared", [](ui::ComboBox &l) { l.clear(); }, {}, -1},
        {"filled again",
         [&](ui::ComboBox &l) {
             for (const QString &t : {QString("x"), longer, QString("y")})
                 l.addItem(t);
             l.setListIndex(2);
         },
         {"x", longer, "y"},
         2},
        {"an entry put straight into the box, then one added",
         [&](ui::ComboBox &l) {
             // Put into the widget behind the model's back. The next change of the model has to
             // bring the widget back to the model's entries, without the stray one.
             w->addItem("stray");
             l.addItem("z");
         },
         {"x", longer, "y", "z"},
         2},
    };
    for (const Case &c : cases) {
        c.change(f().list);
        ui::qt::flushRedraws();
        QStringList shown;
        for (int i = 0; i < w->count(); ++i)
            shown << w->itemText(i);
        EXPECT_EQ(shown, c.shown) << c.what;
        EXPECT_EQ(w->currentIndex(), c.chosen) << c.what;
        // With nothing chosen the box shows no text; the condition also keeps -1 from being used
        // as an index.
        EXPECT_EQ(w->currentText(), c.chosen >= 0 ? c.shown[c.chosen] : QString()) << c.what;
    }
    // What the open list shows: its frame's inside.
    const auto openWidth = [&] { return w->view()->viewport()->width(); };
    // Measured in the open list's own font, which need not be that of the closed box.
    const auto textWidth = [&](const QString &text) {
        return w->view()->fontMetrics().horizontalAdvance(text);
    };
    w->showPopup();
    EXPECT_GE(openWidth(), textWidth(longer)) << "an entry added while the list was closed";
    // Replaces "x", the first entry, while the list is open. The width is measured after closing
    // and opening once more, so it is the next opening that has to fit the new entry.
    f().list.setList(0, longest);
    ui::qt::flushRedraws();
    w->hidePopup();
    w->showPopup();
    EXPECT_GE(openWidth(), textWidth(longest)) << "an entry added while the list was open";
    w->hidePopup();
}

TEST_F(ControlFaces, AFrameClicksOnItsOwnSurfaceOnly) {
    int clicks = 0;
    f().frame.onClick = [&] { ++clicks; };
    auto *frame = widget<QGroupBox>(f().frame);
    auto *inner = widget<QLabel>(f().inner);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(inner, nullptr);
    // The middle of the frame's width, 10 pixels above its lower edge, is away from the label near
    // its top.
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() / 2, frame->height() - 10));
    EXPECT_EQ(clicks, 1);
    // Qt passes a mouse event that a child ignores on to its parent, so the frame can be handed a
    // click made on the label and must not count it.
    QTest::mouseClick(inner, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1) << "a click on a control inside the frame is that control's";
    // The same place as the click that counted, with the other button, so only the button can make
    // the difference.
    QTest::mouseClick(frame, Qt::RightButton, {}, QPoint(frame->width() / 2, frame->height() - 10));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ControlFaces, LabelsAndTextBoxesTakeTheirOwnType) {
    // The label is made italic only and the box below bold only, so the checks also show that one
    // property does not bring the other with it.
    f().label.italic = true;
    f().line.bold = true;
    f().line.italic = true;
    f().line.fontSize = 12;
    f().none.bold = true;
    auto *label = widget<QLabel>(f().label);
    auto *line = widget<QLineEdit>(f().line);
    auto *box = widget<QPlainTextEdit>(f().none);
    ASSERT_TRUE(label && line && box);
    EXPECT_TRUE(label->font().italic());
    EXPECT_FALSE(label->font().bold());
    EXPECT_TRUE(line->font().bold());
    EXPECT_TRUE(line->font().italic());
    // The size is in points; a font set in pixels would give -1 here.
    EXPECT_EQ(line->font().pointSizeF(), 12);
    EXPECT_TRUE(box->font().bold());
    EXPECT_FALSE(box->font().italic());
}

TEST_F(ControlFaces, AMultiLineBoxWrapsOnlyWithoutAHorizontalScrollBar) {
    struct Case {
        ui::TextBox *box;
        QPlainTextEdit::LineWrapMode wrap;
        Qt::ScrollBarPolicy across, down;
    };
    // A horizontal scroll bar switches wrapping off and stays in view, and without one the text
    // wraps and no bar is shown across. The bar down the side is always there if asked for and
    // otherwise comes when needed.
    const Case cases[] = {
        {&f().none, QPlainTextEdit::WidgetWidth, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAsNeeded},
        {&f().across, QPlainTextEdit::NoWrap, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAsNeeded},
        {&f().down, QPlainTextEdit::WidgetWidth, Qt::ScrollBarAlwaysOff, Qt::ScrollBarAlwaysOn},
        {&f().both, QPlainTextEdit::NoWrap, Qt::ScrollBarAlwaysOn, Qt::ScrollBarAlwaysOn},
    };
    for (const Case &c : cases) {
        auto *w = widget<QPlainTextEdit>(*c.box);
        ASSERT_NE(w, nullptr) << c.box->name().toStdString();
        EXPECT_EQ(w->lineWrapMode(), c.wrap) << c.box->name().toStdString();
        EXPECT_EQ(w->horizontalScrollBarPolicy(), c.across) << c.box->name().toStdString();
        EXPECT_EQ(w->verticalScrollBarPolicy(), c.down) << c.box->name().toStdString();
        // A block is a paragraph, and wrapping on screen does not add any. A count above 1 would
        // mean that breaks had been put into the text.
        EXPECT_EQ(w->document()->blockCount(), 1) << "no line breaks are added";
    }
    struct RichCase {
        ui::RichTextBox *box;
        QPlainTextEdit::LineWrapMode wrap;
        Qt::ScrollBarPolicy across;
    };
    // A rich box wraps by the same rule, but its bar across appears when needed instead of always.
    const RichCase richCases[] = {
        {&f().richNone, QPlainTextEdit::WidgetWidth, Qt::ScrollBarAlwaysOff},
        {&f().richBoth, QPlainTextEdit::NoWrap, Qt::ScrollBarAsNeeded},
    };
    for (const RichCase &c : richCases) {
        auto *w = widget<QPlainTextEdit>(*c.box);
        ASSERT_NE(w, nullptr) << c.box->name().toStdString();
        EXPECT_EQ(w->lineWrapMode(), c.wrap) << c.box->name().toStdString();
        EXPECT_EQ(w->horizontalScrollBarPolicy(), c.across) << c.box->name().toStdString();
    }
}

TEST_F(ControlFaces, ANewTextShowsItsTopAndAGrowingOneItsEnd) {
    auto *w = widget<QPlainTextEdit>(f().both);
    ASSERT_NE(w, nullptr);
    // Many more lines than the box can show, so that its top and its end are different scroll
    // positions.
    QString lines;
    for (int i = 0; i < 200; ++i)
        lines += QString::number(i) + "\r\n";
    // Sets the text, lets the view draw it and returns where the cursor and the vertical scroll
    // bar ended up.
    auto shownFrom = [&](const QString &text) {
        f().both.setText(text);
        ui::qt::flushRedraws();
        return std::pair(w->textCursor().position(), w->verticalScrollBar()->value());
    };
    EXPECT_EQ(shownFrom(lines), std::pair(0, 0)) << "a dump replacing a line";
    EXPECT_EQ(shownFrom("other " + lines), std::pair(0, 0)) << "a dump replacing a dump";
    // The text before, whole, with one line added at its end, which makes it a growing one. The
    // two above do not begin with the text they replace, so they count as new and are shown from
    // the top.
    const auto [end, scrolled] = shownFrom("other " + lines + "one more\r\n");
    // The count includes the separator that ends the last block, so the last place a cursor can
    // stand is one less.
    EXPECT_EQ(end, w->document()->characterCount() - 1) << "a log that grew";
    EXPECT_EQ(scrolled, w->verticalScrollBar()->maximum());
    // If everything fitted in the box, the scroll bar's maximum would be 0 and the check above
    // would pass without any scrolling.
    EXPECT_GT(scrolled, 0);
}

// Each line in its own colour, also when only the colours change, and none left over
// once a text comes without colours.
TEST_F(ControlFaces, ARichBoxShowsEachLineInTheColourGivenWithIt) {
    auto *w = widget<QPlainTextEdit>(f().richNone);
    ASSERT_NE(w, nullptr);
    const QColor red(Qt::red), blue(Qt::blue), yellow(192, 192, 0);
    struct Step {
        const char *what;
        QString text;
        // One colour for each block as shown, with an invalid QColor for a block that has none of
        // its own.
        std::vector<QColor> given, shown;
    };
    // A text that ends in a line break has an empty last block, so the two lines RPM and MAP give
    // three entries. The second and third steps keep the text and change the colours alone, so a
    // view that compared only texts would fail them.
    const Step steps[] = {
        {"coloured", "RPM\r\nMAP\r\n", {red, blue}, {red, blue, QColor()}},
        {"colours changed", "RPM\r\nMAP\r\n", {blue, red}, {blue, red, QColor()}},
        {"colours gone", "RPM\r\nMAP\r\n", {}, {QColor(), QColor(), QColor()}},
        {"fewer colours than lines", "A\r\nB", {yellow}, {yellow, QColor()}},
    };
    for (const Step &s : steps) {
        f().richNone.setText(s.text, s.given);
        ui::qt::flushRedraws();
        // The document breaks its lines with a newline alone, so the carriage returns are taken
        // out before comparing.
        EXPECT_EQ(w->toPlainText(), QString(s.text).remove('\r')) << s.what;
        std::vector<QColor> shown;
        for (QTextBlock b = w->document()->begin(); b.isValid(); b = b.next()) {
            QTextCursor at(b);
            // A cursor reports the format of the character before it, so it has to step past the
            // block's first character to report that one's colour.
            at.movePosition(QTextCursor::NextCharacter);
            // A block's length includes its separator, so an empty block has length 1 and no
            // character to ask for a colour.
            const QBrush ink = b.length() > 1 ? at.charFormat().foreground() : QBrush();
            shown.push_back(ink.style() == Qt::NoBrush ? QColor() : ink.color());
        }
        EXPECT_EQ(shown, s.shown) << s.what;
        // Setting a text must not leave an undo step, or Undo in the box would bring back a text
        // the model no longer has.
        EXPECT_FALSE(w->document()->isUndoAvailable()) << s.what << ": a text set whole";
    }
}

TEST_F(ControlFaces, ACheckBoxCaptionWrapsWhereItsRowHoldsTwoLines) {
    auto *tall = widget<QCheckBox>(f().tallCheck);
    auto *flat = widget<QCheckBox>(f().flatCheck);
    auto *shortOne = widget<QCheckBox>(f().shortCheck);
    ASSERT_TRUE(tall && flat && shortOne);
    EXPECT_TRUE(tall->text().contains('\n'));
    // With the breaks turned back into spaces the caption is whole again: a break takes the place
    // of a space, and no word is lost or split. The replacement works on a copy, not on the check
    // box.
    EXPECT_EQ(tall->text().replace('\n', ' '), f().tallCheck.caption());
    // The widget's own font is used, so that the width of a line is measured as it is drawn.
    const QFontMetrics fm(tall->font());
    for (const QString &line : tall->text().split('\n'))
        EXPECT_LE(fm.horizontalAdvance(line), tall->width()) << line.toStdString();
    EXPECT_EQ(flat->text(), f().flatCheck.caption()) << "one line is all it has";
    EXPECT_EQ(shortOne->text(), "Short");
    // The breaks belong to the widget's text alone; in the model they would change the caption for
    // whoever reads it.
    EXPECT_EQ(f().tallCheck.caption().count('\n'), 0) << "the model keeps its caption";
}

TEST_F(ControlFaces, APictureButtonKeepsItsCaptionAndTheWindowItsIcon) {
    auto *step = widget<QPushButton>(f().step);
    ASSERT_NE(step, nullptr);
    EXPECT_FALSE(step->icon().isNull());
    // The caption may be broken over lines to fit the narrow button, so a break is accepted in
    // place of the space.
    EXPECT_EQ(step->text().replace('\n', ' '), "Previous step");
    EXPECT_FALSE(views->windowOf(f())->windowIcon().isNull());
}

} // namespace
