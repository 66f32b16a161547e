#include "image/ByteScroll.h"

#include "core/Context.h"
#include "image/ByteDefinitions.h"
#include "ui/Form.h"

namespace image {

void ByteScroll::applyKind(const ui::Row &r) {
    binding_ = r.imageBinding();
    ui::ScrollBar::applyKind(r);
}

void ByteScroll::attachHandler(const ui::Row &r) {
    auto extra = r.handler();
    onChange = [this, extra] {
        store();
        if (extra) extra();
    };
}

int ByteScroll::imageValue() const {
    const auto &image = core::state().CardBytes;
    int v = core::at(image, binding_.byte);
    if (binding_.highByte >= 0) v += 256 * core::at(image, binding_.highByte);
    return v;
}

void ByteScroll::showImage() {
    setValue(imageValue());
    showValue();
}

void ByteScroll::store() {
    if (!binding_.bound()) return;
    auto &core = core::state();
    const int v = value();
    const bool changed = v != imageValue();
    core::at(core.CardBytes, binding_.byte) = static_cast<uint8_t>(binding_.highByte >= 0 ? v & 0xFF : v);
    if (binding_.highByte >= 0)
        core::at(core.CardBytes, binding_.highByte) = static_cast<uint8_t>((v >> 8) & 0xFF);
    // The full refresh shows what the image already holds: nothing to write back.
    if (changed && (marksDuringRefresh_ || !core.Update_All_running)) {
        core::at(core.CardByte_marks, binding_.byte) = 255;
        if (binding_.highByte >= 0) core::at(core.CardByte_marks, binding_.highByte) = 255;
        if (binding_.fastWrite && core::Installed<FastWrite>::exists())
            core::Installed<FastWrite>::get().requestFastWrite(binding_.byte);
    }
    showValue();
}

void ByteScroll::showValue() {
    if (binding_.valueLabel && binding_.highByte < 0 && binding_.byte < core::kDefinitionCount)
        binding_.valueLabel->setCaption(core::Cardbyte_display_text(binding_.byte));
}

std::vector<ByteScroll *> byteScrolls(const ui::Form &form) {
    std::vector<ByteScroll *> out;
    for (ui::Control *c : form.controls())
        if (auto *b = dynamic_cast<ByteScroll *>(c); b && b->binding().bound()) out.push_back(b);
    return out;
}

} // namespace image
