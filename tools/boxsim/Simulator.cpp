/*
 * Carries bytes between the program and the box, either in a thread on a pseudo-terminal (run) or
 * on the caller's demand in memory (take and due). Incoming bytes are logged and fed to the box in
 * receiveLocked; its replies, stream frames and digital bytes join one queue with due times, which
 * run or due empties from the front. The mutex guards the box, the log, the queue and the
 * schedule, and the helpers named Locked, like queue, expect the caller to hold it. A negative
 * frame time, digital start or freeze time means that the thing is not going on.
 */
#include "boxsim/Simulator.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <unistd.h>
#include <utility>

namespace boxsim {
namespace {

double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Pseudo-terminal simulators in one process share this zero point, so their log times can be
// compared.
const double kStart = steadySeconds();
// How far behind its pace the line may catch up in a burst.
constexpr double kCatchUpSeconds = 0.05;

} // namespace

// path_ can be read from pty_ because the class declares pty_ first. The thread starts last, as
// run needs the pipe and the pty from its first turn.
Simulator::Simulator() : pty_(std::make_unique<Pty>()), path_(pty_->slavePath()) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    wakeRead_ = fds[0];
    wakeWrite_ = fds[1];
    // run reads this end until nothing is left; a blocking read would hang there with the mutex
    // free but the line dead.
    fcntl(wakeRead_, F_SETFL, fcntl(wakeRead_, F_GETFL) | O_NONBLOCK);
    thread_ = std::thread([this] { run(); });
}

// With no thread or pipe, wakeWrite_ stays -1, which makes send skip the wake-up, and stop finds
// nothing to join.
Simulator::Simulator(std::function<double()> clock)
    : clock_(std::move(clock)), path_(QStringLiteral("boxsim:memory")) {}

Simulator::~Simulator() {
    // The thread must have ended before the pipe is closed, since it polls the read end.
    stop();
    if (wakeRead_ >= 0) ::close(wakeRead_);
    if (wakeWrite_ >= 0) ::close(wakeWrite_);
}

void Simulator::stop() {
    if (!thread_.joinable()) return;
    // The flag is set before the wake byte, so the woken thread sees it at its next loop test. A
    // second call, as from the destructor after vanish, returns above.
    stop_ = true;
    char c = 0;
    [[maybe_unused]] auto n = ::write(wakeWrite_, &c, 1);
    thread_.join();
}

void Simulator::setFramePeriod(double seconds) {
    std::lock_guard<std::mutex> lock(mutex_);
    framePeriod_ = seconds;
}

void Simulator::vanish() {
    stop();
    // Only after the thread has ended, because run keeps using the master descriptor. path_ is a
    // separate member, so slavePath still answers.
    pty_.reset();
}

double Simulator::now() const {
    return clock_ ? clock_() : steadySeconds() - kStart;
}

void Simulator::send(const QByteArray &bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue(bytes, now());
    }
    // The wake byte ends the thread's poll early, so that the new bytes need not wait for its
    // timeout.
    if (wakeWrite_ < 0) return;
    char c = 0;
    [[maybe_unused]] auto n = ::write(wakeWrite_, &c, 1);
}

// Replies leave in order: a late reply holds back whatever follows it.
void Simulator::queue(const QByteArray &bytes, double due) {
    if (bytes.isEmpty()) return;
    // With a reply due at 1.30 at the back, one due at 1.10 is put off to 1.30. The queue thus
    // stays sorted by time, and looking at the front is enough.
    if (!outgoing_.empty()) due = std::max(due, outgoing_.back().due);
    outgoing_.push_back({due, bytes});
}

std::vector<Received> Simulator::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

QByteArray Simulator::receivedBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    QByteArray out;
    for (const auto &r : received_)
        out += r.byte;
    return out;
}

void Simulator::clearReceived() {
    std::lock_guard<std::mutex> lock(mutex_);
    received_.clear();
}

bool Simulator::waitForReceived(size_t count, double seconds) const {
    std::unique_lock<std::mutex> lock(mutex_);
    if (inMemory()) return received_.size() >= count;
    // The wait gives up the mutex, so the thread can log bytes meanwhile, and tests the count
    // again at each wake-up.
    return receivedChanged_.wait_for(lock, std::chrono::duration<double>(seconds),
                                     [&] { return received_.size() >= count; });
}

