// The texts of the acceleration-fuel and idle-frequency bars for their raw values.
#include <gtest/gtest.h>

#include "settings/FunctionTexts.h"

namespace {

using namespace settings;

TEST(FunctionTexts, EachBarShowsItsValueInItsFormat) {
    const struct {
        const char *what;
        // All rows share this signature, so a text that needs more than the raw value cannot join
        // the table as it stands.
        QString (*text)(int);
        int v;
        const char *shown;
    } cases[] = {
        {"threshold top", aeThresholdText, 255, "76.30"},
        {"threshold bottom", aeThresholdText, 1, "0.30"},
        {"threshold fuel top", aeFuelText, 255, "6.38"},
        {"threshold fuel zero", aeFuelText, 0, "0.00"},
        {"38 pulses", aePulsesTimeText, 38, "1.00 s@38Hz"},
        {"19 pulses", aePulsesTimeText, 19, "0.50 s@38Hz"},
        {"no pulses", aePulsesTimeText, 0, "0.00 s@38Hz"},
        {"rpm", aeRpmText, 3, "187.5"},
        {"rpm whole", aeRpmText, 16, "1000"},
        {"rpm fuel 100 %", aeRpmFuelText, 128, "100"},
        {"rpm fuel top", aeRpmFuelText, 255, "199.21875"},
        {"ignition retard top", aeIgnitionText, 15, "24"},
        {"ignition retard step", aeIgnitionText, 3, "4.8"},
        {"idle 20 Hz", idleFrequencyText, 0, "20.0"},
        {"idle 10 Hz", idleFrequencyText, 1, "10.0"},
        {"idle a third", idleFrequencyText, 2, "6.7"},
        {"idle 2.5 Hz", idleFrequencyText, 7, "2.5"},
        {"idle slowest", idleFrequencyText, 15, "1.3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.text(c.v), QString::fromLatin1(c.shown)) << c.what;
}

} // namespace
