// The PWM outputs tab: closed-loop boost control, the frequency, polarity and fuel
// correction options, the load lists with their slots, and the PWM2 fuel-correction
// table with its refresh, keys and buttons.
#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ImageSize.h"
#include "image/ImageState.h"
#include "image/PwmFuelCorrCells.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "mainwin/CompensationBars.h"
#include "mainwin/MainScroll.h"
#include "mainwin/MainWindowParts.h"
#include "mainwin/PwmPages.h"
#include "mainwin/Tables2D.h"
#include "settings/SettingsFixture.h"
#include "support/FakePlatform.h"
#include "support/RefreshProbe.h"
#include "support/SensorFixtures.h"
#include "ui/TabControl.h"

namespace {

// Sends only the key-up event, with no shift state, so an edit seen after it was made by the
// grid's key-up handler alone.
void release(ui::Grid &g, int code) {
    g.onKeyUp(code, 0);
}

using namespace settings;

// These are key codes, not characters: comma and minus are 188 and 189, and a digit's code is 48
// plus its value, so 5 is 53.
constexpr int kDigit0 = 48, kComma = 188, kMinus = 189, kDelete = 46, kEnter = 13, kArrowDown = 40;
constexpr int kBoostSensor = 8;
// Compared as a whole, so it has to match the shown message letter for letter.
const QString kRepairMessage =
    "Some errors in PWM2 extra fuel table was automatically corrected. Check and save the file";

// A step is 0 or a power of two up to 128, and other values fall to the next lower one: 3 becomes
// 2, 6 becomes 4, 255 becomes 128. Each text is the running sum as a percentage of 255: steps 4,
// 2, 0, 64 give 70, shown as 27.5. A sum above 255 shows 100.0, but that cap leaves the steps
// alone and does not count as a correction.
TEST(PwmFuelCorrCells, DutyAxisRepairsStepsAndCapsTheSum) {
    const struct {
        std::array<uint8_t, 5> steps, repaired;
        std::array<const char *, 5> texts;
        bool corrected;
    } cases[] = {
        {{4, 3, 0, 64, 255}, {4, 2, 0, 64, 128}, {"1.6", "2.4", "2.4", "27.5", "77.6"}, true},
        {{128, 128, 8, 8, 8}, {128, 128, 8, 8, 8}, {"50.2", "100.0", "100.0", "100.0", "100.0"}, false},
        {{6, 0, 0, 0, 0}, {4, 0, 0, 0, 0}, {"1.6", "1.6", "1.6", "1.6", "1.6"}, true},
    };
    for (const auto &c : cases) {
        const image::pwm2::DutyAxis axis = image::pwm2::dutyAxis(c.steps);
        EXPECT_EQ(axis.steps, c.repaired);
        for (size_t r = 0; r < 5; ++r)
            EXPECT_EQ(axis.texts[r], c.texts[r]) << r;
        EXPECT_EQ(axis.corrected, c.corrected);
    }
}

// A correction is 0.2 per step around byte 128, so byte 0 shows -25.6 and byte 255 shows 25.4.
TEST(PwmFuelCorrCells, CorrectionTextsAndTypedBytes) {
    const struct {
        uint8_t byte;
        const char *text;
    } shown[] = {{128, "0.0"}, {0, "-25.6"}, {255, "25.4"}, {129, "0.2"}, {1, "-25.4"}};
    for (const auto &c : shown)
        EXPECT_EQ(image::pwm2::correctionText(c.byte), c.text) << int(c.byte);
    // Typed values are capped to 25.4 either way, so "-30" ends at byte 1 and not at 0. A comma
    // works as the decimal mark, and text that is no number counts as zero, byte 128. "2,05" is
    // 10.25 steps and is stored as 10, giving 138.
    const struct {
        const char *typed;
        const char *capped;
        int byte;
    } typed[] = {{"30", "25.4", 255}, {"25.4", "25.4", 255}, {"-30", "-25.4", 1}, {"", "", 128},
                 {"-", "-", 128},     {"abc", "abc", 128},   {"0,3", "0,3", 129}, {"2,05", "2,05", 138}};
    for (const auto &c : typed) {
        EXPECT_EQ(image::pwm2::correctionCap(c.typed), c.capped) << c.typed;
        EXPECT_EQ(image::pwm2::correctionByte(c.typed), c.byte) << c.typed;
    }
}

// Builds the main window around one linear boost sensor and starts each test with no marks,
// recorded calls or messages, so whatever a test finds there came from its own actions.
class PwmOutputs : public testing_support::SettingsFixture {
protected:
    PwmOutputs() : main(mainwin::MainWindowParts::built()), corr(window().outputs().PWM2_FuelCorr_grid) {
        app().debugLog.open(programFile("Debug_file.log"));
        auto &log = logging::state();
        // Factor 0.01 and offset 0 make the sensor's values easy to trace: 256 steps are 2.56 bar.
        testing_support::setLinearSensor(kBoostSensor, "LIN", "0.01", "0");
        log.Log_Sens_Def_Tab[kBoostSensor][4] = "bar";
        // Log slot 3 leads to the boost sensor; choosing "MAP" in a load list later stores this
        // slot number.
        log.an_sel[3] = kBoostSensor;
        main.Init_Tabs();
        main.Update_All();
        // Has to come last, because it drops whatever the first full refresh left behind.
        settle();
    }
    std::array<uint8_t, core::kImageSize> &bytes() { return image::imageState().CardBytes; }
    std::array<uint8_t, core::kImageSize> &marks() { return image::imageState().CardByte_marks; }
    // Forgets marks, calls and messages but leaves the image bytes, slots and controls as they
    // are.
    void settle() {
        marks() = {};
        calls.clear();
        fakes->messages->shown.clear();
    }
    // Lists the marked bytes in ascending order, so comparing the result with a short list also
    // proves that no other byte was marked.
    std::vector<int> marked() const {
        std::vector<int> out;
        for (int i = 0; i < core::kImageSize; ++i)
            if (image::imageState().CardByte_marks[size_t(i)]) out.push_back(i);
        return out;
    }
    // Row 0 is the header, so the five table rows are 1 to 5. Column 0 holds the duties and column
    // 1 the corrections.
    QStringList column(int col) const {
        QStringList out;
        for (int r = 1; r <= 5; ++r)
            out << corr.textMatrix(r, col);
        return out;
    }
    // Visits another row first, so that entering the wanted row is a real row change even if it
    // was already current. The typing then starts afresh instead of adding to the earlier text.
    // Only digits, comma and minus have a key here.
    void typeInto(int row, const QString &text) {
        corr.setRow(row == 1 ? 2 : 1);
        corr.setRow(row);
        for (QChar ch : text) {
            int key = ch == ',' ? kComma : ch == '-' ? kMinus : kDigit0 + ch.digitValue();
            release(corr, key);
        }
    }
    // The second row may lie above the first, which stands for a selection dragged upwards.
    void select(int row, int rowSel) {
        corr.setRow(row);
        corr.setRowSel(rowSel);
    }

