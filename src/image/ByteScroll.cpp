/*
 * Ties a scroll bar to a byte or a low/high byte pair of a settings image. A change of the bar
 * runs the handler set in attachHandler, which reaches the image through store. showImage goes the
 * other way and holds showing_ true meanwhile, so the change it raises is not written back.
 */
#include "image/ByteScroll.h"

#include <QScopedValueRollback>

#include "core/Context.h"
#include "image/ByteDefinitionState.h"
#include "image/ByteDefinitions.h"
#include "image/ShownImage.h"
#include "ui/Form.h"

namespace image {

void ByteScroll::applyKind(const ui::Row &r) {
    binding_ = r.imageBinding();
    // Mark is set for every bound bar; of the row's own effects just the Undo bit is let through,
    // and fastWrite has its own flag.
    effects_ =
        effect::Mark | (binding_.fastWrite ? effect::FastWrite : 0u) | (binding_.effects & effect::Undo);
    ui::ScrollBar::applyKind(r);
}

void ByteScroll::attachHandler(const ui::Row &r) {
    auto extra = r.handler();
    onChange = [this, extra] {
        if (accept && !accept()) return;
        store();
        if (extra) extra();
    };
}

int ByteScroll::imageValue() const {
    const image::Image image = imageOf(*this);
    return binding_.highByte >= 0 ? image.word({binding_.byte, binding_.highByte})
                                  : image.byte(binding_.byte);
}

void ByteScroll::showImage() {
    const QScopedValueRollback<bool> showing(showing_, true);
    setValue(imageValue());
    // A bar already at the value raised no Change: its texts are written all the same.
    if (showText) showText();
    showValue();
}

// Lowers showing_ for this one move and then restores it, so a handler running inside showImage
// can still get its cut value stored.
void ByteScroll::moveTo(int v) {
    const QScopedValueRollback<bool> moving(showing_, false);
    setValue(v);
}

void ByteScroll::store() {
    if (!binding_.bound() || showing_) return;
    const int v = value();
    // An equal value makes no edit, so it brings no new mark or undo snapshot.
    if (v != imageValue()) {
        image::Image image = imageOf(*this);
        if (binding_.highByte >= 0)
            image.edit(image::Word{binding_.byte, binding_.highByte}, v, effects_);
        else
            image.edit(binding_.byte, uint8_t(v), effects_);
    }
    showValue();
}

void ByteScroll::showValue() {
    if (binding_.valueLabel && binding_.highByte < 0 && binding_.byte < kDefinitionCount)
        binding_.valueLabel->setCaption(image::displayText(binding_.byte, imageValue()));
}

std::vector<ByteScroll *> byteScrolls(const ui::Form &form) {
    std::vector<ByteScroll *> out;
    for (ui::Control *c : form.controls())
        if (auto *b = dynamic_cast<ByteScroll *>(c); b && b->binding().bound()) out.push_back(b);
    return out;
}

} // namespace image
