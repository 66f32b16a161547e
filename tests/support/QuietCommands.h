/*
 * A test derives from QuietCommands, overrides the calls it wants to hear and hands the object to
 * InstalledCommands. That guard remembers the six ports as they stand, sets the object in those
 * its type converts to, and sets the remembered ones again when it is destroyed. RecordedRefresh
 * is such a derived class: it keeps three refresh calls in one list. The guard does not own the
 * object, which has to live as long as it is installed.
 */
#pragma once
// Every port of one window family to another doing nothing, for tests that listen to a
// few of them; `InstalledCommands` installs one in every port for its lifetime.
#include <QStringList>
#include <tuple>
#include <type_traits>

#include "ui/ChoicesPort.h"
#include "ui/Form.h"
#include "ui/OnlinePort.h"
#include "ui/ProjectFilePort.h"
#include "ui/RefreshPort.h"
#include "ui/TransferPort.h"
#include "ui/WindowPort.h"

namespace testing_support {

// Answers are neutral: empty texts and lists, false, None for the card writer and -1 for the
// engine configuration. Each method is marked override, so a changed signature in a port stops the
// build here instead of leaving a method that nobody calls.
class QuietCommands : public ui::WindowPort,
                      public ui::OnlinePort,
                      public ui::ProjectFilePort,
                      public ui::TransferPort,
                      public ui::ChoicesPort,
                      public ui::RefreshPort {
public:
    void showMainWindow() override {}
    void showTuningSettings() override {}
    // Whichever window is asked for, the caller gets the same form, so a change made through one
    // is seen through the others.
    ui::Form &otherWindow(ui::OtherWindow) override { return quietWindow_; }
    void showMap3DWindow() override {}
    void setCrankView(int) override {}
    void showHelp(ui::HelpContent, const QString &) override {}
    void applyLogWindowStoredSize() override {}
    void showAndHideLogWindow() override {}
    std::vector<std::type_index> shutDownOrder() override { return {}; }
    std::vector<std::type_index> exitOrder() override { return {}; }
    void startOnline() override {}
    void stopOnline() override {}
    void setOnlineButtonEnabled(bool) override {}
    void setErrorCodeMenuVisible(bool) override {}
    void clearCurrentData() override {}
    void setRecording(bool) override {}
    void setStatusFlagVisible(bool) override {}
    void openProject(core::FileScope) override {}
    void saveProject(core::FileScope) override {}
    void saveProjectAs(core::FileScope) override {}
    void openProjectFile(const QString &) override {}
    void saveSettingsAsked() override {}
    void runBoxTransfer(ui::BoxTransfer) override {}
    QString boxInfo() override { return {}; }
    void selectLogSensor(int, int, core::Edit) override {}
    void readErrorCounters() override {}
    bool writeErrorCounters() override { return false; }
    bool errorIndicatorShown() override { return false; }
    void showErrorIndicator(bool) override {}
    QString cardConsole(ui::CardConsoleOp) override { return {}; }
    ui::CardWriter chosenCardWriter() override { return ui::CardWriter::None; }
    bool switchCardInterfaceToWriter() override { return false; }
    void scanPorts() override {}
    void loadPrefs() override {}
    void applyStoredInterfaceLanguageAndGuide() override {}
    void applyStoredComSpeed() override {}
    void applyStoredManualUsbDetect() override {}
    void loadUserPreset() override {}
    void showStartupGuide() override {}
    void fillTuningLists(core::ErrorScope &) override {}
    void setOsCaption(const QString &) override {}
    QString osCaption() override { return {}; }
    int chosenEngineConfig() override { return -1; }
    void updateAll() override {}
    void updateTabs() override {}
    void showRightTabs() override {}
    void mainScrollChange(int) override {}
    void updateTempPolarity() override {}
    void showFuelMode(const QString &, const QString &) override {}
    void updateFuelHpLabel() override {}
    void updatePwmLimits() override {}
    void setTableRange(double, double) override {}
    void updateScrollChange() override {}

private:
    // A member, because otherWindow() returns a reference to it that must hold after the call.
    ui::Form quietWindow_{QStringLiteral("QuietWindow")};
};

// Installs `commands` in every port it implements (null: none there; the other ports keep
// theirs) and puts back what was there.
// The refresh steps other windows own, recorded in their order.
struct RecordedRefresh : QuietCommands {
    // The recorded texts differ from the method names, and a test has to compare with the texts.
    void updateTabs() override { calls << "Update_Tabs"; }
    void updateAll() override { calls << "Update_All"; }
    void updateScrollChange() override { calls << "Update_scroll_change"; }
    // One list for the three calls, so their order among each other is kept. It grows until the
    // test clears it.
    QStringList calls;
};

// Guards may nest: the inner one puts back what the outer one installed. This needs them destroyed
// in the reverse order of their making, as local variables are.
class InstalledCommands {
public:
    // The ports are remembered in the initializer list, before install() replaces them. The
    // pointer's static type decides which ports are touched, also when its value is null, so a
    // null must be passed as a typed pointer.
    template <class Commands> explicit InstalledCommands(Commands *commands) : before_(installed()) {
        install(commands);
    }
    ~InstalledCommands() {
        // The type of each remembered pointer selects its port. All six are set again, so a port
        // that someone else changed during the guard's life goes back as well.
        std::apply([](auto *...p) { (core::Installed<std::remove_pointer_t<decltype(p)>>::set(p), ...); },
                   before_);
    }
    // A copy would put the ports back a second time, whenever it happened to be destroyed.
    InstalledCommands(const InstalledCommands &) = delete;
    InstalledCommands &operator=(const InstalledCommands &) = delete;

    // Usable without a guard, but then nothing puts the earlier ports back. The pointers in
    // Ports{} are null and serve only to carry the port types.
    template <class Commands> static void install(Commands *c) {
        std::apply([c](auto *...port) { (installIfImplemented(c, port), ...); }, Ports{});
    }

private:
    using Ports = std::tuple<ui::WindowPort *, ui::OnlinePort *, ui::ProjectFilePort *, ui::TransferPort *,
                             ui::ChoicesPort *, ui::RefreshPort *>;
    static Ports installed() {
        return {ui::portIfInstalled<ui::WindowPort>(),      ui::portIfInstalled<ui::OnlinePort>(),
                ui::portIfInstalled<ui::ProjectFilePort>(), ui::portIfInstalled<ui::TransferPort>(),
                ui::portIfInstalled<ui::ChoicesPort>(),     ui::portIfInstalled<ui::RefreshPort>()};
    }
    // The test runs at compile time, because set(c) would not compile for a port that Commands
    // does not convert to. The second argument is there for its type alone.
    template <class Commands, class Port> static void installIfImplemented(Commands *c, Port *) {
        if constexpr (std::is_convertible_v<Commands *, Port *>) core::Installed<Port>::set(c);
    }
    Ports before_;
};

} // namespace testing_support
