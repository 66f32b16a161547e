// VERIFY against the simulator: what is compared, what is marked while the views
// refresh, and what is left afterwards.
#include <gtest/gtest.h>

#include "app/App.h"
#include "core/CoreState.h"
#include "core/ImageSize.h"
#include "mainwin/CommPanel.h"
#include "mainwin/KV_Verify_frm.h"
#include "mainwin/MainWindowParts.h"
#include "support/KeepableImage.h"
#include "support/LinkFixture.h"
#include "support/MapLayoutCalls.h"
#include "support/RefreshProbe.h"

namespace {

using boxsim::Box;
using boxsim::Fault;

// Gives the box the same image as the program and records what VERIFY does on the way. The marks
// have to be sampled while a refresh starts, since they are cleared again by the time the command
// returns.
class VerifyCommand : public testing_support::LinkFixture {
protected:
    VerifyCommand() {
        app().core.COM_port = kSimCom;
        // The cast keeps the low 8 bits: byte 300 is 300 * 5 + 3 = 1503, which is stored as 223.
        for (int i = 0; i < core::kImageSize; ++i)
            app().imageState.CardBytes[size_t(i)] = uint8_t(i * 5 + 3);
        // Values the setting bars hold as they are: the refresh would cut a 16-bit pair
        // above 32767 in the image.
        for (auto [i, v] : {std::pair{21, 40}, {36, 9}, {81, 0x12}, {83, 0x34}})
            app().imageState.CardBytes[size_t(i)] = uint8_t(v);
        testing_support::keepableImage(app().imageState.CardBytes);
        // The box gets its copy before the refresh below. A byte that the refresh changed in the
        // program's image would later count as a difference.
        sim->with([&](Box &b) { b.image = app().imageState.CardBytes; });
        // The views show the image once: the digital inputs' handlers mark what they mirror.
        main().Update_All();
        app().imageState.CardByte_marks.fill(0);
        // Set after the first refresh, as is the probe below, so that neither records the setup.
        main().setEntryHook([this](const QString &op) { calls << op; });
        probe.onStart = [this] {
            // Stores a copy of the whole array for each refresh, so later clearing does not reach
            // it.
            marksDuringRefresh.push_back(app().imageState.CardByte_marks);
            verifyModeDuringRefresh = main().comm().Read_verify_mode;
        };
    }
    // Built anew at each call. The tests rely on every such object leading to the same window
    // parts.
    mainwin::MainWindowParts main() { return {}; }
    // Looks at the first kilobyte, the part that VERIFY compares.
    bool anyMark() const {
        for (int i = 0; i < 1024; ++i)
            if (app::app().imageState.CardByte_marks[size_t(i)]) return true;
        return false;
    }

