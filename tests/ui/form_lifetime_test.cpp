// Windows closed while a handler runs, and windows touched while others are unloaded.
#include <gtest/gtest.h>

#include <QStringList>

#include "support/AppFixture.h"
#include "ui/Env.h"
#include "ui/HandlerScope.h"
#include "ui/Timer.h"

namespace {

// Checks when a window is really unloaded, as opposed to merely closed. The load and unload
// handlers of the two small windows write to this pointer, which the fixture aims at its own list,
// so each test compares the order of events. It is null outside a FormLifetime test, so these
// windows can be loaded only within one.
QStringList *journal = nullptr;

class Notes : public ui::Form {
public:
    Notes() : ui::Form("Notes") {}
    void Form_Load() override { journal->append("Notes load"); }
    void Form_Unload() override { journal->append("Notes unload"); }
    QString text = "kept";
};

// Its unload touches Notes, which may already be gone.
class Panel : public ui::Form {
public:
    Panel() : ui::Form("Panel") {}
    void Form_Load() override { journal->append("Panel load"); }
    void Form_Unload() override {
        journal->append("Panel unload");
        // During a shut-down this call must still give a usable object, but without running Notes'
        // Form_Load again.
        ui::form<Notes>().text = "touched";
    }
};

class FormLifetime : public testing_support::AppFixture {
protected:
    FormLifetime() { journal = &events; }
    ~FormLifetime() override { journal = nullptr; }
    QStringList events;
};

TEST_F(FormLifetime, AWindowClosedInsideHandlersGoesWhenTheOutermostReturns) {
    Notes &notes = ui::form<Notes>();
    notes.show();
    {
        // Closing inside nested scopes only hides the window; the unload waits for this outer
        // scope to end, not for the inner one.
        const ui::HandlerScope outer;
        {
            const ui::HandlerScope inner;
            EXPECT_TRUE(ui::forms().close<Notes>());
            EXPECT_FALSE(notes.shown()) << "off the screen at once";
        }
        EXPECT_EQ(&ui::form<Notes>(), &notes) << "the same object, not a new window";
        notes.show();
        EXPECT_FALSE(notes.shown());
        notes.text = "still there";
        // One load and nothing else: neither the close nor the later show() has run a handler.
        EXPECT_EQ(events, QStringList{"Notes load"});
    }
    EXPECT_EQ(events, (QStringList{"Notes load", "Notes unload"}));
    EXPECT_FALSE(ui::forms().loaded<Notes>());
}

TEST_F(FormLifetime, ATimerTickIsAHandler) {
    Notes &notes = ui::form<Notes>();
    ui::Timer tick("tick");
    tick.onTimer = [&] {
        ui::forms().close<Notes>();
        // The reference is still valid here because fire() counts as a handler, so the unload
        // waits until it returns.
        notes.text = "written after the close";
        EXPECT_TRUE(ui::forms().loaded<Notes>());
    };
    tick.fire();
    EXPECT_FALSE(ui::forms().loaded<Notes>());
}

TEST_F(FormLifetime, AWindowUnloadedDuringAShutDownIsNotLoadedAgain) {
    ui::form<Panel>();
    ui::form<Notes>();
    // Drops the two load entries, so a window loaded again by the shut-down would show up as an
    // extra line.
    events.clear();
    // Reverse order of creation: Notes goes first, then Panel's unload touches it.
    ui::forms().unloadAll();
    EXPECT_EQ(events, (QStringList{"Notes unload", "Panel unload"}));
    EXPECT_TRUE(ui::forms().empty());
}

} // namespace
