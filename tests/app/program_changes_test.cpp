// The settings the program changes on its own after READ or an open are told in one
// line naming them; VERIFY and the next online write name them too. On a fresh
// installation whose box holds a fan temperature that no output uses.
#include <gtest/gtest.h>

#include <QDir>

#include "app/FreshInstallApp.h"
#include "app/FuelCellEdit.h"
#include "boxsim/Box.h"
#include "core/Context.h"
#include "image/ImageState.h"
#include "image/KeptImage.h"
#include "link/OnlineSession.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainMenus.h"
#include "support/FakePlatform.h"

using namespace testing_support;

namespace {

constexpr int kFanStartByte = 30;
const QString kFanChange = QStringLiteral("Coolant temperature to start fan ");
const QString kFanReason = QStringLiteral(": no output is Fan control");
const QString kWriteStores = QStringLiteral("WRITE stores them in the box.");

// Fan temperature 128 with every digital output on another function.
template <class Bytes> void fanWithoutFanOutput(Bytes &image) {
    // Both parts are needed: a nonzero start temperature, and no output that uses it. The tests
    // then expect the program to set this byte to 0.
    image[kFanStartByte] = 128;
    // The mask clears the upper five bits of each block's first byte and keeps the lower three, so
    // 0x2D becomes 0x05.
    for (size_t block : {230, 235, 240, 245})
        image[block] &= 0x07;
}

class ProgramChanges : public FreshInstallOnline {
protected:
    // Changes the simulated box, not the program's image, so it has to run before the READ that is
    // to bring the bytes in.
    void boxNeedsTheFanReset() {
        sim->with([](boxsim::Box &b) { fanWithoutFanOutput(b.image); });
    }
    static QString status(const mainwin::MainWindowParts &w) { return w.comm().rs232_text.text(); }
    // The two fragments are looked for separately, which leaves the text between them unchecked.
    static void expectFanNamed(const QString &text) {
        EXPECT_TRUE(text.contains(kFanChange)) << text.toStdString();
        EXPECT_TRUE(text.contains(kFanReason)) << text.toStdString();
    }
};

TEST_F(ProgramChanges, ReadTellsTheFanResetAndVerifyNamesItAsTheReason) {
    boxNeedsTheFanReset();
    const auto w = startProgram();
    w.comm().Read_bin_command_cmd.click();
    // The reset is made in the program's copy only. Nothing is written here, so the box still
    // holds 128 and the VERIFY below finds 0 against 128.
    EXPECT_EQ(image::imageState().CardBytes[kFanStartByte], 0);
    const QString read = status(w);
    EXPECT_TRUE(read.startsWith("Read finished")) << read.toStdString();
    expectFanNamed(read);
    EXPECT_TRUE(read.endsWith(kWriteStores)) << read.toStdString();
    EXPECT_FALSE(read.contains('\n')) << "one line";
    // Only the part from "Changed by Orvex: " on is compared, so the log need not repeat the "Read
    // finished" opening of the status line.
    EXPECT_TRUE(w.transferLog().text().contains(read.mid(read.indexOf("Changed by Orvex: "))))
        << w.transferLog().text().toStdString();
    EXPECT_FALSE(image::hasUnkeptChanges()) << "READ again brings the same change back";

    w.comm().Verify_bR_Settings.click();
    const QString verify = status(w);
    EXPECT_TRUE(verify.startsWith("Verify failed")) << verify.toStdString();
    expectFanNamed(verify);
    EXPECT_EQ(joined(errorLines()), "");
}

TEST_F(ProgramChanges, AnOnlineEditSaysItAlsoSendsTheFanReset) {
    boxNeedsTheFanReset();
    // The READ answered at the start brings in the fan bytes, so the reset is already pending when
    // the first edit is made.
    const auto w = startOnline(Answer::Read);
    ASSERT_TRUE(app().stream.Box_Online);
    expectFanNamed(w.transferLog().text());
    editFuelMap(w);
    stream(0.4);
    // Fired by hand, so the delayed write happens at this point of the test.
    boxlink::onlineSession().Delayed_Write_Timer.fire();
    const QString sent = status(w);
    EXPECT_TRUE(sent.startsWith("< Settings updated, with the changes by Orvex: ")) << sent.toStdString();
    expectFanNamed(sent);
    // No byte can be -1, so the check below passes only if the box's value was really fetched.
    int inBox = -1;
    sim->with([&](boxsim::Box &b) { inBox = b.image[kFanStartByte]; });
    EXPECT_EQ(inBox, 0);
    // Told once: the next edit carries only itself.
    editFuelMap(w);
    stream(0.4);
    boxlink::onlineSession().Delayed_Write_Timer.fire();
    // Compared whole, so any leftover mention of the fan reset fails.
    EXPECT_EQ(status(w), "< Settings updated >");
}

TEST_F(ProgramChanges, AnOpenTellsTheFanReset) {
    const auto w = startProgram();
    // Here the state goes into the program's own image, since the tune file is saved from it and
    // no READ takes part.
    fanWithoutFanOutput(image::imageState().CardBytes);
    const QString tune = core::state().Log_folder + "/fan.vpj";
    fakes->fileDialogs->saveAnswers.push_back(tune);
    w.menus().File_save_as_Click();
    // The answer is queued before the click because the open dialog takes it during the call.
    fakes->fileDialogs->openAnswers.push_back(tune);
    w.menus().File_open_Click();
    EXPECT_EQ(image::imageState().CardBytes[kFanStartByte], 0);
    expectFanNamed(status(w));
    EXPECT_TRUE(status(w).endsWith(kWriteStores)) << status(w).toStdString();
    EXPECT_TRUE(w.transferLog().text().contains(kFanChange)) << w.transferLog().text().toStdString();
    EXPECT_FALSE(image::hasUnkeptChanges());
}

} // namespace
