#include "guide/Autoguide_startup_Dialog.h"

namespace guide {

Autoguide_startup_Dialog::Autoguide_startup_Dialog() : ui::Form("Autoguide_startup_Dialog") {
    move(0, 0, 6000, 2400);
    setCaption(QStringLiteral("Auto setup"));
    Question.setCaption(QStringLiteral("Do you want to run the auto setup guide?"));
    Question.move(240, 240, 5400, 600);
    Yes_cmd.setCaption(QStringLiteral("Yes"));
    Yes_cmd.move(1200, 1200, 1400, 420);
    No_cmd.setCaption(QStringLiteral("No"));
    No_cmd.move(3200, 1200, 1400, 420);
    No_cmd.onClick = [this] { hide(); };
    add({&Question, &Yes_cmd, &No_cmd});
}

} // namespace guide
