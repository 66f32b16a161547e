/*
 * Checks how the tuning settings held in a project file's dataset block get into the card image,
 * and when they are kept out. The fixture gives the image and its marks recognisable starting
 * values and keeps a copy; a test then opens a written project, or clicks the chart's button, with
 * the replies to the expected questions queued beforehand. Afterwards the image bytes, their
 * marks, the window caption and the validity flag show whether the settings were loaded whole or
 * refused whole. A nonzero mark left in the first kilobyte after a load means the refresh changed
 * that byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ProjectFixture.h"
#include "app/App.h"
#include "core/CoreState.h"
#include "core/ImageSize.h"
#include "image/ByteDefinitions.h"
#include "image/CardImage.h"
#include "image/ImageState.h"
#include "image/MapBlock.h"
#include "logwin/KV_Log.h"
#include "logwin/LogChartPanel.h"
#include "logwin/LogFilePanel.h"
#include "mainwin/MainWindowParts.h"
#include "support/KeepableImage.h"

using namespace testing_support;
using platform::Answer;

namespace {

// The ID selected in the preferences. A dataset carries its own in byte 255, and the two are
// compared on opening.
constexpr int kSelectedId = 220;
const QString kNoSettings = QStringLiteral("This project file does not include any valid tuning settings");
const QString kTuningQuestion = QStringLiteral("Do you want to use tuning settings from this project file?");

class DatasetImport : public ProjectFixture {
protected:
    // Every mark starts at 255, so a later 0 proves that the load cleared it and a later 255 that
    // the byte was not reached.
    DatasetImport() {
        auto &core = app().core;
        core.Dataset_ID = kSelectedId;
        image::imageState().CardBytes.fill(0x5A);
        image::imageState().CardBytes[23] = 255; // no fuel cut, so the refresh warns of nothing
        testing_support::keepableImage(image::imageState().CardBytes);
        image::imageState().CardByte_marks.fill(255);
        // Copied last, after byte 23 and keepableImage have had their effect, so it equals the
        // image a test really starts from.
        untouched = image::imageState().CardBytes;
        main().form().setCaption("before");
    }
    // Builds a new value at each call, yet a caption set through one is read back through another,
    // so the parts keep no window state of their own.
    mainwin::MainWindowParts main() { return {}; }

    // Opens run1.vpj holding `dataset` and answers the tuning question with Yes.
    void openWith(const QString &dataset, std::initializer_list<Answer> more = {}) {
        // The file is rewritten at each call, so a test can loop over several datasets under one
        // name.
        writeProject("run1.vpj", dataset);
        fakes->messages->answers = {Answer::Yes};
        // Later answers go behind the Yes because replies are used in the order the questions
        // come: tuning first, then a differing ID.
        for (Answer a : more)
            fakes->messages->answers.push_back(a);
        log().files().Open_File(path("run1.vpj"));
    }
    // A refused load must leave bytes, marks, caption and validity flag alone. A failed ASSERT
    // here leaves only this helper, and the calling test goes on.
    void expectImageUntouched() {
        for (int i = 0; i < 2048; ++i) {
            ASSERT_EQ(app().imageState.CardBytes[size_t(i)], untouched[size_t(i)]) << i;
            ASSERT_EQ(app().imageState.CardByte_marks[size_t(i)], 255) << i;
        }
        EXPECT_EQ(main().form().caption(), "before");
        EXPECT_FALSE(app().core.Settings_valid);
    }

    std::array<uint8_t, core::kImageSize> untouched{};
};

TEST_F(DatasetImport, SameDatasetIdLoadsTheFirstKilobyteWithoutAQuestion) {
    const Dataset d = sampleDataset(kSelectedId);
    openWith(datasetBlock(d));

    EXPECT_EQ(fakes->messages->texts(), QStringList{kTuningQuestion});
    const auto &core = app().core;
    for (int i = 0; i < 1024; ++i) {
        ASSERT_EQ(image::imageState().CardBytes[size_t(i)], d[size_t(i)]) << i;
        ASSERT_EQ(image::imageState().CardByte_marks[size_t(i)], 0) << i;
    }
    // The block holds 1024 values, so the second half of the image must keep both its fill and its
    // marks.
    for (int i = 1024; i < 2048; ++i) {
        ASSERT_EQ(image::imageState().CardBytes[size_t(i)], 0x5A) << i;
        ASSERT_EQ(image::imageState().CardByte_marks[size_t(i)], 255) << i;
    }
    EXPECT_EQ(main().transferLog().text(), "Settings loaded from run1.vpj 12:34:56\r\n");
    EXPECT_EQ(main().form().caption(), kTitlePrefix + "Settings loaded from run1.vpj");
    // The opened file is named in the log line and the caption, but does not become the settings
    // file name.
    EXPECT_EQ(core.Settings_file_name, "New1.vpj");
    EXPECT_EQ(core.Dataset_ID, kSelectedId);
    EXPECT_TRUE(core.Settings_valid);
}

TEST_F(DatasetImport, WhatTheRefreshRepairsInTheLoadedImageStaysMarked) {
    // Bytes the refresh does not keep as they are (option fields out of range and the like).
    Dataset d{};
    // Steps of 7 modulo 256 run through every byte value, for example 3 at index 37, so many
    // fields get values out of their range.
    for (int i = 0; i < 1024; ++i)
        d[size_t(i)] = uint8_t(i * 7 % 256);
    d[23] = 255; // no fuel cut, so the refresh asks nothing
    // The pattern would put 249 here, which differs from 220 and would bring a second question
    // with no answer queued.
    d[255] = kSelectedId;
    openWith(datasetBlock(d));

    // Both lists are filled in ascending order, so comparing them compares the sets of byte
    // positions.
    std::vector<int> repaired, marked;
    for (int i = 0; i < 1024; ++i) {
        if (app().imageState.CardBytes[size_t(i)] != d[size_t(i)]) repaired.push_back(i);
        if (app().imageState.CardByte_marks[size_t(i)]) marked.push_back(i);
    }
    // Without a repaired byte the equality below would hold for two empty lists and prove nothing.
    EXPECT_FALSE(repaired.empty());
    EXPECT_EQ(marked, repaired);
}

TEST_F(DatasetImport, ExactlyTheBytesTheRefreshRepairsAreMarked) {
    // The program's own image as the refresh leaves it: what a box written by it holds.
    image::Init_Cardbyte();
    image::Set_StandAlone_ScrollFactors();
    main().Init_Tabs();
    // After this refresh the image is one that a further refresh leaves alone, so in the cases
    // below only the edits can cause repairs.
    main().Update_All();
    Dataset kept{};
    std::copy_n(app().imageState.CardBytes.begin(), kept.size(), kept.begin());
    // Set after the refresh, so the file's ID matches the selected one and only the tuning
    // question is asked.
    kept[255] = kSelectedId;
    const image::MapBlock fuel = image::fuelMapBlock();
    // Each case names the bytes to overwrite and those that must end up marked; other bytes may be
    // marked too if the refresh also changed them.
    const struct {
        const char *what;
        std::vector<std::pair<int, uint8_t>> edits;
        std::vector<int> mustMark;
    } cases[] = {
        {"an image the refresh keeps", {}, {}},
        {"a fan temperature without a fan output", {{30, 128}}, {30}},
        {"the PWM2 correction table's size", {{46, 0}, {48, 0}}, {46, 48}},
        {"PWM load fields beyond their lists", {{186, 0xF9}, {187, 0xFF}}, {186, 187}},
        {"an rpm step that is no power of two", {{fuel.rpmStep(3), 3}}, {fuel.rpmStep(3)}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Dataset d = kept;
        for (const auto &[byte, value] : c.edits)
            d[size_t(byte)] = value;
        // The previous case left its own marks, so they are raised again to show that this load
        // clears them.
        app().imageState.CardByte_marks.fill(255);
        fakes->messages->shown.clear();
        openWith(datasetBlock(d));

        std::vector<int> repaired, marked;
        for (int i = 0; i < 1024; ++i) {
            if (app().imageState.CardBytes[size_t(i)] != d[size_t(i)]) repaired.push_back(i);
            if (app().imageState.CardByte_marks[size_t(i)]) marked.push_back(i);
        }
        EXPECT_EQ(marked, repaired);
        // Equal lists alone would also pass if the refresh ignored the edit, so the expected bytes
        // are looked for by position.
        for (int b : c.mustMark)
            EXPECT_NE(std::find(marked.begin(), marked.end(), b), marked.end()) << b;
        if (c.edits.empty()) {
            EXPECT_TRUE(marked.empty());
        }
    }
}

TEST_F(DatasetImport, IncompleteOrInvalidBlocksAreRefusedWhole) {
    const Dataset d = sampleDataset(kSelectedId);
    QString badValue = datasetBlock(d);
    // The line breaks in the pattern limit the change to lines that are exactly 17, leaving 117 or
    // 170 as they are.
    badValue.replace("\r\n17\r\n", "\r\n17x\r\n");
    // The last number is how many error lines the debug log gains: 1026 values are two beyond 1024
    // and give two, while the other refusals add none.
    const std::tuple<const char *, QString, int> cases[] = {
        {"1023 lines", datasetBlock(d, 1023), 0},
        {"1026 lines", datasetBlock(d, 1026), 2},
        {"markers only", "[log_dataset]\r\n[end log_dataset]\r\n", 0},
        {"a line that is no byte", badValue, 0},
        {"a value above 255", datasetBlock(d).replace("\r\n17\r\n", "\r\n256\r\n"), 0},
    };
    for (const auto &[what, block, extraLines] : cases) {
        SCOPED_TRACE(what);
        // A fill that shows whether a refused block got as far as the receive buffer, which is
        // staged before the image.
        app().box.Receive_image.fill(0x11);
        const QString extraLine = "Error. Can not read out the settings from the project file";
        // Debug lines pile up over the cases, so only the increase is compared.
        const auto before = debugLines().count(extraLine);
        openWith(block);
        EXPECT_TRUE(fakes->messages->sawText(kNoSettings));
        expectImageUntouched();
        EXPECT_EQ(app().box.Receive_image[0], 0x11) << "nothing is staged either";
        EXPECT_EQ(debugLines().count(extraLine) - before, extraLines);
        // Otherwise the refusal text from this case would satisfy the next one's check.
        fakes->messages->shown.clear();
    }
}

TEST_F(DatasetImport, DifferentDatasetIdAsksAndCancelChangesNothing) {
    const Dataset d = sampleDataset(99);
    openWith(datasetBlock(d), {Answer::Cancel});
    const QString question =
        "File has different dataset ID (99) than currently selected in preferences (220), "
        "load anyway?\r\n(Dataset ID is not changed.)";
    // The order matters: the ID question comes only after the tuning question was answered with
    // Yes.
    ASSERT_EQ(fakes->messages->texts(), (QStringList{kTuningQuestion, question}));
    EXPECT_EQ(fakes->messages->shown[1].buttons, platform::Buttons::OkCancel);
    expectImageUntouched();
    EXPECT_NE(app().box.Receive_image[255], 99) << "the open stopped before the settings were staged";
}

// Ok puts the file's 99 into image byte 255, while the preference stays 220, as the question
// promises.
TEST_F(DatasetImport, DifferentDatasetIdAnsweredOkLoadsTheStoredId) {
    openWith(datasetBlock(sampleDataset(99)), {Answer::Ok});
    EXPECT_EQ(app().imageState.CardBytes[255], 99);
    EXPECT_EQ(app().core.Dataset_ID, kSelectedId);
    EXPECT_TRUE(app().core.Settings_valid);
}

TEST_F(DatasetImport, TheButtonLoadsTheOpenFilesSettings) {
    const Dataset d = sampleDataset(kSelectedId);
    // The block and file name are placed straight into the log state, so the click works without
    // opening a file; with matching IDs it asks nothing.
    app().log.texts.Log_dataset_text = datasetBlock(d);
    app().log.Current_file_name = "run2.vpj";
    log().chart().cmd_Export_Log_vbc_settings.click();
    EXPECT_EQ(app().imageState.CardBytes[17], d[17]);
    EXPECT_EQ(main().form().caption(), kTitlePrefix + "Settings loaded from run2.vpj");
    EXPECT_TRUE(fakes->messages->shown.empty());
}

} // namespace
