/*
 * Builds the object that owns the program's state and makes its parts reachable from everywhere
 * else. The constructor creates the parts and ties them together with callbacks; nothing is
 * globally visible until install() stores the App in the one static slot and publish(true)
 * registers a raw pointer to each part under its interface type. Code elsewhere then finds a part
 * by type and owns nothing. uninstall() runs the other way: windows first, then the pointers, then
 * the App itself. Installing a second App replaces the first, so a process can run several in
 * turn.
 */
#include "app/App.h"

#include <cassert>

#include "app/ChoicesPortLinks.h"
#include "app/ImportLinks.h"
#include "app/InputSensorLinks.h"
#include "app/MainDisplaysLinks.h"
#include "app/OnlinePortLinks.h"
#include "app/ProjectFilePortLinks.h"
#include "app/RefreshPortLinks.h"
#include "app/TransferPortLinks.h"
#include "app/WindowPortLinks.h"
#include "core/CoreState.h"
#include "core/Installed.h"
#include "link/OnlineSession.h"
#include "link/ReceiveHandler.h"
#include "logging/LiveRows.h"
#include "logging/LogState.h"
#include "logwin/KV_Sensor_Editor.h"
#include "project/ImportNotice.h"
#include "project/ProjectDocument.h"
#include "project/ProjectNotice.h"
#include "settings/SettingChangeText.h"
#include "ui/ChoicesPort.h"
#include "ui/EventBoundary.h"
#include "ui/TransferPort.h"

