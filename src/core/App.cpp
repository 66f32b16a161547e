#include "core/App.h"

#include <cassert>

namespace core {
namespace {
std::unique_ptr<App>& current() {
    static std::unique_ptr<App> instance;
    return instance;
}
} // namespace

App::App(std::unique_ptr<platform::Platform> platform) : platform_(std::move(platform)) {}

App::~App() {
    forms.unloadAll();
    debugLog.close();
}

App& App::get() {
    assert(current());
    return *current();
}

bool App::exists() { return current() != nullptr; }

void App::install(std::unique_ptr<App> app) {
    uninstall();
    current() = std::move(app);
}

void App::uninstall() {
    // Windows unload while the context is still reachable: their unload handlers use it.
    if (!current()) return;
    current()->forms.unloadAll();
    current()->debugLog.close();
    current().reset();
}

} // namespace core
