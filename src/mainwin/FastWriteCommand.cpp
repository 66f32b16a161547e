// Edits reach an online box one second after the last as one block write.
#include "core/Context.h"
#include "core/ErrorScope.h"
#include "image/Image.h"
#include "link/FastWrite.h"
#include "link/FastWritePlan.h"
#include "link/PortState.h"
#include "link/StreamState.h"
#include "link/TransferState.h"
#include "mainwin/FastWriteUndo.h"

namespace mainwin {
namespace {
constexpr int kQuietMs = 1000;
} // namespace

void FastWriteUndo::Write_Fast_while_logging() {
    auto &transfers = boxlink::transferState();
    auto &stream = boxlink::streamState();
    auto restart = [this] {
        Delayed_Write_Timer.setTimerEnabled(false);
        Delayed_Write_Timer.setInterval(kQuietMs);
        Delayed_Write_Timer.setTimerEnabled(true);
    };
    // A running write keeps its span; the edit waits for the next one.
    if (transfers.Fast_write_busy) return restart();
    const bool marked = !boxlink::markedRange(image::pcImage().marks()).empty();
    if (!marked || !boxlink::portState().MSComm1.portOpen() || !stream.streamIdle()) return;
    if (!transfers.Delayed_Write_due) return restart();

    core::ErrorScope es(QStringLiteral("Write while logging"));
    boxlink::FastWriteResult result;
    es.step([&] { result = boxlink::runFastWrite(); });
    Delayed_Write_Timer.setTimerEnabled(false);
    // An edit made during the write's waits follows after its own quiet second.
    if (result.editedMeanwhile) restart();
}

void FastWriteUndo::Delayed_Write_Timer_Timer() {
    boxlink::transferState().Delayed_Write_due = true;
    Write_Fast_while_logging();
}

} // namespace mainwin
