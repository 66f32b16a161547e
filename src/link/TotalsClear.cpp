#include "link/TotalsClear.h"

#include "link/LinkState.h"
#include "link/TransferRunner.h"
#include "link/TransferView.h"

namespace boxlink {
namespace {

// No reply is awaited, so no window event runs in between and no flag needs holding;
// the send leaves the status, the buttons and the port list alone.
const TransferPlan kTotalsClearPlan{.name = QStringLiteral("CLEAR DIST/FUEL"),
                                    .label = QString(),
                                    .holds = Holds::Nothing,
                                    .buttons = TransferGuard::Buttons::Leave,
                                    .scansPorts = false,
                                    .pumpsReplyWaits = false};

} // namespace

void clearDistanceAndFuel() {
    auto &link = state();
    // "rc" would break into the exchange of whoever holds the port, and the discard
    // would lose their input.
    if (link.transferBusy() || link.Using_Comm1_for_Logging || link.Box_Online) return;
    TransferRunner(view()).run(kTotalsClearPlan, [](Transfer &t) {
        if (!t.openPortOnce(Transfer::Afterwards::Closed)) return TransferResult::NoPort;
        auto &port = state().MSComm1;
        t.es.step([&] { port.input(); });
        t.es.step([&] { port.output(QStringLiteral("rc")); });
        return TransferResult::Finished;
    });
}

} // namespace boxlink
