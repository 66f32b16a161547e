/*
 * Puts the read-or-write question to the user and stores the reply in the shared online session;
 * the dialog keeps no copy of it. Loading and activating both reopen the question there. A button
 * then stores its choice and hides the form, while a close stores None if no reply is in yet.
 */
#include "logwin/Online_dialog.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "link/OnlineSession.h"

namespace logwin {
namespace {

struct DialogTexts {
    const char *language;
    QString first, middle, last, read, write;
};

const DialogTexts kTexts[] = {
    {"ENG", QStringLiteral("Do you want to read settings from the RX-system,"), QStringLiteral("OR"),
     QStringLiteral("Do you want to write current settings to RX-system?"), QStringLiteral("READ"),
     QStringLiteral("WRITE")},
    {"SWE", QStringLiteral("Vill du LÄSA inställningar från RX-systemet"), QStringLiteral("ELLER"),
     QStringLiteral("Vill du SKRIVA inställningar till RX-systemet?"), QStringLiteral("LÄS"),
     QStringLiteral("SKRIV")},
};

void clearAnswer() {
    boxlink::onlineSession().askStart();
}

} // namespace

Online_dialog::Online_dialog() : ui::Form("Online_dialog") {
    buildControls();
    move(0, 0, 6030, 3195);
    setCaption(QStringLiteral(" GO ONLINE"));
}

void Online_dialog::Form_Load() {
    clearAnswer();
    // A language code that matches neither row leaves the English captions the controls were built
    // with.
    for (const DialogTexts &t : kTexts) {
        if (core::state().Language_code != QLatin1String(t.language)) continue;
        Read_Write_Label.setCaption(t.first + "\n" + t.middle + "\n" + t.last);
        ReadButton.setCaption(t.read);
        WriteButton.setCaption(t.write);
    }
}

void Online_dialog::Form_Activate() {
    clearAnswer();
    // Decided afresh at each activation; a force box still ticked keeps WRITE enabled even without
    // valid settings.
    WriteButton.setEnabled(core::state().Settings_valid || Enable_Write_check.checked());
}

bool Online_dialog::Form_QueryUnload() {
    // The close box: answered, with no choice.
    auto &session = boxlink::onlineSession();
    // Without this test, a close after READ or WRITE would send None on top of that choice.
    if (!session.startAnswered()) session.answerStart(boxlink::StartChoice::None);
    return true;
}

void Online_dialog::Enable_Write_check_Click() {
    if (!Enable_Write_check.checked()) {
        WriteButton.setEnabled(false);
        return;
    }
    // Warn only when the tick itself is what unlocks WRITE.
    if (WriteButton.enabled()) return;
    core::messages().show(
        QStringLiteral("Make sure you really have correct settings loaded, before you press write"),
        platform::Buttons::Ok, platform::Icon::Critical);
    WriteButton.setEnabled(true);
}

void Online_dialog::answer(bool read, bool write) {
    // The answer goes in before the form hides, so a hidden dialog has already replied.
    boxlink::onlineSession().answerStart(read    ? boxlink::StartChoice::Read
                                         : write ? boxlink::StartChoice::Write
                                                 : boxlink::StartChoice::None);
    hide();
}

void Online_dialog::ReadButton_Click() {
    answer(true, false);
}

void Online_dialog::WriteButton_Click() {
    answer(false, true);
}

} // namespace logwin
