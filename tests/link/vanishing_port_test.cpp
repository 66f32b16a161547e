// A USB adapter pulled out while the program talks to the box: the user's device route,
// on a pseudo-terminal that goes away.
#include <gtest/gtest.h>

#include "link/PortControl.h"
#include "link/Request.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainLinkFixture.h"

namespace {

using testing_support::BoxLine;

class VanishingPort : public testing_support::MainLinkFixture {
protected:
    VanishingPort() : MainLinkFixture(BoxLine::Pty) {}
};

TEST_F(VanishingPort, TheLossIsOneEventThePortClosesARequestFailsAndThePortWillNotReopen) {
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
    for (int i = 0; i < 20; ++i)
        clock.processEvents();
    // Told once, and the descriptor to the gone device is let go at once.
    EXPECT_EQ(events, std::vector{boxlink::CommEvent::Lost});
    EXPECT_FALSE(port().portOpen());
    EXPECT_EQ(debugLines(), QStringList{"Port COM5 lost: Device disappeared from the system"});

    QString reply = "old reply";
    EXPECT_FALSE(boxlink::Send_Wait_Rec("v", 0.1, 129, reply));
    EXPECT_EQ(reply, "old reply") << "a closed port leaves the reply as it was";
    EXPECT_EQ(w.comm().rs232_text.text(), "Port not open");

    EXPECT_TRUE(boxlink::Control_MSComm(false));
    EXPECT_FALSE(boxlink::Control_MSComm(true)) << "the device is gone";
    EXPECT_EQ(w.comm().rs232_text.text(), "Open/Close port error");
    EXPECT_FALSE(port().portOpen());
}

} // namespace
