// The guide's generated maps are edits: each changed byte is marked, online the fast write
// takes them to the box, offline WRITE does, and closing asks about them until then. On a
// fresh installation with a base map opened and the simulator as the box.
#include <gtest/gtest.h>

#include "FreshInstallApp.h"
#include "guide/KV_AutoSetup_frm.h"
#include "image/ImageState.h"
#include "image/MapBlock.h"
#include "link/OnlineSession.h"
#include "mainwin/BoostProgMain.h"
#include "mainwin/CommPanel.h"
#include "mainwin/MainMenus.h"

using namespace testing_support;

namespace {

// Drives the guide's fuel and ignition calculators and compares the program's image, its marks and
// the simulated box's image around each step. stepTo has to bring a calculator's frame up before
// generate presses its button; generate then checks the marks against the bytes that really
// changed, and cells reads the same block from both sides once a transfer has run. One test lets
// the delayed write timer carry the bytes while online, the other uses WRITE and takes the closing
// question as the sign of unsent changes. Answers to message boxes are queued before the click
// that raises them.
const QString kExitQuestion = QStringLiteral("The settings hold changes that are neither written");

class GeneratedMaps : public FreshInstallOnline {
protected:
    guide::KV_AutoSetup_frm &guide() { return ui::form<guide::KV_AutoSetup_frm>(); }
    // File > Open of the first base map, taking its tuning settings.
    void openBaseMap(const mainwin::MainWindowParts &w) {
        // Sorting by name makes the choice independent of the directory's own order; first() needs
        // at least one .vpj file in the folder.
        fakes->fileDialogs->openAnswers.push_back(
            programFile("Basemaps/" +
                        QDir(programFile("Basemaps")).entryList({"*.vpj"}, QDir::Files, QDir::Name).first()));
        fakes->messages->answers.push_back(platform::Answer::Yes);
        w.menus().mnu_OpenProject.click();
        // Zero marks are the baseline: a mark seen later comes from generating a map and not from
        // opening this one.
        image::imageState().CardByte_marks.fill(0);
    }
    // The guide's steps from the start up to the one that shows the calculator's frame.
    void stepTo(const ui::Control &frame) {
        guide().show();
        guide().Command1.click();
        // The limit of 30 clicks ends the walk when the frame never appears, and the assertion
        // below then reports it.
        for (int i = 0; i < 30 && !frame.visible(); ++i)
            guide().Autosetup_next[0].click();
        ASSERT_TRUE(frame.visible());
    }
    // Generates with the question answered Yes; the bytes it changed, each of them marked.
    std::vector<int> generate(ui::CommandButton &button, const char *map) {
        // Both are copies, since the click changes the live image and marks in place. The old
        // marks matter offline, where the fuel map's marks are still set when the ignition map is
        // generated.
        const image::Bytes before = image::imageState().CardBytes;
        const image::Bytes marksBefore = image::imageState().CardByte_marks;
        // Takes the earlier messages away, so that the list read after the click holds this
        // question alone.
        newMessages();
        fakes->messages->answers.push_back(platform::Answer::Yes);
        button.click();
        const QStringList asked = newMessages();
        EXPECT_EQ(asked.size(), 1) << joined(asked);
        if (!asked.isEmpty()) {
            EXPECT_TRUE(asked[0].contains(QString("Replace the %1 map?").arg(map))) << asked[0].toStdString();
        }
        const image::Bytes &marks = image::imageState().CardByte_marks;
        std::vector<int> changed, unmarked, strayMarks;
        for (int i = 0; i < core::kImageSize; ++i) {
            const bool differs = image::imageState().CardBytes[size_t(i)] != before[size_t(i)];
            if (differs) changed.push_back(i);
            if (differs && !marks[size_t(i)]) unmarked.push_back(i);
            // A mark on an unchanged byte is stray only if it is new: a fuel byte still marked
            // from the previous run has marksBefore set and is passed over.
            if (!differs && marks[size_t(i)] && !marksBefore[size_t(i)]) strayMarks.push_back(i);
        }
        EXPECT_EQ(unmarked, std::vector<int>{}) << map << ": every changed byte is marked";
        EXPECT_EQ(strayMarks, std::vector<int>{}) << map << ": and nothing else";
        return changed;
    }
    // The block's cells in the box and in the program.
    std::pair<std::vector<int>, std::vector<int>> cells(const image::MapBlock &block) {
        // Rows and columns count from 1 and both ends are included, so a block of 3 rows by 4
        // columns with adjoining one-byte cells gives 12 entries a side. The two sides are read
        // one after the other, so the transfer must be over before the call.
        std::vector<int> box, pc;
        sim->with([&](boxsim::Box &b) {
            for (int i = block.cellByte(1, 1); i <= block.cellByte(block.rows, block.cols); ++i)
                box.push_back(b.image[size_t(i)]);
        });
        for (int i = block.cellByte(1, 1); i <= block.cellByte(block.rows, block.cols); ++i)
            pc.push_back(image::imageState().CardBytes[size_t(i)]);
        return {box, pc};
    }
    // Uses up the messages as it counts, so a second call sees only what was said since.
    int exitQuestions() { return int(newMessages().filter(kExitQuestion).size()); }
};

TEST_F(GeneratedMaps, OnlineTheFastWriteTakesEveryGeneratedByteToTheBox) {
    const auto w = startProgram();
    openBaseMap(w);
    // Gives the box the opened map first, so that a later difference between the two images comes
    // from the generated maps.
    w.comm().Write_bin_command_cmd.click();
    // ONLINE, its dialog closed without a transfer.
    fakes->clock->onProcessEvents = [this] {
        // Runs whenever the ONLINE click below processes events. The loaded test comes first, so
        // the form is only asked for once it exists, and the answered flag keeps the dialog from
        // being closed again.
        if (ui::forms().loaded<logwin::Online_dialog>() && ui::form<logwin::Online_dialog>().shown() &&
            !app().stream.Online_dialog_answered)
            app().forms.close<logwin::Online_dialog>();
    };
    logWindow().online().cmd_ONLINE_Click();
    // Taken off again so that later event processing doesn't close dialogs.
    fakes->clock->onProcessEvents = nullptr;
    ASSERT_TRUE(app().stream.Box_Online);
    stream(1.0);

    stepTo(guide().AutoFuel_frame);
    EXPECT_FALSE(generate(guide().Generate_Autofuel_cmd, "fuel").empty());
    EXPECT_TRUE(w.comm().rs232_text.text().startsWith("< Fuel map generated, "))
        << w.comm().rs232_text.text().toStdString();
    EXPECT_TRUE(w.comm().rs232_text.text().contains("to the box"));
    stream(0.4);
    // Fired by hand instead of waiting for its interval; the comparison below relies on the write
    // having been made here.
    boxlink::onlineSession().Delayed_Write_Timer.fire();
    const auto fuel = cells(image::fuelMapBlock());
    EXPECT_EQ(fuel.first, fuel.second) << "the box holds the generated fuel map";
    EXPECT_EQ(w.comm().rs232_text.text(), "< Settings updated >");

    stepTo(guide().AutoIgnition_frame);
    const image::MapBlock block = image::ignitionMapBlock();
    const std::vector<int> changed = generate(guide().Generate_Autoignition_cmd, "ignition");
    EXPECT_GT(changed.size(), 39u) << "more than the smoothed edge";
    stream(0.4);
    boxlink::onlineSession().Delayed_Write_Timer.fire();
    const auto ignition = cells(block);
    EXPECT_EQ(int(ignition.first.size()), block.rows * block.cols);
    EXPECT_EQ(ignition.first, ignition.second) << "the box holds every ignition cell";
    // Looks at the whole image, so marks left over from the fuel map would fail here as well as
    // those of the ignition map.
    EXPECT_TRUE(std::all_of(image::imageState().CardByte_marks.begin(),
                            image::imageState().CardByte_marks.end(), [](uint8_t m) { return m == 0; }));
    EXPECT_EQ(joined(errorLines()), "");
}

TEST_F(GeneratedMaps, OfflineClosingAsksUntilWriteSendsThem) {
    const auto w = startProgram();
    openBaseMap(w);
    stepTo(guide().AutoFuel_frame);
    generate(guide().Generate_Autofuel_cmd, "fuel");
    EXPECT_TRUE(w.comm().rs232_text.text().endsWith("not in the box yet, use WRITE >"))
        << w.comm().rs232_text.text().toStdString();
    stepTo(guide().AutoIgnition_frame);
    generate(guide().Generate_Autoignition_cmd, "ignition");

    newMessages();
    // Cancel makes close return false and keeps the program open, which the WRITE below needs. Two
    // changed maps still give a single question.
    fakes->messages->answers.push_back(platform::Answer::Cancel);
    EXPECT_FALSE(ui::forms().close<mainwin::BoostProgMain>());
    EXPECT_EQ(exitQuestions(), 1);

    w.comm().Write_bin_command_cmd.click();
    for (const image::MapBlock &block : {image::fuelMapBlock(), image::ignitionMapBlock()}) {
        const auto c = cells(block);
        EXPECT_EQ(c.first, c.second) << "WRITE sent the generated map";
    }
    // No answer is queued for this close, because no question is expected once WRITE has sent both
    // maps.
    newMessages();
    EXPECT_TRUE(ui::forms().close<mainwin::BoostProgMain>());
    EXPECT_EQ(exitQuestions(), 0);
}

} // namespace
