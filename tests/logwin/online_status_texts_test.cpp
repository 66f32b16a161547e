// What the main window's status box and the log window's caption say once the stream
// broke and came back, or the connection ended: what is true then, on the simulated box.
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "logwin/LogOnlinePanel.h"
#include "logwin/Online_dialog.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainLinkFixture.h"

using namespace testing_support;

namespace {

class OnlineStatusTexts : public MainLinkFixture {
protected:
    OnlineStatusTexts() {
        app().log.Log_Settings_Tab[logging::kUnitNameRow][logging::kUnitNameCell] = "RX30";
        app().core.Settings_valid = true;
        log.online().stream().calculateRow = [](int) {};
    }
    QString status() { return w.comm().rs232_text.text(); }
};

// A box pulled while the device's name is gone for a while: the failed reopens say so;
// once the new box streams, the status box says that instead.
TEST_F(OnlineStatusTexts, TheStatusSaysDataComesAgainOnceTheReopenedBoxStreams) {
    goOnline();
    run(3);
    ASSERT_TRUE(app().stream.Box_Online);
    const QString before = status();
    auto transports = app().port.transports;
    bool gone = true;
    app().port.transports = [&](const QString &path) -> std::unique_ptr<boxlink::Transport> {
        return gone ? nullptr : transports(path);
    };
    line->unplug();
    run(4.5);
    EXPECT_EQ(status(), "Open/Close port error") << "the reopen failed";
    gone = false;
    run(6);
    EXPECT_GT(app().stream.Online_row_counter, 0);
    EXPECT_TRUE(status().startsWith("< Data again after ")) << status().toStdString();

    // A reopen that works at once showed no error: the status tells of the silence alone.
    w.comm().rs232_text.setText(before);
    line->unplug();
    run(6);
    EXPECT_TRUE(status().startsWith("< Data again after ")) << status().toStdString();
    app().port.transports = transports;
    log.online().Stop_ONLINE();
}

// While the box is silent the status box says since when; once it streams again, how long
// the silence was; after DISCONNECT no word of the stream is left, silent or not.
TEST_F(OnlineStatusTexts, TheStatusSaysTheBoxIsSilentThenHowLongAndNothingOnceOffline) {
    for (const bool silentAtDisconnect : {false, true}) {
        SCOPED_TRACE(silentAtDisconnect);
        goOnline();
        run(3);
        ASSERT_GT(app().stream.Online_row_counter, 0);
        sim->freeze();
        const double start = app().clock().monotonicSeconds();
        run(3.1);
        EXPECT_TRUE(status().startsWith("< No data since ")) << status().toStdString();
        EXPECT_TRUE(status().endsWith(" >")) << status().toStdString();
        if (!silentAtDisconnect) {
            sim->thaw();
            const double stood = app().clock().monotonicSeconds() - start;
            run(2);
            const QString back = status();
            ASSERT_TRUE(back.startsWith("< Data again after ")) << back.toStdString();
            ASSERT_TRUE(back.endsWith(" s >")) << back.toStdString();
            EXPECT_NEAR(back.section(' ', 4, 4).toDouble(), stood, 0.25) << back.toStdString();
        }
        log.online().cmd_ONLINE.click();
        ASSERT_FALSE(app().stream.Box_Online);
        EXPECT_FALSE(status().contains("data")) << status().toStdString();
        sim->thaw();
    }
}

// After DISCONNECT the caption names the log the window holds, whether it was recorded
// or not; it never keeps the online state's caption.
TEST_F(OnlineStatusTexts, AfterDisconnectTheCaptionNamesTheLog) {
    for (const bool recording : {false, true}) {
        SCOPED_TRACE(recording);
        goOnline();
        run(2);
        if (recording)
            log.online().cmd_Start_Recording.click();
        else
            EXPECT_EQ(log.caption(), app().core.Title_prefix + " RX30 ONLINE, NOT RECORDING");
        run(2);
        log.online().cmd_ONLINE.click();
        ASSERT_FALSE(app().stream.Box_Online);
        EXPECT_EQ(log.caption(), app().core.Title_prefix + app().log.Current_file_name);
        EXPECT_FALSE(log.caption().contains("ONLINE"));
    }
}

} // namespace