void Simulator::receiveLocked(const char *bytes, qsizetype n, double t) {
    for (qsizetype i = 0; i < n; ++i) {
        received_.push_back({t, bytes[i]});
        for (const auto &reply : box_.receive(bytes[i]))
            queue(reply.bytes, t + reply.delay);
    }
    if (n > 0) receivedChanged_.notify_all();
}

// The first frame follows the stream start by one period.
void Simulator::scheduleStreamLocked(double t) {
    // A stream already running keeps its schedule; the -1 set at its end lets the next start be
    // noticed.
    if (box_.streaming && nextFrame_ < 0) nextFrame_ = t + framePeriod_;
    if (!box_.streaming) nextFrame_ = -1;
}

// Every frame due by `t`, each at its own time.
void Simulator::catchUpStreamLocked(double t) {
    scheduleStreamLocked(t);
    // With a period of 0.05, a next frame at 1.00 and t = 1.12, frames are queued for 1.00, 1.05
    // and 1.10, and 1.15 is left as the next.
    while (box_.streaming && nextFrame_ >= 0 && nextFrame_ <= t) {
        for (auto &piece : box_.nextFrameReplies()) {
            const double due = nextFrame_ + piece.delay;
            // Stopping at 8 in a 20-byte piece queues 8 bytes and then 12 marked to stop. The
            // range test keeps both parts non-empty; queue drops empty ones, and back() would then
            // be the wrong entry. A piece too short leaves the stop waiting for a later one.
            if (freezeInFrame_ > 0 && freezeInFrame_ < piece.bytes.size()) {
                queue(piece.bytes.first(freezeInFrame_), due);
                queue(piece.bytes.sliced(freezeInFrame_), due);
                outgoing_.back().stopBefore = true;
                freezeInFrame_ = -1;
                continue;
            }
            queue(piece.bytes, due);
        }
        nextFrame_ += framePeriod_;
    }
}

void Simulator::scheduleDigitalLocked(double t) {
    if (box_.digitalStreaming && digitalStart_ < 0) digitalStart_ = t;
    if (!box_.digitalStreaming) digitalStart_ = -1;
}

void Simulator::catchUpDigitalLocked(double t) {
    if (!box_.digitalStreaming || digitalStart_ < 0) return;
    // Counted from the start of the stream, so rounding does not add up from call to call. The
    // small addend keeps a product such as 2.9999999999 from being cut to 2.
    const long due = long((t - digitalStart_) * Box::kDigitalRate + 1e-9);
    if (due > box_.digitalSent) queue(box_.nextDigitalBytes(due - box_.digitalSent), t);
}

void Simulator::freeze() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (frozenAt_ >= 0) return;
    const double t = now();
    // What was due before the stop is queued now, while its times are still right; thaw then
    // shifts it with the rest.
    catchUpStreamLocked(t);
    catchUpDigitalLocked(t);
    frozenAt_ = t;
}

void Simulator::freezeInNextFrame(int bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    freezeInFrame_ = bytes;
}

bool Simulator::frozen() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return frozenAt_ >= 0;
}

void Simulator::thaw() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (frozenAt_ < 0) return;
    const double t = now();
    const double stood = t - frozenAt_;
    frozenAt_ = -1;
    // A box frozen at 2.0 and thawed at 5.0 sends a reply due at 2.5 at 5.5. Moving the queue, the
    // next frame and the digital start by the same amount keeps their spacing.
    for (auto &o : outgoing_)
        o.due += stood;
    if (nextFrame_ >= 0) nextFrame_ += stood;
    if (digitalStart_ >= 0) digitalStart_ += stood;
    // Handled after the shift, because the replies to these bytes are already timed from the thaw
    // and must not be moved again.
    const QByteArray held = std::exchange(held_, {});
    receiveLocked(held.constData(), held.size(), t);
    scheduleStreamLocked(t);
    scheduleDigitalLocked(t);
}

void Simulator::take(const QByteArray &bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (frozenAt_ >= 0) {
        // Held bytes are not in the log either until thaw reads them.
        held_ += bytes;
        return;
    }
    const double t = now();
    // Frames due before these bytes came are queued first, so a "Q" does not cancel them. The
    // schedules are brought up to date afterwards, when the bytes may have started or ended a
    // stream.
    catchUpStreamLocked(t);
    catchUpDigitalLocked(t);
    receiveLocked(bytes.constData(), bytes.size(), t);
    scheduleStreamLocked(t);
    scheduleDigitalLocked(t);
}

