#include "mainwin/MainGridEditing.h"

namespace mainwin {

void editMainGrid(BoostProgMain &window, ui::Grid &grid, ui::Grid::Editing rules) {
    rules.commit = [&window, before = std::move(rules.commit)] {
        if (before) before();
        window.Write_Fast_while_logging();
        window.Update_All();
    };
    if (!rules.pasted) rules.pasted = [&window] { window.Update_All(); };
    grid.setEditing(std::move(rules));
}

} // namespace mainwin
