// A box that goes away while online, as a pulled and re-plugged USB adapter does: the
// port closes at once, the alert shows, and the watchdog finds the new box under the
// same device name by itself, with no DISCONNECT. A fresh installation, its start-up
// going online, the boxes on pseudo-terminals.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <unistd.h>

#include "logwin/KV_Log.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/Online_dialog.h"
#include "mainwin/MainMenus.h"
#include "support/FreshInstall.h"

using namespace testing_support;

namespace {

const QString kAlert = QStringLiteral("No response from system!");

class BoxFoundAgain : public FreshInstallFixture {
protected:
    BoxFoundAgain() : FreshInstallFixture(BoxLine::Pty), linkName_(tmp.filePath(QStringLiteral("ttyUSB11"))) {
        nameBox(*sim);
        auto named = std::make_unique<boxlink::ListedPortSource>();
        named->add(kSimCom, linkName_);
        ports = named.get();
        app().port.portSource = std::move(named);
    }
    logwin::KV_Log &log() { return ui::form<logwin::KV_Log>(); }

    // The device name the user's port opens leads to `box`'s line.
    void nameBox(const boxsim::Simulator &box) {
        removeName();
        const QByteArray target = QFile::symLinkTarget(box.slavePath()).toLocal8Bit();
        ASSERT_EQ(::symlink(target.constData(), linkName_.toLocal8Bit().constData()), 0);
    }
    void removeName() { ::unlink(linkName_.toLocal8Bit().constData()); }

    // The start-up finds the box and asks to go online: Yes, then READ.
    mainwin::MainWindowParts startOnline() {
        fakes->messages->answers.push_back(platform::Answer::Yes);
        fakes->clock->onProcessEvents = [this] {
            if (!ui::forms().loaded<logwin::Online_dialog>()) return;
            auto &d = ui::form<logwin::Online_dialog>();
            if (!d.shown() || app().stream.Online_dialog_answered) return;
            // Rows counted as the program converts them.
            log().online().stream().calculateRow = [this](int row) {
                ++rowsCalculated;
                log().Calculate_Data(row);
            };
            d.ReadButton.click();
        };
        const mainwin::MainWindowParts main = startProgram();
        fakes->clock->onProcessEvents = nullptr;
        return main;
    }

    // Real time on the line: the bounds only end a broken run.
    bool pumpUntil(const std::function<bool()> &done, double seconds = 10) {
        auto &clock = app().clock();
        const double start = clock.monotonicSeconds();
        while (!done() && clock.monotonicSeconds() - start < seconds) {
            clock.processEvents();
            clock.sleepMs(2);
            if (log().online().stream().tick.timerEnabled()) log().online().stream().tick.fire();
        }
        return done();
    }
    // Ticks of the watchdog, events pumped between them, until rows come again.
    int ticksUntilRowsResume(int most) {
        for (int tick = 1; tick <= most; ++tick) {
            const long before = rowsCalculated;
            boxlink::onlineSession().timer_LogAlert.fire();
            if (pumpUntil([&] { return rowsCalculated >= before + 3; }, 4)) return tick;
        }
        return -1;
    }

    bool alertShown() {
        return log().online().txt_NoConnection_alert.visible() &&
               mainwin::MainWindowParts().menus().mnu_ONLINE_Status.caption() == kAlert;
    }
    // Descriptors still open on a pseudo-terminal that is gone.
    static int deadLineDescriptors() {
        int dead = 0;
        for (const QString &fd :
             QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System)) {
            const QString target = QFile::symLinkTarget(QStringLiteral("/proc/self/fd/") + fd);
            if (target.startsWith(QLatin1String("/dev/pts/")) && target.endsWith(QLatin1String("(deleted)")))
                ++dead;
        }
        return dead;
    }
    // The box goes: its line hangs up.
    void pullBox() {
        sim->vanish();
        ASSERT_TRUE(pumpUntil([&] { return !port().portOpen(); })) << "the port noticed nothing";
        pumpUntil([&] { return alertShown(); }, 2);
    }
    void plugNewBox() {
        sim = std::make_unique<boxsim::Simulator>();
        nameBox(*sim);
    }

    long rowsCalculated = 0;

private:
    QString linkName_;
};

TEST_F(BoxFoundAgain, AReplacedBoxAndOneWhoseNameWasGoneAWhileStreamAgainWithoutDisconnect) {
    startOnline();
    ASSERT_TRUE(app().stream.Box_Online) << newMessages().join('|').toStdString();
    ASSERT_TRUE(pumpUntil([&] { return rowsCalculated >= 5; }));

    struct Case {
        const char *name;
        int ticksWithoutName; // watchdog ticks while no device has the name
    };
    const Case cases[] = {{"the box replaced at once", 0}, {"the name gone for four ticks", 4}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pullBox();
        EXPECT_TRUE(alertShown()) << "a lost port shows the alert before any watchdog tick";
        EXPECT_EQ(deadLineDescriptors(), 0);
        if (c.ticksWithoutName > 0) {
            removeName();
            for (int tick = 0; tick < c.ticksWithoutName; ++tick) {
                boxlink::onlineSession().timer_LogAlert.fire();
                EXPECT_FALSE(port().portOpen());
                EXPECT_TRUE(alertShown());
            }
        }
        plugNewBox();
        const int ticks = ticksUntilRowsResume(2);
        EXPECT_GE(ticks, 1) << "rows came back within two watchdog ticks";
        EXPECT_FALSE(alertShown());
        EXPECT_TRUE(sim->with([](boxsim::Box &b) { return b.streaming; }));
        EXPECT_TRUE(app().stream.Box_Online);
        EXPECT_EQ(deadLineDescriptors(), 0);
        boxlink::onlineSession().timer_LogAlert.fire();
        EXPECT_FALSE(alertShown()) << "data flows: the watchdog blinks";
    }

    log().online().Stop_ONLINE();
    EXPECT_FALSE(port().portOpen());
    const QStringList lines = debugLines();
    EXPECT_EQ(lines.filter(QStringLiteral("Port COM5 lost: ")).size(), 2) << "each loss noted once";
    EXPECT_TRUE(lines.contains(QStringLiteral("There were some interruptions during the log")));
    EXPECT_EQ(errorLines().join('|').toStdString(), "");
}

} // namespace
