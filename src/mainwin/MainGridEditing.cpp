/*
 * Chains the caller's commit, the write request and the redraw into one action and hands it to
 * image::editBlock with the block and the rules.
 */
#include "mainwin/MainGridEditing.h"

#include "image/BlockEditing.h"
#include "image/Image.h"
#include "mainwin/MainShell.h"

namespace mainwin {

void editMainGrid(MainShell &window, ui::Grid &grid, const image::TableBlock &block,
                  ui::Grid::Editing rules) {
    // Keeps a pointer to the window, which must outlive these actions.
    auto commit = [w = &window, before = std::move(rules.commit)] {
        if (before) before();
        image::requestFastWrite();
        w->Update_All();
    };
    if (!rules.pasted) rules.pasted = [w = &window] { w->Update_All(); };
    image::editBlock(grid, block, std::move(rules), std::move(commit));
}

} // namespace mainwin
