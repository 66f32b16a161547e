// A form's first window is made when the event loop next runs or when something asks
// for it: a form shown and hidden again in one handler never gets one, and windows come
// up in the order their forms were shown, whoever asks first.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QWidget>

#include "support/QtViews.h"
#include "ui/Form.h"

namespace {

class FormA : public ui::Form {
public:
    FormA() : ui::Form("FormA") { move(0, 0, 3000, 2000); }
};
class FormB : public ui::Form {
public:
    FormB() : ui::Form("FormB") { move(0, 0, 3000, 2000); }
};
class FormC : public ui::Form {
public:
    FormC() : ui::Form("FormC") { move(0, 0, 3000, 2000); }
};

// The names of the top-level windows as they are shown.
class ShownWindows : public QObject {
public:
    ShownWindows() { qApp->installEventFilter(this); }
    ~ShownWindows() override { qApp->removeEventFilter(this); }
    QStringList names;

protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (e->type() == QEvent::Show && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->isWindow())
            names << watched->objectName();
        return false;
    }
};

// Whether a window of that name was ever made (native or not).
bool windowNamed(const QString &name) {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return true;
    return false;
}

class DeferredWindow : public testing_support::QtViewsFixture {
protected:
    ShownWindows shown;
};

TEST_F(DeferredWindow, AFormShownAndHiddenBeforeTheEventLoopGetsNoWindow) {
    auto &a = ui::form<FormA>();
    auto &b = ui::form<FormB>();
    a.show();
    b.show();
    a.hide();
    QCoreApplication::processEvents();
    EXPECT_EQ(views->windowOf(a), nullptr);
    EXPECT_FALSE(windowNamed("FormA"));
    EXPECT_NE(views->windowOf(b), nullptr);
    EXPECT_EQ(shown.names, QStringList{"FormB"});
}

TEST_F(DeferredWindow, AskingForAWindowMakesItAtOnceAfterThoseShownBeforeIt) {
    auto &a = ui::form<FormA>();
    auto &b = ui::form<FormB>();
    auto &c = ui::form<FormC>();
    a.show();
    b.show();
    c.show();
    EXPECT_FALSE(windowNamed("FormC"));
    ui::qt::FormWindow *window = views->windowOf(c);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(&window->form(), &c);
    EXPECT_EQ(shown.names, (QStringList{"FormA", "FormB", "FormC"}));
    // The queued making finds nothing left to make.
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.names, (QStringList{"FormA", "FormB", "FormC"}));
}

TEST_F(DeferredWindow, WindowsComeUpInTheOrderTheirFormsWereShown) {
    auto &a = ui::form<FormA>();
    auto &b = ui::form<FormB>();
    auto &c = ui::form<FormC>();
    c.show();
    a.show();
    b.show();
    // Shown twice before the loop: still once, in its first place.
    c.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(shown.names, (QStringList{"FormC", "FormA", "FormB"}));
}

TEST_F(DeferredWindow, AFormNeverShownHasNoWindow) {
    auto &a = ui::form<FormA>();
    EXPECT_EQ(views->windowOf(a), nullptr);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown.names.isEmpty());
}

} // namespace
