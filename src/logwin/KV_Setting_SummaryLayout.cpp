// Where the setting summary viewer's controls sit (twips): the report fills the window,
// the two view buttons side by side at its bottom right. The window is not resizable,
// so the places are fixed.
#include "logwin/KV_Setting_Summary.h"

namespace logging {
namespace {

constexpr int kFormWidth = 10455, kFormHeight = 7290;
constexpr int kMargin = 120, kGap = 120;
// The menu bar takes this much of the form's height.
constexpr int kMenuHeight = 300;
constexpr int kButtonWidth = 2400, kButtonHeight = 375;
constexpr int kClientHeight = kFormHeight - kMenuHeight;
constexpr int kButtonTop = kClientHeight - kMargin - kButtonHeight;
constexpr int kRight = kFormWidth - kMargin;

struct Place {
    ui::Control *control;
    int left, top, width, height;
};

} // namespace

void KV_Setting_Summary::layOut() {
    setWidth(kFormWidth);
    setHeight(kFormHeight);
    const Place places[] = {
        {&txt_SettingSummary, kMargin, kMargin, kFormWidth - 2 * kMargin, kButtonTop - kGap - kMargin},
        {&cmd_View_Box_Settings, kRight - 2 * kButtonWidth - kGap, kButtonTop, kButtonWidth, kButtonHeight},
        {&cmd_View_Log_Settings, kRight - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight},
    };
    for (const Place &p : places)
        p.control->move(p.left, p.top, p.width, p.height);
}

} // namespace logging
