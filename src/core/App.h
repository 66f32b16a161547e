#pragma once
// The application context: the one place that reaches the process-wide state of
// every subsystem, the platform seams, the debug log and the windows (forms).
// The program makes one at start; each test makes a fresh one.
#include <memory>

#include "core/CoreState.h"
#include "core/DebugLog.h"
#include "link/LinkState.h"
#include "logging/LogState.h"
#include "platform/Platform.h"
#include "ui/FormRegistry.h"
#include "ui/ViewHost.h"

namespace core {

class App {
public:
    explicit App(std::unique_ptr<platform::Platform> platform);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App& get();
    static bool exists();
    // Makes `app` the current context (replacing and destroying any earlier one).
    static void install(std::unique_ptr<App> app);
    static void uninstall();

    platform::Platform& platform() { return *platform_; }
    platform::MessageBoxes& messages() { return *platform_->messages; }
    platform::Clock& clock() { return *platform_->clock; }
    platform::Folders& folders() { return *platform_->folders; }

    DebugLog debugLog;
    CoreState core;
    boxlink::LinkState link;
    logging::LogState log;
    std::unique_ptr<ui::ViewHost> views; // null when no window is ever drawn (tests)
    // Declared last: windows go before the state they use.
    ui::FormRegistry forms;

private:
    std::unique_ptr<platform::Platform> platform_;
};

inline App& app() { return App::get(); }

// Shorthand for a window: the form is created (hidden, loaded) on first use.
template <class F>
F& form() {
    return App::get().forms.get<F>();
}

} // namespace core
