#pragma once
// What a test of project files needs before it touches the log window: a debug log,
// the title prefix, a fixed clock and a readable report that asks no box.
#include <QDateTime>

#include "core/CoreState.h"
#include "logwin/KV_Setting_Summary.h"
#include "support/AppFixture.h"
#include "support/ShippedEngineList.h"
#include "ui/Env.h"

namespace testing_support {

inline const QString kTitlePrefix = QStringLiteral("VELMORA RX20 and RX30 Interface Software - ");

inline void prepareProjectTest(app::App &app, FakePlatform &fakes, const QString &debugLogPath) {
    app.debugLog.open(debugLogPath);
    app.core.Title_prefix = kTitlePrefix;
    fakes.clock->fixedNow = QDateTime(QDate(2024, 5, 1), QTime(12, 34, 56));
    // No fuel cut: a level below atmospheric warns whenever the refresh shows it.
    app.core.CardBytes[23] = 255;
    // Saving rebuilds the readable report, which asks the box; no box is on the port here.
    app.link.Box_Online = true;
    ui::form<logwin::KV_Setting_Summary>().Connect_Info_Click = [] {};
    app.link.Box_Online = false;
    installShippedEngineList();
}

} // namespace testing_support
