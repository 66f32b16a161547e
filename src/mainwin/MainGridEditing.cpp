#include "mainwin/MainGridEditing.h"

#include "image/Image.h"
#include "image/ShownImage.h"

namespace mainwin {

void editMainGrid(BoostProgMain &window, ui::Grid &grid, ui::Grid::Editing rules) {
    // The grid's cells edit the image its window shows; the commit asks for the write.
    rules.store = [&grid](int byte, uint8_t value, bool typed) {
        image::imageOf(grid).edit(byte, value, typed ? image::effect::Mark : 0u);
    };
    rules.keep = [&grid](int byte) { image::imageOf(grid).mark(byte, byte); };
    rules.commit = [&window, before = std::move(rules.commit)] {
        if (before) before();
        image::requestFastWrite();
        window.Update_All();
    };
    if (!rules.pasted) rules.pasted = [&window] { window.Update_All(); };
    grid.setEditing(std::move(rules));
}

} // namespace mainwin
