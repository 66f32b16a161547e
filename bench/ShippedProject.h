#pragma once
// Projects as a user's: a fresh installation (exactly the shipped folder) started by the
// program's own start-up, which loads the shipped default project's log layout and
// sensors; a log of the box's stream as the simulator sends it, the signals shown as the
// file says, saved by the log window's own save.
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "BenchPlatform.h"
#include "app/App.h"
#include "boxsim/Pty.h"
#include "link/PortSource.h"
#include "link/PortState.h"
#include "logging/LogDataReader.h"
#include "logging/LogState.h"
#include "logging/SignalSelector.h"
#include "logwin/KV_Log.h"
#include "logwin/LogFilePanel.h"
#include "mainwin/MainWindowParts.h"
#include "support/ShippedFolder.h"
#include "ui/HandlerScope.h"
#include "ui/qt/QtViewHost.h"

namespace bench {

// The raw value of the box's channel `channel` in log row `row`: each channel a ramp,
// as the simulator streams it.
inline double streamedRawValue(int row, int channel) {
    return double((row * 16 + channel * 257) % 65536);
}

// The program's start-up from a fresh installation in a folder of its own, on a computer
// without a serial port; message boxes answer Yes to a question, Ok otherwise.
class ShippedInstallation {
public:
    enum class Views { Drawn, None };

    using PlatformIn = std::function<std::unique_ptr<platform::Platform>(const QString &folder)>;

    // `seams` makes the program's seams over its folder.
    // `silentPort`: the port the shipped settings name (COM1) is a line nobody answers;
    // otherwise the computer has no serial port.
    explicit ShippedInstallation(Views views, const PlatformIn &seams = benchPlatform,
                                 bool silentPort = false) {
        testing_support::copyShippedFolder(QStringLiteral(ORVEX_DIST_DIR), dir.path());
        std::unique_ptr<platform::Platform> p = seams(dir.path());
        // The start-up names the system it runs on.
        if (!p->os) p->os = std::move(platform::makeDesktopPlatform()->os);
        app::App::install(std::make_unique<app::App>(std::move(p)));
        if (views == Views::Drawn) {
            auto host = std::make_unique<ui::qt::QtViewHost>();
            this->views = host.get();
            app::app().setViews(std::move(host));
        }
        auto ports = std::make_unique<boxlink::ListedPortSource>();
        if (silentPort) {
            silentLine = std::make_unique<boxsim::Pty>();
            ports->add(kShippedCom, silentLine->slavePath());
        }
        boxlink::portState().portSource = std::move(ports);
        const ui::HandlerScope starting;
        main = mainwin::MainWindowParts::built();
        main.form().Form_Load();
        main.form().show();
    }
    ~ShippedInstallation() {
        app::App::uninstall();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ShippedInstallation(const ShippedInstallation &) = delete;
    ShippedInstallation &operator=(const ShippedInstallation &) = delete;

    static logwin::KV_Log &logWindow() { return ui::form<logwin::KV_Log>(); }
    QString path(const QString &name) const { return dir.filePath(name); }

    // Fills the log with `rows` rows of the stream from its frame `firstFrame` on.
    static void fillLog(int rows, int firstFrame = 0) {
        auto &s = app::app().log.session;
        for (int r = 1; r <= rows; ++r)
            for (int c = 0; c < logging::kFileReadChannels; ++c)
                s.LogRawArray.at(r, c) = streamedRawValue(firstFrame + r, c);
        s.Log_rows = rows;
        // Saved while the whole log was in view.
        app::app().logView.rows.StartRow = 1;
        app::app().logView.rows.StopRow = rows;
    }

    // Saves the loaded layout with a log of `rows` rows (the stream from its frame
    // `firstFrame` on) and its first `shown` logged signals ticked (the others not; those
    // of the shipped project where `shown` is kAsShipped), as the user's save writes it.
    static constexpr int kAsShipped = -1;
    void saveProject(const QString &file, int rows, int shown = kAsShipped, int firstFrame = 0) {
        auto &log = app::app().log;
        fillLog(rows, firstFrame);
        int ticked = 0;
        const auto logged = logging::loggedChannels(log.Log_Row_Def);
        for (int c = 0; shown != kAsShipped && c < logging::kSelectableChannels; ++c)
            if (logged[size_t(c)])
                log.Log_Row_Def[size_t(c)][4] = ticked++ < shown ? QStringLiteral("1") : QStringLiteral("0");
        logWindow().files().Save_File(file);
    }

    // The port the shipped settings name.
    static constexpr int kShippedCom = 1;
    std::unique_ptr<boxsim::Pty> silentLine;
    QTemporaryDir dir;
    ui::qt::QtViewHost *views = nullptr;
    mainwin::MainWindowParts main;
};

// The number of logged signals in the shipped layout: the most a user's file can show.
constexpr int kShippedLoggedSignals = 100;

} // namespace bench
