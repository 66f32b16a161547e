// The desktop's message box answered as a user answers it: a button, Enter, Escape, or the
// window's close. Escape and the close are never a Yes, a No or an OK of a question.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/Platform.h"

namespace {

using platform::Answer;
using platform::Buttons;

// Runs `user` on the box once it is shown, then returns the box's answer.
Answer answerBox(Buttons buttons, const std::function<void(QMessageBox &)> &user) {
    const std::unique_ptr<platform::Platform> desktop = platform::makeDesktopPlatform();
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box) return user(*box);
        // Not the modal box: it is ended, so the test fails instead of waiting.
        ADD_FAILURE() << "no modal message box";
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *other = qobject_cast<QMessageBox *>(w)) other->done(QMessageBox::Ok);
    });
    return desktop->messages->show(
        QStringLiteral("Do you want to use tuning settings from this project file?"), buttons);
}

void key(QMessageBox &box, Qt::Key k) {
    QTest::keyClick(&box, k);
}

struct Case {
    const char *name;
    Buttons buttons;
    std::function<void(QMessageBox &)> user;
    Answer answer;
};

TEST(DesktopMessages, EscapeAndCloseCancelEveryQuestionAndOnlyButtonsAnswerYesOrNo) {
    const auto click = [](QMessageBox::StandardButton b) {
        return [b](QMessageBox &box) { box.button(b)->click(); };
    };
    const auto escape = [](QMessageBox &box) { key(box, Qt::Key_Escape); };
    const auto close = [](QMessageBox &box) { box.close(); };
    const Case cases[] = {
        {"Yes/No: Yes", Buttons::YesNo, click(QMessageBox::Yes), Answer::Yes},
        {"Yes/No: No", Buttons::YesNo, click(QMessageBox::No), Answer::No},
        {"Yes/No: Escape", Buttons::YesNo, escape, Answer::Cancel},
        {"Yes/No: closed", Buttons::YesNo, close, Answer::Cancel},
        {"Yes/No, No default: Enter", Buttons::YesNoDefaultNo, [](QMessageBox &b) { key(b, Qt::Key_Return); },
         Answer::No},
        {"Yes/No, No default: Escape", Buttons::YesNoDefaultNo, escape, Answer::Cancel},
        {"Yes/No/Cancel: Escape", Buttons::YesNoCancel, escape, Answer::Cancel},
        {"Yes/No/Cancel: No", Buttons::YesNoCancel, click(QMessageBox::No), Answer::No},
        {"OK/Cancel: OK", Buttons::OkCancel, click(QMessageBox::Ok), Answer::Ok},
        {"OK/Cancel: Enter", Buttons::OkCancel, [](QMessageBox &b) { key(b, Qt::Key_Return); }, Answer::Ok},
        {"OK/Cancel: Cancel", Buttons::OkCancel, click(QMessageBox::Cancel), Answer::Cancel},
        {"OK/Cancel: Escape", Buttons::OkCancel, escape, Answer::Cancel},
        {"Retry/Cancel: Retry", Buttons::RetryCancel, click(QMessageBox::Retry), Answer::Retry},
        {"OK: the button", Buttons::Ok, click(QMessageBox::Ok), Answer::Ok},
        {"OK: Escape", Buttons::Ok, escape, Answer::Ok},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(answerBox(c.buttons, c.user), c.answer);
    }
}

} // namespace
