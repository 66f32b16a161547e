// The " GO ONLINE" dialog by keys, through the real widgets of the program as it starts:
// Escape answers as its close box does (no transfer, the warning, the connection goes on).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "link/OnlineSession.h"
#include "logwin/Online_dialog.h"
#include "support/FakePlatform.h"
#include "support/FreshInstall.h"
#include "support/QtViews.h"
#include "ui/Env.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/QtViewHost.h"

namespace {

class OnlineDialogKeys : public testing_support::FreshInstallFixture {
protected:
    OnlineDialogKeys() : views(testing_support::installQtViews()) {}
    ui::qt::QtViewHost *views;
};

TEST_F(OnlineDialogKeys, EscapeAnswersAsTheCloseBox) {
    bool escaped = false, stayed = false;
    // "Do you want to go ONLINE?" of the start answered Yes; the dialog then gets Escape.
    fakes->messages->answers.push_back(platform::Answer::Yes);
    fakes->clock->onProcessEvents = [&] {
        if (escaped || !ui::forms().loaded<logwin::Online_dialog>()) return;
        auto &dialog = ui::form<logwin::Online_dialog>();
        if (!dialog.shown()) return;
        escaped = true;
        ui::qt::FormWindow *w = views->windowOf(dialog);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(boxlink::onlineSession().state(), boxlink::SessionState::Starting);
        QWidget *to = w->focusWidget() ? w->focusWidget() : w;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &press);
        // A dialog that stays would keep the start waiting for good.
        if (ui::forms().loaded<logwin::Online_dialog>() && dialog.shown()) {
            stayed = true;
            app().forms.close<logwin::Online_dialog>();
        }
    };
    startProgram();
    fakes->clock->onProcessEvents = nullptr;
    ASSERT_TRUE(escaped) << "the dialog was shown";
    EXPECT_FALSE(stayed) << "Escape closes the dialog";
    EXPECT_TRUE(newMessages().contains(
        "You did not select either READ or WRITE, so the data in PC and in RX-system might differ"));
    EXPECT_EQ(boxlink::onlineSession().state(), boxlink::SessionState::Online);
}

} // namespace
