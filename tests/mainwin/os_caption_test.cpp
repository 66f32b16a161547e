// The operating-system caption and the hidden Ctrl+R / Ctrl+T commands.
#include <gtest/gtest.h>

#include "link/OsCaption.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainMenus.h"
#include "prefs/KV_prefs.h"
#include "settings/KV_settings.h"
#include "support/AppFixture.h"
#include "support/MapLayoutCalls.h"
#include "ui/Shortcuts.h"

namespace {

using boxlink::osCaption;
using mainwin::BoostProgMain;
using testing_support::AppFixture;

// Builds a successful detection result. The system name stays unset, so the caption has to come
// from the platform and version numbers.
platform::OsRecord windows(int platformId, int major, int minor) {
    platform::OsRecord r;
    r.ok = true;
    r.platformId = platformId;
    r.major = major;
    r.minor = minor;
    r.servicePack = "Service Pack 1";
    return r;
}

// Platform 2 is told apart by major and minor together, platform 1 by the minor number alone. From
// 6.0 to 6.2 the caption also repeats the numbers, so 2, 6, 1 ends in "v1, 2.6.1". osCaption
// returns an optional, and comparing it with a QString fails if no caption is present, so each row
// also demands that there is one.
TEST(OsCaption, WindowsNamesByPlatformAndVersion) {
    const struct {
        int platformId, major, minor;
        const char *caption;
    } cases[] = {
        {2, 5, 0, "Windows 2000"},
        {2, 5, 1, "Windows XP"},
        {2, 5, 2, "Windows server 2003"},
        {2, 4, 0, "Windows NT 4.0"},
        {2, 3, 51, "Windows NT 3.51"},
        {2, 6, 0, "Windows Vista  v0, 2.6.0"},
        {2, 6, 1, "Windows 7  v1, 2.6.1"},
        {2, 6, 2, "Windows 7  v2, 2.6.2"},
        {2, 6, 3, "OS not supported: Ver: 2.6.3"},
        {2, 10, 0, "OS not supported: Ver: 2.10.0"},
        {1, 4, 0, "Windows 95"},
        {1, 4, 10, "Windows 98"},
        {1, 7, 10, "Windows 98"}, // the major version is not looked at
        {1, 4, 90, "Windows ME"},
        {1, 4, 3, "OS not supported: Ver: 1.4.3"},
        {0, 3, 1, "Windows 3.1"},
        {3, 1, 0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(osCaption(windows(c.platformId, c.major, c.minor)), QString(c.caption))
            << c.platformId << "." << c.major << "." << c.minor;

    // The numbers 5.1 would give "Windows XP", so the missing caption here comes from ok alone. In
    // the next record the numbers are all zero and the system name decides.
    auto failed = windows(2, 5, 1);
    failed.ok = false;
    EXPECT_FALSE(osCaption(failed).has_value());
    auto named = windows(0, 0, 0);
    named.systemName = "Linux 6.8.0";
    EXPECT_EQ(osCaption(named), QString("Linux 6.8.0")) << "a system with its own name shows it";
}

// Runs the commands on the registered main and preferences forms. The entry hook appends the name
// of each reported operation to calls, which lets a test compare the sequence of a refresh, not
// just its result.
class MainCommands : public AppFixture {
protected:
    MainCommands() : main(ui::form<BoostProgMain>()), prefs(ui::form<prefs::KV_prefs>()) {
        main.entryHook = [this](const QString &op) { calls << op; };
    }
    // The file is split at CR LF and empty parts are dropped, so a line end after the last entry
    // adds no element to the list.
    QStringList iniLines() {
        return QString::fromLatin1(readProgramFile("RX30.ini")).split("\r\n", Qt::SkipEmptyParts);
    }
    BoostProgMain &main;
    prefs::KV_prefs &prefs;
    QStringList calls;
};

TEST_F(MainCommands, DetectionFillsTheOperatingSystemLabel) {
    fakes->os->record = windows(2, 5, 1);
    main.EnumerateList(16, true, false);
    EXPECT_EQ(prefs.Label_OS.caption(), "Windows XP");
    EXPECT_EQ(app().port.OS_version.minor, 1);

    // The version is still 5.1 here, so the new caption shows that the system name takes
    // precedence over the numbers on this path too.
    fakes->os->record.systemName = "Linux test";
    main.EnumerateList(16, true, false);
    EXPECT_EQ(prefs.Label_OS.caption(), "Linux test");

    // The record still carries "Linux test". Setting a different caption first makes a label that
    // was left alone distinguishable from one that was written again.
    prefs.Label_OS.setCaption("Operating system");
    fakes->os->record.ok = false;
    main.EnumerateList(16, true, false);
    EXPECT_EQ(prefs.Label_OS.caption(), "Operating system") << "a failed detection keeps the caption";
}

TEST_F(MainCommands, CtrlTChoosesTheKalderReaderAndStoresItAtOnce) {
    ASSERT_TRUE(prefs.interface_option_a.value());
    prefs.interface_option_a_Click(); // the Chipdrive reader, as chosen at start-up
    // The menu item is hidden, yet its shortcut must fire. Hiding the Kalder frame next makes its
    // later visibility an effect of the command.
    ASSERT_FALSE(main.menus().toggle_interface.visible());
    main.commPanel().frame_Kalder.setVisible(false);
    EXPECT_TRUE(ui::fireShortcut(main, QKeySequence("Ctrl+T")));
    EXPECT_TRUE(prefs.interface_option_d.value());
    EXPECT_FALSE(prefs.interface_option_a.value());
    EXPECT_EQ(prefs.Card_interface, "KalderII_Reader");
    EXPECT_EQ(iniLines(), QStringList({"Default_Interface=KalderII_Reader"}));
    // The whole list is compared, so an extra, missing or reordered operation in the refresh fails
    // the test.
    EXPECT_EQ(calls, testing_support::refreshCalls());
    // The right-hand panels show the Kalder reader's frame.
    EXPECT_TRUE(main.commPanel().frame_Kalder.visible());
    EXPECT_FALSE(main.commPanel().Chipdrive_frame.visible());
    EXPECT_EQ(ui::form<settings::KV_settings>().tabs().scroll.byIndex(7).value(),
              app().imageState.CardBytes[7])
        << "the refresh shows the image";

    // Again with the Kalder reader chosen: it stays.
    EXPECT_TRUE(ui::fireShortcut(main, QKeySequence("Ctrl+T")));
    EXPECT_TRUE(prefs.interface_option_d.value());
    EXPECT_EQ(iniLines(), QStringList({"Default_Interface=KalderII_Reader"}));
}

TEST_F(MainCommands, CtrlRTwiceReturnsTheCommunicationTab) {
    ASSERT_FALSE(main.menus().toggle_interface_box_chip.visible());
    // Starting from both tabs covers both directions: 1 - start is the other tab, and a second
    // press leads back to start.
    for (int start : {0, 1}) {
        main.SSTab_Communication.setTab(start);
        ui::fireShortcut(main, QKeySequence("Ctrl+R"));
        EXPECT_EQ(main.SSTab_Communication.tab(), 1 - start);
        // The list holds exactly one line. In the second round the Box_Communication entry must
        // therefore have replaced the TuneCard_Communication entry of the first round, not been
        // added below it.
        EXPECT_EQ(iniLines(), QStringList({start == 0 ? "Default_Com_Interface=TuneCard_Communication"
                                                      : "Default_Com_Interface=Box_Communication"}));
        ui::fireShortcut(main, QKeySequence("Ctrl+R"));
        EXPECT_EQ(main.SSTab_Communication.tab(), start);
    }
    EXPECT_FALSE(ui::fireShortcut(main, QKeySequence("Ctrl+K"))) << "no item carries it";
    // Being disabled blocks the shortcut, whereas being hidden, as asserted at the top, does not.
    main.menus().toggle_interface_box_chip.setEnabled(false);
    EXPECT_FALSE(ui::fireShortcut(main, QKeySequence("Ctrl+R")));
}

} // namespace