    // Declared before the grid reference because members are initialised in this order: the main
    // window is built before the outputs page is asked for its grid.
    mainwin::MainWindowParts main;
    ui::Grid &corr;
};

TEST_F(PwmOutputs, ClosedLoopBoostChangesBitZeroAndTheTableLimits) {
    core().Dataset_ID = 210; // the compensation's own limits are duties
    main.mapTabs().setTab(3);
    main.pwm().SSTab_PWM.setTab(1);
    // Every bit but bit 0 is set, so a handler that disturbed another bit would not reach 0xFF.
    bytes()[22] = 0xFE;
    main.Update_All();
    settle();
    testing_support::RefreshProbe probe;
    showLiveBox();
    window().outputs().BoostControlPICheck.setValue(1);
    EXPECT_EQ(bytes()[22], 0xFF);
    EXPECT_EQ(marked(), std::vector<int>{22});
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);
    EXPECT_TRUE(rightPanelsFollowed()) << "the re-layout";
    EXPECT_EQ(probe.refreshes, 1);
    // The compensation tab shows the boost sensor's range last.
    const mainwin::TableLimits &limits = main.tables2d().limits;
    // The reference follows the live limits, so the last check below reads what switching off has
    // put there: the duty limit of 100 again.
    EXPECT_EQ(limits.Table_max, 2.56);
    EXPECT_EQ(limits.Table_min, 0);

