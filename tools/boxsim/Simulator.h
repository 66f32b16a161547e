#pragma once
// Plays the box at the other end of the program's port. Every received byte is logged
// with its time, so tests can assert exact request sequences.
//
// On a pseudo-terminal (the user's route: a device opened by its path) it runs in a
// thread of its own: reads what the program sends, runs it through the box's command
// table, sends the replies (late ones when a fault says so) and, while the stream is on,
// a frame every 50 ms (or the period set), all on the real clock. Its bytes reach the
// line as a USB serial adapter delivers them: in pieces of up to 64 bytes, no faster
// than the serial line carries them.
//
// In memory it has neither thread nor device: the program's line hands it bytes
// (take), which reach the box at once, and collects what the box has sent by now (due).
// Its time is the caller's clock alone, so replies, late replies and frames come at
// exact times however busy the machine is.
//
//   boxsim::Simulator sim;                        // pty + thread
//   sim.with([](boxsim::Box& b) { b.image[5] = 7; });
//   ... program opens sim.slavePath() ...
//   EXPECT_EQ(sim.receivedBytes(), "bR");
#include <QByteArray>
#include <QString>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "boxsim/Box.h"
#include "boxsim/Pty.h"

namespace boxsim {

struct Received {
    double time; // seconds on the simulator's clock
    char byte;
};

class Simulator {
public:
    // On a pseudo-terminal, with its own thread.
    Simulator();
    // In memory, on `clock` (seconds).
    explicit Simulator(std::function<double()> clock);
    ~Simulator();
    Simulator(const Simulator &) = delete;
    Simulator &operator=(const Simulator &) = delete;

    bool inMemory() const { return static_cast<bool>(clock_); }
    // The device to open; in memory only a name for port lists.
    const QString &slavePath() const { return path_; }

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
    // Waits until at least `count` bytes were received; false after `seconds`. In memory
    // nothing is on its way, so it only looks.
    bool waitForReceived(size_t count, double seconds) const;
    // Seconds on the clock of the log.
    double now() const;

    // In memory: the program's bytes, at once; what the box has sent by now.
    void take(const QByteArray &bytes);
    QByteArray due();
    // In memory: each look at the line hands over at most one piece, of these sizes in
    // turn (as an adapter's pieces); empty: all that is due.
    void setPieceSizes(std::vector<int> sizes);

    // In memory: the box stops as a stopped process does (it reads nothing, sends nothing
    // and its own time stands still) until thaw(), when it reads what came meanwhile and
    // goes on where it stopped, a frame half sent included.
    void freeze();
    void thaw();
    // In memory: the box stops as freeze() stops it once it has sent the first `bytes`
    // bytes of its next frame (1 to the frame's length - 1): a silence inside a frame.
    void freezeInNextFrame(int bytes);
    bool frozen() const;

    // On a pseudo-terminal: the line goes away, as an unplugged adapter's does. The
    // simulator answers nothing from then on.
    void vanish();

    static constexpr double kFramePeriod = 0.05;
    // Seconds between two stream frames.
    void setFramePeriod(double seconds);
    // The most bytes one write hands to the line, and the line's pace in bytes a second
    // (115200 baud carries 11,520).
    static constexpr int kPieceBytes = 64;
    static constexpr double kLineBytesPerSecond = 11520;

private:
    void run();
    void stop();
    void queue(const QByteArray &bytes, double due);
    void receiveLocked(const char *bytes, qsizetype n, double t);
    void scheduleStreamLocked(double t);
    void catchUpStreamLocked(double t);
    // The digital stream's bytes due by `t`, and its start after a "d".
    void catchUpDigitalLocked(double t);
    void scheduleDigitalLocked(double t);

    std::function<double()> clock_;
    std::unique_ptr<Pty> pty_;
    QString path_;
    Box box_;
    mutable std::mutex mutex_;
    mutable std::condition_variable receivedChanged_;
    std::vector<Received> received_;
    struct Outgoing {
        double due;
        QByteArray bytes;
        // The box stops before these bytes leave (freezeInNextFrame).
        bool stopBefore = false;
    };
    std::vector<Outgoing> outgoing_;
    double framePeriod_ = kFramePeriod;
    double nextFrame_ = -1;
    // When the line takes the next piece.
    double nextPiece_ = 0;
    double digitalStart_ = -1;
    // While frozen: since when, and what the program sent meanwhile.
    double frozenAt_ = -1;
    QByteArray held_;
    // Where freezeInNextFrame stops the next frame (-1: nowhere).
    int freezeInFrame_ = -1;
    std::vector<int> pieceSizes_;
    size_t nextPieceSize_ = 0;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace boxsim
