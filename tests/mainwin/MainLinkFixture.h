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

// How the test answers GO ONLINE's read-or-write question.
enum class OnlineChoice { Read, Write, Close };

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

    // The read-or-write question, when it comes, answered from inside the start's wait.
    void answerOnline(OnlineChoice c);
    // ONLINE with the question answered (by default closed unanswered: the stream starts as
    // it is).
    void goOnline(OnlineChoice c = OnlineChoice::Close);

    // The event loop on simulated time in steps of `step`: port events, the parse tick every
    // `parseEvery` s and, where `watchdog`, the watchdog's every 1.5 s, each only while its
    // timer is on. The ticks keep their phase from one call to the next.
    struct EventLoop {
        double step = 0.1;
        double parseEvery = 0.2;
        bool watchdog = true;
    };
    void run(double seconds, const EventLoop &loop);
    void run(double seconds) { run(seconds, EventLoop{}); }
    // The ticks' phase starts afresh from now, as the timers do when the connection starts.
    void restartTicks() { ticking_ = false; }

    // The window's parts; the window itself (its timers, start-up) for the tests that drive it.
    mainwin::MainWindowParts w;
    mainwin::BoostProgMain &shell() const;
    logwin::KV_Log &log;
    QStringList calls;
    std::function<void(const QString &)> onEntry;

private:
    double elapsed_ = 0;
    double nextParse_ = 0;
    double nextWatch_ = 0;
    bool ticking_ = false;
};

} // namespace testing_support
