#pragma once
// The other parts of the tuning window as the tab set's handlers reach them: the steps
// and controls those handlers write. The window implements it, so the tab set includes
// none of the parts that are built on its frames.
namespace ui {
class Control;
class Label;
class TextBox;
} // namespace ui

namespace settings {

class TabSiblings {
public:
    TabSiblings(const TabSiblings &) = delete;
    TabSiblings &operator=(const TabSiblings &) = delete;

    virtual void Update_Digital_chart() = 0;
    virtual void Crank_teeth_texts(int byte) = 0;
    virtual void Show_Narrow_Setting_frame() = 0;
    // The load-axis step of 3-D map `map` (0 fuel, 1 ignition) and its unit.
    virtual ui::TextBox &loadStepText(int map) = 0;
    virtual ui::Label &loadStepUnit(int map) = 0;
    // The description labels of the function tabs and of the outputs' tabs, by index.
    virtual ui::Label &functionDescription(int index) = 0;
    virtual ui::Label &outputDescription(int index) = 0;
    // The auto-tune options (0 and 2) and the note that the digital 2 input controls it.
    virtual ui::Control &autoTuneOption(int index) = 0;
    virtual ui::Control &autoTuneByInputNote() = 0;

protected:
    TabSiblings() = default;
    ~TabSiblings() = default;
};

} // namespace settings
