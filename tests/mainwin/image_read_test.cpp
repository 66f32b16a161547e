// READ and VERIFY of the settings image against the box simulator.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "MainLinkFixture.h"
#include "boxsim/Box.h"
#include "core/CoreState.h"
#include "core/Failure.h"
#include "image/KeptImage.h"
#include "link/ImageBlock.h"
#include "logwin/LogOnlinePanel.h"
#include "mainwin/CommPanel.h"
#include "mainwin/KV_Verify_frm.h"
#include "settings/KV_settings.h"
#include "support/KeepableImage.h"
#include "support/MapLayoutCalls.h"
#include "support/RefreshProbe.h"

namespace {

using boxsim::Fault;
using testing_support::BoxLine;

// The fault is captured by value, so the returned function can be kept in a case table and applied
// later, after the temporary it was made from is gone.
std::function<void(boxsim::Box &)> withFault(const Fault &f) {
    return [f](boxsim::Box &b) { b.addFault(f); };
}

// The block after "b" + `command` whose closing character is no "@".
std::function<void(boxsim::Box &)> misframe(char command) {
    return [command](boxsim::Box &b) {
        // Replaces the box's answer to this command in binary mode. The replacement stays until
        // the commands are installed again.
        b.on(boxsim::Mode::Binary, command, [command](boxsim::Box &bx, char) {
            bx.setMode(boxsim::Mode::Plain);
            // 'R' carries the first kilobyte, from offset 0, and '2' the second, from offset 1024.
            QByteArray r = bx.imageBlock(command, command == 'R' ? 0 : 1024);
            // Overwritten after the block is built, so length and checksum stay right and the
            // frame's end is the single thing wrong.
            r.back() = 'x';
            bx.send(r);
        });
    };
}

// Starts from a known box whose image differs from the program's, with two unsent edits marked. A
// test then checks either that the box's bytes were taken over and the marks cleared, or that both
// arrays still equal the copies taken here.
class ImageRead : public testing_support::MainLinkFixture {
protected:
    explicit ImageRead(BoxLine kind = BoxLine::Memory) : MainLinkFixture(kind) {
        // A box already known is read without a query first, so the bytes sent are just the block
        // requests.
        app().box.Box_connected = true;
        // With 210 one kilobyte is requested. Tests that need the second block set 211.
        app().core.Dataset_ID = 210;
        // This cell holds the unit name that the caption shows after "from".
        app().log.Log_Settings_Tab[20][2] = "Volvo";
        app().core.Title_prefix = "RX30 - ";
        // The box's image, with "@" bytes among the data.
        sim->with([](boxsim::Box &b) {
            // Bytes 3, 67, 131 and so on are "@", which also closes a block. A reader that ended
            // at the first one would cut the data short. The others follow the formula: byte 1 is
            // 1 * 13 + 5 = 18.
            for (size_t i = 0; i < b.image.size(); ++i)
                b.image[i] = uint8_t(i % 64 == 3 ? '@' : (i * 13 + 5) & 0xFF);
            b.image[36] = 9; // within the crank-fuel bar's 0..15
            testing_support::keepableImage(b.image);
        });
        // A plain ramp of 0 to 15, unlike the box's pattern, so a takeover is visible: byte 17 is
        // 1 here, and 17 * 13 + 5 = 226 in the box.
        for (size_t i = 0; i < 2048; ++i)
            app().imageState.CardBytes[i] = uint8_t(i & 0x0F);
        testing_support::keepableImage(app().imageState.CardBytes);
        // The fuel cut off: its refresh warns of no vacuum level.
        app().imageState.CardBytes[23] = 255;
        // The views show the image once: the digital inputs' handlers mark what they mirror.
        w.Update_All();
        // Removes the marks that the first refresh left. Without this, the marks checked later
        // would not be just the two set below.
        app().imageState.CardByte_marks.fill(0);
        calls.clear();
        // Copied after the refresh, so it holds the image as the views left it.
        before = app().imageState.CardBytes;
        // Unsent edits in both kilobytes.
        app().imageState.CardByte_marks[17] = 255;
        app().imageState.CardByte_marks[1500] = 255;
        marksBefore = app().imageState.CardByte_marks;
    }
    std::array<uint8_t, 2048> boxImage() {
        return sim->with([](boxsim::Box &b) { return b.image; });
    }
    // Compares with the fixture's copies, so a test that replaces the image must renew `before` as
    // well.
    void expectImageUntouched() {
        EXPECT_TRUE(app().imageState.CardBytes == before);
        EXPECT_TRUE(app().imageState.CardByte_marks == marksBefore) << "unsent edits keep their marks";
    }
    // The state that a transfer must leave behind whether it finished, failed or never started: no
    // busy flag, and the buttons usable again.
    void expectIdle() {
        EXPECT_FALSE(app().transfer.Box_read_busy);
        EXPECT_FALSE(w.comm().Read_verify_mode);
        EXPECT_TRUE(w.comm().Read_bin_command_cmd.enabled());
        EXPECT_TRUE(log.online().cmd_ONLINE.enabled());
    }
    // The order is part of the check, since the recorded calls are compared as one list: a
    // refresh, the re-layout, then a second refresh.
    const QStringList redraw =
        testing_support::refreshCalls() + testing_support::relayoutCalls() + testing_support::refreshCalls();
    std::array<uint8_t, 2048> before{};
    std::array<uint8_t, 2048> marksBefore{};
};

// READ on a user's device as well as in memory.
class ImageReadOnEitherLine : public ImageRead, public ::testing::WithParamInterface<BoxLine> {
protected:
    ImageReadOnEitherLine() : ImageRead(GetParam()) {}
};

TEST_P(ImageReadOnEitherLine, TakesOneOrTwoKilobytesByTheDatasetId) {
    struct Case {
        int dataset;
        QByteArray requests;
    };
    // 210 and 211 are the two sides of the limit: the second kilobyte is requested from 211 on.
    for (const Case &c : {Case{210, "bR"}, Case{211, "bRb2"}}) {
        SCOPED_TRACE(c.dataset);
        app().core.Dataset_ID = int16_t(c.dataset);
        // The previous pass took over the box's image and cleared the marks, so both are put back
        // before the next read.
        app().imageState.CardBytes = before;
        app().imageState.CardByte_marks = marksBefore;
        // Nothing of it to save first: READ goes ahead without asking.
        image::keepImage();
        // Makes the second half predictable: with 210 it is not received, so bytes 1024 to 2047 of
        // the image must come out as 0.
        app().box.Receive_image.fill(0);
        sim->clearReceived();
        calls.clear();
        w.comm().Read_bin_command_cmd.click();

        EXPECT_EQ(sent(), c.requests);
        const auto box = boxImage();
        for (size_t i = 0; i < 2048; ++i) {
            // Without the second kilobyte, its part of the receive buffer is copied as it is.
            const uint8_t expected = i < 1024 || c.dataset == 211 ? box[i] : 0;
            ASSERT_EQ(app().imageState.CardBytes[i], expected) << "byte " << i;
        }
        // The mark on byte 1500 goes too, even with 210, where the second kilobyte is not read
        // from the box.
        for (uint8_t m : app().imageState.CardByte_marks)
            ASSERT_EQ(m, 0);
        EXPECT_EQ(w.comm().rs232_text.text(), "Read finished " + time());
        EXPECT_EQ(w.transferLog().text(), "Read started " + time() + "\r\nRead finished " + time() + "\r\n");
        EXPECT_EQ(app().core.Settings_file_name, "New1.vpj");
        EXPECT_TRUE(app().core.Settings_valid);
        EXPECT_EQ(w.form().caption(), "RX30 - Settings loaded from Volvo");
        EXPECT_FALSE(app().transfer.Box_read_error);
        EXPECT_EQ(calls, redraw);
        EXPECT_EQ(ui::form<settings::KV_settings>().tabs().scroll.byIndex(7).value(), box[7])
            << "the refresh shows the new image";
        EXPECT_FALSE(port().portOpen()) << "a port closed before is closed again";
        expectIdle();
    }
}

TEST_F(ImageRead, ABadBlockLeavesImageAndMarks) {
    struct Case {
        const char *name;
        std::function<void(boxsim::Box &)> fault;
        QByteArray requests;
    };
    // Each way a block can fail is tried on both blocks. The requests show where READ stopped:
    // after a bad first block "b2" is not sent. The 1027 characters are one less than a whole
    // block.
    const Case cases[] = {
        {"first block checksum", withFault(Fault::badChecksum('R')), "bR"},
        {"second block checksum", withFault(Fault::badChecksum('2')), "bRb2"},
        {"short first block", withFault(Fault::shortReply('R', 1000)), "bR"},
        {"short second block", withFault(Fault::shortReply('2', 1027)), "bRb2"},
        {"first block misframed", misframe('R'), "bR"},
        {"second block misframed", misframe('2'), "bRb2"},
    };
    // The second block has to be requested before it can fail.
    app().core.Dataset_ID = 211;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The commands are installed again before the case's fault. Otherwise the handler that
        // misframes 'R' would still answer in the case after it, and READ would not get as far as
        // "b2".
        sim->with([&](boxsim::Box &b) {
            installCommands(b);
            c.fault(b);
        });
        sim->clearReceived();
        calls.clear();
        w.comm().Read_bin_command_cmd.click();
        EXPECT_EQ(sent(), c.requests);
        // This holds for a bad second block as well: a good first kilobyte is not taken over
        // alone, so the image is never half old and half new.
        expectImageUntouched();
        EXPECT_TRUE(app().transfer.Box_read_error);
        EXPECT_EQ(w.comm().rs232_text.text(), "Read aborted " + time());
        EXPECT_TRUE(w.transferLog().text().endsWith("Read aborted " + time() + "\r\n"));
        // A failed READ redraws just as a finished one does.
        EXPECT_EQ(calls, redraw);
        EXPECT_TRUE(fakes->messages->shown.empty()) << "protocol boxes only in the debug mode";
        expectIdle();
    }
}