    window().outputs().BoostControlPICheck.setValue(0);
    EXPECT_EQ(bytes()[22], 0xFE);
    EXPECT_EQ(limits.Table_max, 100);
}

TEST_F(PwmOutputs, EachOptionChangesItsOwnBit) {
    auto &w = window();
    // The neighbouring field is filled so that an option overwriting it would show. Bit 1 then
    // turns 0x70 into 0x72, and bit 7 turns that into 0xF2.
    bytes()[188] = 0x70; // the ignition compensation's load in bits 4..6
    main.Update_All();
    settle();
    w.outputs().PWM4_Highspeed_Opt[1].setValue(true);
    EXPECT_EQ(bytes()[188], 0x72);
    w.outputs().PWM2_Polarity_Opt[1].setValue(true);
    EXPECT_EQ(bytes()[188], 0xF2);
    EXPECT_EQ(marked(), std::vector<int>{188}) << "no PWM map byte";
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 2);

    // Each table byte gets its own value, so a cleared or shifted byte would be noticed.
    for (int i = 46; i <= 58; ++i)
        bytes()[size_t(i)] = uint8_t(i);
    // This is a copy of the whole image. It can be compared at the end because switching the
    // correction on and off again also restores byte 188.
    const auto table = bytes();
    w.outputs().PWM2_FuelCorr_Opt[1].setValue(true);
    EXPECT_TRUE(corr.enabled());
    w.outputs().PWM2_FuelCorr_Opt[0].setValue(true);
    EXPECT_FALSE(corr.enabled());
    EXPECT_EQ(bytes(), table) << "the switch leaves the table";
}

TEST_F(PwmOutputs, TheRefreshSelectsTheOptionsOfByte188) {
    auto &w = window();
    // Starts from the opposite option, so the refresh has to move the selection and not merely
    // find it right.
    w.outputs().PWM2_FuelCorr_Opt[0].setValue(true);
    settle();
    // Bits 0, 1 and 3: the PWM2 frequency, the PWM4 frequency and the fuel correction.
    bytes()[188] = 0x0B;
    main.Update_All();
    EXPECT_TRUE(w.outputs().PWM2_Highspeed_Opt[1].value());
    EXPECT_TRUE(w.outputs().PWM4_Highspeed_Opt[1].value());
    EXPECT_TRUE(w.outputs().PWM2_FuelCorr_Opt[1].value());
    EXPECT_TRUE(corr.enabled());
    EXPECT_EQ(marks()[188], 0) << "showing the image changes no byte";
    EXPECT_EQ(bytes()[188], 0x0B);
}

TEST_F(PwmOutputs, TheLoadListsStoreTheirFieldAndSlot) {
    auto &w = window();
    auto &slots = image::settingsState().Slot_PWM_load;
    bytes()[186] = 0x35;
    // This list owns the upper half of byte 186: 0x35 becomes 0x75 and the lower 5 stays.
    w.pwm_combo.byIndex(2).setListIndex(7);
    EXPECT_EQ(bytes()[186], 0x75);
    EXPECT_EQ(slots[2], 99);
    EXPECT_EQ(marks()[186], 255);
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);

    bytes()[182] = 0xFF;
    // The field is bits 3 to 5: clearing them in 0xFF leaves 0xC7, and entry 2 adds 0x10, which
    // makes 0xD7.
    w.pwm_combo.byIndex(0).setListIndex(2); // "MAP"
    EXPECT_EQ(bytes()[182], 0xD7);
    EXPECT_EQ(slots[0], 3);
    // The compensation's levels show the new load's unit.
    EXPECT_EQ(main.compensation().scroll_unit_label.byIndex(92).caption(), "bar");
    EXPECT_EQ(main.compensation().scroll_unit_label.byIndex(94).caption(), "bar");

    // Moves away first, because choosing the entry already shown would run nothing.
    w.pwm_combo.byIndex(3).setListIndex(1);
    w.pwm_combo.byIndex(3).setListIndex(0); // "AFR, S"
    EXPECT_EQ(w.pwm_combo.byIndex(3).list(0), "AFR, S");
    EXPECT_EQ(slots[3], 1);
    w.pwm_combo.byIndex(4).setListIndex(6); // the empty entry
    EXPECT_EQ(bytes()[187] >> 4, 6);
    EXPECT_EQ(slots[4], 99);

    // The entry already shown runs nothing.
    slots[4] = 42;
    // A handler run would have put 99 back over the 42.
    w.pwm_combo.byIndex(4).setListIndex(6);
    EXPECT_EQ(slots[4], 42);
}

