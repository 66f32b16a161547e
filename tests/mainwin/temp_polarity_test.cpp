// The direction of the warning sliders: a falling sensor turns its sliders from 255 to
// 0 and swaps their low and high captions; the bytes keep their values.
#include <algorithm>

#include "image/Image.h"
#include "image/ImageState.h"
#include "image/SettingsState.h"
#include "logging/LogState.h"
#include "mainwin/CompensationBars.h"
#include "mainwin/MainWindowParts.h"
#include "settings/SettingsFixture.h"
#include "support/SensorFixtures.h"

namespace {

using testing_support::SettingsFixture;

constexpr int kCoolant = 20, kAux1 = 21, kAux2 = 22, kComp2 = 23;

// Wires four sensors to an_sel entries 4 to 7 and starts them all rising. A test then redefines a
// sensor, calls Update_Temp_Polarity and compares slider ranges, values and captions with the
// bytes recorded in before.
class TempPolarity : public SettingsFixture {
protected:
    TempPolarity() {
        auto &log = logging::state();
        log.an_sel[4] = kCoolant;
        log.an_sel[5] = kAux1;
        log.an_sel[6] = kAux2;
        log.an_sel[7] = kComp2;
        for (int s : {kCoolant, kAux1, kAux2, kComp2})
            rising(s);
        // The warning bytes 986 to 995 get the distinct values 86 to 95. None equals its own
        // mirror image, so a slider that flipped its value along with its range, such as 86 to
        // 169, would be caught.
        for (int b = 986; b <= 995; ++b)
            image::imageState().CardBytes[size_t(b)] = uint8_t(b - 900);
        image::imageState().CardBytes[96] = 40;
        image::imageState().CardBytes[98] = 200;
        // Must be the last step of the setup, so that the copy includes the bytes set above.
        before = image::imageState().CardBytes;
    }
    // Runs from -40 at raw 0 to about 88 at raw 32767, where raw / 128 is almost 256.
    static void rising(int s) { testing_support::setLinearSensor(s, "LIN", "0.5", "-40", "1"); }
    // 120 at raw 0, -20 at raw 32767.
    static void falling(int s) { testing_support::setLinearSensor(s, "LIN", "-0.546889", "120", "1"); }
    mainwin::MainWindowParts main() { return {}; }
    settings::SettingScroll &slider(int b) { return window().tabs().scroll.byIndex(b); }
    QString caption(int b) { return window().tabs().scroll_label.byIndex(b).caption(); }
    // Turning swaps the ends of the range but must leave the value alone, since the value is the
    // image byte itself.
    void expectTurned(int b, bool down) {
        EXPECT_EQ(slider(b).min(), down ? 255 : 0) << b;
        EXPECT_EQ(slider(b).max(), down ? 0 : 255) << b;
        EXPECT_EQ(slider(b).value(), b - 900) << b;
    }