TEST_F(ImageRead, ProtocolFailuresAreShownInTheDebugMode) {
    struct Case {
        const char *name;
        std::function<void(boxsim::Box &)> fault;
        QString text;
    };
    const Case cases[] = {
        {"first block short", withFault(Fault::shortReply('R', 1000)),
         "Error in bR reception, not rsok (timeout/not 1029 bytes)\r\nReceived data:\r\n"},
        {"first block misframed", misframe('R'), "Error in bR reception\r\n"},
        {"first block checksum", withFault(Fault::badChecksum('R')),
         "Error in bR received checksum. PC calc:"},
        {"second block short", withFault(Fault::shortReply('2', 1000)),
         "Error in b2 reception, not rsok (timeout/not 1029 bytes)\r\nReceived data:\r\n"},
        // A misframed second block is reported as the first one is.
        {"second block misframed", misframe('2'), "Error in bR reception\r\n"},
        {"second block checksum", withFault(Fault::badChecksum('2')),
         "Error in b2 received checksum. PC calc:"},
    };
    // Anchored at both ends: one line that closes with the calculated checksum, then one with the
    // received checksum, both in decimal digits.
    const QRegularExpression checksums("^[^\\r]*PC calc:\\d+\\r\\nReceived CS: \\d+$");
    // The same faults give no message box while this is off.
    app().core.Debug_mode = true;
    app().core.Dataset_ID = 211;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sim->with([&](boxsim::Box &b) {
            installCommands(b);
            c.fault(b);
        });
        // Cleared for each case, so the size of 1 below counts this case's box.
        fakes->messages->shown.clear();
        w.comm().Read_bin_command_cmd.click();
        // An assertion, because the next line reads the first element and must not run on an empty
        // list.
        ASSERT_EQ(fakes->messages->shown.size(), 1u);
        const QString &shown = fakes->messages->shown[0].text;
        EXPECT_TRUE(shown.startsWith(c.text)) << shown.left(90).toStdString();
        // Checksum faults show two numbers, the others the reply itself. The short cases cut the
        // reply to 1000 characters, so a message that holds it whole is at least 1000 longer than
        // its opening text.
        if (c.text.endsWith("PC calc:"))
            EXPECT_TRUE(checksums.match(shown).hasMatch()) << "both values in decimal";
        else
            EXPECT_GE(shown.size(), c.text.size() + 1000) << "followed by the reply";
        EXPECT_EQ(w.comm().rs232_text.text(), "Read aborted " + time());
    }
}

