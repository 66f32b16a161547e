#pragma once
// An engine's own clock: in the program it ticks from the event loop at its interval while
// on; tests fire it by hand. A tick enters through the boundary its owner gives (the
// application's, which keeps windows closed meanwhile until it returns); without one a
// failure it lets out is one debug-log line under "<name>_Timer".
#include <QString>
#include <functional>
#include <memory>

class QTimer;

namespace core {

class Ticker {
public:
    using Boundary = std::function<void(const QString &name, const std::function<void()> &tick)>;

    explicit Ticker(QString name);
    ~Ticker();
    Ticker(const Ticker &) = delete;
    Ticker &operator=(const Ticker &) = delete;

    bool timerEnabled() const { return enabled_; }
    void setTimerEnabled(bool on);
    int interval() const { return interval_; }
    // Milliseconds; 0 keeps it still while on.
    void setInterval(int ms);
    void setBoundary(Boundary boundary) { boundary_ = std::move(boundary); }
    // One tick, as the event loop runs it.
    void fire();
    std::function<void()> onTimer;

private:
    void sync();
    QString name_;
    Boundary boundary_;
    bool enabled_ = false;
    int interval_ = 0;
    std::unique_ptr<QTimer> qtimer_;
};

} // namespace core
