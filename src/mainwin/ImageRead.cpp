// READ and VERIFY: the settings image out of the box, taken over or compared.
#include "link/ImageRead.h"
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/NoteLines.h"
#include "image/CardImage.h"
#include "image/Image.h"
#include "image/KeepChanges.h"
#include "image/KeptImage.h"
#include "image/SettingChanges.h"
#include "image/SettingsSource.h"
#include "link/BoxState.h"
#include "link/Request.h"
#include "link/TransferNotes.h"
#include "link/TransferState.h"
#include "logging/LogState.h"
#include "mainwin/CommPanel.h"
#include "mainwin/ImageRead.h"
#include "mainwin/MainShell.h"
#include "mainwin/Map3DViewsFace.h"
#include "project/ProjectDocument.h"
#include "ui/ProjectFilePort.h"

namespace mainwin {
namespace {

using boxlink::kLineBreak;
using boxlink::Transfer;
using boxlink::TransferResult;

// Bytes 250..255 hold identity and dataset ID, not settings.
bool compared(int i) {
    return i < 250 || i > 255;
}

void redraw(MainShell &w) {
    w.Update_All();
    w.Update_Tabs();
    w.Update_All();
}

// Marks each byte the box holds otherwise and notes it, unless a write verifies itself;
// the settings that differ, as the box holds them and as the program does.
std::vector<image::SettingChange> compareWithBox(MainShell &w, Transfer &t) {
    std::vector<image::SettingChange> differing;
    image::Image pc = image::pcImage();
    const bool writing = boxlink::transferState().Box_write_busy;
    image::Clear_Err_Cardbyte();
    w.comm().Verify_mismatch = false;
    // Up to ~1,000 lines: the box is set once with all of them.
    QString mismatches;
    for (int i = 0; i <= 1010; ++i) {
        if (!compared(i) || pc.byte(i) == boxlink::boxState().Receive_image[size_t(i)]) continue;
        w.comm().Verify_mismatch = true;
        pc.mark(i, i);
        differing.push_back({i, boxlink::boxState().Receive_image[size_t(i)], pc.byte(i)});
        if (!writing) mismatches += "Master miss match " + QString::number(i) + kLineBreak;
    }
    const char *verdict = w.comm().Verify_mismatch ? "Some master miss match" : "No master miss match";
    t.es.step([&] { t.note(mismatches + QString::fromLatin1(verdict) + kLineBreak); });
    core::clock().processEvents();
    return differing;
}

void showVerdict(MainShell &w, Transfer &t, const std::vector<image::SettingChange> &differing) {
    const auto &transfers = boxlink::transferState();
    const auto note = [&](const char *text) {
        t.es.step([&] { t.note(Transfer::stamped(text) + kLineBreak); });
    };
    if (w.comm().Verify_mismatch) {
        if (transfers.Box_write_busy) return;
        // The reason in words: the marks and byte numbers are the developer's.
        const QString failed = Transfer::stamped("Verify failed ") +
                               ". The box holds otherwise: " + image::changesText(differing) +
                               ". WRITE stores them in the box.";
        t.es.step([&] {
            t.note(Transfer::stamped("Verify finished and failed ") + kLineBreak + failed + kLineBreak);
        });
        t.status(failed);
        return;
    }
    note("Verify finished ");
    if (!transfers.Box_write_busy)
        t.status(boxlink::boxState().Slave_present ? QStringLiteral("Verify finished, M&S ")
                                                   : QStringLiteral("Verify finished, M"));
}

TransferResult verifyImage(MainShell &w, Transfer &t) {
    const auto blocks = boxlink::readImageBlocks(core::state().Dataset_ID);
    if (!blocks) {
        boxlink::transferState().Box_read_error = true;
        t.status(QStringLiteral("< Error in updating >"));
        t.leavePortOpen();
        return TransferResult::Aborted;
    }
    boxlink::fillReceiveImage(*blocks);
    const auto differing = compareWithBox(w, t);
    showVerdict(w, t, differing);
    t.es.step([&] { t.restorePort(); });
    t.es.step([&] { w.Update_All(); });
    t.es.step([&] { w.Update_Tabs(); });
    t.es.step([&] { w.Update_All(); });
    image::Clear_Err_Cardbyte();
    return TransferResult::Finished;
}

// The read image is the program's now: it is told, and the settings take a new name.
void finishRead(Transfer &t) {
    const QString finished = Transfer::stamped("Read finished ");
    t.note(finished + kLineBreak);
    t.status(finished);
    core::state().Settings_file_name = QStringLiteral("New1.vpj");
    // A box without a unit name leaves nothing to name: no dangling " from ".
    const QString &unit =
        project::document().log().Log_Settings_Tab[logging::kUnitNameRow][logging::kUnitNameCell];
    image::settingsSource().setName(
        unit.isEmpty() ? QStringLiteral("Settings loaded") : "Settings loaded from " + unit, t.es);
    core::state().Settings_valid = true;
}

// The refresh's own changes are told, and are no tuning work to ask about: READ again
// brings them back.
void tellReadChanges(Transfer &t) {
    const auto changes = image::changesFrom(boxlink::boxState().Receive_image);
    image::setProgramChanges(changes);
    image::keepImage();
    if (changes.empty()) return;
    // The log has its own "Read finished" line already.
    const QString line = image::programChangesLine(changes);
    t.note(line + kLineBreak);
    t.status(Transfer::stamped("Read finished ") + ". " + line);
}

TransferResult takeImage(MainShell &w, Transfer &t) {
    auto &transfers = boxlink::transferState();
    const QString started = Transfer::stamped("Read started ");
    t.events.setLog(started + kLineBreak);
    t.status(started);
    t.onException(QStringLiteral("< Card byte error >"));
    transfers.Box_read_error = false;
    const auto blocks = boxlink::readImageBlocks(core::state().Dataset_ID);
    if (blocks) {
        boxlink::fillReceiveImage(*blocks);
        commitReadImage();
        finishRead(t);
    } else {
        // The image was not replaced: its marks still tell what the box lacks.
        transfers.Box_read_error = true;
        const QString aborted = Transfer::stamped("Read aborted ");
        t.note(aborted + kLineBreak);
        t.status(aborted);
    }
    t.restorePort();
    // What the refresh repairs in the new image stays marked: the box does not hold it yet.
    redraw(w);
    if (blocks) t.es.step([&] { tellReadChanges(t); });
    return blocks ? TransferResult::Finished : TransferResult::Aborted;
}

TransferResult readStep(MainShell &w, Transfer &t) {
    const VerifyModeEnds ends{w.comm().Read_verify_mode};
    t.status("< Read started " + boxlink::timeOfDay() + " >");
    if (!t.openPort()) return t.noPort();
    t.es.step([] { boxlink::dropReplyInput(); });
    core::clock().processEvents();
    if (!t.findBox()) {
        const QString aborted = Transfer::stamped("Read aborted ");
        t.es.step([&] { t.note(aborted + kLineBreak); });
        t.status(aborted);
        return t.noPort();
    }
    return w.comm().Read_verify_mode ? verifyImage(w, t) : takeImage(w, t);
}

TransferResult runRead(MainShell &w) {
    return transferRunner()
        .run({.name = QStringLiteral("READ"),
              .label = QStringLiteral("Read Settings"),
              .errorFlag = &boxlink::TransferState::Box_read_error,
              .forgetsFailedOpening = true,
              .recordsFailedOpening = true,
              .scanBeforeButtons = true},
             [&w](Transfer &t) { return readStep(w, t); })
        .result;
}

TransferResult verifyStep(MainShell &w, Transfer &t) {
    w.comm().Read_verify_mode = true;
    const QString started = Transfer::stamped("Verify started ");
    if (boxlink::transferState().Box_write_busy) {
        // Started from inside a write: its notes go on, the verify window is left alone.
        t.es.step([&] { t.note(started + kLineBreak); });
    } else {
        t.es.step([&] { t.events.setLog(started + kLineBreak); });
        t.es.step([&] { t.status(started); });
        t.es.step([&] {
            if (w.comm().fuelVerifyViewed())
                w.maps3d().Show_VerifyData();
            else
                w.maps3d().Hide_VerifyData();
        });
    }
    TransferResult read = TransferResult::Failed;
    t.es.step([&] { read = runRead(w); });
    w.comm().Read_verify_mode = false;
    return read;
}

} // namespace

// The image the box sent becomes the PC image, with nothing marked as changed before the
// refresh shows it.
void commitReadImage() {
    image::Image image = image::pcImage();
    image.replace(boxlink::boxState().Receive_image);
    image.clearMarks(0, int(image.bytes().size()) - 1);
    image::keepImage();
    image::setSettingsFile({});
}

void CommPanel::Read_bin_command_cmd_Click() {
    if (!image::goesOn(image::askBeforeReplacing(QStringLiteral("the box")),
                       [] { ui::projectFilePort().saveSettingsAsked(); }))
        return;
    runRead(main_);
}

void CommPanel::Verify_bR_Settings_Click() {
    transferRunner().run({.name = QStringLiteral("VERIFY"),
                          .label = QStringLiteral("Verify settings click "),
                          .holds = boxlink::Holds::Nothing,
                          .forgetsFailedOpening = true},
                         [this](Transfer &t) { return verifyStep(main_, t); });
}

} // namespace mainwin