// Checks takeImageBlock on reply strings built here, without a READ around it.
class ImageBlockFrame : public testing_support::AppFixture {};

TEST_F(ImageBlockFrame, LastAtSignMustCloseTheFrame) {
    boxsim::Box box;
    // Every odd byte is "@", among them byte 1023, the last before the checksum. The search for
    // the frame's end therefore meets many false ends in the data.
    for (size_t i = 0; i < 1024; ++i)
        box.image[i] = uint8_t(i % 2 ? '@' : i & 0xFF);
    // Latin-1 turns each byte into one character with the same code. The 1028 characters are the
    // command letter, 1024 data bytes, two checksum characters and the closing "@", which sits at
    // index 1027.
    const QString good = QString::fromLatin1(box.imageBlock('R', 0));
    ASSERT_EQ(good.size(), 1028);
    // What counts is the position of the last "@". A trailing "x" leaves it at 1027, so the frame
    // is accepted; a trailing "@" moves it to 1028; cutting the closing one off leaves an earlier
    // "@" as the last. The checksum case flips the lowest bit of character 1026 and keeps the
    // frame intact, so the fault must be found by the sum.
    const struct {
        const char *name;
        QString reply;
        boxlink::ImageBlockFault fault;
    } cases[] = {
        {"box frame", good, boxlink::ImageBlockFault::None},
        {"one more character", good + "x", boxlink::ImageBlockFault::None},
        {"one more at sign", good + "@", boxlink::ImageBlockFault::MisplacedEnd},
        {"at sign early", good.left(1027), boxlink::ImageBlockFault::MisplacedEnd},
        {"checksum low byte", good.left(1026) + QChar(good[1026].unicode() ^ 1) + "@",
         boxlink::ImageBlockFault::Checksum},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(boxlink::takeImageBlock(c.reply).fault, c.fault) << c.name;
    }
    // The bytes come without the command letter: character 1 of the reply is byte 0 of the block.
    const auto block = boxlink::takeImageBlock(good).bytes;
    for (size_t i = 0; i < 1024; ++i)
        ASSERT_EQ(block[i], box.image[i]) << i;
}

