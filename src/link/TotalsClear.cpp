#include "link/TotalsClear.h"

#include "link/PortState.h"
#include "link/StreamState.h"
#include "link/TransferRunner.h"
#include "link/TransferState.h"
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
    auto &stream = streamState();
    // "rc" would break into the exchange of whoever holds the port, and the discard
    // would lose their input.
    if (transferState().transferBusy() || stream.Stream_owns_port || stream.Box_Online) return;
    TransferRunner(view()).run(kTotalsClearPlan, [](Transfer &t) {
        if (!t.openPortOnce(Transfer::Afterwards::Closed)) return TransferResult::NoPort;
        auto &port = portState().MSComm1;
        t.es.step([&] { port.input(); });
        t.es.step([&] { port.output(QStringLiteral("rc")); });
        return TransferResult::Finished;
    });
}

} // namespace boxlink
