// HELP, the write-status view and the hidden developer dumps. A developer command logs its
// failure under its own label and never takes the program down with it.
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcessEnvironment>

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "image/Image.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "mainwin/CommPanel.h"
#include "mainwin/DeveloperRow.h"
#include "mainwin/KV_Help.h"
#include "mainwin/MainMenus.h"
#include "mainwin/MainShell.h"
#include "project/ProjectDocument.h"
#include "ui/Env.h"
#include "ui/WindowPort.h"

namespace mainwin {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// The byte ranges "Set Cardbyte" fills; the bytes between them are left as they are.
struct ByteRange {
    // Both ends are included.
    int first, last;
};
// Bytes 171 to 174 and 211 to 228 fall in the gaps, so one command sets 125 + 36 + 21 = 182 bytes.
constexpr ByteRange kFilledRanges[] = {{46, 170}, {175, 210}, {229, 249}};

// Indexed by the current tab number of the main window's map tabs, so the order here must follow
// the order of those tabs.
const QString kHelpTexts[] = {QStringLiteral("HELP FOR MAIN PAGE"), QStringLiteral("HELP FOR MAIN IGNITION"),
                              QStringLiteral("HELP FOR MAIN FUEL"), QStringLiteral("HELP FOR PWM")};

// Sets the whole text again on each call, so callers gather their lines in one string first and
// append once.
void appendTo(ui::TextBox &box, const QString &text) {
    box.setText(box.text() + text);
}

} // namespace

DeveloperRow::DeveloperRow(MainShell &main) : ui::FormPart(main.form()), main_(main) {}

void DeveloperRow::Help_cmd_Click(int index) {
    core::ErrorScope es(QStringLiteral("Help cmd Click"));
    es.step([&] {
        auto &help = ui::form<KV_Help>();
        // Both parts are hidden first because the window may still show what an earlier call left
        // visible. Index 0 then brings back the help text; another index opens the window with
        // neither part.
        help.Engine_config_help.setVisible(false);
        help.Help_txt.setVisible(false);
        if (index == 0) {
            help.Help_txt.setVisible(true);
            help.Help_txt.setText(core::at(kHelpTexts, main_.mapTabs().tab()) + kLineBreak + kLineBreak);
        }
        help.show();
    });
}

void MainMenus::View_write_debug_Click() {
    core::ErrorScope es(QString{});
    // A toggle: each press shows the log if it is hidden and hides it if it is visible.
    es.step([&] { main_.transferLog().setVisible(!main_.transferLog().visible()); });
}

void CommPanel::dumpReal() {
    ui::TextBox &box = main_.debugBox();
    core::ErrorScope es(QStringLiteral("Command1 Click"));
    es.step([&] {
        // The box is hidden while its 1024 lines are put in and shown afterwards. The lines go
        // after the text already there, so earlier output stays above them.
        box.setVisible(false);
        const auto &shown = image::settingsState().CardByte_shown_value;
        QString lines;
        for (int i = 0; i < 1024; ++i)
            lines += QString::number(i) + QLatin1Char(' ') + QString::number(shown[size_t(i)], 'f', 4) +
                     kLineBreak;
        appendTo(box, lines);
        box.setVisible(true);
    });
}

void CommPanel::dumpMap() {
    ui::TextBox &box = main_.debugBox();
    core::ErrorScope es(QStringLiteral("Command5 Click"));
    es.step([&] {
        // Each press flips the box between shown and hidden, but the text is rebuilt either way
        // and replaces what the box held, unlike dumpReal, which appends.
        box.setVisible(!box.visible());
        const logging::LogState &log = project::document().log();
        const QChar tab = QLatin1Char('\t');
        QString text = QStringLiteral("Log_Sens_Def_Tab, Alla loggsensordefinitioner") + kLineBreak;
        // The bounds are inclusive: 151 rows of 37 cells, each row led by its number and separated
        // by tabs. The table must be at least that large, and so must the two tables below for
        // their own bounds.
        for (int i = 0; i <= 150; ++i) {
            text += QString::number(i) + tab;
            for (int j = 0; j <= 36; ++j)
                text += log.Log_Sens_Def_Tab[size_t(i)][size_t(j)] + tab;
            text += kLineBreak;
        }
        text += QString::fromUtf8("Log_Row_Def, Lagrar vilken sensor som respektive loggkanal använder") +
                kLineBreak;
        for (int i = 0; i <= 128; ++i) {
            text += QString::number(i) + tab;
            for (int j = 0; j <= 3; ++j)
                text += log.Log_Row_Def[size_t(i)][size_t(j)] + tab;
            text += kLineBreak;
        }
        text += QString::fromUtf8(
                    "an_sel, lagrar vilken sensordefinition respektive analog mappningskanal använder") +
                kLineBreak;
        for (int k = 0; k <= 16; ++k)
            text += QString::number(log.an_sel[size_t(k)]) + kLineBreak;
        box.setText(text);
    });
}

