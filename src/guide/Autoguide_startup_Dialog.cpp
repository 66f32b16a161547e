#include "guide/Autoguide_startup_Dialog.h"

namespace guide {

Autoguide_startup_Dialog::Autoguide_startup_Dialog() : ui::Form("Autoguide_startup_Dialog") {
    buildControls();
    move(0, 0, 6000, 2400);
    setCaption(QStringLiteral("Auto setup"));
}

} // namespace guide
