// Out of line: the fixture's users need not see the communication panel.
#include "mainwin/MainLinkFixture.h"
#include "core/CoreState.h"

#include "mainwin/CommPanel.h"

namespace testing_support {

MainLinkFixture::MainLinkFixture(BoxLine kind)
    : LinkFixture(kind), w(ui::form<mainwin::BoostProgMain>()), log(ui::form<logwin::KV_Log>()) {
    app().core.COM_port = kSimCom;
    // Open, so that a missing error line is really missing.
    app().debugLog.open(programFile("Debug_file.log"));
    fakes->clock->fixedNow = QDateTime(QDate(2026, 5, 4), QTime(13, 14, 15));
    w.entryHook = [this](const QString &op) {
        calls << op;
        if (onEntry) onEntry(op);
    };
    log.entryHook = [this](const QString &op) { calls << op; };
    w.comm().portScan = [this] { calls << "KV_prefs.Form_Activate"; };
    installShippedEngineList();
}

} // namespace testing_support
