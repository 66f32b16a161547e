/*
 * Joins a box simulator to the program through the Transport interface. The line and the ends it
 * makes share one record, which names the simulator and the end that holds the line. Writes go
 * straight to the simulator; pump() collects what is due, stores it in the end's input and reports
 * it, and the reading calls pump first.
 */
#include "support/SimulatedLine.h"

#include "app/App.h"

namespace testing_support {

class SimulatedLineEnd;

// Outlives the line for the transports still around (a closed port keeps its transport).
struct SimulatedLine::Shared {
    boxsim::Simulator *sim = nullptr;
    // Not owned. An end clears it in close(), which its destructor also calls, so it does not
    // outlive the end it points to.
    SimulatedLineEnd *holder = nullptr;
};

// The program's end of the line; not in an anonymous namespace, as `Shared` names it.
class SimulatedLineEnd final : public boxlink::Transport {
public:
    explicit SimulatedLineEnd(std::shared_ptr<SimulatedLine::Shared> shared) : shared_(std::move(shared)) {}
    ~SimulatedLineEnd() override { close(); }

    boxlink::OpenError open(QString &why) override {
        if (!shared_->sim) {
            why = QStringLiteral("No such device");
            return boxlink::OpenError::NotFound;
        }
        // The end that holds the line may open it again, which just empties its input.
        if (shared_->holder && shared_->holder != this) {
            why = QStringLiteral("Device in use");
            return boxlink::OpenError::InUse;
        }
        shared_->holder = this;
        input_.clear();
        return boxlink::OpenError::None;
    }

    void close() override {
        // Closing an end that does not hold the line must not take it from the one that does.
        if (shared_->holder == this) shared_->holder = nullptr;
        input_.clear();
    }

    bool isOpen() const override { return shared_->sim && shared_->holder == this; }
    void configure(const boxlink::LineSettings &) override {}

    void write(const QByteArray &bytes) override {
        if (!isOpen()) return;
        shared_->sim->take(bytes);
        pump();
    }

    qint64 bytesAvailable() override {
        pump();
        return input_.size();
    }

    QByteArray read(qint64 max) override {
        pump();
        // A max of zero or less reads everything.
        const QByteArray out = max > 0 ? input_.left(max) : input_;
        input_.remove(0, out.size());
        return out;
    }

    void discardInput() override {
        // Pumping first drops the bytes already due as well; otherwise they would turn up at the
        // next read.
        pump();
        input_.clear();
    }

    // Time moves on the application's clock until more input is due.
    void waitForInput(int ms) override {
        // Counts deliveries, not bytes: the wait ends on new input even if older bytes lie unread
        // or the handler has already read the new ones.
        const long before = arrivals_;
        pump();
        auto &clock = app::app().clock();
        for (int i = 0; i < ms && arrivals_ == before && isOpen(); ++i) {
            clock.sleepMs(1);
            pump();
        }
    }

    void unplug() {
        // Closed before reporting, so the handler finds the port shut and the line free to open
        // again.
        close();
        if (failed) failed(boxlink::LineFailure::Gone, QStringLiteral("No such device"));
    }

    void pump() {
        if (!isOpen()) return;
        const QByteArray bytes = shared_->sim->due();
        if (bytes.isEmpty()) return;
        input_ += bytes;
        // Input and count are up to date before the handler runs, since it may read at once and so
        // enter pump() again.
        ++arrivals_;
        if (inputArrived) inputArrived();
    }

private:
    std::shared_ptr<SimulatedLine::Shared> shared_;
    QByteArray input_;
    long arrivals_ = 0;
};

SimulatedLine::SimulatedLine(boxsim::Simulator &sim) : shared_(std::make_shared<Shared>()) {
    shared_->sim = &sim;
}

SimulatedLine::~SimulatedLine() {
    // Ends still around now count as closed, and opening one answers NotFound.
    shared_->sim = nullptr;
}

std::unique_ptr<boxlink::Transport> SimulatedLine::connect() {
    return std::make_unique<SimulatedLineEnd>(shared_);
}

void SimulatedLine::deliver() {
    if (shared_->holder) shared_->holder->pump();
}

void SimulatedLine::unplug() {
    if (shared_->holder) shared_->holder->unplug();
}

} // namespace testing_support
