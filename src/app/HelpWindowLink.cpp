// The HELP buttons of other windows fill the main window family's help window.
#include "app/WindowPortLinks.h"
#include "core/ErrorScope.h"
#include "mainwin/KV_Help.h"
#include "ui/Env.h"

namespace app {
namespace {
constexpr int kPicturesWidthMargin = 500, kPicturesHeightMargin = 800;
} // namespace

void WindowPortLinks::showHelp(ui::HelpContent content, const QString &text) {
    // A step that fails (a window that cannot be shown) leaves the others to run, unreported.
    core::ErrorScope es("");
    auto &help = ui::form<mainwin::KV_Help>();
    es.step([&] { help.Engine_config_help.setVisible(false); });
    es.step([&] { help.Help_txt.setVisible(false); });
    if (content == ui::HelpContent::TriggerPictures) {
        es.step([&] { help.Engine_config_help.setVisible(true); });
        es.step([&] {
            help.setWidth(help.Engine_config_help.width() + kPicturesWidthMargin);
            help.setHeight(help.Engine_config_help.height() + kPicturesHeightMargin);
            help.Form_Resize();
        });
    } else if (content == ui::HelpContent::Text) {
        es.step([&] { help.Help_txt.setVisible(true); });
        es.step([&] { help.Help_txt.setText(text); });
    }
    es.step([&] { help.show(); });
}

} // namespace app
