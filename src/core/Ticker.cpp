/*
 * Keeps the wanted state (on, interval) apart from the QTimer that carries it out: a real change
 * goes through sync(), and a timeout comes back through fire().
 */
#include "core/Ticker.h"

#include <QTimer>
#include <exception>

#include "core/Context.h"
#include "core/DebugLog.h"
#include "core/Failure.h"

namespace core {

Ticker::Ticker(QString name) : name_(std::move(name)) {}
// Defined here because QTimer is incomplete in the header and unique_ptr needs the whole type to
// delete it.
Ticker::~Ticker() = default;

void Ticker::setTimerEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    sync();
}

void Ticker::setInterval(int ms) {
    if (ms < 0) fail(kInvalidPropertyValue);
    if (ms == interval_) return;
    interval_ = ms;
    sync();
}

void Ticker::fire() {
    if (!onTimer) return;
    const QString name = name_ + QStringLiteral("_Timer");
    if (boundary_) return boundary_(name, onTimer);
    // Nothing may leave a tick of the event loop.
    try {
        onTimer();
    } catch (const Failure &e) {
        if (installed()) debugLog().write("Error in " + name + e.description());
    } catch (const std::exception &e) {
        if (installed()) debugLog().write("Error in " + name + QString::fromLocal8Bit(e.what()));
    }
}

// Without an installed context or real timers the settings are only stored. start() also restarts
// a running timer, so a new interval counts from now.
void Ticker::sync() {
    if (!installed() || !platform().realTimers) return;
    if (!qtimer_) {
        qtimer_ = std::make_unique<QTimer>();
        QObject::connect(qtimer_.get(), &QTimer::timeout, [this] { fire(); });
    }
    if (enabled_ && interval_ > 0)
        qtimer_->start(interval_);
    else
        qtimer_->stop();
}

} // namespace core
