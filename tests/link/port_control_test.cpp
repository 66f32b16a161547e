// Opening and closing the main window's port: the retries and what an open or a
// closed port keeps.
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "link/PortControl.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainLinkFixture.h"

namespace {

// The simulator's port, refused for the first `refusals` openings.
class FlakyPorts final : public boxlink::PortSource {
public:
    FlakyPorts(int comx, QString path, int refusals)
        : comx_(comx), path_(std::move(path)), refusals_(refusals) {}
    // The list stays empty; refusing and counting the openings happens in devicePath() alone.
    std::optional<std::vector<boxlink::PortDevice>> devices() override {
        return std::vector<boxlink::PortDevice>{};
    }
    QString devicePath(int comx) override {
        // Counted before the comparison, so with 3 refusals calls 1 to 3 get an empty path and
        // call 4 the real one. A call for another port number counts too.
        ++attempts;
        if (comx != comx_ || attempts <= refusals_) return {};
        return path_;
    }
    int attempts = 0;

private:
    int comx_;
    QString path_;
    int refusals_;
};

class PortControl : public testing_support::MainLinkFixture {
protected:
    FlakyPorts &refuse(int refusals) {
        auto source = std::make_unique<FlakyPorts>(kSimCom, sim->slavePath(), refusals);
        // Taken before the move, which leaves source null. The reference is good only while the
        // app keeps this source, so each refuse() call needs its result read anew.
        FlakyPorts &ref = *source;
        app().port.portSource = std::move(source);
        return ref;
    }
};

TEST_F(PortControl, RetriesAtOnceUpToAHundredTimes) {
    struct Case {
        const char *name;
        int refusals;
        bool debug;
        bool opens;
        int attempts;
        QStringList messages;
    };
    // The first attempt is not a retry, so the limit is 101 calls: 100 refusals still end in an
    // open port, 1000 stop at 101 with a failure. The message needs debug mode, at least one
    // refusal and a success in the end.
    const Case cases[] = {
        {"first attempt", 0, true, true, 1, {}},
        {"fourth attempt", 3, true, true, 4, {"System opened com port after 3 number of tries"}},
        {"fourth attempt, no debug mode", 3, false, true, 4, {}},
        {"101st attempt", 100, true, true, 101, {}},
        {"never", 1000, true, false, 101, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An open port is left alone, so one still open from the case before would give no
        // attempts at all.
        port().setPortOpen(false);
        fakes->messages->shown.clear();
        // A marker text: finding it unchanged after a success shows that only a failure writes to
        // the status.
        w.comm().rs232_text.setText("< COM-Port info >");
        app().core.Debug_mode = c.debug;
        FlakyPorts &ports = refuse(c.refusals);
        const double start = app().clock().monotonicSeconds();
        EXPECT_EQ(boxlink::Control_MSComm(true), c.opens);
        EXPECT_EQ(port().portOpen(), c.opens);
        EXPECT_EQ(ports.attempts, c.attempts);
        EXPECT_EQ(fakes->messages->texts(), c.messages);
        EXPECT_EQ(w.comm().rs232_text.text(), c.opens ? "< COM-Port info >" : "Open/Close port error");
        EXPECT_EQ(app().clock().monotonicSeconds(), start) << "no pause between the retries";
        EXPECT_EQ(fakes->clock->processEventsCalls, 0) << "no events run between the retries";
    }
}

TEST_F(PortControl, PortInTheWantedStateIsLeftAlone) {
    w.comm().rs232_text.setText("< COM-Port info >");
    EXPECT_TRUE(boxlink::Control_MSComm(false)) << "closing a closed port";
    EXPECT_FALSE(port().portOpen());

    app().port.Baud_rate = 625000;
    ASSERT_TRUE(boxlink::Control_MSComm(true));
    EXPECT_EQ(port().commPort(), kSimCom);
    EXPECT_EQ(port().settings(), "625000,n,8,1");

    // New choices wait for the next opening.
    FlakyPorts &ports = refuse(0);
    app().core.COM_port = 7;
    app().port.Baud_rate = 115200;
    EXPECT_TRUE(boxlink::Control_MSComm(true));
    // The counter began at 0 with the new source, so the open port was not even looked up again,
    // although number and baud rate had changed.
    EXPECT_EQ(ports.attempts, 0);
    EXPECT_EQ(port().commPort(), kSimCom);
    EXPECT_EQ(port().settings(), "625000,n,8,1");
    EXPECT_EQ(w.comm().rs232_text.text(), "< COM-Port info >");

    EXPECT_TRUE(boxlink::Control_MSComm(false));
    EXPECT_FALSE(port().portOpen());
    // FlakyPorts answers only for kSimCom. The baud rate stays at 115200, so the reopened port
    // shows that the later choice is taken up.
    app().core.COM_port = kSimCom;
    EXPECT_TRUE(boxlink::Control_MSComm(true));
    EXPECT_EQ(port().settings(), "115200,n,8,1");
    EXPECT_EQ(w.comm().rs232_text.text(), "< COM-Port info >");
}

TEST_F(PortControl, AnUnknownPortNumberFailsWithTheStatusText) {
    app().core.COM_port = 0;
    EXPECT_FALSE(boxlink::Control_MSComm(true));
    EXPECT_EQ(w.comm().rs232_text.text(), "Open/Close port error");
    // The failure is reported by the return value and the status text, with no "Error in" line
    // logged.
    EXPECT_TRUE(debugLines().filter("Error in").isEmpty());
}

} // namespace
