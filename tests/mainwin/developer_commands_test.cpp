// HELP, the write-status view, "Manual R/W" and the hidden developer commands of the
// main window; none of them may end the program.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "cards/frm_KalderII.h"
#include "core/ImageSize.h"
#include "logwin/Display.h"
#include "mainwin/CommPanel.h"
#include "mainwin/DeveloperRow.h"
#include "mainwin/GeneralPage.h"
#include "mainwin/KV_Help.h"
#include "mainwin/MainWindowParts.h"
#include "support/AppFixture.h"
#include "support/RecordedFastWrite.h"
#include "support/RefreshProbe.h"
#include "ui/Shortcuts.h"

namespace {

// The window's parts are built once per test and share one entry hook, which collects operation
// names in calls. Most tests click a real button and finish with errorLines(), because a command
// that fails is expected to log a line and carry on, not to throw out of the click.
class DeveloperCommands : public testing_support::AppFixture {
protected:
    DeveloperCommands() : w(mainwin::MainWindowParts::built()) {
        app().debugLog.open(programFile("Debug_file.log"));
        w.setEntryHook([this](const QString &op) { calls << op; });
    }
    // Returns the lines of the whole log so far, not just those of the latest click, so an empty
    // result speaks for everything the test has done.
    QStringList errorLines() const { return debugLines().filter("Error in "); }
    mainwin::MainWindowParts w;
    QStringList calls;
};

TEST_F(DeveloperCommands, HelpShowsThePlaceholderOfTheMainTab) {
    auto &help = ui::form<mainwin::KV_Help>();
    // Indexed by main tab, 0 to 3; a new main tab needs a text here and a higher loop bound.
    const char *texts[] = {"HELP FOR MAIN PAGE", "HELP FOR MAIN IGNITION", "HELP FOR MAIN FUEL",
                           "HELP FOR PWM"};
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        // The window is hidden and both contents are set the wrong way round, so each pass has to
        // show and switch them again and cannot live on the result of the pass before.
        help.hide();
        help.Engine_config_help.setVisible(true);
        help.Help_txt.setVisible(false);
        w.mapTabs().setTab(tab);
        w.developer().Help_cmd[0].click();
        EXPECT_TRUE(help.shown());
        EXPECT_FALSE(help.Engine_config_help.visible()) << "the crank and cam help is hidden";
        EXPECT_TRUE(help.Help_txt.visible());
        EXPECT_EQ(help.Help_txt.text(), QString(texts[tab]) + "\r\n\r\n");
    }
    EXPECT_TRUE(errorLines().isEmpty());
}

TEST_F(DeveloperCommands, HelpKeepsItsPlaceAboveTheBottomAndTheTransferLogEndsAboveIt) {
    const ui::Control &help = w.developer().Help_cmd[0];
    // The whole rectangle is compared at once. Its top also fits the rule tested below: 10650 -
    // 1300 = 9350.
    EXPECT_EQ((std::array{help.left(), help.top(), help.width(), help.height()}),
              (std::array{100, 9350, 855, 375}))
        << "the designed window, 10650 high";
    for (const int h : {7000, 10650, 15000}) {
        // Form_Resize is called directly after the move, so the layout is tested without waiting
        // for a resize event.
        w.form().move(w.form().left(), w.form().top(), 14000, h);
        w.form().Form_Resize();
        EXPECT_EQ(help.left(), 100) << h;
        EXPECT_EQ(help.top(), h - 1300) << h;
        EXPECT_EQ(help.height(), 375) << h;
        // The log ends 60 above the button. For a height of 7000 it ends at 5640, the button runs
        // from 5700 to 6075, and the developer row starts at 6130, so none of them overlap.
        EXPECT_EQ(w.transferLog().top() + w.transferLog().height(), h - 1360) << h;
        EXPECT_EQ(w.developer().Command2.top(), h - 1300) << "the system dump beside it";
        for (const ui::Control *c :
             {&w.developer().UpdateTabs_cmd, &w.developer().Command8, &w.developer().Command4})
            EXPECT_EQ(c->top(), h - 870) << "the developer row below the map pages";
    }
}

