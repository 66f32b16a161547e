// The guide's fuel calculator frame: its captions follow the inputs, decimal commas are
// corrected in the boxes that take them, Enter in an rpm box keeps the points increasing,
// and the tuning window's engine configuration sets its mode label and figures.
#include "app/App.h"
#include "core/CoreState.h"
#include "guide/GuideFixture.h"
#include "ui/RefreshPort.h"

namespace {

using testing_support::GuideFixture;

// Checks the figures in the guide's fuel calculator through the captions the user sees. Tests
// change an option, a text box or the core's fuel mode, then compare the captions, and where
// rounding would hide a difference the raw figures. The changes made in the boxes reach the
// captions through the controls' own events, while a fuel mode changed after the guide exists is
// announced through the refresh port.
class FuelCalculator : public GuideFixture {
protected:
    // The order is fixed, as tests pick entries by index: air hp, fuel caption and hp, shortfall
    // caption and percent, then the pulse or rev limit caption and its value. mid(3) therefore
    // means the warnings alone.
    QStringList captions() {
        auto &g = guide();
        return {g.Air_hp_label[1].caption(),     g.Fuel_hp_label[0].caption(),
                g.Fuel_hp_label[1].caption(),    g.Under_fuel_lable[0].caption(),
                g.Under_fuel_lable[1].caption(), g.Max_fuel_lable[0].caption(),
                g.Max_fuel_lable[1].caption()};
    }
    void enterInRpmBox(int i) { guide().MaxRPM_txt[i].keyUp(13); }
};

TEST_F(FuelCalculator, DefaultsShowTheFiguresWithoutWarning) {
    EXPECT_EQ(captions(), (QStringList{"159hp", "The fuel is enough for: ", "224hp", "", "",
                                       "Max fuel pulse length at max MAP: ", "14.3 ms"}));
    EXPECT_EQ(guide().Air_hp_label[0].caption(), "The air will be enough for:");
}

TEST_F(FuelCalculator, SemiSequentialHalvesThePulse) {
    // Set before this test first asks for the guide. 7.8 ms is more than half of 14.3 ms, so part
    // of the pulse length is not halved.
    app().core.Sequential_fuel = 0;
    EXPECT_EQ(captions()[6], "7.8 ms");
    EXPECT_EQ(captions()[4], "");
}

TEST_F(FuelCalculator, E85AndAHigherMapWarnOfTheShortfall) {
    auto &g = guide();
    g.FuelType_option[1].setValue(true);
    EXPECT_EQ(g.figures().fuelCapacity, 185);
    EXPECT_EQ(captions(),
              (QStringList{"159hp", "The fuel is enough for: ", "173hp",
                           "Not enough fuel capacity by: ", "6%", "You can only rev to: ", "6604 rpm"}));

    // Back on the first fuel at twice the pressure, the air figure doubles from 159 to 318 hp. 224
    // hp of fuel is then about 30% short.
    g.FuelType_option[0].setValue(true);
    g.max_MAP_txt.setText("2,0");
    EXPECT_EQ(g.max_MAP_txt.text(), "2.0") << "the decimal comma is corrected in the box";
    EXPECT_EQ(g.figures().airHp, 318);
    EXPECT_EQ(captions().mid(3), (QStringList{"Not enough fuel capacity by: ", "30%", "", ""}));
    // The pulse shortfall and the rev limit are missing until Enter in an rpm box; from then on
    // the percent caption holds two shortfalls, 37% and 30%.
    enterInRpmBox(2);
    EXPECT_DOUBLE_EQ(g.figures().pulseAtMaxMap, 26.21);
    EXPECT_EQ(captions().mid(3),
              (QStringList{"Not enough fuel capacity by: ", "37%/30%", "You can only rev to: ", "4378 rpm"}));
}

TEST_F(FuelCalculator, DecimalCommasAreCorrectedWhereTheCalculationsReadThem) {
    auto &g = guide();
    g.lambda_txt.setText("0,9");
    g.FuelP_txt.setText("3,5");
    g.InjectorOffset_txt.setText("1,2");
    g.idle_MAP_txt.setText("0,2");
    EXPECT_EQ(g.lambda_txt.text(), "0.9");
    EXPECT_EQ(g.FuelP_txt.text(), "3.5");
    EXPECT_EQ(g.InjectorOffset_txt.text(), "1,2") << "corrected only by the generator";
    EXPECT_EQ(g.idle_MAP_txt.text(), "0,2") << "never corrected";
    EXPECT_EQ(g.figures().fuelCapacity, 233); // 1200 x 0.9 / 5 x sqrt(3.5 / 3)
}

TEST_F(FuelCalculator, EnterKeepsTheRpmPointsIncreasing) {
    auto &g = guide();
    const QStringList typed{"5000", "4000", "3000", "6500", "7000"};
    for (int i = 0; i < 5; ++i)
        g.MaxRPM_txt[i].setText(typed[i]);
    g.MaxRPM_txt[1].keyUp(65);
    EXPECT_EQ(g.MaxRPM_txt[1].text(), "4000") << "only Enter corrects";
    // Each point not above its left neighbour becomes that neighbour plus one: 4000 turns into
    // 5001, then 3000 into 5002. 6500 is already higher, so it and 7000 stay.
    enterInRpmBox(1);
    QStringList now;
    for (int i = 0; i < 5; ++i)
        now << g.MaxRPM_txt[i].text();
    EXPECT_EQ(now, (QStringList{"5000", "5001", "5002", "6500", "7000"}));
}

TEST_F(FuelCalculator, TheEngineConfigurationSetsTheModeAndTheFigures) {
    auto &g = guide();
    app().core.Sequential_fuel = 0;
    // The port reaches the guide although its window is never shown, so the label and figures must
    // be updated on a hidden form too.
    ui::refreshPort().showFuelMode("NOTICE!\r\nSemi sequential fuel", "Semi sequential fuel");
    ui::refreshPort().updateFuelHpLabel();
    EXPECT_EQ(g.Seq_Semiseq_fuel_label.caption(), "Semi sequential fuel");
    EXPECT_EQ(g.Max_fuel_lable[1].caption(), "7.8 ms");
    EXPECT_FALSE(g.shown());
}

} // namespace
