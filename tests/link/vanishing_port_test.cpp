// A USB adapter pulled out while the program talks to the box: the user's device route,
// on a pseudo-terminal that goes away.
#include <gtest/gtest.h>

#include "link/PortControl.h"
#include "link/Request.h"
#include "mainwin/CommPanelFace.h"
#include "mainwin/MainLinkFixture.h"

namespace {

using testing_support::BoxLine;

class VanishingPort : public testing_support::MainLinkFixture {
protected:
    VanishingPort() : MainLinkFixture(BoxLine::Pty) {}
};

TEST_F(VanishingPort, TheLineErrorIsAnEventARequestFailsAndThePortWillNotReopen) {
    openPort();
    std::vector<boxlink::CommEvent> events;
    port().onComm = [&] { events.push_back(port().commEvent()); };
    sim->vanish();
    auto &clock = app().clock();
    const double start = clock.monotonicSeconds();
    while (events.empty() && clock.monotonicSeconds() - start < 5) {
        port().waitForInput(10);
        clock.processEvents();
    }
    // The system may report the loss more than once; every report is an error event.
    ASSERT_FALSE(events.empty());
    for (boxlink::CommEvent e : events)
        EXPECT_EQ(e, boxlink::CommEvent::Error);

    QString reply = "old reply";
    EXPECT_FALSE(boxlink::Send_Wait_Rec("v", 0.1, 129, reply));
    EXPECT_TRUE(reply.isEmpty());

    EXPECT_TRUE(boxlink::Control_MSComm(false));
    EXPECT_FALSE(boxlink::Control_MSComm(true)) << "the device is gone";
    EXPECT_EQ(w.comm().rs232_text.text(), "Open/Close port error");
    EXPECT_FALSE(port().portOpen());
}

} // namespace
