/*
 * Turns the visible tabs into a RightPanels value, and a caption step with its input slot into
 * text, without touching any control. rightPanelsFor picks a page function by main tab; that
 * function fills in the visibilities, the place of the boxes and the steps in the order they are
 * to run. For a caption step the caller then asks captionStart for the opening and input part, and
 * sensorText for what the sensor adds. Nothing is stored between calls, so the result depends on
 * the arguments alone.
 */
#include "mainwin/RightPanels.h"

#include "mainwin/CompensationLines.h"

namespace mainwin {
namespace {

// Puts the input part on a second line; the lambda, PWM map 1 and boost sensor captions do without
// it and stay on one line.
const QString kLineBreak = QStringLiteral("\r\n");

// A sub-tab outside 0..2 returns the value as built: empty visibilities, unmoved boxes and no
// steps, so the column stays as it was. The fuel and PWM functions differ here, since their
// fallback still sets the visibilities.
RightPanels ignitionPanels(int subTab) {
    RightPanels p;
    switch (subTab) {
    case 0:
        p = {.tableTools = false,
             .tableTools3D = true,
             .colourPanel = true,
             .placement = BoxPlacement::ThreeD,
             .colourTexts = ColourTexts::Ignition,
             .steps = {PanelStep::IgnLoad}};
        break;
    case 1:
        p = {.tableTools = true,
             .tableTools3D = false,
             .colourPanel = false,
             .placement = BoxPlacement::Bottom,
             .steps = {PanelStep::IgnComp1}};
        break;
    case 2:
        p = {.tableTools = false,
             .tableTools3D = false,
             .colourPanel = false,
             .placement = BoxPlacement::Bottom,
             .steps = {PanelStep::IgnComp2}};
        break;
    default:
        break;
    }
    return p;
}

// The common values come first and each case overrides what differs. Sub-tab 3 has no case: its
// table tools follow fuelTabsVisible, the boxes stay where they are and no step runs.
RightPanels fuelPanels(int subTab, bool fuelTabsVisible) {
    RightPanels p{.tableTools = fuelTabsVisible, .tableTools3D = false, .colourPanel = false, .steps = {}};
    switch (subTab) {
    case 0:
        // The 3-D map has tools of its own, so this overrides the start value even when the fuel
        // tab set is visible.
        p.tableTools = false;
        p.tableTools3D = true;
        p.colourPanel = true;
        p.placement = BoxPlacement::ThreeD;
        p.colourTexts = ColourTexts::Fuel;
        p.steps = {PanelStep::FuelLoad};
        break;
    case 1:
        p.placement = BoxPlacement::Bottom;
        p.steps = {PanelStep::FuelMapLimits, PanelStep::FuelComp1};
        break;
    case 2:
        p.steps = {PanelStep::FuelMap2Limits, PanelStep::FuelComp2};
        break;
    case 4:
        p.placement = BoxPlacement::Bottom;
        p.steps = {PanelStep::Lambda, PanelStep::LambdaSensor};
        break;
    default:
        break;
    }
    return p;
}

// The start value already suits the map pages, so their cases add only steps; an unknown sub-tab
// still shows the table tools and puts the boxes at the bottom.
RightPanels pwmPanels(int subTab) {
    RightPanels p{.tableTools = true,
                  .tableTools3D = false,
                  .colourPanel = false,
                  .placement = BoxPlacement::Bottom,
                  .steps = {}};
    switch (subTab) {
    case 0:
        p.steps = {PanelStep::Pwm1, PanelStep::BoostSensor, PanelStep::PwmMapLimits};
        break;
    case 1:
        p.tableTools = false;
        p.steps = {PanelStep::PwmComp};
        break;
    case 2:
    case 3:
    case 4:
        // PwmRpmEmpty has to follow Pwm: it clears the caption Pwm has just written, and in the
        // other order the opening text would come back.
        p.steps = {PanelStep::Pwm, PanelStep::PwmMapLimits, PanelStep::PwmRpmEmpty};
        break;
    default:
        break;
    }
    return p;
}

// Input names of the PWM and lambda captions, and of the ignition compensations'.
QString pwmName(int slot) {
    static const char *const names[] = {"AFR",          "Throttle", "MAP",
                                        "Coolant temp", "AUX1/12V", "AUX2/Air temp"};
    // Tested before the range, so RPM gets its name whatever number kRpmSlot has.
    if (slot == kRpmSlot) return QStringLiteral("RPM");
    // Slots count from 1 and the table from 0: slot 3 reads names[2], "MAP". Slots 0 and 7 give an
    // empty text instead of reading outside the table.
    return slot >= 1 && slot <= 6 ? QString::fromLatin1(names[slot - 1]) : QString();
}

// Same lookup as pwmName with the ignition pages' wording: slot 4 is "Coolant" here and "Coolant
// temp" there.
QString ignitionName(int slot) {
    static const char *const names[] = {"AFR", "Throttle", "MAP", "Coolant", "AUX1/BAT", "AUX2/IAT"};
    if (slot == kRpmSlot) return QStringLiteral("RPM");
    return slot >= 1 && slot <= 6 ? QString::fromLatin1(names[slot - 1]) : QString();
}

bool isSensorSlot(int slot) {
    return slot >= 1 && slot <= 6;
}

// The PWM maps name a sensor input with its sensor's name, RPM alone.
CaptionStart pwmCaption(const QString &opening, int slot) {
    if (slot == kRpmSlot) return {opening + QStringLiteral("RPM")};
    // Slot 3 after "PWM1 Load sensor:  " gives "PWM1 Load sensor:  MAP - ", to which the caller
    // adds the sensor's name. The other two returns leave the sensor part at None.
    if (isSensorSlot(slot)) return {opening + pwmName(slot) + QStringLiteral(" - "), SensorText::Name};
    return {opening};
}

} // namespace

// subTab counts only for main tabs 1 to 3 and fuelTabsVisible only for 2. An unknown main tab
// gives a value that changes nothing.
RightPanels rightPanelsFor(int mainTab, int subTab, bool fuelTabsVisible) {
    switch (mainTab) {
    case 0:
        return {.tableTools = false,
                .tableTools3D = false,
                .colourPanel = false,
                .hideBoxes = true,
                .placement = BoxPlacement::Bottom,
                .steps = {}};
    case 1:
        return ignitionPanels(subTab);
    case 2:
        return fuelPanels(subTab, fuelTabsVisible);
    case 3:
        return pwmPanels(subTab);
    default:
        return {};
    }
}

CaptionStart captionStart(PanelStep step, int slot, const QString &listText) {
    const QString dash = QStringLiteral(" - ");
    // With RPM as load the fuel and ignition compensation captions end after the dash, as in "RPM
    // - ", because no sensor part is asked for.
    const SensorText unlessRpm = slot == kRpmSlot ? SensorText::None : SensorText::NameAndUnit;
    switch (step) {
    case PanelStep::FuelLoad:
        return {"Fuel 3D Load sensor: " + kLineBreak + listText + dash, SensorText::NameAndUnit};
    case PanelStep::FuelComp1:
    case PanelStep::FuelComp2:
        return {"Fuel Load sensor: " + kLineBreak + listText + dash, unlessRpm};
    case PanelStep::Lambda:
        return {"Lambda Load sensor: " + pwmName(slot) + dash, SensorText::Name};
    case PanelStep::LambdaSensor:
        return {QStringLiteral("Lambda sensor: "), SensorText::Name};
    case PanelStep::IgnLoad: {
        // Only slots 2 and 3 name their input; for other slots the sensor part follows the line
        // break directly.
        const QString input = slot == 2 ? "Throttle" + dash : slot == 3 ? "MAP" + dash : QString();
        return {"Ignition Load sensor: " + kLineBreak + input, SensorText::NameAndUnit};
    }
    case PanelStep::IgnComp1:
        return {"1st Ignition comp load sensor: " + kLineBreak + ignitionName(slot) + dash, unlessRpm};
    case PanelStep::IgnComp2:
        return {"2nd Ignition comp load sensor: " + kLineBreak + ignitionName(slot) + dash, unlessRpm};
    case PanelStep::Pwm1:
        return pwmCaption(QStringLiteral("PWM1 Load sensor:  "), slot);
    case PanelStep::PwmComp: {
        CaptionStart c = pwmCaption("PWM Load sensor: " + kLineBreak, slot);
        // pwmCaption has already asked for the name for slots 1 to 6. This extends it to a slot
        // outside them, which in the Pwm case below gets the opening text alone.
        if (slot != kRpmSlot) c.sensor = SensorText::Name;
        return c;
    }
    case PanelStep::Pwm:
        return pwmCaption("PWM Load sensor: " + kLineBreak, slot);
    case PanelStep::BoostSensor:
        return {QStringLiteral("PWM PID control. Boost sensor:  "), SensorText::Name};
    default:
        return {};
    }
}

// Name "Boost" with unit "bar" gives "Boost" for Name and "Boost [bar]" for NameAndUnit; None
// gives an empty text.
QString sensorText(SensorText kind, const QString &name, const QString &unit) {
    switch (kind) {
    case SensorText::Name:
        return name;
    case SensorText::NameAndUnit:
        return name + QStringLiteral(" [") + unit + QStringLiteral("]");
    default:
        return {};
    }
}

} // namespace mainwin
