// A button's caption wider than the button goes on more lines where the button is tall
// enough, and stays whole on one line where it fits; a button's own type and its mouse
// release reach the view and the model; Enter pushes the focused button as Space does.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "support/AppFixture.h"
#include "support/QtViews.h"
#include "ui/Simple.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

class ButtonForm : public ui::Form {
public:
    // The tall and flat buttons have the same width and caption and differ only in height, 1095
    // against 375, so any difference in their text comes from the height. The wide button has the
    // height of the tall one and a caption short enough for one line.
    ButtonForm() : ui::Form("ButtonForm") {
        move(0, 0, 6000, 3000);
        tall.move(150, 150, 2415, 1095);
        tall.setCaption("LOGGING GAUGE VIEW (Sh+F8)");
        flat.move(150, 1500, 2415, 375);
        flat.setCaption("LOGGING GAUGE VIEW (Sh+F8)");
        wide.move(3000, 150, 2415, 1095);
        wide.setCaption("READ");
        add({&tall, &flat, &wide});
    }
    ui::CommandButton tall{"tall"}, flat{"flat"}, wide{"wide"};
};

class ButtonCaptions : public testing_support::QtViewsFixture {};

TEST_F(ButtonCaptions, ALongCaptionWrapsOnATallButtonOnly) {
    auto &f = ui::form<ButtonForm>();
    f.show();
    ui::qt::FormWindow &w = *views->windowOf(f);
    // Reads the text of the Qt widget, not the model's caption, so it works only once the form has
    // been shown and has a window.
    auto text = [&](const ui::Control &c) { return qobject_cast<QPushButton *>(w.widgetOf(c))->text(); };
    EXPECT_TRUE(text(f.tall).contains('\n'));
    // Each line break stands in place of a space, so turning the breaks back must give the caption
    // with no character lost or added.
    EXPECT_EQ(text(f.tall).replace('\n', ' '), "LOGGING GAUGE VIEW (Sh+F8)");
    EXPECT_EQ(text(f.flat), "LOGGING GAUGE VIEW (Sh+F8)") << "one line is all it has";
    EXPECT_EQ(text(f.wide), "READ");
    EXPECT_EQ(f.tall.caption(), "LOGGING GAUGE VIEW (Sh+F8)") << "the model keeps its caption";
}

TEST_F(ButtonCaptions, AButtonsOwnTypeIsDrawnAndItsReleaseComesBeforeTheClick) {
    auto &f = ui::form<ButtonForm>();
    f.wide.fontName = "Arial";
    f.wide.fontSize = 12;
    f.wide.bold = true;
    QStringList events;
    f.wide.onMouseUp = [&](int button, int) { events << QString("up %1").arg(button); };
    f.wide.onClick = [&] { events << "click"; };
    f.show();
    ui::qt::flushRedraws();
    auto *w = qobject_cast<QPushButton *>(views->windowOf(f)->widgetOf(f.wide));
    ASSERT_NE(w, nullptr);
    // pointSizeF gives -1 for a font sized in pixels, so this also holds the view to setting the
    // size in points.
    EXPECT_EQ(w->font().pointSizeF(), 12);
    EXPECT_TRUE(w->font().bold());
    EXPECT_EQ(w->font().family(), "Arial");
    QTest::mouseClick(w, Qt::LeftButton);
    // QPushButton emits its click while it handles the release, so the view has to report the
    // release before the button's own handling runs.
    EXPECT_EQ(events, (QStringList{"up 1", "click"}));

    // Drops the two entries of the mouse click, so that the list holds what the key alone causes.
    events.clear();
    w->setFocus();
    QTest::keyClick(w, Qt::Key_Space);
    EXPECT_EQ(events, QStringList{"click"}) << "a key pushes the button without a mouse release";
}

TEST_F(ButtonCaptions, EnterPushesTheFocusedButtonOnce) {
    auto &f = ui::form<ButtonForm>();
    int clicks = 0;
    f.wide.onClick = [&] { ++clicks; };
    f.show();
    auto *w = qobject_cast<QPushButton *>(views->windowOf(f)->widgetOf(f.wide));
    ASSERT_NE(w, nullptr);
    w->setFocus();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        // The clicks expected of one key press and release together; 1 also rules out a second
        // push on the release. Return with Ctrl held must not push at all.
        int clicks;
    } cases[] = {
        {Qt::Key_Return, Qt::NoModifier, 1},
        {Qt::Key_Enter, Qt::KeypadModifier, 1},
        {Qt::Key_Return, Qt::ControlModifier, 0},
    };
    for (const auto &c : cases) {
        // The counter is shared by the cases, so it starts again from 0 for each one.
        clicks = 0;
        QTest::keyClick(w, c.key, c.modifiers);
        EXPECT_EQ(clicks, c.clicks) << "key " << c.key << " modifiers " << c.modifiers.toInt();
    }
}

} // namespace
