#include "mainwin/MainGridEditing.h"

#include "image/BlockEditing.h"
#include "image/Image.h"

namespace mainwin {

void editMainGrid(MainWindowParts window, ui::Grid &grid, const image::TableBlock &block,
                  ui::Grid::Editing rules) {
    auto commit = [window, before = std::move(rules.commit)] {
        if (before) before();
        image::requestFastWrite();
        window.Update_All();
    };
    if (!rules.pasted) rules.pasted = [window] { window.Update_All(); };
    image::editBlock(grid, block, std::move(rules), std::move(commit));
}

} // namespace mainwin
