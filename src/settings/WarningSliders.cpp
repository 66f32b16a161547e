// The warning sliders of tab 10 turned to their sensor's direction: a falling sensor's
// sliders run from 255 to 0 and trade their low and high captions, so that a move to
// the right raises the physical value either way. The bytes keep their values.
#include <span>

#include "image/ShownImage.h"
#include "settings/FunctionTabs.h"

namespace settings {
namespace {

struct WarningSlider {
    int byte;
    const char *rising;
    const char *falling;
    bool redrawnWhenFalling; // its text is shown again even when the value stays
};

constexpr WarningSlider kCoolant[] = {
    {986, "Coolant low", "Coolant high", false},
    {987, "Coolant high", "Coolant low", false},
};
constexpr WarningSlider kAirTemp[] = {
    {990, "IAT M low", "IAT M high", false},
    {991, "IAT M high", "IAT M low", true},
    {994, "IAT S low", "IAT S high", false},
    {995, "IAT S high", "IAT S low", true},
};
// The battery sliders never turn.
constexpr WarningSlider kBattery[] = {
    {988, "Bat M low", "Bat M low", false},
    {989, "Bat M high", "Bat M high", false},
    {992, "Bat S low", "Bat S low", false},
    {993, "Bat S high", "Bat S high", false},
};

} // namespace

// No error handling: a failing step ends the main window's operation that asked.
void FunctionTabs::Turn_warning_sliders(ui::WarningSliders which, bool falling) {
    using Sliders = std::span<const WarningSlider>;
    const Sliders sliders = which == ui::WarningSliders::Coolant   ? Sliders(kCoolant)
                            : which == ui::WarningSliders::AirTemp ? Sliders(kAirTemp)
                                                                   : Sliders(kBattery);
    for (const WarningSlider &s : sliders) {
        tabs_.scroll_label.byIndex(s.byte).setCaption(QString::fromLatin1(falling ? s.falling : s.rising));
        if (which == ui::WarningSliders::Battery) continue;
        SettingScroll &bar = tabs_.scroll.byIndex(s.byte);
        // Both limits at once: no clamp in between can move the value.
        if (falling)
            bar.setRange(255, 0);
        else
            bar.setRange(0, 255);
        bar.showImage();
        if (falling && s.redrawnWhenFalling) tabs_.scroll_Change(s.byte);
    }
}

} // namespace settings
