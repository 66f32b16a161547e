// Where the PC-settings window's controls sit (twips).
#include "prefs/KV_prefs.h"

namespace boxlink {
namespace {

struct Place {
    ui::Control *control;
    ui::Control *container; // null: the window itself
    int left, top, width, height;
};

} // namespace

void KV_prefs::layOut() {
    setWidth(5880);
    setHeight(3840);

    // The hidden controls keep places of their own below the visible ones, so they never
    // overlap what the user sees.
    const Place places[] = {
        {&Label2, nullptr, 120, 120, 2400, 255},
        {&Combo1, nullptr, 120, 390, 5640, 315},
        {&ComSpeed_option[0], nullptr, 120, 810, 1440, 285},
        {&ComSpeed_option[1], nullptr, 1680, 810, 1440, 285},
        {&Frame2, nullptr, 120, 1200, 5640, 660},
        {&Label_OS, &Frame2, 120, 300, 5400, 255},
        {&Frame3, nullptr, 120, 1980, 2700, 960},
        {&Language[0], &Frame3, 120, 300, 2460, 285},
        {&Language[1], &Frame3, 120, 600, 2460, 285},
        {&Frame4, nullptr, 2940, 1980, 2820, 960},
        {&Autoguide[1], &Frame4, 120, 300, 2580, 285},
        {&Autoguide[0], &Frame4, 120, 600, 2580, 285},
        {&CancelButton, nullptr, 1800, 3120, 1200, 375},
        {&ApplyButton, nullptr, 3120, 3120, 1200, 375},
        {&OKButton, nullptr, 4560, 3120, 1200, 375},
        {&ManualUSBDetect_Check, nullptr, 120, 3720, 5640, 285},
        {&Frame1, nullptr, 120, 4080, 5640, 1260},
        {&interface_option_a, &Frame1, 120, 300, 5400, 285},
        {&interface_option_c, &Frame1, 120, 600, 5400, 285},
        {&interface_option_d, &Frame1, 120, 900, 5400, 285},
        {&Label4, nullptr, 120, 5460, 5640, 255},
        {&Text1, nullptr, 120, 5760, 5640, 315},
    };
    for (const Place &p : places) {
        if (p.container) p.control->placeIn(p.container);
        p.control->move(p.left, p.top, p.width, p.height);
    }
}

} // namespace boxlink
