// "Check if card present": the box asked over the main window's port whether a tune
// card sits in its slot.
#include <gtest/gtest.h>

#include "MainLinkFixture.h"
#include "boxsim/Box.h"
#include "core/CoreState.h"
#include "mainwin/CommPanel.h"

namespace {

using boxsim::Fault;

// Presses the card check button as a user would and follows the status text from the first dashes
// to the outcome. A press opens the port if needed, sends the single byte "v" and waits for the
// reply, whose text decides the result. The fixture's seen list collects each status change, so a
// test can check the steps in between as well as the last text. Two refusals, a port that fails to
// open and a port owned by the stream, must end without a byte sent.
class CardPresentCheck : public testing_support::MainLinkFixture {
protected:
    QString text() const { return w.comm().kv_crw_text.text(); }
    QStringList seen;
    void press() {
        w.comm().kv_crw_text.onChange = [this] { seen << text(); };
        w.comm().Check_Card_Present_cmd.mouseDown();
        w.comm().Check_Card_Present_cmd.click();
    }
};

// The answer is found by its marker text, whatever its case: the capitals case has no card set in
// the box, yet reports one. A reply after 0.2 s is in time, one after 0.6 s is not.
TEST_F(CardPresentCheck, TheReplyDecidesWhetherACardIsInTheBox) {
    const struct {
        const char *what;
        bool smartcard;
        std::optional<Fault> fault;
        const char *outcome;
    } cases[] = {
        {"card present", true, std::nullopt, "< TuneCard inserted... >"},
        {"no card", false, std::nullopt, "< TuneCard not inserted...>"},
        {"marker in capitals", false, Fault::extraBytes('v', "SMARTCARD PRESENT\r\n"),
         "< TuneCard inserted... >"},
        {"reply at 0.2 s", true, Fault::late('v', 0.2), "< TuneCard inserted... >"},
        // The first wait has run out: that stays, whatever the second wait brings.
        {"reply at 0.6 s", true, Fault::late('v', 0.6), "< No response... >"},
        {"silent box", false, Fault::silent('v'), "< No response... >"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        seen.clear();
        sim->with([&](boxsim::Box &b) {
            b.info.smartcard = c.smartcard;
            // Faults belong to one case only; a late or silent reply left over would change the
            // next outcome.
            b.faults.clear();
            if (c.fault) b.addFault(*c.fault);
        });
        sim->clearReceived();
        press();
        EXPECT_EQ(sim->receivedBytes(), "v");
        // Guards the two index reads below. Entry 0 comes from the mouse press, entry 1 from the
        // click that starts the check.
        ASSERT_GE(seen.size(), 2);
        EXPECT_EQ(seen[0], "<------>");
        EXPECT_EQ(seen[1], "< ... >");
        EXPECT_EQ(text(), c.outcome);
        // The port stays open for the next check.
        EXPECT_TRUE(port().portOpen());
        EXPECT_FALSE(app().transfer.Box_info_busy);
    }
}

// The number in the message is the COM_port set here, and the failure does not lead on to the
// preferences form.
TEST_F(CardPresentCheck, APortThatWillNotOpenIsNamed) {
    app().core.COM_port = 3;
    press();
    EXPECT_EQ(text(), "< Failed to open COM3 >");
    EXPECT_FALSE(port().portOpen());
    EXPECT_TRUE(sim->receivedBytes().isEmpty());
    EXPECT_TRUE(calls.filter("KV_prefs").isEmpty()) << "no port scan";
}

TEST_F(CardPresentCheck, WhileTheStreamOwnsThePortTheBoxIsNotAsked) {
    openPort();
    app().stream.Logging_busy = true;
    press();
    EXPECT_EQ(text(), "< Port busy with logging >");
    EXPECT_TRUE(sim->receivedBytes().isEmpty());
    // The refused check must leave the port open, since the stream is still using it.
    EXPECT_TRUE(port().portOpen());
}

TEST_F(CardPresentCheck, PressingWriteToCardInBoxOnlyClearsTheStatus) {
    w.comm().Write_Card_Inbox_cmd.mouseDown();
    w.comm().Write_Card_Inbox_cmd.click();
    EXPECT_EQ(text(), "<------>");
    EXPECT_TRUE(sim->receivedBytes().isEmpty());
}

} // namespace
