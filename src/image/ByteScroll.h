#pragma once
// Scroll bars bound to a settings image (declared with Row::byte or Row::word). A move
// edits the image its window hands it (a 16-bit pair: low byte, high byte): an undo
// snapshot first where the row asks for one, the store, the mark and, where the row
// asks for it, the fast write; the engineering value shows in its value label and the
// row's own handler runs after that. Showing the image stores nothing.
#include <functional>

#include "ui/ScrollBar.h"

namespace image {

class ByteScroll : public ui::ScrollBar {
public:
    using ui::ScrollBar::ScrollBar;

    const ui::ImageBinding &binding() const { return binding_; }
    // The value the bar's image holds.
    int imageValue() const;
    // Puts the image's value onto the bar, storing nothing (the row's handler runs when
    // the value differs), then writes its texts whatever the bar's previous position.
    void showImage();
    // Writes the texts that show the bar's value (set by the window; the value label is
    // the bar's own).
    std::function<void()> showText;
    // Asked before a move is stored (also while the image is shown); false refuses it:
    // nothing is stored and the row's handler does not run.
    std::function<bool()> accept;
    // Moves the bar as the user would, storing the new value even while the image is
    // shown (a value cut to a limit).
    void moveTo(int v);

protected:
    void applyKind(const ui::Row &r) override;
    void attachHandler(const ui::Row &r) override;

private:
    // A value the image does not hold yet is edited into it.
    void store();
    void showValue();
    ui::ImageBinding binding_;
    unsigned effects_ = 0;
    bool showing_ = false;
};

// Every byte-bound control of a form, in table order.
std::vector<ByteScroll *> byteScrolls(const ui::Form &form);

} // namespace image
