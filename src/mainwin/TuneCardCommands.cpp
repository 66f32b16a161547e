// The card page's commands: the Kalder reader through its console, and the box asked
// whether a tune card sits in its slot.
#include "core/Context.h"
#include "core/CoreState.h"
#include "image/Image.h"
#include "image/KeepChanges.h"
#include "image/KeptImage.h"
#include "image/SettingChanges.h"
#include "image/SettingsSource.h"
#include "image/TuneCard.h"
#include "link/PortState.h"
#include "link/StreamState.h"
#include "link/TransferNotes.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainShell.h"
#include "ui/ProjectFilePort.h"
#include "ui/TransferPort.h"

namespace mainwin {
namespace {

using boxlink::Transfer;
using boxlink::TransferResult;

const QString kWriteSuccess = QStringLiteral("< Write Data Success! >");
const QString kReadSuccess = QStringLiteral("< Read success! >");
const QString kNoResponse = QStringLiteral("< No response... >");
// The box's information reply names a tune card in its slot with this.
const QString kCardMarker = QStringLiteral("Smartcard present");
// The box's two waits: 5 and 10 millionths of a day.
constexpr double kFirstWait = 0.432;
constexpr double kSecondWait = 0.864;

boxlink::TransferPlan cardPlan(const char *name, const char *label) {
    return {.name = QString::fromLatin1(name),
            .label = QString::fromLatin1(label),
            .holds = boxlink::Holds::Card,
            .scansPorts = false};
}

// What a card read may have to give back: the first kilobyte, the file name, the caption.
// The refresh's own changes to the card's settings are told; they are no tuning work to
// ask about (a read of the card again brings them back).
void tellCardChanges(Transfer &t, const std::vector<uint8_t> &card) {
    const auto changes = image::changesFrom(card);
    image::setProgramChanges(changes);
    image::keepImage();
    if (changes.empty()) return;
    const QString line = image::programChangesLine(changes);
    t.note(line + boxlink::kLineBreak);
    t.status(line);
}

struct BeforeCardRead {
    std::vector<uint8_t> bytes;
    QString fileName;
    // The console's read keeps the card's bytes: a Cancel keeps what was kept before.
    image::KeptMark kept;
};

} // namespace

void CommPanel::showCardWriterFrame() {
    if (!ui::hasPort<ui::TransferPort>()) return;
    const auto writer = ui::transferPort().chosenCardWriter();
    // With no choice the page keeps the frame it shows.
    if (writer == ui::CardWriter::None) return;
    Chipdrive_frame.setVisible(writer == ui::CardWriter::Chipdrive);
    kv_crw_frame.setVisible(writer == ui::CardWriter::Box);
    frame_Kalder.setVisible(writer == ui::CardWriter::Kalder);
}

void CommPanel::cmd_FindKalder_Click() {
    transferRunner().run(cardPlan("Find writer", "cmd Find Kalder click"), [this](Transfer &) {
        txt_KalderStatus.setText(QStringLiteral("< Searching... >"));
        ui::transferPort().cardConsole(ui::CardConsoleOp::Connect);
        return TransferResult::Finished;
    });
}

void CommPanel::cmd_WriteKalder_Click() {
    transferRunner().run(cardPlan("Write Card", "cmd Write Kalder click"), [this](Transfer &t) {
        t.es.step([&] { txt_KalderStatus.setText(QStringLiteral("<------>")); });
        auto image = image::pcImage();
        t.es.step([&] {
            if (image::slaveMode(image))
                core::messages().show(QStringLiteral("This setting will set Tarvel to slave"));
        });
        t.es.step([&] {
            image::prepareCardWrite(image, core::state().Dataset_ID);
            // The card's own check and identity bytes are no tuning work to save at exit.
            image::keepBytes(250, 251);
            image::keepBytes(254, 255);
        });
        QString outcome;
        t.es.step([&] { outcome = ui::transferPort().cardConsole(ui::CardConsoleOp::Write); });
        if (outcome != kWriteSuccess) return TransferResult::Aborted;
        t.es.step([&] { txt_KalderStatus.setText(QStringLiteral("< Card Write OK >")); });
        return TransferResult::Finished;
    });
}

void CommPanel::cmdReadKalder_Click() {
    transferRunner().run(cardPlan("Read Card", "cmd Read Kalder click"), [this](Transfer &t) {
        auto &core = core::state();
        // Asked here, before what is kept is noted: a Cancel of the dataset question below
        // gives back what this answer left kept.
        if (!image::goesOn(image::askBeforeReplacing(QStringLiteral("the tune card")),
                           [] { ui::projectFilePort().saveSettingsAsked(); })) {
            txt_KalderStatus.setText(QStringLiteral("< Read cancelled >"));
            return TransferResult::Aborted;
        }
        t.es.step([&] { txt_KalderStatus.setText(QStringLiteral("<------>")); });
        auto image = image::pcImage();
        // Cancel gives all of it back: an undo snapshot holds only the first 256 bytes.
        const BeforeCardRead before{{image.bytes().begin(), image.bytes().begin() + image::kCardSize},
                                    core.Settings_file_name,
                                    image::keptMark()};
        QString outcome;
        t.es.step([&] { outcome = ui::transferPort().cardConsole(ui::CardConsoleOp::Read); });
        if (outcome != kReadSuccess) return TransferResult::Aborted;
        const std::vector<uint8_t> card{image.bytes().begin(), image.bytes().begin() + image::kCardSize};
        bool cancelled = false;
        t.es.step([&] { txt_KalderStatus.setText(QStringLiteral("< Card Read OK >")); });
        t.es.step([&] { core.Settings_file_name = QStringLiteral("New1.vpj"); });
        t.es.step([&] {
            const int cardId = image.byte(image::kCardDatasetByte);
            if (cardId == core.Dataset_ID) return;
            const auto answer = core::messages().show(image::datasetQuestion(cardId, core.Dataset_ID),
                                                      platform::Buttons::OkCancel);
            if (answer != platform::Answer::Cancel) return;
            image.replace(before.bytes);
            image::restoreKeptMark(before.kept);
            cancelled = true;
            core.Settings_file_name = before.fileName;
            txt_KalderStatus.setText(QStringLiteral("< Card Read cancel >"));
        });
        // Named once the settings are the card's for good: a Cancel leaves the caption as it was.
        if (!cancelled)
            image::settingsSource().setName(QStringLiteral("Settings loaded from tune card"), t.es);
        t.es.step([&] { main_.Update_All(); });
        if (!cancelled) t.es.step([&] { tellCardChanges(t, card); });
        return TransferResult::Finished;
    });
}

void CommPanel::cmd_DisConnectKalder_Click() {
    txt_KalderStatus.setText(QStringLiteral("Remove Tune Card"));
    ui::transferPort().cardConsole(ui::CardConsoleOp::Disconnect);
}

void CommPanel::Check_Card_Present_cmd_Click() {
    transferRunner().run({.name = QStringLiteral("CARD CHECK"),
                          .label = QStringLiteral("Check card present cmd"),
                          .holds = boxlink::Holds::Info,
                          .scansPorts = false},
                         [this](Transfer &t) {
                             auto &port = boxlink::portState().MSComm1;
                             auto &clock = core::clock();
                             // The stream owns the port: a "v" sent into it would break the running log.
                             if (boxlink::streamState().Logging_busy) {
                                 kv_crw_text.setText(QStringLiteral("< Port busy with logging >"));
                                 return TransferResult::Refused;
                             }
                             // One try, its failure in the card box: no retries, no status text, no
                             // port scan. The port stays open afterwards.
                             if (!t.openPortOnce()) {
                                 kv_crw_text.setText(Transfer::failedOpeningText());
                                 return TransferResult::NoPort;
                             }
                             t.es.step([&] { port.input(); });
                             kv_crw_text.setText(QStringLiteral("< ... >"));
                             QString reply;
                             auto collect = [&] {
                                 t.es.step([&] { reply += port.input(); });
                                 clock.processEvents();
                                 if (port.portOpen()) t.es.step([&] { port.waitForInput(1); });
                             };
                             const double first = clock.monotonicSeconds() + kFirstWait;
                             t.es.step([&] { port.output(QStringLiteral("v")); });
                             while (clock.monotonicSeconds() < first && reply.isEmpty())
                                 collect();
                             if (clock.monotonicSeconds() >= first) kv_crw_text.setText(kNoResponse);
                             const double second = clock.monotonicSeconds() + kSecondWait;
                             bool found = false;
                             while (clock.monotonicSeconds() < second && !found) {
                                 t.es.step([&] { reply += port.input(); });
                                 found = reply.contains(kCardMarker, Qt::CaseInsensitive);
                                 if (found) break;
                                 clock.processEvents();
                                 if (port.portOpen()) t.es.step([&] { port.waitForInput(1); });
                             }
                             if (kv_crw_text.text() == kNoResponse) return TransferResult::Aborted;
                             kv_crw_text.setText(found ? QStringLiteral("< TuneCard inserted... >")
                                                       : QStringLiteral("< TuneCard not inserted...>"));
                             return TransferResult::Finished;
                         });
}

// The Chipdrive reader has no driver here: its status never changes.
void CommPanel::txt_Chipdrive_status_Change() {}

} // namespace mainwin
