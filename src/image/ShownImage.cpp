/*
 * Finds a control's image through its row's form, falling back to the program's settings image.
 */
#include "image/ShownImage.h"

#include "ui/Form.h"
#include "ui/Row.h"

namespace image {

Image imageOf(const ui::Control &control) {
    if (const ui::Row *row = control.row())
        if (auto *window = dynamic_cast<ImageWindow *>(&row->form())) return window->shownImage();
    return pcImage();
}

} // namespace image
