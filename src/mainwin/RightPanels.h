#pragma once
// What the column of tool panels beside the map tabs shows for the visible tab, and how
// a map's load-sensor caption is made. No control here: the main window applies it.
#include <QString>
#include <optional>
#include <vector>

namespace mainwin {

// Where the two live-adjust boxes go: under the 3-D table tools, or at the bottom of
// the main tab set.
enum class BoxPlacement { Unchanged, Bottom, ThreeD };
// The colour panel's captions of the fuel or of the ignition map.
enum class ColourTexts { Unchanged, Fuel, Ignition };

// The load-sensor captions, and the limit getters that run between them.
enum class PanelStep {
    FuelMapLimits,
    FuelMap2Limits,
    PwmMapLimits,
    FuelLoad,  // the fuel 3-D map
    FuelComp1, // the fuel MAP table
    FuelComp2, // the fuel RPM table
    Lambda,    // the lambda table's load
    LambdaSensor,
    IgnLoad,     // the ignition 3-D map
    IgnComp1,    // the first ignition compensation
    IgnComp2,    // the second ignition compensation
    Pwm1,        // PWM map 1
    PwmComp,     // the PWM 1 compensation
    Pwm,         // PWM map 2, 3 or 4 (the sub-tab's)
    BoostSensor, // the closed-loop boost sensor
    PwmRpmEmpty, // a PWM map 2..4 on the list's "RPM" entry shows no caption
};

struct RightPanels {
    // Empty: the panel keeps its visibility.
    std::optional<bool> tableTools, tableTools3D, colourPanel;
    bool hideBoxes = false;
    BoxPlacement placement = BoxPlacement::Unchanged;
    ColourTexts colourTexts = ColourTexts::Unchanged;
    std::vector<PanelStep> steps;
    bool operator==(const RightPanels &) const = default;
};

// The panels of `mainTab` with `subTab` on its inner tab set; the fuel pages' table tools
// follow whether the fuel tab set is shown at all.
RightPanels rightPanelsFor(int mainTab, int subTab, bool fuelTabsVisible);

// What a load-sensor caption adds after its opening text and input part.
enum class SensorText { None, Name, NameAndUnit };
struct CaptionStart {
    QString text;
    SensorText sensor = SensorText::None;
    bool operator==(const CaptionStart &) const = default;
};
// The opening text, line break and input part of caption `step` for `slot`; `listText`
// is the load list's shown entry where the caption names it.
CaptionStart captionStart(PanelStep step, int slot, const QString &listText = {});
// The sensor part: its name, or its name with its unit in brackets.
QString sensorText(SensorText kind, const QString &name, const QString &unit);

} // namespace mainwin
