// The port reads what arrives from the event loop: a handshake's synchronous read that
// took the bytes the read notifier was about to fetch leaves the notifier an empty
// read, which is no error and must not switch reading off.
#include <gtest/gtest.h>

#include <QMetaObject>
#include <QObject>
#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "app/App.h"
#include "support/LinkFixture.h"

namespace {

using testing_support::BoxLine;

// A second descriptor on the simulator's device: it tells how many bytes wait for the
// port without taking them.
class LineQueue {
public:
    explicit LineQueue(const QString &path)
        : fd_(::open(path.toLocal8Bit().constData(), O_RDONLY | O_NOCTTY | O_NONBLOCK)) {}
    ~LineQueue() {
        if (fd_ >= 0) ::close(fd_);
    }
    LineQueue(const LineQueue &) = delete;
    LineQueue &operator=(const LineQueue &) = delete;

    // Real time on the line: the bound only ends a broken run.
    bool waitFor(int count) const {
        for (int i = 0; i < 5000; ++i) {
            int queued = 0;
            if (fd_ >= 0 && ::ioctl(fd_, FIONREAD, &queued) == 0 && queued >= count) return true;
            ::usleep(1000);
        }
        return false;
    }

private:
    int fd_;
};

class EventDrivenRead : public testing_support::LinkFixture {
protected:
    EventDrivenRead() : LinkFixture(BoxLine::Pty) {}
};

TEST_F(EventDrivenRead, AnEmptyReadAfterAHandshakesReadIsNoErrorAndReadingGoesOn) {
    openPort();
    port().setRThreshold(1);
    std::vector<boxlink::CommEvent> events;
    QByteArray received;
    port().onComm = [&] {
        events.push_back(port().commEvent());
        if (port().commEvent() == boxlink::CommEvent::Receive) received += port().inputBytes();
    };
    const LineQueue line(sim->slavePath());
    auto &clock = app().clock();

    for (char round : {'a', 'b', 'c'}) {
        SCOPED_TRACE(round);
        const QByteArray first(100, round);
        sim->send(first);
        ASSERT_TRUE(line.waitFor(int(first.size())));

        // The event loop has seen the bytes arrive; a handler it runs first takes them,
        // as a request's reply wait does.
        QByteArray taken;
        QObject context;
        QMetaObject::invokeMethod(
            &context,
            [&] {
                port().waitForInput(1);
                taken = port().inputBytes();
                // What some earlier failing system call left behind: the empty read
                // that follows must not report it as its own.
                errno = EAGAIN;
            },
            Qt::QueuedConnection);
        clock.processEvents();
        EXPECT_EQ(taken, first);

        received.clear();
        const QByteArray more(150, char(round + 'A' - 'a'));
        sim->send(more);
        const double start = clock.monotonicSeconds();
        while (received.size() < more.size() && clock.monotonicSeconds() - start < 2) {
            clock.processEvents();
            clock.sleepMs(1);
        }
        EXPECT_EQ(received, more) << "the port went deaf";
    }
    for (boxlink::CommEvent e : events)
        EXPECT_EQ(e, boxlink::CommEvent::Receive) << "an empty read is no error";
    EXPECT_TRUE(port().portOpen());
}

} // namespace
