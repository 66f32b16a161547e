// Every real window drawn through the Qt views: each control gets a widget of its
// kind, at the place its model gives.
#include <QAbstractScrollArea>

#include "platform/Platform.h"
#include "support/AllWindows.h"
#include "support/AppFixture.h"
#include "support/QtViews.h"
#include "ui/Chart.h"
#include "ui/CheckBox.h"
#include "ui/DrawingBox.h"
#include "ui/Env.h"
#include "ui/FileSystemLists.h"
#include "ui/Grid.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"
#include "ui/ProgressBar.h"
#include "ui/RichTextBox.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/qt/Binders.h"
#include "ui/qt/QtViewHost.h"

namespace {

using platform::twipsToPixels;

// The Qt classes a control kind may be drawn with (a list is a combo when one line high).
QStringList widgetKindsOf(const ui::Control &c) {
    // The null pointer only carries a type: is strips the pointer from it and tries a
    // dynamic_cast, which also accepts classes derived from that type. The first matching line
    // below decides.
    auto is = [&c](auto *type) {
        return dynamic_cast<const std::remove_pointer_t<decltype(type)> *>(&c) != nullptr;
    };
    if (is((ui::Label *)nullptr) || is((ui::Picture *)nullptr)) return {"QLabel"};
    if (is((ui::Frame *)nullptr)) return {"QGroupBox"};
    if (is((ui::Shape *)nullptr)) return {"QFrame"};
    if (is((ui::CommandButton *)nullptr)) return {"QPushButton"};
    if (is((ui::TextBox *)nullptr)) return {"QLineEdit", "QPlainTextEdit"};
    if (is((ui::RichTextBox *)nullptr)) return {"QPlainTextEdit"};
    if (is((ui::CheckBox *)nullptr)) return {"QCheckBox"};
    if (is((ui::OptionButton *)nullptr)) return {"QRadioButton"};
    if (is((ui::ScrollBar *)nullptr)) return {"QScrollBar"};
    if (is((ui::ListBox *)nullptr) || is((ui::DriveListBox *)nullptr)) return {"QComboBox", "QListWidget"};
    if (is((ui::FileListBox *)nullptr)) return {"QListWidget"};
    if (is((ui::DirListBox *)nullptr)) return {"QLabel"};
    if (is((ui::TabControl *)nullptr)) return {"QTabWidget"};
    if (is((ui::Grid *)nullptr)) return {"QTableWidget"};
    if (is((ui::Chart *)nullptr)) return {"QCustomPlot", "QWidget"};
    if (is((ui::DrawingBox *)nullptr)) return {"QWidget"};
    if (is((ui::ProgressBar *)nullptr)) return {"QProgressBar"};
    // An empty list marks an unlisted control type and makes the test stop, so a new kind of
    // control needs a line above.
    return {};
}

using WindowsDrawn = testing_support::QtViewsFixture;

// Shows one window at a time and compares the model of its controls with the widgets. A missing
// window, widget or kind ends the whole test, while a wrong class, place or visibility is reported
// and the loop goes on.
TEST_F(WindowsDrawn, EveryControlOfEveryWindowHasItsWidgetAtItsPlace) {
    for (const auto &window : testing_support::allWindows()) {
        ui::Form &form = window();
        form.show();
        // Has to come before the widgets are read, so that class and geometry are not compared
        // while redraws are still pending.
        ui::qt::flushRedraws();
        ui::qt::FormWindow *w = views->windowOf(form);
        ASSERT_NE(w, nullptr) << form.name().toStdString();
        for (const ui::Control *c : form.controls()) {
            // Such controls have no widget to find, and the null check below would end the test on
            // them.
            if (ui::qt::drawnWithoutWidget(*c)) continue;
            const std::string who =
                (form.name() + "." + c->name() + "(" + QString::number(c->index()) + ")").toStdString();
            QWidget *widget = w->widgetOf(*c);
            ASSERT_NE(widget, nullptr) << who;
            const QStringList kinds = widgetKindsOf(*c);
            ASSERT_FALSE(kinds.isEmpty()) << who << ": a kind this test does not know";
            const bool rightKind = std::any_of(kinds.begin(), kinds.end(), [&](const QString &k) {
                // inherits() also matches base classes, so a subclass of a listed Qt class passes,
                // and one match in the list is enough.
                return widget->inherits(qPrintable(k));
            });
            EXPECT_TRUE(rightKind) << who << " drawn as " << widget->metaObject()->className();
            // Position and size are converted one by one; deriving the width from converted left
            // and right edges could round differently.
            const QRect place(twipsToPixels(c->left()), twipsToPixels(c->top()), twipsToPixels(c->width()),
                              twipsToPixels(c->height()));
            EXPECT_EQ(widget->geometry(), place) << who;
            // Asks about visibility relative to the parent, so a control on a hidden parent, such
            // as a tab page behind another, still compares with its own visible flag.
            EXPECT_EQ(widget->isVisibleTo(widget->parentWidget()), c->visible()) << who;
        }
        form.hide();
    }
}

} // namespace
