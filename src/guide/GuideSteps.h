#pragma once
// The setup guide's steps as data: what each step does, in order, and its text. The
// Swedish table has the English steps 1 to 19, a save step, the crank-position step, a
// second save step and the final step; the English one has no save steps.
#include <QString>
#include <vector>

namespace guide {

// The windows a step shows or hides besides the guide.
enum class Window { TuningSettings, SensorEditor, Main, HighSpeedLog };
// The tab sets a step selects a tab of: the tuning window's, the main window's, and the
// main window's fuel and ignition pages.
enum class TabSet { Tuning, Main, Fuel, Ignition };

struct Action {
    enum Kind {
        Text,           // the step's text replaces the guide text
        Narrow,         // the guide's narrow width (the calculator frames cut off)
        Wide,           // the wide width showing a whole frame
        Front,          // the guide to the front of the other windows
        Show,           // `window` shown
        Hide,           // `window` hidden
        Tab,            // tab `tab` of `tabs`
        TuningOk,       // the tuning window's OK
        SensorEditorOk, // the sensor editor's OK
        SaveAs,         // the main window's settings-only Save As
        FuelFrame,      // the fuel calculator shown, the ignition one hidden
        IgnitionFrame,  // the reverse
        IgnitionLabels, // the ignition inputs' captions for the load sensor
        Finish,         // the guide hidden and the final message shown
    };
    Kind kind;
    Window window = Window::Main;
    TabSet tabs = TabSet::Tuning;
    int tab = 0;
};

// The number of steps of the language's table.
int stepCount(bool swedish);
// The actions of step `step` (1-based); none outside the table.
const std::vector<Action> &stepActions(bool swedish, int step);
// The text of step `step`; empty for the final step and outside the table.
QString stepText(bool swedish, int step);
// The final message.
QString finalMessage(bool swedish);

} // namespace guide