    image::Bytes before{};
};

TEST_F(TempPolarity, AFallingCoolantSensorTurnsItsSlidersAndSwapsTheirCaptions) {
    const auto &flags = image::settingsState().Sensor_falling;
    falling(kCoolant);
    main().Update_Temp_Polarity();
    EXPECT_TRUE(flags.coolant);
    expectTurned(986, true);
    expectTurned(987, true);
    EXPECT_EQ(caption(986), "Coolant high");
    EXPECT_EQ(caption(987), "Coolant low");
    EXPECT_EQ(image::imageState().CardBytes, before) << "no byte changes";
    EXPECT_TRUE(std::all_of(image::imageState().CardByte_marks.begin(),
                            image::imageState().CardByte_marks.end(), [](int m) { return m == 0; }));

    // Rising again, and equal values at both ends count as rising; the re-layout runs it first.
    for (const char *gain : {"0.5", "0"}) {
        // Both passes start from a turned slider, so the checks below prove a real turn back and
        // not a state left by the previous pass.
        falling(kCoolant);
        main().Update_Temp_Polarity();
        // With gain 0 the sensor gives 25 at both ends. The comparison therefore has to be strict:
        // equal ends do not count as falling.
        testing_support::setLinearSensor(kCoolant, "LIN", gain, "25");
        main().Update_Tabs();
        EXPECT_FALSE(flags.coolant) << gain;
        expectTurned(986, false);
        expectTurned(987, false);
        EXPECT_EQ(caption(986), "Coolant low");
        EXPECT_EQ(caption(987), "Coolant high");
    }
}

TEST_F(TempPolarity, BatteryCaptionsAreFixedAndAirTempFollowsAux2) {
    // The third case is the telling one: aux 1 falls alone, its flag is set, and yet the air
    // temperature sliders stay unturned. The first two cases could not tell which sensor they
    // follow.
    const struct { bool aux1Falling, aux2Falling; } cases[] = {{false, false}, {true, true}, {true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.aux1Falling << c.aux2Falling);
        c.aux1Falling ? falling(kAux1) : rising(kAux1);
        c.aux2Falling ? falling(kAux2) : rising(kAux2);
        main().Update_Temp_Polarity();
        EXPECT_EQ(image::settingsState().Sensor_falling.aux1, c.aux1Falling);
        EXPECT_EQ(image::settingsState().Sensor_falling.aux2, c.aux2Falling);
        EXPECT_EQ(caption(988), "Bat M low");
        EXPECT_EQ(caption(989), "Bat M high");
        EXPECT_EQ(caption(992), "Bat S low");
        EXPECT_EQ(caption(993), "Bat S high");
        for (int b : {988, 989, 992, 993})
            EXPECT_EQ(slider(b).min(), 0) << "never turned";
        for (int b : {990, 991, 994, 995})
            expectTurned(b, c.aux2Falling);
        const bool f = c.aux2Falling;
        EXPECT_EQ(caption(990), f ? "IAT M high" : "IAT M low");
        EXPECT_EQ(caption(991), f ? "IAT M low" : "IAT M high");
        EXPECT_EQ(caption(994), f ? "IAT S high" : "IAT S low");
        EXPECT_EQ(caption(995), f ? "IAT S low" : "IAT S high");
    }
}

TEST_F(TempPolarity, AFallingAux2RedrawsItsHighLevelsAtEveryCall) {
    falling(kAux2);
    main().Update_Temp_Polarity();
    for (const bool aux2Falling : {true, false}) {
        aux2Falling ? falling(kAux2) : rising(kAux2);
        main().Update_Temp_Polarity(); // the same direction again: no value changes
        calls.clear();
        // The direction is already settled, so neither range nor value changes in the next call. A
        // redraw that relied on a change event would leave this marker text in place.
        for (int b : {990, 991, 994, 995})
            window().tabs().scroll_text.byIndex(b).setText("stale");
        main().Update_Temp_Polarity();
        // Every turned slider shows the image's value again.
        for (int b : {990, 991, 994, 995})
            EXPECT_NE(window().tabs().scroll_text.byIndex(b).text(), "stale") << b;
    }
}

TEST_F(TempPolarity, TheSecondIgnitionCompensationBarsFollowItsSensorButNotRpm) {
    // The reference outlives the temporary returned by main(), so the bars must belong to the
    // lasting window and not to that object.
    auto &bars = main().compensation().scroll;
    auto &s = image::settingsState();
    s.Slot_Ign_comp2 = 7;
    falling(kComp2);
    main().Update_Temp_Polarity();
    for (int b : {96, 98}) {
        EXPECT_EQ(bars.byIndex(b).min(), 255) << b;
        EXPECT_EQ(bars.byIndex(b).max(), 0) << b;
        EXPECT_EQ(bars.byIndex(b).value(), image::imageState().CardBytes[size_t(b)]) << b;
    }

    // RPM has no sensor: the bars stay as they are while the sliders are turned.
    s.Slot_Ign_comp2 = 99;
    // If the code still looked up the old sensor, this rising definition would turn the bars back
    // to 0 to 255. Their staying at 255 to 0 shows that the lookup is skipped.
    rising(kComp2);
    falling(kCoolant);
    falling(kAux2);
    // Changed in the image alone. The bar still reading 40 afterwards shows that it was not
    // reloaded, while the sliders checked below are turned by the same call.
    image::imageState().CardBytes[96] = 41;
    main().Update_Temp_Polarity();
    EXPECT_EQ(bars.byIndex(96).min(), 255);
    EXPECT_EQ(bars.byIndex(96).value(), 40);
    EXPECT_EQ(bars.byIndex(98).max(), 0);
    expectTurned(986, true);
    expectTurned(995, true);
    EXPECT_EQ(caption(993), "Bat S high");
    EXPECT_TRUE(debugLines().isEmpty());
}

} // namespace
