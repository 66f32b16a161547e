#include "link/ExtDataWrite.h"

#include "core/Context.h"
#include "core/ImageSize.h"
#include "image/Image.h"
#include "link/BlockWrite.h"
#include "link/BoxState.h"
#include "link/Checksum.h"
#include "link/FastWrite.h"
#include "link/PortControl.h"
#include "link/StreamState.h"
#include "link/TimeText.h"
#include "link/TransferNotes.h"
#include "link/TransferRunner.h"
#include "link/TransferState.h"
#include "link/TransferView.h"
#include "link/Waits.h"

namespace boxlink {
namespace {

// The box settles after the block before the port is closed.
constexpr double kAfterBlock = 1.0;

std::optional<int> address(const QString &text) {
    bool ok = false;
    const int a = text.trimmed().toInt(&ok, 10);
    if (!ok || a < 0 || a >= core::kImageSize) return std::nullopt;
    return a;
}

// The report as the trace shows it, kept whole: each step replaces the trace.
class Report {
public:
    explicit Report(const QString &first) { add(first); }
    void add(const QString &text) {
        text_ += text;
        view().setDeveloperTrace(text_);
    }
    void aborted() { add("Write aborted " + timeOfDay() + kLineBreak); }

private:
    QString text_;
};

// The developer's write stays out of the port list and keeps window events out of its
// waits; an exception counts as a failed write.
const TransferPlan kExtDataWritePlan{.name = QStringLiteral("EXT WRITE"),
                                     .label = QString(),
                                     .holds = Holds::Write,
                                     .buttons = TransferGuard::Buttons::Leave,
                                     .errorFlag = &TransferState::Box_write_error,
                                     .scansPorts = false,
                                     .pumpsReplyWaits = false};

// The block, its checksum and the box's answer in the report; true when the box took
// the block and is known to be connected.
bool writeExtDataRange(ByteRange range, Report &report) {
    auto &box = boxState();
    const image::Image pc = image::pcImage();
    const image::Bytes sentBytes = pc.bytes();
    const image::Bytes marksBefore = pc.marks();
    const long checksum = Calc_Checksum(range.first, range.last, QString());
    QString trace;
    const bool ok = Write_bin(range.first, range.last, trace);
    // The block write clears every mark of the first kilobyte; edits outside the range
    // have still to reach the box.
    applyMarks(marksAfterFastWrite(ok ? range : ByteRange{}, sentBytes, marksBefore, pc.bytes(), pc.marks()));
    report.add("Checksum: " + QString::number(checksum) + kLineBreak);
    Dummy_Wait_t(kAfterBlock);

    const bool finished = ok && box.Box_connected;
    if (!ok) {
        transferState().Box_write_error = true;
        report.add("Write bin error " + kLineBreak);
    } else if (!box.Box_connected) {
        report.add("No connection " + kLineBreak);
    }
    if (finished)
        report.add((box.Slave_present ? QStringLiteral("Write finished M&S ")
                                      : QStringLiteral("Write finished M ")) +
                   timeOfDay());
    else
        report.aborted();
    return finished;
}

} // namespace

std::optional<ByteRange> extDataWriteRange(const QString &firstText, const QString &lastText) {
    const std::optional<int> first = address(firstText), last = address(lastText);
    if (!first || !last || *first > *last) return std::nullopt;
    return ByteRange{*first, *last};
}

bool Write_ext_data(const QString &firstText, const QString &lastText) {
    auto &transfers = transferState();
    Report report("Write started " + timeOfDay() + kLineBreak);
    const std::optional<ByteRange> range = extDataWriteRange(firstText, lastText);
    // A block in the middle of another exchange or the live stream would garble both.
    if (!range || transfers.transferBusy() || streamState().Logging_busy) {
        report.aborted();
        return false;
    }
    bool finished = false;
    const TransferOutcome outcome = TransferRunner(view()).run(kExtDataWritePlan, [&](Transfer &t) {
        if (!t.openPort()) {
            report.aborted();
            return TransferResult::NoPort;
        }
        finished = writeExtDataRange(*range, report);
        // Closed whether or not it was open before.
        Control_MSComm(false);
        return finished ? TransferResult::Finished : TransferResult::Aborted;
    });
    if (outcome.result == TransferResult::Failed) report.aborted();
    return finished;
}

} // namespace boxlink
