// Which tool panels the column beside the map tabs shows, and how load captions read.
#include <gtest/gtest.h>

#include "mainwin/RightPanels.h"

namespace {

using mainwin::BoxPlacement;
using mainwin::CaptionStart;
using mainwin::ColourTexts;
using mainwin::PanelStep;
using mainwin::RightPanels;
using mainwin::SensorText;

// Checks two free functions that decide what the column of tool panels shows, called with plain
// values and no window built. rightPanelsFor turns a main tab, an inner tab and the fuel tab set's
// visibility into one RightPanels value: flags, where the live boxes go, colour texts, and the
// caption steps to run. captionStart then takes such a step with a slot and a list text, and
// yields the caption's beginning plus a SensorText. That SensorText tells sensorText how much of
// the sensor's name and unit to append.
TEST(RightPanels, EachTabShowsItsPanelsAndCaptions) {
    const struct {
        int main, sub;
        bool fuelTabsVisible;
        RightPanels expected;
    } cases[] = {
        {0, -1, true, {false, false, false, true, BoxPlacement::Bottom, {}, {}}},
        {1,
         0,
         true,
         {false, true, true, false, BoxPlacement::ThreeD, ColourTexts::Ignition, {PanelStep::IgnLoad}}},
        {1, 1, true, {true, false, false, false, BoxPlacement::Bottom, {}, {PanelStep::IgnComp1}}},
        {1, 2, true, {false, false, false, false, BoxPlacement::Bottom, {}, {PanelStep::IgnComp2}}},
        {2,
         0,
         false,
         {false, true, true, false, BoxPlacement::ThreeD, ColourTexts::Fuel, {PanelStep::FuelLoad}}},
        // The table tools follow the fuel tab set on the tables' pages.
        {2,
         1,
         true,
         {true,
          false,
          false,
          false,
          BoxPlacement::Bottom,
          {},
          {PanelStep::FuelMapLimits, PanelStep::FuelComp1}}},
        {2,
         1,
         false,
         {false,
          false,
          false,
          false,
          BoxPlacement::Bottom,
          {},
          {PanelStep::FuelMapLimits, PanelStep::FuelComp1}}},
        // The 2nd compensation leaves the boxes where the view before put them.
        {2,
         2,
         true,
         {true,
          false,
          false,
          false,
          BoxPlacement::Unchanged,
          {},
          {PanelStep::FuelMap2Limits, PanelStep::FuelComp2}}},
        {2, 3, true, {true, false, false, false, BoxPlacement::Unchanged, {}, {}}},
        {2,
         4,
         true,
         {true, false, false, false, BoxPlacement::Bottom, {}, {PanelStep::Lambda, PanelStep::LambdaSensor}}},
        {3,
         0,
         true,
         {true,
          false,
          false,
          false,
          BoxPlacement::Bottom,
          {},
          {PanelStep::Pwm1, PanelStep::BoostSensor, PanelStep::PwmMapLimits}}},
        {3, 1, true, {false, false, false, false, BoxPlacement::Bottom, {}, {PanelStep::PwmComp}}},
        {3,
         4,
         true,
         {true,
          false,
          false,
          false,
          BoxPlacement::Bottom,
          {},
          {PanelStep::Pwm, PanelStep::PwmMapLimits, PanelStep::PwmRpmEmpty}}},
        // A tab the table has no row for keeps every panel.
        {4, 0, true, {}},
    };
    // Whole RightPanels values are compared, so one wrong flag, placement or step fails the row,
    // and the streamed tab numbers say which row. Main 2, sub 1 stands twice in the table: hiding
    // the fuel tab set clears the first flag while the two caption steps stay. The empty braces of
    // the last row mean a default RightPanels, so its default member values are under test too.
    for (const auto &c : cases)
        EXPECT_EQ(mainwin::rightPanelsFor(c.main, c.sub, c.fuelTabsVisible), c.expected)
            << "main " << c.main << ", sub " << c.sub << ", fuel tabs " << c.fuelTabsVisible;
}

// The same slot number can read differently from step to step, so a name can't be moved into one
// shared list without changing captions: slot 6 is "AUX2/IAT" for ignition but "AUX2/Air temp" for
// PWM, and slot 4 has no input name for IgnLoad but "Coolant temp" for Pwm1. Slot 99 is the RPM
// input, which asks for no sensor text.
TEST(RightPanels, CaptionsNameTheInputAndWhatTheSensorAdds) {
    // A QString rather than a char literal, because the expected captions are joined with + and
    // two char pointers can't be added.
    const QString br = QStringLiteral("\r\n");
    const struct {
        PanelStep step;
        int slot;
        QString listText;
        CaptionStart expected;
    } cases[] = {
        {PanelStep::FuelLoad, 3, "MAP", {"Fuel 3D Load sensor: " + br + "MAP - ", SensorText::NameAndUnit}},
        {PanelStep::FuelComp1,
         2,
         "Throttle",
         {"Fuel Load sensor: " + br + "Throttle - ", SensorText::NameAndUnit}},
        // RPM: the list's text, no sensor.
        {PanelStep::FuelComp2, 99, "RPM", {"Fuel Load sensor: " + br + "RPM - ", SensorText::None}},
        {PanelStep::Lambda, 5, {}, {"Lambda Load sensor: AUX1/12V - ", SensorText::Name}},
        {PanelStep::LambdaSensor, 1, {}, {"Lambda sensor: ", SensorText::Name}},
        {PanelStep::IgnLoad, 2, {}, {"Ignition Load sensor: " + br + "Throttle - ", SensorText::NameAndUnit}},
        {PanelStep::IgnLoad, 4, {}, {"Ignition Load sensor: " + br, SensorText::NameAndUnit}},
        {PanelStep::IgnComp1,
         3,
         {},
         {"1st Ignition comp load sensor: " + br + "MAP - ", SensorText::NameAndUnit}},
        {PanelStep::IgnComp1, 99, {}, {"1st Ignition comp load sensor: " + br + "RPM - ", SensorText::None}},
        {PanelStep::IgnComp2,
         6,
         {},
         {"2nd Ignition comp load sensor: " + br + "AUX2/IAT - ", SensorText::NameAndUnit}},
        {PanelStep::Pwm1, 99, {}, {"PWM1 Load sensor:  RPM", SensorText::None}},
        {PanelStep::Pwm1, 4, {}, {"PWM1 Load sensor:  Coolant temp - ", SensorText::Name}},
        {PanelStep::Pwm1, 0, {}, {"PWM1 Load sensor:  ", SensorText::None}},
        {PanelStep::PwmComp, 0, {}, {"PWM Load sensor: " + br, SensorText::Name}},
        {PanelStep::PwmComp, 99, {}, {"PWM Load sensor: " + br + "RPM", SensorText::None}},
        {PanelStep::Pwm, 6, {}, {"PWM Load sensor: " + br + "AUX2/Air temp - ", SensorText::Name}},
        {PanelStep::Pwm, 99, {}, {"PWM Load sensor: " + br + "RPM", SensorText::None}},
        {PanelStep::BoostSensor, 3, {}, {"PWM PID control. Boost sensor:  ", SensorText::Name}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(mainwin::captionStart(c.step, c.slot, c.listText), c.expected)
            << int(c.step) << " slot " << c.slot << ": " << c.expected.text.toStdString();
    // The piece that goes behind the caption's start: "MAP - " followed by "MAP sensor [kPa]"
    // makes the full second line of a load caption.
    EXPECT_EQ(mainwin::sensorText(SensorText::NameAndUnit, "MAP sensor", "kPa"), "MAP sensor [kPa]");
    EXPECT_EQ(mainwin::sensorText(SensorText::Name, "MAP sensor", "kPa"), "MAP sensor");
    // An RPM input has no sensor, so nothing is appended even though a name and a unit are passed
    // in.
    EXPECT_EQ(mainwin::sensorText(SensorText::None, "MAP sensor", "kPa"), "");
}

} // namespace
