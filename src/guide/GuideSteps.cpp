/*
 * Builds the step tables of both languages and answers for their size, their actions and the
 * closing message. The English table is written out, and the Swedish one is cut from it with two
 * save steps put in, so a change to an English step reaches both. Both are built once and handed
 * out by reference; a caller plays a step's actions in their listed order.
 */
#include "guide/GuideSteps.h"

namespace guide {
namespace {

using A = Action;

A show(Window w) {
    return {A::Show, w};
}
A hide(Window w) {
    return {A::Hide, w};
}
// Window::Main only fills the field here: for a Tab action the window follows from the tab set, so
// a tuning tab does not mean the main window.
A tab(TabSet set, int index) {
    return {A::Tab, Window::Main, set, index};
}
A tuningTab(int index) {
    return tab(TabSet::Tuning, index);
}

// A tuning tab, the guide in front, the text (steps 10 to 18 past their first action).
std::vector<Action> tuningPage(int index) {
    return {tuningTab(index), {A::Front}, {A::Text}};
}

std::vector<std::vector<Action>> englishActions() {
    // These are steps 1 to 10. Steps 10 to 20 carry no width action: the guide moves one step at a
    // time or back to 1, so the narrow width set at steps 8 and 9 still holds.
    std::vector<std::vector<Action>> steps = {
        {{A::Text}, {A::Narrow}, {A::Front}},
        {show(Window::TuningSettings),
         hide(Window::TuningSettings),
         show(Window::SensorEditor),
         {A::Front},
         {A::Text}},
        {{A::SensorEditorOk}, show(Window::TuningSettings), {A::Text}, tuningTab(11), {A::Front}},
        {tuningTab(13), {A::Front}, {A::Narrow}, {A::Text}},
        {tuningTab(1), {A::Front}, {A::Narrow}, {A::Text}},
        // The calculator fills the 3-D fuel map: its page is shown.
        {{A::TuningOk},
         show(Window::Main),
         tab(TabSet::Main, 2),
         tab(TabSet::Fuel, 0),
         {A::Front},
         {A::Wide},
         {A::FuelFrame},
         {A::Text}},
        {tab(TabSet::Main, 1),
         tab(TabSet::Ignition, 0),
         {A::Front},
         {A::Wide},
         {A::IgnitionFrame},
         {A::Text},
         {A::IgnitionLabels}},
        {show(Window::TuningSettings), tuningTab(3), {A::Front}, {A::Narrow}, {A::Text}},
        {show(Window::Main), tab(TabSet::Main, 2), tab(TabSet::Fuel, 4), {A::Front}, {A::Narrow}, {A::Text}},
        {show(Window::TuningSettings), tuningTab(6), {A::Front}, {A::Text}},
    };
    // Steps 11 to 18, in the order of their texts: tab 7 goes with "Start up fuel", tab 10 with
    // "Limits / Warnings". Moving a number here means moving its text row too.
    for (int index : {7, 12, 5, 8, 15, 2, 9, 10})
        steps.push_back(tuningPage(index));
    steps.push_back({show(Window::HighSpeedLog), tuningTab(11), {A::Front}, {A::Text}});
    steps.push_back({hide(Window::HighSpeedLog), tuningTab(11), {A::Front}, {A::Text}});
    // Step 21 has no Text action, since Finish hides the guide and shows finalMessage instead.
    steps.push_back({{A::TuningOk}, {A::Finish}});
    return steps;
}

std::vector<std::vector<Action>> swedishActions() {
    const std::vector<std::vector<Action>> english = englishActions();
    const std::vector<Action> save = {show(Window::Main), {A::SaveAs}, {A::Text}, {A::Front}};
    // The first 19 entries are steps 1 to 19; index 19 is then the crank-position step and index
    // 20 the final one, which makes 19 + 4 = 23 steps. A step added to the English table shifts
    // these indexes, so they have to be changed with it.
    std::vector<std::vector<Action>> steps(english.begin(), english.begin() + 19);
    steps.push_back(save);
    steps.push_back(english[19]);
    steps.push_back(save);
    steps.push_back(english[20]);
    return steps;
}

const std::vector<std::vector<Action>> &table(bool swedish) {
    // Function statics are built on the first call, both languages together, and live until the
    // program ends. References into them therefore stay valid while a step runs.
    static const std::vector<std::vector<Action>> en = englishActions();
    static const std::vector<std::vector<Action>> sv = swedishActions();
    return swedish ? sv : en;
}

} // namespace

int stepCount(bool swedish) {
    return int(table(swedish).size());
}

const std::vector<Action> &stepActions(bool swedish, int step) {
    static const std::vector<Action> none;
    const auto &t = table(swedish);
    // Steps count from 1. Step 0, or step 22 in English, gets the shared empty list, so playing it
    // does nothing.
    if (step < 1 || step > int(t.size())) return none;
    return t[size_t(step - 1)];
}

QString finalMessage(bool swedish) {
    return swedish ? QStringLiteral("Gratulerar, nu är det dags att göra ett första riktigt startförsök!")
                   : QStringLiteral("Congratulation, it is time to make a first start attemt!");
}

} // namespace guide