TEST_F(DeveloperCommands, WriteStatusAndManualReadWriteToggle) {
    EXPECT_FALSE(w.transferLog().visible()) << "hidden until asked for";
    auto &comm = w.comm();
    EXPECT_FALSE(comm.Manual_Read_Write_frame.visible());
    // The frame is the container of all these buttons, so showing or hiding it is enough; a button
    // placed elsewhere would stay visible when the frame is hidden.
    for (ui::CommandButton *c :
         {&comm.Read_bin_command_cmd, &comm.Write_bin_command_cmd, &comm.Verify_bR_Settings,
          &comm.Read_Logmem_bin_command_cmd, &comm.Write_Logmem_bin_command_cmd, &comm.EE_Read_Settings,
          &comm.Command1, &comm.Command5})
        EXPECT_EQ(c->container(), &comm.Manual_Read_Write_frame) << c->name().toStdString();

    const QKeySequence ctrlE(QStringLiteral("Ctrl+E"));
    EXPECT_TRUE(ui::fireShortcut(w.form(), ctrlE));
    EXPECT_TRUE(w.transferLog().visible());
    EXPECT_TRUE(ui::fireShortcut(w.form(), ctrlE));
    EXPECT_FALSE(w.transferLog().visible());

    comm.Manual_RW_cmd.click();
    EXPECT_TRUE(comm.Manual_Read_Write_frame.visible());
    comm.Manual_RW_cmd.click();
    EXPECT_FALSE(comm.Manual_Read_Write_frame.visible());
}

