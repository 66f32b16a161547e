#include "support/ProjectSetup.h"

#include <QDateTime>

#include "app/App.h"
#include "core/CoreState.h"
#include "support/FakePlatform.h"
#include "support/ShippedEngineList.h"
#include "ui/Env.h"

namespace testing_support {

void prepareProjectTest(app::App &app, FakePlatform &fakes, const QString &debugLogPath) {
    app.debugLog.open(debugLogPath);
    app.core.Title_prefix = kTitlePrefix;
    fakes.clock->fixedNow = QDateTime(QDate(2024, 5, 1), QTime(12, 34, 56));
    // No fuel cut: a level below atmospheric warns whenever the refresh shows it.
    app.imageState.CardBytes[23] = 255;
    // Saving rebuilds the readable report, which asks the box; no box is on the port here.
    app.reportSources.boxInfo = [] { return QString(); };
    installShippedEngineList();
}

} // namespace testing_support
