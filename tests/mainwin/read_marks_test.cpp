// READ leaves marked exactly the bytes the full refresh repaired in the box's image, so
// that VERIFY right after names those bytes and no other; an image the refresh keeps
// reads with no mark.
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/ImageSize.h"
#include "image/ByteDefinitions.h"
#include "image/CardImage.h"
#include "image/MapBlock.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainWindowParts.h"
#include "support/LinkFixture.h"

namespace {

using boxsim::Box;

class ReadMarks : public testing_support::LinkFixture {
protected:
    ReadMarks() {
        app().core.COM_port = kSimCom;
        app().core.Dataset_ID = 210;
        app().box.Box_connected = true;
        image::Init_Cardbyte();
        image::Set_StandAlone_ScrollFactors();
        main().setEntryHook([](const QString &) {});
        main().Init_Tabs();
        main().Update_All();
        // The program's own image as the refresh leaves it: what a box written by it holds.
        kept = app().imageState.CardBytes;
        app().imageState.CardByte_marks.fill(0);
    }
    mainwin::MainWindowParts main() { return {}; }
    static bool compared(int i) { return i < 250 || i > 255; }
    std::vector<int> marked() {
        std::vector<int> out;
        for (int i = 0; i < 1024; ++i)
            if (app().imageState.CardByte_marks[size_t(i)]) out.push_back(i);
        return out;
    }
    std::vector<int> differingFromBox() {
        const auto box = sim->with([](Box &b) { return b.image; });
        std::vector<int> out;
        for (int i = 0; i < 1024; ++i)
            if (compared(i) && app().imageState.CardBytes[size_t(i)] != box[size_t(i)]) out.push_back(i);
        return out;
    }
    std::vector<int> verifyMismatches() {
        main().comm().Verify_bR_Settings_Click();
        std::vector<int> out;
        for (const QString &line : main().transferLog().text().split("\r\n"))
            if (line.startsWith("Master miss match ")) out.push_back(line.mid(18).toInt());
        return out;
    }
    void read() { main().comm().Read_bin_command_cmd_Click(); }

    std::array<uint8_t, core::kImageSize> kept{};
};

TEST_F(ReadMarks, AnImageTheRefreshKeepsReadsWithoutAMark) {
    sim->with([&](Box &b) { b.image = kept; });
    read();
    EXPECT_EQ(app().imageState.CardBytes, kept);
    EXPECT_TRUE(marked().empty());
    EXPECT_TRUE(verifyMismatches().empty());
    EXPECT_TRUE(main().comm().rs232_text.text().startsWith("Verify finished"));
}

TEST_F(ReadMarks, WhatTheRefreshRepairsIsMarkedAndVerifyNamesExactlyThat) {
    const image::MapBlock fuel = image::fuelMapBlock();
    sim->with([&](Box &b) {
        b.image = kept;
        b.image[30] = 128; // a fan temperature without a fan output
        b.image[46] = 0;   // the PWM2 correction table's size
        b.image[48] = 0;
        b.image[186] = 0xF9;                  // a PWM load beyond its list
        b.image[size_t(fuel.rpmStep(3))] = 3; // no power of two
    });
    read();
    const std::vector<int> marks = marked();
    EXPECT_EQ(marks, differingFromBox());
    for (int b : {30, 46, 48, fuel.rpmStep(3)})
        EXPECT_NE(std::find(marks.begin(), marks.end(), b), marks.end()) << b;
    EXPECT_EQ(verifyMismatches(), marks);
}

TEST_F(ReadMarks, TheUnsetPairAtBytes80To83StaysUnmarkedAndUnchanged) {
    sim->with([&](Box &b) {
        b.image = kept;
        for (size_t i = 80; i <= 83; ++i)
            b.image[i] = 0xFF;
    });
    read();
    for (size_t i = 80; i <= 83; ++i)
        EXPECT_EQ(app().imageState.CardBytes[i], 0xFF) << i;
    EXPECT_TRUE(marked().empty());
}

} // namespace
