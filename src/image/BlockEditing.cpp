/*
 * Binds one table's codec and cell lookup into a grid's editing rules, so that edits land in the
 * grid's image.
 */
#include "image/BlockEditing.h"

#include "image/Image.h"
#include "image/ShownImage.h"

namespace image {

void editBlock(ui::Grid &grid, const TableBlock &block, ui::Grid::Editing rules,
               std::function<void()> commit) {
    rules.typingKeys = *block.codec.keys;
    // The block is captured by copy because the grid keeps this callback after the caller's block
    // may be gone.
    rules.byteOf = [block](int r, int c) { return block.cellByte(r, c); };
    rules.encode = block.codec.byte;
    rules.cap = block.codec.cap;
    rules.store = [&grid](int byte, uint8_t value, bool typed) {
        imageOf(grid).edit(byte, value, typed ? effect::Mark : 0u);
    };
    rules.keep = [&grid](int byte) { imageOf(grid).mark(byte, byte); };
    rules.commit = std::move(commit);
    grid.setEditing(std::move(rules));
}

} // namespace image
