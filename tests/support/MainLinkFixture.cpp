// Out of line: the fixture's users need not see the communication panel.
#include "mainwin/MainLinkFixture.h"
#include "core/CoreState.h"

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

mainwin::BoostProgMain &MainLinkFixture::shell() const {
    return ui::form<mainwin::BoostProgMain>();
}

} // namespace testing_support