TEST_F(ImageBlockFrame, ZeroDataCarriesChecksum65535) {
    // Two characters of 255 make 255 * 256 + 255 = 65535, so a block of zeros does not carry 0 as
    // its checksum.
    QString frame = "R" + QString(1024, QChar(0)) + QChar(255) + QChar(255) + "@";
    EXPECT_EQ(boxlink::takeImageBlock(frame).fault, boxlink::ImageBlockFault::None);
}

TEST_F(ImageRead, OpenPortStaysOpen) {
    // READ leaves a port open that was open before it; one it had to open itself is closed again.
    openPort();
    w.comm().Read_bin_command_cmd.click();
    EXPECT_TRUE(port().portOpen());
    EXPECT_EQ(w.comm().rs232_text.text(), "Read finished " + time());
}

TEST_F(ImageRead, ABoxWithoutUnitNameLeavesNoDanglingFromInTheTitle) {
    // The fixture filled the name in. Without it, the word "from" must go as well.
    app().log.Log_Settings_Tab[20][2].clear();
    w.comm().Read_bin_command_cmd.click();
    EXPECT_EQ(w.form().caption(), "RX30 - Settings loaded");
}

TEST_F(ImageRead, UnknownBoxIsQueriedFirst) {
    // READ must then identify the box first: the 'v' of the query comes before the block request.
    app().box.Box_connected = false;
    w.comm().Read_bin_command_cmd.click();
    EXPECT_TRUE(sent().endsWith("bR"));
    EXPECT_TRUE(sent().contains('v'));
    EXPECT_EQ(w.comm().rs232_text.text(), "Read finished " + time());
}