// Lists the environment, then tries out the program's document folder: it names the target,
// creates the folder, adds a line to a test file and opens a file dialog. The stages are separate
// steps, so a failed one does not stop those after it, except that the file is written only when
// the folder is ready.
void DeveloperRow::Command2_Click() {
    core::ErrorScope es(QStringLiteral("Command2 Click"));
    const QString profile = core::folders().userProfile();
    const QString folder = profile + QStringLiteral("/Documents/Velmora/");
    const QString file = folder + QStringLiteral("Velmora_folder_test.vpj");
    es.step([&] {
        main_.debugBox().setText(QString{});
        main_.debugBox().setVisible(true);
        QString lines;
        int n = 0;
        for (const QString &entry : QProcessEnvironment::systemEnvironment().toStringList()) {
            if (entry.isEmpty()) break;
            lines += QString::number(++n) + QLatin1Char(' ') + entry + kLineBreak;
        }
        appendTo(main_.debugBox(), lines);
    });
    es.step([&] {
        core::messages().show(QStringLiteral("App path: ") + core::folders().programFolder() + kLineBreak +
                                  kLineBreak + QStringLiteral("Velmora try to save ") + file,
                              platform::Buttons::Ok);
    });
    // An existing folder is what a second run finds: that is success, not a failure.
    const bool folderReady = es.step([&] {
        // mkpath also creates missing parent folders and reports failure through its return value,
        // which is turned into a failure here so that the step counts as failed.
        if (!QDir().mkpath(folder)) core::fail(QStringLiteral("Path not found"));
    });
    if (folderReady)
        es.step([&] {
            QFile out(file);
            // Append mode creates the file when it is missing and otherwise keeps its content, so
            // each successful run adds one more line.
            if (!out.open(QIODevice::Append)) core::fail(QStringLiteral("Path/File access error"));
            const QDateTime now = core::clock().now();
            out.write(("RX30 File created: " + QLocale::system().toString(now.date(), QLocale::ShortFormat) +
                       " " + now.time().toString(QStringLiteral("HH:mm:ss")) + kLineBreak)
                          .toLatin1());
            // QFile buffers what is written, so an error such as a full disk may show only when
            // the buffer is flushed; closing the file in its destructor would not report it.
            if (!out.flush()) core::fail(QStringLiteral("Path/File access error"));
        });
    es.step([&] {
        // The dialog gives no value when nothing is chosen, and the message then ends without a
        // name. The chosen file is only named, not read.
        const std::optional<QString> chosen = core::platform().fileDialogs->openFile(
            QString{}, profile + QStringLiteral("/Documents/Velmora"), QString{});
        core::messages().show(QStringLiteral("Velmora opened ") + chosen.value_or(QString{}),
                              platform::Buttons::Ok);
    });
}

void DeveloperRow::Command8_Click() {
    core::ErrorScope es(QString{});
    bool number = false;
    // toInt returns 0 for text it cannot read, so the flag is what tells a typed 0 from an empty
    // box or letters.
    const int v = Text3.text().trimmed().toInt(&number);
    // Out of range or not a number: no byte changes, the views are still redrawn.
    if (number && v >= 0 && v <= 255)
        es.step([&] {
            image::Image img = image::pcImage();
            for (const ByteRange &r : kFilledRanges)
                for (int b = r.first; b <= r.last; ++b)
                    img.edit(b, uint8_t(v), 0);
        });
    // A step of its own, so the views are redrawn even when an edit failed partway, and they show
    // the bytes as they then are.
    es.step([&] { main_.Update_All(); });
}

void DeveloperRow::Command4_Click() {
    core::ErrorScope es(QStringLiteral("Command4 Click"));
    es.step([] {
        // The gauges window is reached through the window port, and its current state decides
        // whether the press hides or shows it.
        ui::Form &gauges = ui::windowPort().otherWindow(ui::OtherWindow::Gauges);
        if (gauges.shown())
            gauges.hide();
        else
            gauges.show();
    });
}

void DeveloperRow::UpdateTabs_cmd_Click() {
    main_.Update_Tabs();
}

void DeveloperRow::InitTabs_cmd_Click() {
    main_.Init_Tabs();
}

void DeveloperRow::UpdateAll_cmd_Click() {
    main_.Update_All();
}

} // namespace mainwin
