#pragma once
// The main window's transfers against the box simulator: the chosen port is the
// simulator's, the clock's time of day is fixed, and the calls of operations built
// elsewhere (redraws, port scan, log-setup views, online start) are recorded in order.
#include "link/TimeText.h"
#include "logwin/KV_Log.h"
#include "mainwin/MainWindowParts.h"
#include "support/LinkFixture.h"
#include "support/MapLayoutCalls.h"
#include "support/ShippedEngineList.h"

namespace mainwin {
class BoostProgMain;
}

namespace testing_support {

class MainLinkFixture : public LinkFixture {
protected:
    explicit MainLinkFixture(BoxLine kind = BoxLine::Memory);

    QString time() const { return boxlink::timeOfDay(); }
    // What the box received; on a pseudo-terminal with slack for a byte the line holds back.
    QByteArray sent() {
        if (!sim->inMemory())
            sim->waitForReceived(static_cast<size_t>(sim->receivedBytes().size()) + 1, 0.15);
        return sim->receivedBytes();
    }

    // ONLINE with the read-or-write question closed unanswered: the stream starts as it is.
    void goOnline();
    // The event loop on simulated time in steps of 0.1 s: port events, the parse tick every
    // 0.2 s and the watchdog every 1.5 s, each only while its timer is on.
    void run(double seconds);

    // The window's parts; the window itself (its timers, start-up) for the tests that drive it.
    mainwin::MainWindowParts w;
    mainwin::BoostProgMain &shell() const;
    logwin::KV_Log &log;
    QStringList calls;
    std::function<void(const QString &)> onEntry;

private:
    int step_ = 0;
};

} // namespace testing_support
