#include "link/FastWrite.h"

#include <QColor>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "image/Image.h"
#include "image/KeptImage.h"
#include "image/SettingChanges.h"
#include "link/BlockWrite.h"
#include "link/FastWritePlan.h"
#include "link/PortState.h"
#include "link/StreamPause.h"
#include "link/TimeText.h"
#include "link/TransferNotes.h"
#include "link/TransferRunner.h"
#include "link/TransferState.h"
#include "link/TransferView.h"
#include "link/Waits.h"

namespace boxlink {
namespace {

// The box settles after a block write before the stream starts again.
constexpr double kAfterBlock = 1.0;

bool writeBlock(ByteRange range, QString &trace) {
    // The connection can end inside the write's waits (its window closed): the port is then
    // closed.
    if (!StreamPause::sessionRuns()) return false;
    const bool ok = Write_bin(range.first, range.last, trace);
    Dummy_Wait_t(kAfterBlock);
    return ok;
}

} // namespace

void applyMarks(const std::vector<uint8_t> &marks) {
    image::Image pc = image::pcImage();
    const auto &now = pc.marks();
    for (size_t i = 0; i < marks.size() && i < now.size(); ++i) {
        if (marks[i] == now[i]) continue;
        if (marks[i] == 0) {
            pc.clearMarks(int(i), int(i));
            image::keepBytes(int(i), int(i));
        } else
            pc.mark(int(i), int(i));
    }
}

namespace {

// The stream stays the port's owner: window events stay out of the write's waits, a
// port scan never follows and the due mark of the delayed write ends with it.
const TransferPlan kFastWritePlan{.name = QStringLiteral("FAST WRITE"),
                                  .label = QStringLiteral("Write while logging"),
                                  .holds = Holds::FastWrite,
                                  .buttons = TransferGuard::Buttons::Off,
                                  .alsoClears = &TransferState::Delayed_Write_due,
                                  .scansPorts = false,
                                  .pumpsReplyWaits = false};

FastWriteResult fastWriteStep(core::ErrorScope &es) {
    FastWriteResult result;
    StreamPause pause(es);
    view().setStatus(QStringLiteral("< Updating ... >"));
    view().setStatusColor(QColor(255, 128, 128));

    const image::Image pc = image::pcImage();
    const image::Bytes sentBytes = pc.bytes();
    const image::Bytes marksBefore = pc.marks();
    const ByteRange range = markedRange(marksBefore);
    ByteRange written;
    es.step([&] {
        QString trace;
        if (range.empty()) {
            view().appendTrace("Nothing to write" + kLineBreak);
            view().setStatus(QStringLiteral("< Nothing to write >"));
        } else if (writeBlock(range, trace)) {
            written = range;
            view().appendTrace("Fast write " + QString::number(range.count()) + " Bytes " + timeOfDay() +
                               kLineBreak);
            view().setStatus(QStringLiteral("< Settings updated >"));
        } else if (writeBlock(kFallbackRange, trace)) {
            written = kFallbackRange;
            view().appendTrace("Fast write retry2 1024 Bytes " + timeOfDay() + kLineBreak);
            view().setStatus(QStringLiteral("< Settings updated R2>"));
        } else {
            // Nothing reached the box: the edits keep their marks for the next write.
            transferState().Box_write_error = true;
            view().appendTrace("Fast write retry2 error" + kLineBreak);
            view().setStatus(QStringLiteral("< Settings NOT updated, use WRITE >"));
        }
    });
    result.written = !written.empty();
    view().setStatusColor(QColor());
    if (StreamPause::sessionRuns())
        es.step(
            [&] { view().appendTrace(QString::fromLatin1(portState().MSComm1.inputBytes()) + kLineBreak); });
    pause.resume();
    es.step(
        [&] { applyMarks(marksAfterFastWrite(written, sentBytes, marksBefore, pc.bytes(), pc.marks())); });
    // The box holds every byte of the span it took, unmarked ones included: those are no
    // change to save at exit unless edited since.
    es.step([&] {
        for (int i = written.first; !written.empty() && i <= written.last; ++i)
            if (pc.bytes()[size_t(i)] == sentBytes[size_t(i)]) image::keepBytes(i, i);
    });
    if (!written.empty()) {
        const auto carried = image::takeProgramChanges(written.first, written.last);
        if (!carried.empty())
            es.step([&] {
                view().setStatus(
                    "< Settings updated, with the changes by Orvex: " + image::changesText(carried) + " >");
            });
    }
    result.editedMeanwhile = pc.bytes() != sentBytes;
    return result;
}

} // namespace

FastWriteResult runFastWrite() {
    FastWriteResult result;
    // The poll or the port scan holds the port: not queued behind it, the edits go with
    // the next quiet second.
    if (transferState().Connection_check_busy) {
        result.editedMeanwhile = true;
        return result;
    }
    TransferRunner(view()).run(kFastWritePlan, [&](Transfer &t) {
        result = fastWriteStep(t.es);
        return result.written ? TransferResult::Finished : TransferResult::Aborted;
    });
    return result;
}

} // namespace boxlink
