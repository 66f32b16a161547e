#pragma once
// The start-up question of the auto-setup guide. Its answers belong to the guide;
// the main window only shows it at its first activation.
#include "ui/Form.h"
#include "ui/Simple.h"

namespace guide {

class Autoguide_startup_Dialog : public ui::Form {
public:
    Autoguide_startup_Dialog();

    ui::Label Question{"Question"};
    ui::CommandButton Yes_cmd{"Yes_cmd"};
    ui::CommandButton No_cmd{"No_cmd"};
};

} // namespace guide
