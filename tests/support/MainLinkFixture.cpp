// Out of line: the fixture's users need not see the communication panel.
#include "mainwin/MainLinkFixture.h"
#include "core/CoreState.h"

#include "logwin/LogOnlinePanel.h"
#include "logwin/Online_dialog.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "ui/Env.h"

#include <cmath>

namespace testing_support {

MainLinkFixture::MainLinkFixture(BoxLine kind)
    : LinkFixture(kind), log((w.form(), ui::form<logwin::KV_Log>())) { // main window first, as before
    app().core.COM_port = kSimCom;
    // Open, so that a missing error line is really missing.
    app().debugLog.open(programFile("Debug_file.log"));
    fakes->clock->fixedNow = QDateTime(QDate(2026, 5, 4), QTime(13, 14, 15));
    w.setEntryHook([this](const QString &op) {
        calls << op;
        if (onEntry) onEntry(op);
    });
    log.entryHook = [this](const QString &op) { calls << op; };
    w.comm().portScan = [this] { calls << "KV_prefs.Form_Activate"; };
    installShippedEngineList();
}

void MainLinkFixture::answerOnline(OnlineChoice c) {
    fakes->clock->onProcessEvents = [this, c] {
        if (!ui::forms().loaded<logwin::Online_dialog>()) return;
        auto &d = ui::form<logwin::Online_dialog>();
        if (!d.shown() || app().stream.Online_dialog_answered) return;
        if (c == OnlineChoice::Read) d.ReadButton.click();
        if (c == OnlineChoice::Write) d.WriteButton.click();
        if (c == OnlineChoice::Close) app().forms.close<logwin::Online_dialog>();
    };
}

void MainLinkFixture::goOnline(OnlineChoice c) {
    answerOnline(c);
    log.online().Start_ONLINE();
    fakes->clock->onProcessEvents = nullptr;
}

void MainLinkFixture::run(double seconds, const EventLoop &loop) {
    // Sums of steps miss a tick's time by a rounding error at most.
    constexpr double kSlack = 1e-9;
    if (!ticking_) {
        nextParse_ = elapsed_ + loop.parseEvery;
        nextWatch_ = elapsed_ + 1.5;
        ticking_ = true;
    }
    auto &parse = log.online().stream().tick;
    auto &watchdog = boxlink::onlineSession().timer_LogAlert;
    for (int i = 0, n = int(std::ceil(seconds / loop.step - kSlack)); i < n; ++i) {
        fakes->clock->advance(loop.step);
        fakes->clock->processEvents();
        elapsed_ += loop.step;
        // A timer the program or the test switched off does not tick, as in the event loop.
        if (elapsed_ >= nextParse_ - kSlack) {
            nextParse_ += loop.parseEvery;
            if (parse.timerEnabled()) parse.fire();
        }
        if (elapsed_ >= nextWatch_ - kSlack) {
            nextWatch_ += 1.5;
            if (loop.watchdog && watchdog.timerEnabled()) watchdog.fire();
        }
    }
}

mainwin::BoostProgMain &MainLinkFixture::shell() const {
    return ui::form<mainwin::BoostProgMain>();
}

} // namespace testing_support
