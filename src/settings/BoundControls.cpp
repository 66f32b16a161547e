#include "settings/BoundControls.h"

#include "core/Context.h"
#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "image/ByteScroll.h"
#include "settings/MainWindowLink.h"
#include "ui/Form.h"

namespace settings {

int BitField::read() const {
    return (core::at(core::state().CardBytes, byte) & mask()) >> shift;
}

void BitField::write(int v) const {
    if (!fits(v)) throw core::Failure(QStringLiteral("Invalid property value"));
    auto &b = core::at(core::state().CardBytes, byte);
    b = static_cast<uint8_t>((b & ~mask()) | (v << shift));
}

void BoundControl::bind(const ui::Row &r) {
    const ui::ImageBinding &ib = r.imageBinding();
    field_ = BitField{ib.byte, ib.shift, ib.width};
    effects_ = ib.effects;
}

void BoundControl::storeField(int v) {
    if (field_.byte < 0) {
        if (extra_) extra_();
        return;
    }
    core::ErrorScope es(""); // the window's handlers run to their end and log nothing
    const bool linked = core::Installed<MainWindowLink>::exists();
    if (effects_ & effect::Undo)
        es.step([&] {
            if (linked) core::Installed<MainWindowLink>::get().saveToUndoList();
        });
    // A value the field cannot hold is never stored (the other bits would change).
    if (!es.step([&] { field_.write(v); })) return;
    if (extra_) es.step(extra_);
    if (effects_ & effect::Mark) es.step([&] { core::at(core::state().CardByte_marks, field_.byte) = 255; });
    if (effects_ & effect::FastWrite)
        es.step([&] {
            if (core::Installed<image::FastWrite>::exists())
                core::Installed<image::FastWrite>::get().requestFastWrite(field_.byte);
        });
    if (effects_ & effect::Relayout)
        es.step([&] {
            if (linked) core::Installed<MainWindowLink>::get().updateTabs();
        });
    if (effects_ & effect::Refresh)
        es.step([&] {
            if (linked) core::Installed<MainWindowLink>::get().updateAll();
        });
}

void BoundList::applyKind(const ui::Row &r) {
    bind(r);
    ui::ComboBox::applyKind(r);
}
void BoundList::attachHandler(const ui::Row &r) {
    extra_ = r.handler();
    onClick = [this] {
        if (listIndex() >= 0) storeField(listIndex());
    };
}

void BoundCheck::applyKind(const ui::Row &r) {
    bind(r);
    ui::CheckBox::applyKind(r);
}
void BoundCheck::attachHandler(const ui::Row &r) {
    extra_ = r.handler();
    onClick = [this] {
        if (value() != 2) storeField(value());
    };
}

void BoundOption::applyKind(const ui::Row &r) {
    bind(r);
    stands_ = r.imageBinding().stores.value_or(r.index());
    ui::OptionButton::applyKind(r);
}
void BoundOption::attachHandler(const ui::Row &r) {
    extra_ = r.handler();
    onClick = [this] { storeField(stands_); };
}

std::vector<BoundControl *> boundControls(const ui::Form &form) {
    std::vector<BoundControl *> out;
    for (ui::Control *c : form.controls())
        if (auto *b = dynamic_cast<BoundControl *>(c); b && b->field().byte >= 0) out.push_back(b);
    return out;
}

} // namespace settings