QByteArray Simulator::due() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (frozenAt_ >= 0) return {};
    const double t = now();
    catchUpStreamLocked(t);
    catchUpDigitalLocked(t);
    qsizetype room = -1;
    // -1 means no limit. Each call uses up one size, even with nothing due, and at least 1 is
    // allowed so that a size of 0 cannot stall the line.
    if (!pieceSizes_.empty()) room = std::max(1, pieceSizes_[nextPieceSize_++ % pieceSizes_.size()]);
    QByteArray out;
    while (!outgoing_.empty() && outgoing_.front().due <= t && (room < 0 || out.size() < room)) {
        // The mark is cleared as it is read, so after thaw the same bytes can leave. What was
        // collected before it is still returned.
        if (std::exchange(outgoing_.front().stopBefore, false)) {
            frozenAt_ = t;
            break;
        }
        QByteArray &bytes = outgoing_.front().bytes;
        const qsizetype n = room < 0 ? bytes.size() : std::min(bytes.size(), room - out.size());
        out += bytes.first(n);
        bytes.remove(0, n);
        if (bytes.isEmpty()) outgoing_.erase(outgoing_.begin());
    }
    return out;
}

void Simulator::setPieceSizes(std::vector<int> sizes) {
    std::lock_guard<std::mutex> lock(mutex_);
    pieceSizes_ = std::move(sizes);
    nextPieceSize_ = 0;
}

void Simulator::run() {
    const int master = pty_->masterFd();
    char buffer[4096];
    while (!stop_) {
        int timeoutMs = 100;
        bool wantWrite = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            const double t = now();
            scheduleStreamLocked(t);
            scheduleDigitalLocked(t);
            double next = t + (box_.digitalStreaming ? 0.01 : 0.1);
            // The front entry has to wait for both its own due time and the line's pace, hence the
            // later of the two.
            if (!outgoing_.empty()) next = std::min(next, std::max(outgoing_.front().due, nextPiece_));
            if (nextFrame_ >= 0) next = std::min(next, nextFrame_);
            // Room to write is asked for only when a piece may go now; otherwise a writable line
            // would end each poll at once and the loop would spin.
            wantWrite = !outgoing_.empty() && outgoing_.front().due <= t && nextPiece_ <= t;
            timeoutMs = std::max(0, static_cast<int>((next - t) * 1000.0 + 0.5));
        }
        pollfd fds[2] = {{master, short(POLLIN | (wantWrite ? POLLOUT : 0)), 0}, {wakeRead_, POLLIN, 0}};
        if (poll(fds, 2, timeoutMs) < 0 && errno != EINTR) break;
        if (fds[1].revents & POLLIN) {
            while (::read(wakeRead_, buffer, sizeof buffer) > 0) {
            }
        }

        std::lock_guard<std::mutex> lock(mutex_);
        if (fds[0].revents & POLLIN) {
            ssize_t n = ::read(master, buffer, sizeof buffer);
            receiveLocked(buffer, std::max<ssize_t>(n, 0), now());
        }
        const double t = now();
        if (box_.streaming && nextFrame_ >= 0 && t >= nextFrame_) {
            for (const auto &piece : box_.nextFrameReplies())
                queue(piece.bytes, t + piece.delay);
            nextFrame_ += framePeriod_;
            // One frame a turn: with a period of 0.05, a frame due at 1.00 but sent at 1.20 puts
            // the next at 1.25, not at 1.05.
            if (nextFrame_ < t) nextFrame_ = t + framePeriod_; // fell behind: no burst
        }
        catchUpDigitalLocked(t);
        // One piece per turn, as the adapter hands them over; a line that fell a little
        // behind catches up.
        if (!outgoing_.empty() && outgoing_.front().due <= t && nextPiece_ <= t) {
            QByteArray &bytes = outgoing_.front().bytes;
            const size_t size = std::min<size_t>(size_t(bytes.size()), kPieceBytes);
            const ssize_t n = ::write(master, bytes.constData(), size);
            if (n > 0) { // otherwise the line is full: the rest waits for room
                bytes.remove(0, n);
                if (bytes.isEmpty()) outgoing_.erase(outgoing_.begin());
                // A full piece of 64 bytes holds the line for about 5.6 ms. After a pause the pace
                // restarts at most 0.05 s in the past, which limits the burst to about 576 bytes.
                nextPiece_ = std::max(nextPiece_, t - kCatchUpSeconds) + double(n) / kLineBytesPerSecond;
            }
        }
    }
}

} // namespace boxsim