TEST_F(ImageRead, NoBoxTakesTheNoConnectionExit) {
    struct Case {
        const char *name;
        int comPort;
        bool silentBox;
        QString log;
    };
    const QString t = time();
    // The first case fails at opening the port, the second after it, when the box does not answer.
    // Both end with the same status text and flags, and the log alone tells them apart.
    const Case cases[] = {
        {"port will not open", 9, false,
         "Read started " + t + "\r\nOpen/Close port error " + t + "\r\nFailed to open COM9 " + t + "\r\n"},
        {"no answer to the query", kSimCom, true,
         "Read started " + t + "\r\nNo responce " + t + "\r\nNo responce from system\r\nDEAD! " + t +
             "\r\nRead aborted " + t + "\r\nFailed to open COM5 " + t + "\r\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case so that READ has to look for the box again.
        app().box.Box_connected = false;
        app().core.COM_port = c.comPort;
        if (c.silentBox) sim->with([](boxsim::Box &b) { b.addFault(Fault::silent(0, -1)); });
        w.transferLog().setText("");
        calls.clear();
        w.comm().Read_bin_command_cmd.click();
        EXPECT_EQ(w.comm().rs232_text.text(), "< Failed to open COM" + QString::number(c.comPort) + " >");
        EXPECT_TRUE(app().transfer.Port_open_failed);
        EXPECT_TRUE(app().transfer.Box_read_error);
        EXPECT_EQ(calls, QStringList{"KV_prefs.Form_Activate"}) << "the port scan, no redraw";
        EXPECT_EQ(w.transferLog().text(), c.log);
        expectImageUntouched();
        expectIdle();
    }
}

TEST_F(ImageRead, NothingWhileTheConnectionCheckTalks) {
    app().transfer.Connection_check_busy = true;
    // A text of its own, so that a status written by either button would show.
    w.comm().rs232_text.setText("busy");
    w.comm().Read_bin_command_cmd.click();
    w.comm().Verify_bR_Settings.click();
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_EQ(w.comm().rs232_text.text(), "busy");
    EXPECT_TRUE(calls.isEmpty());
}

// The refresh reports its own failures and never fails its caller: the read finishes.
TEST_F(ImageRead, AFailingRefreshStepLeavesTheReadFinished) {
    // Opened beforehand, so the check at the end can tell that the failing step did not lead to
    // the port being closed.
    openPort();
    testing_support::RefreshProbe probe;
    probe.onStep = [](const QString &op) {
        if (op == "Update_Option_buttons") core::fail("Invalid property value");
    };
    w.comm().Read_bin_command_cmd.click();
    EXPECT_EQ(w.comm().rs232_text.text(), "Read finished " + time());
    EXPECT_FALSE(app().transfer.Box_read_error);
    EXPECT_EQ(calls, redraw) << "the later steps still ran";
    // READ refreshes twice and the step fails in both, so the same line is logged twice.
    EXPECT_EQ(debugLines().filter("Error in"), QStringList(2, "Error in Update AllInvalid property value"))
        << debugLines().filter("Error in").join(" | ").toStdString();
    EXPECT_TRUE(port().portOpen());
    expectIdle();
}

// The re-layout reports its own failures and goes on: the read still finishes.
TEST_F(ImageRead, AFailingRelayoutStepLeavesTheReadFinished) {
    // The PWM maps' loads, asked by the re-layout between the refreshes.
    testing_support::RefreshProbe probe;
    probe.onStep = [this](const QString &op) {
        // The condition confines the failure to the re-layout; the same operation inside a refresh
        // passes.
        if (op == "pwmFunction" && !app().core.Update_All_running) core::fail("Invalid property value");
    };
    w.comm().Read_bin_command_cmd.click();
    EXPECT_EQ(w.comm().rs232_text.text(), "Read finished " + time());
    EXPECT_FALSE(app().transfer.Box_read_error);
    EXPECT_EQ(calls, redraw);
    // One line, against two in the test above, because the re-layout runs once between the two
    // refreshes.
    EXPECT_EQ(debugLines().filter("Error in"), QStringList{"Error in Update tabsInvalid property value"});
    expectIdle();
}

// Starts with the program's image equal to the box's, so VERIFY finds just the differences a test
// puts in. The marks on bytes 17 and 1500 stay from the base fixture.
class ImageVerify : public ImageRead {
protected:
    ImageVerify() {
        app().imageState.CardBytes = boxImage();
        // Renewed because the line above replaced the image that expectImageUntouched compares
        // with.
        before = app().imageState.CardBytes;
        w.transferLog().setText("");
    }
};

TEST_F(ImageVerify, DifferencesAreMarkedWhileTheViewsRedraw) {
    sim->with([](boxsim::Box &b) {
        // 300 and 1000 are compared; 252 and 1015 are not, so changing them must leave no trace.
        // XOR with a value other than 0 is sure to change the byte.
        for (int i : {300, 1000, 252, 1015})
            b.image[size_t(i)] ^= 0x5A;
    });
    std::vector<int> markedAtRedraw;
    testing_support::RefreshProbe probe;
    probe.onStart = [&] {
        // The probe fires for both refreshes. Taking the first one alone keeps the bytes from
        // being listed twice.
        if (!markedAtRedraw.empty()) return;
        EXPECT_TRUE(w.comm().Read_verify_mode);
        for (int i = 0; i < 2048; ++i)
            if (app().imageState.CardByte_marks[size_t(i)] == 255) markedAtRedraw.push_back(i);
    };
    w.comm().Verify_bR_Settings.click();

    EXPECT_EQ(sent(), "bR");
    // The mark on byte 17 is gone, because VERIFY sets the first kilobyte's marks anew from the
    // comparison.
    EXPECT_EQ(markedAtRedraw, (std::vector<int>{300, 1000, 1500})) << "1500: an edit of the second kilobyte";
    // The status names the settings that differ; the log adds it after the verdict.
    const QString failed = w.comm().rs232_text.text();
    EXPECT_TRUE(failed.startsWith("Verify failed " + time() + ". The box holds otherwise: Setting byte 300 "))
        << failed.toStdString();
    EXPECT_TRUE(failed.contains("; Setting byte 1000 ")) << failed.toStdString();
    EXPECT_EQ(w.transferLog().text(), "Verify started " + time() + "\r\nRead started " + time() +
                                          "\r\nMaster miss match 300\r\nMaster miss match 1000\r\n"
                                          "Some master miss match\r\nVerify finished and failed " +
                                          time() + "\r\n" + failed + "\r\n");
    EXPECT_TRUE(app().imageState.CardBytes == before);
    // The marks of the differences served the redraw and are cleared after it.
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(app().imageState.CardByte_marks[size_t(i)], 0) << i;
    EXPECT_TRUE(w.comm().Verify_mismatch);
    EXPECT_EQ(calls, redraw);
    EXPECT_FALSE(ui::form<mainwin::KV_Verify_frm>().shown()) << "the verify window is off";
    EXPECT_FALSE(app().core.Settings_valid) << "nothing was taken over";
    expectIdle();
}

TEST_F(ImageVerify, NoDifferenceFinishesForMasterOrMasterAndSlave) {
    for (bool slave : {false, true}) {
        app().box.Slave_present = slave;
        w.comm().Verify_bR_Settings.click();
        // The two texts differ in more than the name: "M&S " ends with a space in the status and
        // "M" does not, while the log has a space before the time in both.
        EXPECT_EQ(w.comm().rs232_text.text(), slave ? "Verify finished, M&S " : "Verify finished, M");
        EXPECT_TRUE(w.transferLog().text().endsWith("No master miss match\r\nVerify finished " + time() +
                                                    "\r\nVerify finished, " + (slave ? "M&S " : "M ") +
                                                    time() + "\r\n"));
        EXPECT_FALSE(w.comm().Verify_mismatch);
    }
}

TEST_F(ImageVerify, AFailedBlockEndsWithoutRedrawAndLeavesThePortOpen) {
    // Differs from a failed READ in three ways: another status text, no redraw, and a port that
    // stays open.
    sim->with([](boxsim::Box &b) { b.addFault(Fault::badChecksum('R')); });
    w.comm().Verify_bR_Settings.click();
    EXPECT_EQ(w.comm().rs232_text.text(), "< Error in updating >");
    EXPECT_TRUE(app().transfer.Box_read_error);
    EXPECT_TRUE(calls.isEmpty()) << "no redraw";
    EXPECT_FALSE(ui::form<mainwin::KV_Verify_frm>().shown());
    EXPECT_TRUE(port().portOpen());
    // The marks on 17 and 1500 are still there, so VERIFY does not reset marks before it has a
    // good block.
    expectImageUntouched();
    expectIdle();
}

TEST_F(ImageVerify, AWriteThatVerifiesKeepsTheStatusAndListsNoBytes) {
    struct Case {
        const char *name;
        bool differ;
        QString log;
    };
    const Case cases[] = {
        {"differences", true, "Some master miss match\r\n"},
        {"no difference", false, "No master miss match\r\nVerify finished " + time() + "\r\n"},
    };
    // Makes VERIFY run as a part of a write, which then owns the status line and the final report.
    app().transfer.Box_write_busy = true;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        sim->with([&](boxsim::Box &b) {
            // Set from the program's image and not flipped in the box, so the second pass makes
            // the byte equal again after the first made it differ.
            b.image[300] = uint8_t(app().imageState.CardBytes[300] ^ (c.differ ? 1 : 0));
        });
        w.transferLog().setText("");
        w.comm().Verify_bR_Settings.click();
        EXPECT_EQ(w.transferLog().text(),
                  "Verify started " + time() + "\r\nRead started " + time() + "\r\n" + c.log);
        EXPECT_EQ(w.comm().rs232_text.text(), "< Read started " + time() + " >")
            << "the write reports for itself";
        EXPECT_EQ(w.comm().Verify_mismatch, c.differ);
        EXPECT_TRUE(app().transfer.Box_write_busy) << "the write's flag is its own";
    }
}

// Runs the parameterised test once for each of the two lines, with lineName supplying the suffix
// of the test's name.
INSTANTIATE_TEST_SUITE_P(Lines, ImageReadOnEitherLine, ::testing::Values(BoxLine::Memory, BoxLine::Pty),
                         testing_support::lineName);

} // namespace
