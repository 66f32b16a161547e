#pragma once
// The start-up question of the auto-setup guide. Its answers belong to the guide;
// the main window only shows it at its first activation.
#include "ui/Form.h"
#include "ui/Simple.h"

namespace guide {

class Autoguide_startup_Dialog : public ui::Form {
public:
    Autoguide_startup_Dialog();

    UI_CONTROL(ui::Label, Question,
               .at(240, 240, 5400, 600).caption("Do you want to run the auto setup guide?"));
    // The guide it opens is not built yet.
    UI_CONTROL(ui::CommandButton, Yes_cmd, .at(1200, 1200, 1400, 420).caption("Yes").disabled());
    UI_CONTROL(ui::CommandButton, No_cmd, .at(3200, 1200, 1400, 420).caption("No").on([this] { hide(); }));
};

} // namespace guide