TEST_F(PwmOutputs, TheRefreshRepairsTheCorrectionTable) {
    // Only the second and last steps are not allowed values, so bytes 50 and 53 are the ones to be
    // repaired and marked, besides 46 and 48.
    const std::array<uint8_t, 5> steps{4, 3, 0, 64, 255};
    std::copy(steps.begin(), steps.end(), bytes().begin() + 49);
    bytes()[54] = 128;
    bytes()[55] = 0;
    bytes()[56] = 255;
    bytes()[46] = 7;
    bytes()[48] = 9;
    main.Update_All();
    EXPECT_EQ((std::vector<int>(bytes().begin() + 49, bytes().begin() + 54)),
              (std::vector<int>{4, 2, 0, 64, 128}));
    EXPECT_EQ(column(0), (QStringList{"1.6", "2.4", "2.4", "27.5", "77.6"}));
    EXPECT_EQ(column(1).mid(0, 3), (QStringList{"0.0", "-25.6", "25.4"}));
    EXPECT_EQ(fakes->messages->texts(), QStringList{kRepairMessage});
    EXPECT_EQ(bytes()[46], 1);
    EXPECT_EQ(bytes()[48], 5);
    // The remembered value is the running sum that the row shows, not the byte's own share, which
    // would be 50.2 for step 128.
    EXPECT_EQ(image::settingsState().CardByte_shown_value[53], 77.6);
    // The repaired bytes are marked: the box does not hold them yet.
    for (int i = 46; i <= 58; ++i)
        EXPECT_EQ(marks()[size_t(i)], i == 46 || i == 48 || i == 50 || i == 53 ? 255 : 0) << i;

    settle();
    // These steps are all allowed. Their sum of 280 only caps the texts, so no message may appear.
    const std::array<uint8_t, 5> capped{128, 128, 8, 8, 8};
    std::copy(capped.begin(), capped.end(), bytes().begin() + 49);
    main.Update_All();
    EXPECT_EQ(column(0), (QStringList{"50.2", "100.0", "100.0", "100.0", "100.0"}));
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(PwmOutputs, TypingEditsTheCorrectionOfTheCurrentRow) {
    const struct {
        const char *typed;
        const char *shown;
        int byte;
    } cases[] = {{"30", "25.4", 255}, {"-30", "-25.4", 1}, {"0,3", "0,3", 129}};
    // All three entries go to row 2, whose correction is byte 55; the corrections of rows 1 to 5
    // are bytes 54 to 58.
    for (const auto &c : cases) {
        typeInto(2, c.typed);
        EXPECT_EQ(corr.textMatrix(2, 1), c.shown) << c.typed;
        EXPECT_EQ(bytes()[55], c.byte) << c.typed;
        EXPECT_EQ(marks()[55], 255) << c.typed;
    }
    EXPECT_EQ(main.tables2d().limits.Table_max, 25.4);
    EXPECT_EQ(main.tables2d().limits.Table_min, -25.4);
    release(corr, kEnter);
    // While typing, the cell keeps the user's "0,3". Enter redraws it from byte 129, which is one
    // step of 0.2.
    EXPECT_EQ(corr.textMatrix(2, 1), "0.2") << "the redraw";
    EXPECT_EQ(corr.row(), 3);
    // Moves the byte away from 128 first, so that Delete has something to reset.
    typeInto(4, "5");
    int del = kDelete;
    release(corr, del);
    EXPECT_EQ(bytes()[57], 128);

    // Enter on the last row writes and redraws there.
    corr.setRow(5);
    calls.clear();
    release(corr, kEnter);
    EXPECT_EQ(corr.row(), 5);
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);
}

