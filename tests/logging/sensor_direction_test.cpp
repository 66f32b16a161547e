// Whether a sensor falls: judged at raw 0 and raw 32767 through its definition.
#include <gtest/gtest.h>

#include "logging/LogState.h"
#include "logging/SensorDirection.h"
#include "support/AppFixture.h"
#include "support/SensorFixtures.h"

namespace {

using namespace testing_support;

// Gives the suite the shared application fixture under its own name.
class SensorDirection : public AppFixture {};

// Equal values at both ends count as not falling, and so does a kind that cannot be evaluated. The
// comparison is therefore strict, and a missing result must not pass for a low one.
TEST_F(SensorDirection, FallingOnlyWhenRawZeroGivesMore) {
    const struct {
        const char *what;
        std::function<void()> define;
        bool falling;
    } cases[] = {
        {"NTC: 120 at raw 0, -20 at raw 32767", [] { setLinearSensor(5, "LIN", "-0.546889", "120", "1"); },
         true},
        {"rising linear", [] { setLinearSensor(5, "LIN", "0.1", "-40"); }, false},
        {"the same value at both ends", [] { setLinearSensor(5, "LIN", "0", "25"); }, false},
        {"falling table", [] { setTableSensor(5, fallingTable()); }, true},
        {"rising table", [] { setTableSensor(5, risingTable()); }, false},
        {"unknown kind", [] { setLinearSensor(5, "XYZ", "-1", "0"); }, false},
    };
    // Each case redefines sensor 5 before it is judged, so nothing depends on the definition of
    // the case before.
    for (const auto &c : cases) {
        c.define();
        EXPECT_EQ(logging::sensorFalling(logging::state(), 5), c.falling) << c.what;
    }
    EXPECT_FALSE(logging::sensorFalling(logging::state(), -1)) << "no sensor";
}

// A slot has no direction of its own: an_sel names its sensor, and that sensor decides. Remapping
// slot 4 from 8 to 9 changes the answer while sensor 8 stays as it was.
TEST_F(SensorDirection, ASlotFollowsItsMappingAndRpmHasNoSensor) {
    setLinearSensor(8, "LIN", "-0.5", "100");
    logging::state().an_sel[4] = 8;
    EXPECT_TRUE(logging::slotFalling(logging::state(), 4));
    logging::state().an_sel[4] = 9; // undefined: no kind
    EXPECT_FALSE(logging::slotFalling(logging::state(), 4));
    EXPECT_FALSE(logging::slotFalling(logging::state(), 99)) << "RPM, past the end of an_sel";
}

} // namespace
