// Out of line: the fixture's users need not see the communication panel.
#include "mainwin/MainLinkFixture.h"
#include "core/CoreState.h"

#include "logwin/LogOnlinePanel.h"
#include "logwin/Online_dialog.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "ui/Env.h"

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

void MainLinkFixture::goOnline() {
    fakes->clock->onProcessEvents = [this] {
        if (!ui::forms().loaded<logwin::Online_dialog>()) return;
        auto &d = ui::form<logwin::Online_dialog>();
        if (d.shown() && !app().stream.Online_dialog_answered) app().forms.close<logwin::Online_dialog>();
    };
    log.online().Start_ONLINE();
    fakes->clock->onProcessEvents = nullptr;
}

void MainLinkFixture::run(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.1) {
        fakes->clock->advance(0.1);
        fakes->clock->processEvents();
        ++step_;
        // A timer the program or the test switched off does not tick, as in the event loop.
        if (step_ % 2 == 0 && log.online().stream().tick.timerEnabled()) log.online().stream().tick.fire();
        if (step_ % 15 == 0 && boxlink::onlineSession().timer_LogAlert.timerEnabled())
            boxlink::onlineSession().timer_LogAlert.fire();
    }
}

mainwin::BoostProgMain &MainLinkFixture::shell() const {
    return ui::form<mainwin::BoostProgMain>();
}

} // namespace testing_support
