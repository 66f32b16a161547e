// A key that closed a modal box stays with the box: Enter on a box raised from a grid's
// Enter closes the box, and its release does not reach the grid as a second Enter.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "support/QtViews.h"
#include "ui/Grid.h"
#include "ui/qt/QtViewHost.h"

namespace {

constexpr int kEnter = 13;

class EnterGridForm : public ui::Form {
public:
    EnterGridForm() : ui::Form("EnterGridForm") {
        move(0, 0, 6000, 4000);
        grid.move(150, 150, 5000, 3000);
        add({&grid});
    }
    ui::Grid grid{"grid", 5, 5};
};

class ModalKeysView : public testing_support::QtViewsFixture {
protected:
    // A real box, closed by the user's Enter as soon as it shows.
    void boxClosedByEnter() {
        ++boxes;
        QMessageBox box(QMessageBox::Information, "Orvex", "The grid committed its cell");
        QTimer::singleShot(0, &box, [&box] {
            QTest::keyPress(&box, Qt::Key_Return);
            // Auto-repeat while the key is held, after the box closed.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
            QApplication::sendEvent(&box, &repeat);
        });
        box.exec();
    }
    int boxes = 0;
};

TEST_F(ModalKeysView, EnterThatClosedTheBoxIsNoSecondEnterOfTheGrid) {
    EnterGridForm &f = ui::form<EnterGridForm>();
    int commits = 0, repeats = 0;
    f.grid.onKeyUp = [&](int &keyCode, int) {
        if (keyCode != kEnter) return;
        ++commits;
        boxClosedByEnter();
    };
    f.grid.onKeyDown = [&](int &keyCode, int) {
        if (keyCode == kEnter) ++repeats;
    };
    f.show();
    ui::qt::flushRedraws();
    auto *table = qobject_cast<QTableWidget *>(views->windowOf(f)->widgetOf(f.grid));
    ASSERT_NE(table, nullptr);
    table->setFocus();

    QTest::keyClick(table, Qt::Key_Return);
    const int pressesBefore = repeats;
    // The window system hands the release of the box's Enter to the focused grid.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(table, &repeat);
    QTest::keyRelease(table, Qt::Key_Return);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(repeats, pressesBefore) << "the held key's repeat belongs to the box";

    // The next Enter is the grid's own.
    fakes->clock->processEvents();
    f.grid.onKeyUp = [&](int &keyCode, int) { commits += keyCode == kEnter; };
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_EQ(commits, 2);
}

} // namespace
