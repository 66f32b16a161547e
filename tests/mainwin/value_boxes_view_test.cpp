// Every value box of the main and tuning windows, typed into through its view: a box
// either stores what is typed by its own rule (or hands it to the command that reads it),
// or takes no typing and looks so. None looks editable and drops what it was given.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <functional>
#include <map>

#include "image/ImageState.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/DeveloperRow.h"
#include "mainwin/FuelPages.h"
#include "mainwin/TableTools.h"
#include "mainwin/Tables2D.h"
#include "settings/KV_settings.h"
#include "support/AppFixture.h"
#include "support/QtViews.h"
#include "ui/TextBox.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

// Sends Qt key events to the widget behind a form's text box and compares the widget with the
// box's own text. The helpers build the events and read either of the two Qt edit classes; the
// test walks the controls of both forms and looks each text box up in a table of those expected to
// take typing. A box in the table is emptied, typed into and handed to its own check, while one
// outside it must be locked and keep its text. The image bytes that the gear-shift check reads are
// shared program state, so the loop resets them before typing.
class ValueBoxes : public testing_support::QtViewsFixture {
protected:
    // Meant for digits and a decimal point: '6' becomes Qt::Key_0 + 6, which is Qt::Key_6, and a
    // character that is no digit goes out as Key_Period. A letter would therefore carry the wrong
    // key code beside its right text.
    static void type(QWidget *w, const QString &text) {
        for (QChar ch : text) {
            const auto k = ch.isDigit() ? Qt::Key(Qt::Key_0 + ch.digitValue()) : Qt::Key_Period;
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString(ch));
            QCoreApplication::sendEvent(w, &press);
        }
    }
    // Both halves of the keystroke are sent, so a handler on the press or on the release gets its
    // turn.
    static void enter(QWidget *w) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(w, &release);
    }
    static QString shownText(QWidget *w) {
        if (auto *line = qobject_cast<QLineEdit *>(w)) return line->text();
        if (auto *box = qobject_cast<QPlainTextEdit *>(w)) return box->toPlainText();
        return {};
    }
    // A widget of another class counts as editable, so a locked box shown through one fails the
    // read-only check instead of slipping past it.
    static bool readOnly(QWidget *w) {
        if (auto *line = qobject_cast<QLineEdit *>(w)) return line->isReadOnly();
        if (auto *box = qobject_cast<QPlainTextEdit *>(w)) return box->isReadOnly();
        return false;
    }
};

TEST_F(ValueBoxes, TypingIsStoredByTheBoxsRuleOrRefusedByABoxThatLooksReadOnly) {
    auto &main = ui::form<mainwin::BoostProgMain>();
    auto &tuning = ui::form<settings::KV_settings>();
    main.show();
    tuning.show();
    ui::qt::flushRedraws();
    uint8_t &rpmLed = image::imageState().CardBytes[34];

    // The boxes that take typing, each with what its rule does with "6000" and Enter.
    struct Typed {
        std::function<void()> check;
        bool seen = false;
    };
    // Keyed by the box's address, so two boxes with the same name cannot be confused.
    std::map<const ui::TextBox *, Typed> takesTyping = {
        {&tuning.functions().gear_shift, {[&] {
             EXPECT_EQ(rpmLed, 55) << "6000 rpm is 3250 + 50 x 55";
             EXPECT_EQ(image::imageState().CardByte_marks[34], 255);
             EXPECT_EQ(tuning.functions().gear_shift.text(), "6000");
         }}},
    };
    // Inputs of a command: what is typed stays for the command that reads it.
    for (const ui::TextBox *input : {&main.tableTools().scale_table_text, &main.tables2dPart().set_table_text,
                                     &main.fuelPages().scale_table_text_3D,
                                     &main.fuelPages().set_table_text_3D, &main.developer().Text3})
        takesTyping[input] = {
            [input] { EXPECT_TRUE(input->text().endsWith("6000")) << input->name().toStdString(); }};

    const QColor editableBase = QApplication::palette().color(QPalette::Base);
    int refused = 0;
    for (ui::Form *form : {static_cast<ui::Form *>(&main), static_cast<ui::Form *>(&tuning)}) {
        ui::qt::FormWindow *win = views->windowOf(*form);
        ASSERT_NE(win, nullptr);
        for (ui::Control *c : form->controls()) {
            auto *box = dynamic_cast<ui::TextBox *>(c);
            if (!box) continue;
            const std::string who =
                (form->name() + "." + box->name() + "(" + QString::number(box->index()) + ")").toStdString();
            QWidget *w = win->widgetOf(*box);
            ASSERT_NE(w, nullptr) << who;
            auto typed = takesTyping.find(box);
            // Refusing is the default: a box that starts to take typing fails here until it gets
            // an entry, and a check, in the table.
            if (typed == takesTyping.end()) {
                EXPECT_TRUE(box->locked) << who << " takes typing but nothing reads it";
                EXPECT_TRUE(readOnly(w)) << who;
                EXPECT_NE(w->palette().color(QPalette::Base), editableBase) << who << " looks editable";
                const QString before = box->text();
                type(w, QStringLiteral("6000"));
                enter(w);
                EXPECT_EQ(box->text(), before) << who;
                ++refused;
                continue;
            }
            typed->second.seen = true;
            EXPECT_FALSE(readOnly(w)) << who;
            // Old text has to go first, or an ending of "6000" could be there before a key is
            // pressed.
            box->setText(QString());
            ui::qt::flushRedraws();
            // Start values that differ from the expected 55 and 255, so the gear-shift check
            // passes only when the typing itself stored them.
            rpmLed = 128;
            image::imageState().CardByte_marks[34] = 0;
            type(w, QStringLiteral("6000"));
            enter(w);
            ui::qt::flushRedraws();
            typed->second.check();
            EXPECT_EQ(shownText(w), box->text()) << who << ": the box shows what was kept";
        }
    }
    // An entry the walk never met had its check skipped, which would otherwise go unnoticed.
    for (const auto &[box, typed] : takesTyping)
        EXPECT_TRUE(typed.seen) << box->name().toStdString();
    EXPECT_GT(refused, 100) << "the value texts of the tuning settings";
}

} // namespace
