/*
 * Draws the trigger pictures from strokes, fits the help text to the window on a resize, and shows
 * the product details in a message box.
 */
#include "mainwin/KV_Help.h"

#include <algorithm>

#include "core/Context.h"
#include "mainwin/MainState.h"

namespace mainwin {
namespace {
// A window of 6840 by 4965 leaves the text 6340 by 4165, its design size.
constexpr int kWidthMargin = 500, kHeightMargin = 800;
} // namespace

KV_Help::KV_Help() : ui::Form("KV_Help") {
    buildControls();
    const auto pictures = triggerHelpPictures();
    // Pictures and boxes pair by index, so there may be at most three, in the order of
    // Help_picture's places.
    for (size_t i = 0; i < pictures.size(); ++i) {
        Help_picture[i].setScale(pictures[i].width, pictures[i].height);
        Help_picture[i].add(pictures[i].strokes);
    }
    move(0, 0, 6840, 4965);
    setCaption(QStringLiteral("HELP"));
}

void KV_Help::Form_Resize() {
    // A minimised window has no room: the text keeps no negative size.
    Help_txt.move(Help_txt.left(), Help_txt.top(), std::max(0, width() - kWidthMargin),
                  std::max(0, height() - kHeightMargin));
}

void showAboutBox() {
    const MainState &state = mainState();
    core::messages().show(state.Product_text + " " + state.Version_text + "\n" + "by " + state.Company_text,
                          platform::Buttons::Ok, platform::Icon::None, state.Product_text);
}

} // namespace mainwin