namespace app {

// Holds the port implementations together, so one allocation in the constructor creates them all
// and publish() hands out the address of each member.
struct PortLinks {
    WindowPortLinks window;
    OnlinePortLinks online;
    ProjectFilePortLinks projectFile;
    TransferPortLinks transfer;
    ChoicesPortLinks choices;
    RefreshPortLinks refresh;
    MainDisplaysLinks mainDisplays;
};

namespace {
// The slot is created empty on the first call, and install(), uninstall(), get() and exists() all
// go through it.
std::unique_ptr<App> &current() {
    static std::unique_ptr<App> instance;
    return instance;
}
} // namespace

// Members are initialised in the order the class declares them, not in the order written here, so
// each owning pointer has to be declared before the reference bound to it, and document before
// log, which takes its tables.
App::App(std::unique_ptr<platform::Platform> platform)
    : platform_(std::move(platform)), portLinks_(std::make_unique<PortLinks>()),
      coreState_(std::make_unique<core::CoreState>()), core(*coreState_),
      document_(std::make_unique<project::ProjectDocument>()), document(*document_), log(document.tables()),
      liveRows_(std::make_unique<logging::LiveRows>()), liveRows(*liveRows_),
      session_(std::make_unique<boxlink::OnlineSession>(&ui::runFromEventLoop)), session(*session_),
      projectNotice_(std::make_unique<project::ProjectNotice>()), projectNotice(*projectNotice_),
      importNotice_(std::make_unique<project::ImportNotice>()), importNotice(*importNotice_) {
    followImport(importNotice, importViews_);
    followInputSensors(projectNotice, documentViews_);
    // The main window's port feeds the live stream.
    port.MSComm1.onComm = &boxlink::MSComm1_OnComm;
    // The port is looked up when the source is called, not now: this App's own ports are
    // registered only later, by install().
    reportSources.boxInfo = [] { return ui::transferPort().boxInfo(); };
    reportSources.osCaption = [] { return ui::choicesPort().osCaption(); };
    imageState.settingChangeText = settings::settingChangeText;
    log.reverseKindShown = [](bool linear) {
        ui::form<logwin::KV_Sensor_Editor>().frame_Linear.setVisible(linear);
    };
}

// Repeats the first steps of uninstall(), which covers an App destroyed without ever having been
// installed.
App::~App() {
    forms.unloadAll();
    debugLog.close();
}

// Registers every part, or with false sets every entry to null, so a part added here needs both
// outcomes on its line.
void App::publish(bool on) {
    using core::Installed;
    env_.forms = &forms;
    env_.views = views_.get();
    Installed<platform::Platform>::set(on ? platform_.get() : nullptr);
    Installed<core::DebugLog>::set(on ? &debugLog : nullptr);
    Installed<core::CoreState>::set(on ? &core : nullptr);
    Installed<image::ImageState>::set(on ? &imageState : nullptr);
    Installed<image::SettingsSource>::set(on ? &settingsSource : nullptr);
    Installed<boxlink::PortState>::set(on ? &port : nullptr);
    // The same object is registered under a second type, so users of either interface share one
    // state; document and mainView_ are treated likewise below.
    Installed<boxlink::PortLines>::set(on ? &port : nullptr);
    Installed<boxlink::TransferState>::set(on ? &transfer : nullptr);
    Installed<boxlink::BoxState>::set(on ? &box : nullptr);
    Installed<boxlink::StreamState>::set(on ? &stream : nullptr);
    Installed<logging::LogState>::set(on ? &log : nullptr);
    Installed<project::ProjectDocument>::set(on ? &document : nullptr);
    Installed<boxlink::LogDocument>::set(on ? &document : nullptr);
    Installed<logging::LiveRows>::set(on ? &liveRows : nullptr);
    Installed<logging::LogView>::set(on ? &logView : nullptr);
    Installed<boxlink::OnlineSession>::set(on ? &session : nullptr);
    Installed<project::ProjectNotice>::set(on ? &projectNotice : nullptr);
    Installed<project::ImportNotice>::set(on ? &importNotice : nullptr);
    Installed<project::ReportSources>::set(on ? &reportSources : nullptr);
    Installed<ui::Env>::set(on ? &env_ : nullptr);
    Installed<boxlink::TransferView>::set(on ? &mainView_ : nullptr);
    Installed<core::NoteBox>::set(on ? &mainView_ : nullptr);
    Installed<ui::WindowPort>::set(on ? &portLinks_->window : nullptr);
    Installed<ui::OnlinePort>::set(on ? &portLinks_->online : nullptr);
    Installed<ui::ProjectFilePort>::set(on ? &portLinks_->projectFile : nullptr);
    Installed<ui::TransferPort>::set(on ? &portLinks_->transfer : nullptr);
    Installed<ui::ChoicesPort>::set(on ? &portLinks_->choices : nullptr);
    Installed<ui::RefreshPort>::set(on ? &portLinks_->refresh : nullptr);
    Installed<ui::MainDisplays>::set(on ? &portLinks_->mainDisplays : nullptr);
    Installed<ui::SettingsRefresh>::set(on ? &barRefresh_ : nullptr);
    Installed<image::SettingsState>::set(on ? &settings : nullptr);
    Installed<image::ByteDefinitionState>::set(on ? &byteDefinitions : nullptr);
    Installed<image::EditSink>::set(on ? &settingsLinks_ : nullptr);
    Installed<guide::GuideLinks>::set(on ? &guideLinks_ : nullptr);
    Installed<mainwin::TuningLoadLists>::set(on ? &loadListLinks_ : nullptr);
    Installed<guide::GuideState>::set(on ? &guide : nullptr);
    Installed<mainwin::MainState>::set(on ? &mainwin : nullptr);
    Installed<prefs::PrefsState>::set(on ? &prefs : nullptr);
}

// Updates the environment as well, because publish() copied the raw view pointer and a host set
// after install() would otherwise go unnoticed.
void App::setViews(std::unique_ptr<ui::ViewHost> host) {
    views_ = std::move(host);
    env_.views = views_.get();
}

// Requires an installed App; exists() is the way to ask first.
App &App::get() {
    assert(current());
    return *current();
}

bool App::exists() {
    return current() != nullptr;
}

// The old App goes first: its publish(false) clears the shared entries, and would wipe the new
// App's pointers if it ran after them. The argument must not be null.
void App::install(std::unique_ptr<App> app) {
    uninstall();
    current() = std::move(app);
    current()->publish(true);
}

void App::uninstall() {
    // Windows unload while the context is still reachable: their unload handlers use it.
    if (!current()) return;
    current()->forms.unloadAll();
    current()->debugLog.close();
    current()->publish(false);
    // Destruction comes last, once no registered entry points into the App any more.
    current().reset();
}

} // namespace app
