// WRITE: the settings image bytes 0..1010 to the box in one block.
#include "core/Context.h"
#include "image/CardImage.h"
#include "image/KeptImage.h"
#include "image/SettingChanges.h"
#include "link/BlockWrite.h"
#include "link/BoxState.h"
#include "link/TransferNotes.h"
#include "link/TransferRunner.h"
#include "link/TransferState.h"
#include "link/TransferView.h"
#include "link/Waits.h"
#include "link/WriteCommands.h"
#include "link/WriteSteps.h"

namespace boxlink {
namespace {

// The error counters (1011..1022) and the second kilobyte are never part of WRITE.
constexpr int kLastWrittenByte = 1010;
constexpr double kSettleAfterWrite = 1.0;

void showWriteOutcome(Transfer &t, bool written) {
    auto &box = boxState();
    if (!written || !box.Box_connected) {
        if (!written) transferState().Box_write_error = true;
        t.trace +=
            (written ? QStringLiteral("No connection ") : QStringLiteral("Write bin error ")) + kLineBreak;
        t.trace += Transfer::stamped("Write aborted ") + kLineBreak;
        t.status(Transfer::stamped("Write aborted "));
        t.events.setLogVisible(true);
        return;
    }
    image::Clear_Err_Cardbyte();
    image::keepImage();
    image::forgetProgramChanges();
    t.status(box.Slave_present ? QStringLiteral("Write finished, M&S ")
                               : QStringLiteral("Write finished, M"));
    t.trace += Transfer::stamped(box.Slave_present ? "Write finished M&S " : "Write finished M ");
}

TransferResult writeImage(Transfer &t) {
    auto &transfers = transferState();
    // After a failed opening WRITE waits for a READ or query to find the port again.
    if (const auto ended = startWrite(t, QStringLiteral("Write"), "< Write started " + timeOfDay() + " >",
                                      transfers.Port_open_failed))
        return *ended;
    t.es.step([&] { t.status(QStringLiteral("Writing... ")); });
    transfers.Box_write_error = false;
    const bool written = Write_bin(0, kLastWrittenByte, t.trace);
    t.events.setTrace(t.trace);
    // The write flag is off for the settling wait; the delayed write's stays to the end.
    t.guard.releaseFlag();
    t.es.step([&] {
        Dummy_Wait_t(kSettleAfterWrite);
        showWriteOutcome(t, written);
        closeWrite(t);
    });
    return written && boxState().Box_connected ? TransferResult::Finished : TransferResult::Aborted;
}

} // namespace

void Write_bin_command_cmd_Click(int engineConfig) {
    TransferRunner(view(), engineConfig)
        .run(writePlan(QStringLiteral("WRITE"), QStringLiteral("Write settings")), writeImage);
}

} // namespace boxlink
