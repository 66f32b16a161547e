// Lists, options and check boxes bound to bit fields: a change stores only the
// field's bits, then the row's handler and the row's effects run; the image's field is
// put back onto the control through the control's own semantics.
#include "core/Context.h"
#include "image/Image.h"
#include "image/ImageState.h"
#include "settings/BoundControls.h"
#include "support/AppFixture.h"
#include "support/QuietCommands.h"
#include "ui/Form.h"

namespace {

using namespace settings;

// Both interfaces write into one list, so a test can check the order of calls across them. The
// undo entry also carries byte 5 as it stood at the snapshot, which shows whether the snapshot
// came before the store.
struct RecordedMainWindow : testing_support::QuietCommands, image::EditSink {
    void updateTabs() override { calls << "Update_Tabs"; }
    void updateAll() override { calls << "Update_All"; }
    void showMainWindow() override { calls << "show"; }
    void saveUndoSnapshot() override { calls << QString("undo %1").arg(image::imageState().CardBytes[5]); }
    void requestFastWrite(int byte) override { calls << QString("fast %1").arg(byte); }
    QStringList calls;
};

class Bound : public ui::Form {
public:
    Bound() : ui::Form("Bound") {
        buildControls();
        move(0, 0, 6000, 3000);
    }
    // The field is the two lowest bits of byte 5, so the four entries, indices 0 to 3, fill it
    // exactly.
    UI_CONTROL(BoundList, Load,
               .at(120, 120, 2000, 315)
                   .items({"Throttle", "MAP", "AUX1/12V", "AUX2/Air temp"})
                   .bits(5, 0, 2)
                   .effects(effect::Edit | effect::Relayout | effect::Undo)
                   .on([this] { handled << "Load"; }));
    BoundGroup SensorGroup{{215, 1, 1}, effect::Edit};
    // Without a `stores`, an option stands for its own index: Sensor(0) clears bit 1 of byte 215
    // and Sensor(1) sets it.
    UI_ARRAY(BoundOption, 2, Sensor, .down(120, 600, 2000, 255, 60).group(SensorGroup));
    // Option 0 stands for the bit set, as a few pairs do.
    BoundGroup CountGroup{{15, 6, 1}, 0};
    UI_CONTROL(BoundOption, OneSensor, .at(2400, 600, 2000, 255).group(CountGroup).stores(1));
    UI_CONTROL(BoundOption, TwoSensors, .at(2400, 900, 2000, 255).group(CountGroup).stores(0));
    UI_CONTROL(BoundCheck, Sync, .at(120, 1300, 2000, 255).bits(40, 3).effects(effect::Refresh));
    QStringList handled;
};

class BoundControlsTest : public testing_support::AppFixture {
protected:
    // The recorder takes both roles, main window and edit sink, before a test touches a control,
    // so every effect lands in `main.calls`.
    BoundControlsTest() {
        testing_support::InstalledCommands::install(&main);
        core::Installed<image::EditSink>::set(&main);
    }
    // Both registrations are cleared here because `main` is destroyed right after this body; a
    // pointer left installed would dangle into the next test.
    ~BoundControlsTest() override {
        testing_support::InstalledCommands::install(static_cast<RecordedMainWindow *>(nullptr));
        core::Installed<image::EditSink>::set(nullptr);
    }
    RecordedMainWindow main;
    Bound form;
    image::ImageState &s = image::imageState();
};

TEST_F(BoundControlsTest, AChoiceStoresItsFieldAndKeepsTheOtherBits) {
    struct Case {
        const char *what;
        std::function<void(Bound &)> act;
        int byte, before, after;
    };
    // Each row gives the byte before and after. In the first, 0xF1 ends in the bits 01; index 3
    // turns them into 11, giving 0xF3, and the upper six bits must survive.
    const Case cases[] = {
        {"list index into bits 0-1", [](Bound &f) { f.Load.setListIndex(3); }, 5, 0xF1, 0xF3},
        {"option 1 sets its bit", [](Bound &f) { f.Sensor[1].setValue(true); }, 215, 0x05, 0x07},
        {"option 0 clears its bit", [](Bound &f) { f.Sensor[0].setValue(true); }, 215, 0xFF, 0xFD},
        {"an option standing for 1", [](Bound &f) { f.OneSensor.setValue(true); }, 15, 0x01, 0x41},
        {"its partner standing for 0", [](Bound &f) { f.TwoSensors.setValue(true); }, 15, 0xFF, 0xBF},
        {"a ticked check box", [](Bound &f) { f.Sync.setValue(1); }, 40, 0x80, 0x88},
    };
    for (const Case &c : cases) {
        // A fresh form for each case keeps an earlier choice from leaving a control already at the
        // wanted value, where setting it would be no change.
        Bound f;
        s.CardBytes[c.byte] = static_cast<uint8_t>(c.before);
        c.act(f);
        EXPECT_EQ(s.CardBytes[c.byte], c.after) << c.what;
    }
}

TEST_F(BoundControlsTest, EffectsRunAfterTheHandlerAndOnlyWhereTheRowAsks) {
    // 0x10 is 16 and leaves the list's two bits clear. Storing index 2 makes the byte 0x12, or 18,
    // so an "undo 16" can only have been taken before the store.
    s.CardBytes[5] = 0x10;
    form.Load.setListIndex(2);
    EXPECT_EQ(form.handled, QStringList{"Load"});
    EXPECT_EQ(main.calls, (QStringList{"undo 16", "fast 5", "Update_Tabs"}))
        << "the snapshot holds the image before";
    EXPECT_EQ(s.CardByte_marks[5], 255);

    main.calls.clear();
    form.OneSensor.setValue(true);
    EXPECT_TRUE(main.calls.isEmpty());
    EXPECT_EQ(s.CardByte_marks[15], 0) << "a binding without effects stores unmarked";

    // Refresh redraws everything but, unlike Edit on the list, neither marks the byte nor asks for
    // a fast write.
    form.Sync.setValue(1);
    EXPECT_EQ(main.calls, QStringList{"Update_All"});
    EXPECT_EQ(s.CardByte_marks[40], 0);
}

TEST_F(BoundControlsTest, ShowingTheImageRunsHandlersOnlyForFieldsThatDiffer) {
    // The bytes are written directly, so the controls lag behind until `showImage`: 0xF1 holds
    // index 1, and 0x02, 0x40 and 0x08 each set the one bit their control reads.
    s.CardBytes[5] = 0xF1;
    s.CardBytes[215] = 0x02;
    s.CardBytes[15] = 0x40;
    s.CardBytes[40] = 0x08;
    for (BoundControl *b : boundControls(form))
        b->showImage();
    EXPECT_EQ(form.Load.listIndex(), 1);
    EXPECT_TRUE(form.Sensor[1].value());
    EXPECT_FALSE(form.Sensor[0].value());
    EXPECT_TRUE(form.OneSensor.value());
    EXPECT_EQ(form.Sync.value(), 1);
    EXPECT_EQ(form.handled, QStringList{"Load"});

    form.handled.clear();
    for (BoundControl *b : boundControls(form))
        b->showImage();
    EXPECT_TRUE(form.handled.isEmpty()) << "an unchanged field runs no handler";
}

TEST_F(BoundControlsTest, AFieldTheControlCannotShowIsRefusedAndNothingIsStored) {
    form.Load.clear();
    form.Load.addItem("Throttle");
    form.Load.addItem("MAP");
    s.CardBytes[5] = 0xF3; // index 3 of a two-entry list
    // The stored index 3 has no entry, so showing it throws. The list stays without a selection
    // and the byte keeps its value, so a failed display loses no setting.
    EXPECT_ANY_THROW(form.Load.showImage());
    EXPECT_EQ(form.Load.listIndex(), -1);
    EXPECT_EQ(s.CardBytes[5], 0xF3);
    EXPECT_TRUE(form.handled.isEmpty());

    // An entry beyond what the field holds is never written into the neighbouring bits.
    form.Load.addItem("AUX1/12V");
    form.Load.addItem("AUX2/Air temp");
    form.Load.addItem("fifth");
    // Index 4 is binary 100, one bit wider than the field. Written unmasked it would reach bit 2
    // of byte 5; the choice is dropped and the handler stays silent.
    form.Load.setListIndex(4);
    EXPECT_EQ(s.CardBytes[5], 0xF3);
    EXPECT_TRUE(form.handled.isEmpty());

    // The third state of a check box has no counterpart in a field of one bit.
    form.Sync.setValue(2);
    EXPECT_EQ(s.CardBytes[40], 0) << "grey stores nothing";
}

} // namespace