TEST_F(PwmOutputs, TypingOverASelectionEditsTheCurrentRowsCorrectionOnly) {
    const auto before = bytes();
    const QStringList duties = column(0);
    corr.setRow(1);
    corr.setRow(2);
    corr.setCol(0);
    // Rows 2 to 4 are now selected in the duty column, with row 2 current.
    corr.setRowSel(4);
    release(corr, kDigit0 + 5);
    EXPECT_EQ(corr.textMatrix(2, 1), "5");
    EXPECT_EQ(column(0), duties) << "the duty column takes no typing";
    // 5 divided by 0.2 is 25 steps above the middle.
    EXPECT_EQ(bytes()[55], 128 + 25);
    EXPECT_EQ(bytes()[56], before[56]);
    EXPECT_EQ(bytes()[57], before[57]);
    EXPECT_EQ(marked(), std::vector<int>{55});
}

TEST_F(PwmOutputs, KeysWithoutARowOrOutsideTheEditorWriteNothing) {
    const auto before = bytes();
    // The duty column shows break-points; typing still edits the correction.
    corr.setRow(3);
    corr.setCol(0);
    release(corr, kArrowDown);
    EXPECT_EQ(bytes(), before) << "an arrow stores nothing";
    corr.setRow(0);
    release(corr, kDigit0 + 9);
    EXPECT_EQ(bytes(), before) << "the header row has no correction";
    EXPECT_TRUE(marked().empty());
}

TEST_F(PwmOutputs, TheButtonsStepTheSelectedRows) {
    auto &w = window();
    // Writes the image directly without a refresh, so the results below show that the buttons work
    // from the bytes and not from the grid's texts.
    auto setSteps = [&](std::array<uint8_t, 5> s) { std::copy(s.begin(), s.end(), bytes().begin() + 49); };
    setSteps({0, 64, 128, 1, 2});
    select(3, 1); // dragged upwards
    w.outputs().PWM_Inc_cmd.click();
    // One press doubles a step: 0 becomes 1, 64 becomes 128, and 128 stays at the top. The byte
    // that stays is marked all the same.
    EXPECT_EQ((std::vector<int>(bytes().begin() + 49, bytes().begin() + 52)),
              (std::vector<int>{1, 128, 128}));
    EXPECT_EQ(marked(), (std::vector<int>{49, 50, 51}));

    setSteps({1, 2, 1, 2, 4});
    settle();
    select(1, 3);
    w.outputs().PWM_Dec_cmd.click();
    // One press halves a step. The first row may go down to 0, while the third row stays at 1. The
    // three rows together cause a single write.
    EXPECT_EQ((std::vector<int>(bytes().begin() + 49, bytes().begin() + 52)), (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(callsOf("Write_Fast_while_logging"), 1);

    settle();
    bytes()[54] = 255;
    bytes()[55] = 0;
    select(1, 1);
    w.outputs().Fuel_Inc_cmd.click();
    select(2, 2);
    w.outputs().Fuel_Dec_cmd.click();
    // Both ends hold instead of wrapping around, and both bytes are still marked.
    EXPECT_EQ(bytes()[54], 255);
    EXPECT_EQ(bytes()[55], 0);
    EXPECT_EQ(marked(), (std::vector<int>{54, 55}));

    // The header row's place holds the table's count byte: the buttons pass it over.
    settle();
    select(0, 1);
    w.outputs().PWM_Inc_cmd.click();
    EXPECT_EQ(bytes()[48], 5);
    EXPECT_EQ(marked(), std::vector<int>{49});
}

} // namespace