// What the fill leaves is read as the redraw starts: the redraw itself may mark and
// correct bytes it mirrors.
TEST_F(DeveloperCommands, SetCardbyteFillsItsRangesUnmarkedOrNothingOnBadInput) {
    testing_support::RecordedFastWrite fastWrites;
    testing_support::RefreshProbe probe;
    auto &bytes = app().imageState.CardBytes;
    auto &marks = app().imageState.CardByte_marks;
    std::array<uint8_t, core::kImageSize> atRedraw{}, marksAtRedraw{};
    // A count is never negative, so if the redraw did not start, the later comparison with 0 would
    // fail instead of passing by chance.
    qsizetype fastWritesAtRedraw = -1;
    // Copies are taken at the start of the redraw and compared after the click, when the live
    // arrays may already have been changed again.
    probe.onStart = [&] {
        atRedraw = bytes;
        marksAtRedraw = marks;
        fastWritesAtRedraw = calls.count("Write_Fast_while_logging");
    };
    struct Case {
        const char *text;
        int fill; // -1: nothing changes
    };
    // Spaces around a number are accepted, 0 and 255 are the outermost valid values, and text with
    // a trailing letter is refused whole: "12x" does not count as 12.
    const Case cases[] = {{"0", 0},   {"255", 255}, {" 17 ", 17}, {"256", -1},
                          {"-1", -1}, {"abc", -1},  {"", -1},     {"12x", -1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Neighbouring bytes differ and the values repeat only after 256 bytes: byte 0 is 1, byte
        // 36 is 253, and byte 37 wraps from 260 to 4. A fill that reaches one byte too far
        // therefore shows up in nearly every case.
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t(i * 7 + 1);
        // A copy, not a reference, since bytes itself is about to change.
        const auto before = bytes;
        marks.fill(0);
        calls.clear();
        probe.refreshes = 0;
        w.developer().Text3.setText(c.text);
        w.developer().Command8.click();
        // Bad input redraws as well. ASSERT is needed because without a redraw the copies compared
        // below would be old or still zero.
        ASSERT_EQ(probe.refreshes, 1) << "every view is redrawn";
        for (int i = 0; i < 300; ++i) {
            // All bounds are inclusive. The gaps 171 to 174 and 211 to 228 must keep their old
            // values, as must everything below 46 and from 250 up to the end of the loop.
            const bool filled = (i >= 46 && i <= 170) || (i >= 175 && i <= 210) || (i >= 229 && i <= 249);
            const int expected = filled && c.fill >= 0 ? c.fill : before[size_t(i)];
            ASSERT_EQ(atRedraw[size_t(i)], expected) << i;
        }
        EXPECT_EQ(std::count(marksAtRedraw.begin(), marksAtRedraw.end(), 0), qsizetype(marksAtRedraw.size()))
            << "no change mark";
        EXPECT_EQ(fastWritesAtRedraw, 0) << "nothing goes to the box";
    }
}

TEST_F(DeveloperCommands, RealAppendsOneLinePerByteAndMapReplacesWithTheTables) {
    auto &box = w.debugBox();
    EXPECT_EQ(box.text(), "txt_Debugg\r\n");
    app().settings.CardByte_shown_value[5] = 1.25;
    w.comm().Command1.click();
    w.comm().Command1.click();
    EXPECT_TRUE(box.visible());
    const QStringList lines = box.text().split("\r\n");
    // Each dump writes 1024 lines, and the text ends in a line break, which split turns into one
    // last empty entry: 1 + 2048 + 1 = 2050.
    ASSERT_EQ(lines.size(), 1 + 2048 + 1) << "design text, two dumps, the last break";
    EXPECT_EQ(lines[0], "txt_Debugg");
    EXPECT_EQ(lines[6], "5 1.2500");
    EXPECT_EQ(lines[1024], "1023 0.0000");
    EXPECT_EQ(lines[1025], "0 0.0000") << "the second dump follows the first";

    app().log.Log_Sens_Def_Tab[2][1] = "MAP";
    app().log.an_sel[16] = 9;
    w.comm().Command5.click();
    // The two dumps left the box visible, so inverting hides it; the text is replaced all the
    // same.
    EXPECT_FALSE(box.visible()) << "Map inverts the box";
    const QStringList map = box.text().split("\r\n");
    // Three tables with a heading each: headings at 0, 152 and 282, then 151, 129 and 17 rows, and
    // the empty entry after the last break. Row r of a table is at its heading + 1 + r, so
    // an_sel[16] is at 282 + 1 + 16 = 299.
    ASSERT_EQ(map.size(), 1 + 151 + 1 + 129 + 1 + 17 + 1);
    EXPECT_EQ(map[0], "Log_Sens_Def_Tab, Alla loggsensordefinitioner");
    // Row 2 is at 0 + 1 + 2 = 3. The number and each column are followed by a tab: column 0 is
    // empty, column 1 holds MAP, and the 35 tabs after it are the remaining empty columns.
    EXPECT_EQ(map[3], "2\t\tMAP\t" + QString(35, '\t'));
    EXPECT_TRUE(map[152].startsWith("Log_Row_Def, "));
    EXPECT_TRUE(map[282].startsWith("an_sel, "));
    EXPECT_EQ(map[299], "9");
    EXPECT_TRUE(errorLines().isEmpty());
}

TEST_F(DeveloperCommands, GetSystemDataCompletesAlsoWhenTheFolderExists) {
    const QString profile = fakes->folders->profile;
    // One answer for each run. The second has no path, so its message ends right after "opened ".
    fakes->fileDialogs->openAnswers = {profile + "/Documents/Velmora/run1.vpj", std::nullopt};
    for (int run = 0; run < 2; ++run)
        w.developer().Command2.click();
    EXPECT_TRUE(w.debugBox().visible());
    EXPECT_TRUE(w.debugBox().text().startsWith("1 ")) << "numbered environment strings";
    const QString saving = "App path: " + fakes->folders->program + "\r\n\r\nVelmora try to save " + profile +
                           "/Documents/Velmora/Velmora_folder_test.vpj";
    EXPECT_EQ(fakes->messages->texts(),
              (QStringList{saving, "Velmora opened " + profile + "/Documents/Velmora/run1.vpj", saving,
                           "Velmora opened "}));
    QFile test(profile + "/Documents/Velmora/Velmora_folder_test.vpj");
    ASSERT_TRUE(test.open(QIODevice::ReadOnly));
    // Both runs write to the same file, and two headers prove that the second neither failed on
    // the existing folder nor overwrote the first.
    EXPECT_EQ(test.readAll().count("RX30 File created: "), 2) << "the second run appends";
    EXPECT_EQ(fakes->fileDialogs->folders,
              (QStringList{profile + "/Documents/Velmora", profile + "/Documents/Velmora"}));
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join("|").toStdString();
}

TEST_F(DeveloperCommands, GetSystemDataLogsAFolderItCannotMakeUnderItsOwnLabel) {
    // A file where the documents folder should be.
    QFile blocker(fakes->folders->profile + "/Documents");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    w.developer().Command2.click();
    const QStringList errors = errorLines();
    // ASSERT, because the next check reads errors[0], which does not exist in an empty list.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].startsWith("Error in Command2 Click")) << errors[0].toStdString();
    EXPECT_EQ(fakes->messages->texts().last(), "Velmora opened ") << "the command still runs to its end";
}

TEST_F(DeveloperCommands, DisplayDataTogglesTheGaugesAndKalderControlShowsTheConsole) {
    auto &gauges = ui::form<logwin::Display>();
    // Hidden first, so the starting point of the toggle doesn't depend on how the window was left.
    gauges.hide();
    w.developer().Command4.click();
    EXPECT_TRUE(gauges.shown());
    w.developer().Command4.click();
    EXPECT_FALSE(gauges.shown());
    w.general().Command11.click();
    EXPECT_TRUE(ui::form<cards::frm_KalderII>().shown());
}

} // namespace
