/*
 * Exercises the readable settings report at two levels: the text built from a bare BoxState, then
 * the viewer window that shows, exports, reopens and prints it. The window tests first run with an
 * empty port list, so the box query fails and the short report results; the last three run against
 * a simulated box, answering, silent or already online. Dialogs, messages, clock and printing are
 * fakes: answers are queued before the click and used up in order, and a file dialog with no
 * answer left counts as cancelled. Window, log texts and box state are shared through app(), so
 * the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>

#include "app/App.h"
#include "core/CoreState.h"
#include "link/BoxState.h"
#include "link/PortSource.h"
#include "logwin/KV_Setting_Summary.h"
#include "prefs/KV_prefs.h"
#include "project/ProjectDocument.h"
#include "project/ReadableReport.h"
#include "support/AppFixture.h"
#include "support/LinkFixture.h"

namespace {

using logwin::KV_Setting_Summary;
using testing_support::AppFixture;
using testing_support::LinkFixture;

// Splitting "a\r\nb\r\n" gives "a", "b" and an empty piece after the last line end, which is
// dropped to leave two lines. A report without the final line end fails the expectation, but the
// test goes on and its last real line is then the one dropped.
QStringList reportLines(const QString &report) {
    EXPECT_TRUE(report.endsWith("\r\n"));
    QStringList lines = report.split("\r\n");
    lines.removeLast();
    return lines;
}

// Takes the number from the running program, so the expected text follows a change of version
// without an edit here.
QString versionLine() {
    const project::ProgramVersion v = project::programVersion();
    return QString("Orvex version: \t\t%1.%2.%3").arg(v.major).arg(v.minor).arg(v.revision);
}

// Fills a connected box with fixed texts, while the three flags vary the optional parts of the
// report. The values come back in the expected lines, so a change here has to be made there as
// well.
void setBox(boxlink::BoxState &box, bool slave, bool card, bool running) {
    box.Box_connected = true;
    box.Box_firmware = "2.05";
    box.Box_dataset_ID = "215";
    box.Box_serial = "2587";
    box.Box_model = "RX30";
    box.Box_status1 = "001";
    box.Box_status2 = "03";
    box.Box_mode_text = "Master mode";
    box.Slave_present = slave;
    box.Smartcard_present = card;
    box.Engine_running = running;
}

TEST(ReadableReport, BoxLinesFollowWhatTheBoxSaid) {
    auto link = std::make_unique<boxlink::BoxState>();
    const project::ProgramVersion v{2, 0, 5};
    // A box state as constructed counts as not connected, which cuts the report to five lines: two
    // brackets, version, operating system and the notice.
    EXPECT_EQ(project::buildReadableReport(v, "Linux 6.1", *link),
              "[readable_settings]\r\nOrvex version: \t\t2.0.5\r\nOperating system: \t\tLinux 6.1\r\n"
              "No RX-system connected\r\n[end readable_settings]\r\n");

    setBox(*link, true, true, true);
    // With all three flags set there are 12 lines. The serial gains a prefix, "2587" becoming
    // "RX2587", and the slave is told at the end of the mode line, not on a line of its own.
    EXPECT_EQ(reportLines(project::buildReadableReport(v, "OS", *link)),
              QStringList({"[readable_settings]", "Orvex version: \t\t2.0.5", "Operating system: \t\tOS",
                           "KV-box firmware: \t\t2.05", "RX-box SC ID: \t\t215", "RX-box Serial: \t\tRX2587",
                           "System type: \t\tRX30", "Status: \t\t\t001\t03\t\t",
                           "RX mode: \t\t\tMaster mode\tSlave present", "Smart card present",
                           "Engine running ", "[end readable_settings]"}));

    // Without a smart card its line is left out, so 12 lines become 11 and the engine line moves
    // up to index 9. A missing slave removes no line: the mode line just ends at its tab.
    setBox(*link, false, false, false);
    const QStringList lines = reportLines(project::buildReadableReport(v, "OS", *link));
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[8], "RX mode: \t\t\tMaster mode\t");
    EXPECT_EQ(lines[9], "Engine not running ");
}

class SettingSummary : public AppFixture {
protected:
    SettingSummary() {
        // No port listed: every box query fails to open.
        app().port.portSource = std::make_unique<boxlink::ListedPortSource>();
        // The caption expected later is this prefix followed by the window's own title.
        app().core.Title_prefix = "Orvex - ";
    }
    KV_Setting_Summary &window() { return ui::form<KV_Setting_Summary>(); }
    QString file(const QString &name) const { return programFile(name); }
};

TEST_F(SettingSummary, NoBoxGivesTheFiveLineReport) {
    // The failed query has to clear this flag; if it survived, the report would go on to list
    // firmware, serial and status of a box that is gone.
    app().box.Box_connected = true; // left over from an earlier box
    app().reportSources.osCaption = [] { return QString("Linux test"); };
    window().Update_Readable_Setting_Window();
    const QString expected = "[readable_settings]\r\n" + versionLine() +
                             "\r\nOperating system: \t\tLinux test\r\nNo RX-system connected\r\n"
                             "[end readable_settings]\r\n";
    EXPECT_EQ(app().log.texts.Readable_settings_text, expected);
    EXPECT_EQ(window().txt_SettingSummary.text(), expected);
    EXPECT_EQ(window().caption(), "Orvex - Setting summary viewer");
    // The query runs with its messages held back, and the flag for that must be down again even
    // though the query failed.
    EXPECT_FALSE(app().box.Quiet_connect_info);
    EXPECT_TRUE(fakes->messages->shown.empty());
}

// The query can be re-entered: a window activation that arrives while it waits starts a second
// build. Both must finish without a message and without leaving the quiet flag set.
TEST_F(SettingSummary, ABuildDuringTheQueryAsksAgainAndShowsNothing) {
    auto &w = window();
    int calls = 0;
    app().reportSources.boxInfo = [&] {
        // Just the first call activates the window; without the counter each nested query would
        // start another one and the recursion would not end.
        if (calls++ == 0) w.Form_Activate(); // the window activated while the query waits
        return QString();
    };
    w.Update_Readable_Setting_Window();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(app().box.Quiet_connect_info) << "Get system info still tells";
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(SettingSummary, OperatingSystemLineIsThePcSettingsLabel) {
    // No osCaption source is set here, so the line has to come from the label on the preferences
    // form.
    ui::form<prefs::KV_prefs>().Label_OS.setCaption("Test OS 11");
    window().Update_Readable_Setting_Window();
    // value(2) gives an empty string when the report is too short, so the test fails on the
    // comparison instead of reading past the list.
    EXPECT_EQ(reportLines(app().log.texts.Readable_settings_text).value(2),
              "Operating system: \t\tTest OS 11");
}

TEST_F(SettingSummary, ActivationShowsTheReportAgainAfterTheLogView) {
    auto &log = app().log;
    // One-letter texts make the order readable in the result: settings, sensors, the readable
    // settings read, data, dataset. Each part is followed by an extra line end, so "S\r\n" appears
    // as "S\r\n\r\n".
    log.texts.Log_settings_text = "S\r\n";
    log.texts.Log_sens_def_text = "N\r\n";
    log.texts.Readable_settings_read = "R\r\n";
    log.session.Log_data_text = QByteArray("D\r\n");
    log.texts.Log_dataset_text = "B\r\n";
    log.texts.Log_row_def_text = "not shown";
    window().cmd_View_Log_Settings.click();
    EXPECT_TRUE(window().Log_view_shown);
    EXPECT_EQ(window().txt_SettingSummary.text(), "S\r\n\r\nN\r\n\r\nR\r\n\r\nD\r\n\r\nB\r\n\r\n");

    window().Form_Activate();
    EXPECT_FALSE(window().Log_view_shown);
    EXPECT_TRUE(window().txt_SettingSummary.text().startsWith("[readable_settings]"));
}

TEST_F(SettingSummary, ASaveShowsTheReportItWroteInAnOpenViewer) {
    app().reportSources.osCaption = [] { return QString("Linux test"); };
    // The viewer starts in the log view, so the save itself has to switch it back to the report
    // and refresh the text.
    window().cmd_View_Log_Settings.click();
    core::ErrorScope es({});
    ASSERT_EQ(project::ProjectDocument(app().log).saveProject(file("saved.vpj"), false, es),
              platform::SaveResult::Saved);
    EXPECT_FALSE(window().Log_view_shown);
    EXPECT_EQ(reportLines(window().txt_SettingSummary.text()).value(2), "Operating system: \t\tLinux test");
    EXPECT_EQ(window().txt_SettingSummary.text(), app().log.texts.Readable_settings_text);
}

TEST_F(SettingSummary, ExportNameIsSafeAndFollowsTheView) {
    // Keeps the default locale in force, to be put back once the file names have been made.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); // short dates with "/"
    fakes->clock->fixedNow = QDateTime(QDate(2026, 12, 5), QTime(9, 4, 3));
    app().core.Settings_file_name = "New1.vpj";
    app().log.Current_file_name = "run1.vpj";
    // Computed while the US locale is still the default. Its slashes turn into dashes as they must
    // in a file name, and the time 09:04:03 is expected without leading zeros as "9-4-3".
    const QString date = QLocale().toString(QDate(2026, 12, 5), QLocale::ShortFormat).replace('/', '-');

    window().SaveAs.click();
    // The first export takes its name from the settings file; after this switch to the log view
    // the second takes it from the log file.
    window().View_Log_file_settings.click();
    window().SaveAs.click();
    // Restored before the first ASSERT, which would leave the test at once and let the US locale
    // leak into later tests.
    QLocale::setDefault(before);

    ASSERT_EQ(fakes->fileDialogs->proposedNames.size(), 2);
    EXPECT_EQ(fakes->fileDialogs->proposedNames[0], "New1.vpj_" + date + " 9-4-3");
    EXPECT_EQ(fakes->fileDialogs->proposedNames[1], "run1.vpj_" + date + " 9-4-3");
    for (const QString &name : fakes->fileDialogs->proposedNames) {
        EXPECT_FALSE(name.contains('/') || name.contains('\\') || name.contains(':')) << name.toStdString();
    }
    EXPECT_TRUE(fakes->messages->shown.empty()); // cancelled: nothing happens
}

TEST_F(SettingSummary, ExportedRtfOpensAsTheSameText) {
    app().core.Log_folder = tmp.path();
    window().Update_Readable_Setting_Window();
    const QString report = window().txt_SettingSummary.text();
    fakes->fileDialogs->saveAnswers.push_back(file("summary")); // the extension comes by default
    window().SaveAs_Click();
    ASSERT_TRUE(QFile::exists(file("summary.rtf")));
    EXPECT_EQ(fakes->fileDialogs->folders.last(), tmp.path());
    EXPECT_EQ(fakes->fileDialogs->filters.last(), "Rich text format (*.rtf);;All (*.*)");

    // Puts other text in the window first; otherwise the comparison after the open would hold even
    // if nothing had been loaded.
    window().cmd_View_Log_Settings_Click();
    fakes->fileDialogs->openAnswers.push_back(file("summary.rtf"));
    window().Open.click();
    EXPECT_EQ(window().txt_SettingSummary.text(), report);
    EXPECT_TRUE(window().Log_view_shown); // opening keeps the view flag
    EXPECT_EQ(fakes->fileDialogs->filters.last(), "Kestrin setting files (*.rtf);;All (*.*)");
    EXPECT_TRUE(fakes->messages->shown.empty());

    // The single open answer is used up, so this dialog is cancelled and the text has to stay.
    window().Open_Click(); // cancelled
    EXPECT_EQ(window().txt_SettingSummary.text(), report);
}

TEST_F(SettingSummary, FailedOpenExportAndPrintAreReported) {
    window().Update_Readable_Setting_Window();
    const QString report = window().txt_SettingSummary.text();
    // Two kinds of failed open are queued: a file that exists but holds no rich text, and one that
    // does not exist. Both give the same message.
    writeProgramFile("plain.rtf", "not rich text");
    fakes->fileDialogs->openAnswers.push_back(file("plain.rtf"));
    fakes->fileDialogs->openAnswers.push_back(file("missing.rtf"));
    window().Open_Click();
    window().Open_Click();
    // The parent folders do not exist, so neither this export nor the PDF below can create its
    // file.
    fakes->fileDialogs->saveAnswers.push_back(file("no/such/folder/out.rtf"));
    window().SaveAs_Click();
    fakes->printing->answers.push_back(file("no/such/folder/out.pdf"));
    window().Print_Click();

    EXPECT_EQ(fakes->messages->texts(),
              QStringList({"Could not open file: " + file("plain.rtf"),
                           "Could not open file: " + file("missing.rtf"),
                           "Could not save file: " + file("no/such/folder/out.rtf"), "Could not print"}));
    // Neither failed open may have emptied or replaced the text on show.
    EXPECT_EQ(window().txt_SettingSummary.text(), report);
}

TEST_F(SettingSummary, PrintsTheWholeTextOrTheSelection) {
    window().Update_Readable_Setting_Window();
    // One answer per print call: the cancelled one uses up only its own entry, so all.pdf is still
    // there for the second call.
    fakes->printing->answers.push_back(std::nullopt); // cancelled
    fakes->printing->answers.push_back(file("all.pdf"));
    fakes->printing->answers.push_back(file("part.pdf"));
    window().Print.click();
    EXPECT_FALSE(QFile::exists(file("all.pdf")));
    window().Print_Click();
    // The 19 characters are exactly the first line, "[readable_settings]".
    window().txt_SettingSummary.select(0, 19);
    window().Print_Click();

    // The cancelled print is recorded too, hence three entries; only the last one was offered a
    // selection.
    EXPECT_EQ(fakes->printing->selections, std::vector<bool>({false, false, true}));
    for (const char *name : {"all.pdf", "part.pdf"}) {
        QFile pdf(file(name));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << name;
        // A PDF file starts with these five bytes, so this tells a written document from an empty
        // or foreign file.
        EXPECT_TRUE(pdf.read(5) == "%PDF-") << name;
    }
    EXPECT_TRUE(fakes->messages->shown.empty());
}

class SettingSummaryWithBox : public LinkFixture {
protected:
    // Points the program at the simulated box's port, so queries get real answers over the link.
    SettingSummaryWithBox() { app().core.COM_port = kSimCom; }
};

TEST_F(SettingSummaryWithBox, QueriesTheBoxQuietlyAndLeavesThePortClosed) {
    auto &window = ui::form<KV_Setting_Summary>();
    // Cleared after the form is fetched, since fetching it can already query the box; the bytes
    // checked below then belong to the update alone.
    sim->clearReceived();
    window.Update_Readable_Setting_Window();
    EXPECT_TRUE(app().box.Box_connected);
    EXPECT_TRUE(window.txt_SettingSummary.text().contains("\r\nSystem type: \t\tRX30\r\n"));
    EXPECT_TRUE(sim->receivedBytes().contains('v'));
    EXPECT_FALSE(port().portOpen());
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(SettingSummaryWithBox, SilentBoxGivesTheFiveLineReport) {
    // The fault is set before the form is fetched, because the test calls no update itself:
    // fetching the window is enough to build the report.
    sim->with([](boxsim::Box &b) { b.addFault(boxsim::Fault::silent('v', -1)); });
    auto &window = ui::form<KV_Setting_Summary>();
    const QStringList lines = reportLines(window.txt_SettingSummary.text());
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[3], "No RX-system connected");
    EXPECT_FALSE(port().portOpen());
}

TEST_F(SettingSummaryWithBox, WhileOnlineNothingGoesToTheBox) {
    openPort();
    app().stream.Box_Online = true;
    // While online the report is made from the state already held, so these values must appear
    // though the box is never asked.
    setBox(app().box, false, true, true);
    sim->clearReceived();
    auto &window = ui::form<KV_Setting_Summary>();
    window.Update_Readable_Setting_Window();
    const QStringList lines = reportLines(window.txt_SettingSummary.text());
    // The absent slave takes no line away, so a card and a running engine still give the full 12
    // lines.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[5], "RX-box Serial: \t\tRX2587");
    EXPECT_EQ(lines[7], "Status: \t\t\t001\t03\t\t");
    EXPECT_EQ(lines[8], "RX mode: \t\t\tMaster mode\t");
    EXPECT_EQ(lines[9], "Smart card present");
    EXPECT_EQ(sim->receivedBytes(), "");
    // The report closes a port it opened itself, but one in use by the live stream must stay open.
    EXPECT_TRUE(port().portOpen());
}

} // namespace
