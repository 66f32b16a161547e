// The fuel-verify window's answers against the simulator: CONFIRM takes the box's
// autotuned image and writes it back, DISCARD writes the PC's; a CONFIRM whose read
// failed writes nothing and leaves the review open.
#include <gtest/gtest.h>

#include "MainLinkFixture.h"
#include "boxsim/Box.h"
#include "core/CoreState.h"
#include "mainwin/CommPanel.h"
#include "mainwin/KV_Verify_frm.h"
#include "support/FakePlatform.h"
#include "support/KeepableImage.h"

namespace {

using boxsim::Fault;

// Drives the verify window's two buttons against a simulated box whose image differs from the PC's
// in a small range of bytes. The constructor connects the box, fills both images, keeps a copy of
// each and opens the review; the tests click a button, then compare the images, the bytes sent and
// the review's state with those copies. The review is spread over the window, a stream flag, a
// check box and a button, so its state is judged from the four together.
class VerifyWindow : public testing_support::MainLinkFixture {
protected:
    VerifyWindow() : verify(ui::form<mainwin::KV_Verify_frm>()) {
        app().box.Box_connected = true;
        app().core.Dataset_ID = 210;
        sim->with([](boxsim::Box &b) {
            // Neighbouring bytes get different values, so a shifted copy shows: byte 0 is 5, byte
            // 1 is 18, and byte 20 wraps from 265 to 9.
            for (size_t i = 0; i < b.image.size(); ++i)
                b.image[i] = uint8_t((i * 13 + 5) & 0xFF);
            b.image[36] = 9;
            testing_support::keepableImage(b.image);
        });
        // Taken after keepableImage, so the copy has whatever that call changed.
        boxBefore = boxImage();
        // The PC's image differs from the box's in the fuel map the box autotuned.
        app().imageState.CardBytes = boxBefore;
        // XOR with a nonzero value changes a byte whatever it holds, so exactly bytes 600 to 619
        // differ, all within the range sameSettings compares.
        for (size_t i = 600; i < 620; ++i)
            app().imageState.CardBytes[i] ^= 0x11;
        pcBefore = app().imageState.CardBytes;
        // The review as an autotune notice and "Read autotune" leave it.
        app().stream.Fuel_verify_mode = true;
        w.comm().Read_Autotune_cmd.setVisible(true);
        w.comm().Verify_Check.setValue(1);
        calls.clear();
    }
    std::array<uint8_t, 2048> boxImage() {
        return sim->with([](boxsim::Box &b) { return b.image; });
    }
    // Not the opposite of reviewClosed: a review that is only half ended makes both return false,
    // so either expectation catches it.
    bool reviewOpen() {
        return verify.shown() && app().stream.Fuel_verify_mode && w.comm().Verify_Check.checked() &&
               w.comm().Read_Autotune_cmd.visible();
    }
    bool reviewClosed() {
        return !verify.shown() && !app().stream.Fuel_verify_mode && !w.comm().Verify_Check.checked() &&
               !w.comm().Read_Autotune_cmd.visible();
    }
    // Compares bytes 0 to 1010; a difference from byte 1011 on is ignored.
    static bool sameSettings(const std::array<uint8_t, 2048> &a, const std::array<uint8_t, 2048> &b) {
        return std::equal(a.begin(), a.begin() + 1011, b.begin());
    }

    mainwin::KV_Verify_frm &verify;
    std::array<uint8_t, 2048> boxBefore{}, pcBefore{};
};

TEST_F(VerifyWindow, ConfirmKeepsTheBoxsValuesAndDiscardPutsThePcsBack) {
    struct Case {
        const char *name;
        bool confirm; // CONFIRM reads the box's image first and keeps it; DISCARD writes the PC's
    };
    const Case cases[] = {{"confirm", true}, {"discard", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The case before has ended the review and left both sides with the same image, so the
        // images and the four parts of the review are set up again.
        sim->with([this](boxsim::Box &b) { b.image = boxBefore; });
        app().imageState.CardBytes = pcBefore;
        app().stream.Fuel_verify_mode = true;
        w.comm().Read_Autotune_cmd.setVisible(true);
        w.comm().Verify_Check.setValue(1);
        ASSERT_TRUE(reviewOpen());
        sim->clearReceived();

        if (c.confirm)
            verify.Confirm_cmd.click();
        else
            verify.Discard_cmd.click();

        const QByteArray s = sent();
        EXPECT_EQ(s.contains("bR"), c.confirm);
        ASSERT_TRUE(s.contains("bW"));
        if (c.confirm) {
            EXPECT_LT(s.indexOf("bR"), s.indexOf("bW")) << "READ before WRITE";
        }
        const auto &expected = c.confirm ? boxBefore : pcBefore;
        EXPECT_TRUE(sameSettings(app().imageState.CardBytes, expected));
        EXPECT_TRUE(sameSettings(boxImage(), expected));
        EXPECT_FALSE(app().transfer.Box_write_error);
        EXPECT_TRUE(reviewClosed());
    }
}

TEST_F(VerifyWindow, ConfirmWhoseReadFailedWritesNothingAndKeepsTheReview) {
    sim->with([](boxsim::Box &b) { b.addFault(Fault::badChecksum('R')); });
    verify.Confirm_cmd.click();
    EXPECT_TRUE(app().transfer.Box_read_error);
    // Looks for a bare "W", which is stricter than the "bW" above: no command with that letter may
    // have gone out.
    EXPECT_FALSE(sent().contains("W")) << sent().toStdString();
    EXPECT_TRUE(sameSettings(boxImage(), boxBefore)) << "the autotuned values stay in the box";
    // All 2048 bytes are compared here, not just the settings, so a partly received image kept by
    // mistake would show.
    EXPECT_TRUE(app().imageState.CardBytes == pcBefore);
    EXPECT_TRUE(reviewOpen());
    EXPECT_TRUE(fakes->messages->texts().contains(
        "Could not read settings from the RX-system, so nothing was written"));
    EXPECT_TRUE(w.comm().Write_bin_command_cmd.enabled());
}

// Unlike a failed read, a failed write closes the review. Byte 610 is one of those that differ
// between PC and box, and its mark of 255 has to outlive the failure.
TEST_F(VerifyWindow, AFailedWriteStillEndsTheReviewAndKeepsTheMarks) {
    sim->with([](boxsim::Box &b) { b.addFault(Fault::shortReply('W', 5)); });
    app().imageState.CardByte_marks[610] = 255;
    verify.Discard_cmd.click();
    EXPECT_TRUE(app().transfer.Box_write_error);
    EXPECT_EQ(app().imageState.CardByte_marks[610], 255);
    EXPECT_TRUE(reviewClosed());
}

} // namespace
