#include "ui/EventBoundary.h"

#include <exception>

#include "core/Context.h"
#include "core/Failure.h"
#include "ui/HandlerScope.h"

namespace ui {
namespace {

void logError(const QString &name, const QString &description) noexcept {
    try {
        if (core::installed()) core::debugLog().write("Error in " + name + description);
    } catch (...) {
        // Not even the line could be written: going on is all that is left.
    }
}

} // namespace

void runFromEventLoop(const QString &name, const std::function<void()> &handler) {
    const HandlerScope running;
    try {
        handler();
    } catch (const core::Failure &e) {
        logError(name, e.description());
    } catch (const std::exception &e) {
        logError(name, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        logError(name, QStringLiteral("Unknown error"));
    }
}

} // namespace ui
