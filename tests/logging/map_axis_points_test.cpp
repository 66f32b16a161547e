// The break-points of a map's axes as the views show them: rpm in whole rpm, load through
// the map's load sensor, nothing read for a slot without a sensor.
#include "core/Context.h"
#include "logging/LogState.h"
#include "logging/MapAxisPoints.h"
#include "support/AppFixture.h"
#include "support/SensorFixtures.h"

namespace {

class MapAxisPoints : public testing_support::AppFixture {
protected:
    MapAxisPoints() {
        logging::state().an_sel[3] = 9;
        testing_support::setLinearSensor(9, "LIN", "0.5", "-1", "1");
        logging::state().Log_Sens_Def_Tab[9][4] = "kPa";
    }
    image::Bytes bytes{};
};

TEST_F(MapAxisPoints, RpmPointsAreWholeRpmHalvesUp) {
    const std::pair<int, const char *> cases[] = {{0, "0"}, {1, "63"}, {8, "500"}, {255, "15938"}};
    for (const auto &[point, text] : cases)
        EXPECT_EQ(logging::rpmText(point), text) << point;
}

TEST_F(MapAxisPoints, AxesReadTheirStepsFromTheBlock) {
    const image::MapBlock block{10, 3, 2};
    bytes[11] = 8;
    bytes[12] = 128;
    bytes[13] = 128; // capped
    bytes[15] = 3;   // the load axis's start
    bytes[16] = 4;
    const image::Image image(bytes);
    EXPECT_EQ(logging::rpmAxisTexts(image, block), (std::vector<QString>{"500", "8500", "15938"}));
    // 0.5 per unit from -1, one decimal: 3 -> 0.5, 7 -> 2.5.
    EXPECT_EQ(logging::loadAxisTexts(logging::state(), image, block, 3),
              (std::vector<QString>{"0.5", "2.5"}));
    EXPECT_EQ(logging::loadAxisTexts(logging::state(), image, block, 99), (std::vector<QString>{"", ""}))
        << "RPM has no sensor";
}

// Before, a point whose last decimal is 0 was printed short: "0.1" among "0.05" and "0.15".
TEST_F(MapAxisPoints, LoadPointsAllShowTheSensorsDecimals) {
    const image::MapBlock block{10, 1, 3};
    bytes[13] = 2; // the load axis's start
    bytes[14] = 2;
    bytes[15] = 2;
    const image::Image image(bytes);
    // 0.025 per point: points 2, 4 and 6.
    const std::pair<const char *, std::vector<QString>> cases[] = {
        {"2", {"0.05", "0.10", "0.15"}},
        {"3", {"0.050", "0.100", "0.150"}},
    };
    for (const auto &[decimals, texts] : cases) {
        testing_support::setLinearSensor(9, "LIN", "0.025", "0", decimals);
        EXPECT_EQ(logging::loadAxisTexts(logging::state(), image, block, 3), texts) << decimals;
    }
}

TEST_F(MapAxisPoints, LoadStepAndUnitComeFromTheSlotsSensor) {
    EXPECT_EQ(logging::loadStepValue(logging::state(), 3, 16), 8.0);
    EXPECT_EQ(logging::loadUnit(logging::state(), 3), "kPa");
    EXPECT_FALSE(logging::loadStepValue(logging::state(), 99, 16));
    EXPECT_FALSE(logging::loadUnit(logging::state(), 99));
}

} // namespace
