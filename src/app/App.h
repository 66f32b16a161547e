#pragma once
// The application context: the composition root that owns the process-wide state of
// every subsystem, the platform seams, the debug log and the windows, and installs
// them where each layer reaches its own. The program makes one at start; each test
// makes a fresh one.
#include <memory>
#include <vector>

#include "app/GuideLinks.h"
#include "app/LoadListLinks.h"
#include "app/SettingsLinks.h"
#include "app/TransferLinks.h"
#include "core/DebugLog.h"
#include "guide/GuideState.h"
#include "image/ByteDefinitionState.h"
#include "image/ImageState.h"
#include "image/SettingsSource.h"
#include "image/SettingsState.h"
#include "link/BoxState.h"
#include "link/PortState.h"
#include "link/StreamState.h"
#include "link/TransferState.h"
#include "logging/LogView.h"
#include "mainwin/MainState.h"
#include "platform/Platform.h"
#include "prefs/PrefsState.h"
#include "project/ReadableReport.h"
#include "settings/BarRefresh.h"
#include "ui/Env.h"
#include "ui/FormRegistry.h"
#include "ui/ViewHost.h"

namespace core {
struct CoreState;
}
namespace boxlink {
class OnlineSession;
}
namespace logging {
struct LogState;
class LiveRows;
} // namespace logging
namespace project {
class ImportNotice;
class ProjectNotice;
class ProjectDocument;
} // namespace project

namespace app {

// The implementers of the ports of src/ui, one each.
struct PortLinks;

class App {
    // Declared first: they outlive the windows and the state below.
    std::unique_ptr<platform::Platform> platform_;
    ui::Env env_;
    TransferLinks mainView_;
    // Held apart: users of the context do not compile against every port.
    std::unique_ptr<PortLinks> portLinks_;
    GuideLinks guideLinks_;
    LoadListLinks loadListLinks_;
    SettingsLinks settingsLinks_;
    settings::BarRefresh barRefresh_;
    std::unique_ptr<ui::ViewHost> views_; // null when no window is ever drawn (tests)

public:
    explicit App(std::unique_ptr<platform::Platform> platform);
    ~App();
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    static App &get();
    static bool exists();
    // Makes `app` the current context (replacing and destroying any earlier one).
    static void install(std::unique_ptr<App> app);
    static void uninstall();

    platform::Platform &platform() { return *platform_; }
    platform::MessageBoxes &messages() { return *platform_->messages; }
    platform::Clock &clock() { return *platform_->clock; }
    platform::Folders &folders() { return *platform_->folders; }

    void setViews(std::unique_ptr<ui::ViewHost> views);

    core::DebugLog debugLog;
    // Held apart: a field change rebuilds only the files that use the fields.
    std::unique_ptr<core::CoreState> coreState_;
    core::CoreState &core;
    // Built right after the core state and gone right before it, as when it was part of it.
    image::ImageState imageState;
    // Where those settings are, which the main window's caption names.
    image::SettingsSource settingsSource;
    // The box link's, by owner: the port, the transfers, what the box told, the stream.
    boxlink::PortState port;
    boxlink::TransferState transfer;
    boxlink::BoxState box;
    boxlink::StreamState stream;
    // Held apart as the core state is: the project document with the log window's tables
    // (`log`, what the engines and tests are handed), and the live rows beside them.
    std::unique_ptr<project::ProjectDocument> document_;
    project::ProjectDocument &document;
    logging::LogState &log;
    std::unique_ptr<logging::LiveRows> liveRows_;
    logging::LiveRows &liveRows;
    // What the log windows show of it, which no project file holds.
    logging::LogView logView;
    // The online session, whose stream follows the stream state above.
    std::unique_ptr<boxlink::OnlineSession> session_;
    boxlink::OnlineSession &session;
    // The open project's notice, which the windows follow themselves.
    std::unique_ptr<project::ProjectNotice> projectNotice_;
    project::ProjectNotice &projectNotice;
    // A file's settings taken into the image, and the main window that follows it.
    std::unique_ptr<project::ImportNotice> importNotice_;
    project::ImportNotice &importNotice;
    std::vector<std::shared_ptr<void>> importViews_;
    // The main and tuning windows' followers of the project notice.
    std::vector<std::shared_ptr<void>> documentViews_;
    // The box query and the system name the project's readable report asks for.
    project::ReportSources reportSources;
    image::SettingsState settings;
    image::ByteDefinitionState byteDefinitions;
    guide::GuideState guide;
    mainwin::MainState mainwin;
    prefs::PrefsState prefs;
    // Declared last: windows go before the state they use.
    ui::FormRegistry forms;

private:
    void publish(bool on);
};

inline App &app() {
    return App::get();
}

} // namespace app