    testing_support::RefreshProbe probe;
    QStringList calls;
    std::vector<std::array<uint8_t, core::kImageSize>> marksDuringRefresh;
    bool verifyModeDuringRefresh = false;
};

TEST_F(VerifyCommand, OnlyComparedBytesAreReportedAndMarkedForTheRefresh) {
    // Three bytes differ and one may be reported. The other two lie in ranges that the comparison
    // leaves out.
    sim->with([](Box &b) {
        b.image[252] ^= 0xFF; // a card and dataset byte: not compared
        b.image[300] ^= 0xFF;
        b.image[1015] ^= 0xFF; // an error counter: not compared
    });
    const auto before = app().imageState.CardBytes;
    main().comm().Verify_bR_Settings_Click();

    const QString notes = main().transferLog().text();
    EXPECT_TRUE(notes.startsWith("Verify started ")) << notes.toStdString();
    EXPECT_TRUE(
        notes.contains("Master miss match 300\r\nSome master miss match\r\nVerify finished and failed "));
    EXPECT_EQ(notes.count("Master miss match "), 1);
    EXPECT_TRUE(main().comm().rs232_text.text().startsWith("Verify failed "));
    EXPECT_EQ(app().imageState.CardBytes, before) << "VERIFY never takes the box's bytes";

    // One sample for the refresh before the re-layout and one for the refresh after it; both must
    // still see the mark.
    ASSERT_EQ(marksDuringRefresh.size(), 2u);
    for (const auto &marks : marksDuringRefresh)
        for (int i = 0; i < 1024; ++i)
            ASSERT_EQ(marks[size_t(i)], i == 300 ? 255 : 0) << i;
    EXPECT_TRUE(verifyModeDuringRefresh) << "the views know they show a verify";
    EXPECT_EQ(calls, testing_support::refreshCalls() + testing_support::relayoutCalls() +
                         testing_support::refreshCalls());
    EXPECT_FALSE(anyMark()) << "after VERIFY nothing is marked for writing";
    EXPECT_FALSE(main().comm().Read_verify_mode);
    EXPECT_FALSE(app().transfer.Box_read_busy);
    EXPECT_TRUE(main().comm().Verify_bR_Settings.enabled());
    EXPECT_FALSE(port().portOpen());
}

TEST_F(VerifyCommand, IdenticalImageReportsMasterOrBoth) {
    // The first pass has a master alone with one kilobyte, the second a slave as well with two.
    for (bool slave : {false, true}) {
        app().box.Box_connected = true;
        app().box.Slave_present = slave;
        // The tick decides whether the verify window shows. It changes along with the slave here
        // merely to cover both settings in two passes.
        main().comm().Verify_Check.setValue(slave ? 1 : 0);
        // A dataset above 210 has a second kilobyte, read as well.
        app().core.Dataset_ID = slave ? 211 : 210;
        calls.clear();
        sim->clearReceived();
        main().comm().Verify_bR_Settings_Click();
        EXPECT_EQ(sim->receivedBytes().endsWith("bRb2"), slave) << sim->receivedBytes().constData();
        EXPECT_TRUE(main().transferLog().text().contains("No master miss match\r\nVerify finished "));
        EXPECT_EQ(main().comm().rs232_text.text(), slave ? "Verify finished, M&S " : "Verify finished, M");
        EXPECT_EQ(ui::form<mainwin::KV_Verify_frm>().shown(), slave)
            << "shown while \"View fuel verify\" is ticked";
        EXPECT_FALSE(anyMark());
    }
}

// The box has autotuned: its button ticks the fuel verify view and runs VERIFY, so the
// differences show beside the map and in the verify window.
TEST_F(VerifyCommand, ReadAutotuneTicksTheFuelVerifyAndVerifies) {
    sim->with([](Box &b) { b.image[300] ^= 0xFF; });
    auto &comm = main().comm();
    // Unticked first, so the tick found afterwards must come from the button.
    comm.Verify_Check.setValue(0);
    comm.Read_Autotune_cmd.setVisible(true);
    sim->clearReceived();
    // Checks that the button has a handler before the click relies on it.
    ASSERT_TRUE(static_cast<bool>(comm.Read_Autotune_cmd.onClick));
    comm.Read_Autotune_cmd.click();
    EXPECT_TRUE(comm.Verify_Check.checked());
    EXPECT_TRUE(sim->receivedBytes().contains("bR")) << sim->receivedBytes().constData();
    EXPECT_TRUE(main().transferLog().text().startsWith("Verify started "));
    ASSERT_FALSE(marksDuringRefresh.empty());
    // Taken from the last refresh, the one whose marks the views are left showing.
    EXPECT_EQ(marksDuringRefresh.back()[300], 255);
    EXPECT_TRUE(ui::form<mainwin::KV_Verify_frm>().shown());
    // Still 223, although the box now holds 223 ^ 255 = 32.
    EXPECT_EQ(app().imageState.CardBytes[300], uint8_t(300 * 5 + 3)) << "the box's values wait for the user";
}

TEST_F(VerifyCommand, FailedReadEndsWithoutRefresh) {
    sim->with([](Box &b) { b.addFault(Fault::badChecksum('R')); });
    // A byte of the first kilobyte, whose mark a good VERIFY would reset. It survives because the
    // read fails before the comparison.
    app().imageState.CardByte_marks[10] = 255;
    main().comm().Verify_bR_Settings_Click();
    EXPECT_EQ(main().comm().rs232_text.text(), "< Error in updating >");
    EXPECT_TRUE(app().transfer.Box_read_error);
    EXPECT_FALSE(calls.contains("Update_All"));
    EXPECT_EQ(app().imageState.CardByte_marks[10], 255) << "a failed read leaves the marks";
    EXPECT_FALSE(main().comm().Read_verify_mode);
    EXPECT_TRUE(main().comm().Verify_bR_Settings.enabled());
}

TEST_F(VerifyCommand, VerifyInsideAWriteOnlyNotesItsStart) {
    app().transfer.Box_write_busy = true;
    // Text already in the log, to show that VERIFY adds to it and does not start it afresh.
    main().transferLog().setText("Write started\r\n");
    main().comm().rs232_text.setText("Writing... ");
    sim->with([](Box &b) { b.image[17] ^= 1; });
    // An ordinary VERIFY shows or hides this window by the tick. Opened by hand here, it must stay
    // as it is.
    ui::form<mainwin::KV_Verify_frm>().show();
    main().comm().Verify_bR_Settings_Click();
    const QString notes = main().transferLog().text();
    EXPECT_TRUE(notes.startsWith("Write started\r\nVerify started "));
    // Byte 17 does differ. Inside a write the summary line is noted, but neither the byte nor the
    // closing verdict.
    EXPECT_FALSE(notes.contains("Master miss match 17"));
    EXPECT_TRUE(notes.contains("Some master miss match"));
    EXPECT_FALSE(notes.contains("Verify finished and failed"));
    EXPECT_TRUE(ui::form<mainwin::KV_Verify_frm>().shown()) << "the verify window is left alone";
}

TEST_F(VerifyCommand, AnImageMatchingNowhereIsNotedWholeAndTheLogSetOnce) {
    // XOR with 255 changes every byte, so each compared byte is a mismatch and the report has its
    // greatest length.
    sim->with([](Box &b) {
        for (uint8_t &byte : b.image)
            byte ^= 0xFF;
    });
    // Marked as known, so that no query of the box can add to the number of log sets counted
    // below.
    app().box.Box_connected = true;
    int logSets = 0;
    // Runs whenever the log's text is set, so it counts updates and not lines.
    main().transferLog().subscribe([&] { ++logSets; });
    main().comm().Verify_bR_Settings_Click();

    const QString notes = main().transferLog().text();
    EXPECT_TRUE(notes.startsWith("Verify started ")) << "the bound leaves a whole report alone";
    // Bytes 0 to 1010 are 1011, less the six from 250 to 255 that are not compared, which makes
    // 1005 lines. The checks below pin both edges: 249 is followed by 256, and 1010 is the last.
    EXPECT_EQ(notes.count("Master miss match "), 1011 - 6);
    EXPECT_TRUE(notes.contains("Master miss match 249\r\nMaster miss match 256\r\n"));
    EXPECT_TRUE(
        notes.contains("Master miss match 1010\r\nSome master miss match\r\nVerify finished and failed "));
    // Started, the read's status line, the mismatches with their summary and end, the
    // verify's status line: not one set per line.
    EXPECT_EQ(logSets, 4);
}

} // namespace
