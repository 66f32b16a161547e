// A window hidden by a handler before its activation came through is not activated:
// its Form_Activate would undo what the handler did (a dialog answered and hidden
// would clear its own answer, and whoever waits for it would wait for ever).
#include <gtest/gtest.h>

#include <QApplication>

#include "support/QtViews.h"
#include "ui/Form.h"

namespace {

class CountingForm : public ui::Form {
public:
    CountingForm() : ui::Form("CountingForm") { move(0, 0, 3000, 2000); }
    void Form_Activate() override { ++activations; }
    int activations = 0;
};

class HiddenWindowActivation : public testing_support::QtViewsFixture {};

TEST_F(HiddenWindowActivation, AWindowHiddenBeforeItsActivationArrivesIsNotActivated) {
    auto &f = ui::form<CountingForm>();
    f.show();
    f.hide();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.activations, 0);
}

TEST_F(HiddenWindowActivation, AShownWindowIsActivated) {
    auto &f = ui::form<CountingForm>();
    f.show();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.activations, 1);
}

} // namespace
