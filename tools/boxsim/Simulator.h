#pragma once
// Plays the box on a pseudo-terminal in a thread of its own: reads what the program
// sends, runs it through the box's command table, sends the replies (late ones when a
// fault says so) and, while the stream is on, a frame every 50 ms. Every received byte
// is logged with its time, so tests can assert exact request sequences.
//
//   boxsim::Simulator sim;                        // pty + thread
//   sim.with([](boxsim::Box& b) { b.image[5] = 7; });
//   ... program opens sim.slavePath() ...
//   EXPECT_EQ(sim.receivedBytes(), "bR");
#include <QByteArray>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "boxsim/Box.h"
#include "boxsim/Pty.h"

namespace boxsim {

struct Received {
    double time; // seconds since the simulator started
    char byte;
};

class Simulator {
public:
    Simulator();
    ~Simulator();
    Simulator(const Simulator &) = delete;
    Simulator &operator=(const Simulator &) = delete;

    const QString &slavePath() const { return pty_.slavePath(); }

    // Runs `f` on the box while the simulator thread keeps off it.
    template <class F> auto with(F &&f) {
        std::lock_guard<std::mutex> lock(mutex_);
        return f(box_);
    }

    // Sends bytes to the program unasked.
    void send(const QByteArray &bytes);

    std::vector<Received> received() const;
    QByteArray receivedBytes() const;
    void clearReceived();
    // Waits until at least `count` bytes were received; false after `seconds`.
    bool waitForReceived(size_t count, double seconds) const;
    // Seconds since the simulator started, on the clock of the log.
    double now() const;

    static constexpr double kFramePeriod = 0.05;

private:
    void run();
    void queue(const QByteArray &bytes, double due);

    Pty pty_;
    Box box_;
    mutable std::mutex mutex_;
    mutable std::condition_variable receivedChanged_;
    std::vector<Received> received_;
    struct Outgoing {
        double due;
        QByteArray bytes;
    };
    std::vector<Outgoing> outgoing_;
    double nextFrame_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace boxsim
