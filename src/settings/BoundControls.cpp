/*
 * Carries values both ways between a form's controls and the bit fields of the settings image. A
 * table row binds a control to its field and installs a click handler that ends in changedTo,
 * which stores the value, runs the row's handler and then the window effects. showImage and select
 * both work by setting the control, and the showing_ flag tells changedTo whether the image is
 * merely being shown or a change has to be stored.
 */
#include "settings/BoundControls.h"

#include <algorithm>

#include <QScopedValueRollback>

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Failure.h"
#include "image/ShownImage.h"
#include "ui/Form.h"
#include "ui/RefreshPort.h"

namespace settings {
namespace {

// BoundControl is no ui::Control itself: the concrete classes inherit both, and the cast crosses
// from one base to the other. A class without ui::Control would throw std::bad_cast.
const ui::Control &controlOf(const BoundControl &b) {
    return dynamic_cast<const ui::Control &>(b);
}

} // namespace

int BoundControl::imageField() const {
    return image::imageOf(controlOf(*this)).field(field_);
}

void BoundControl::showImage() {
    const QScopedValueRollback<bool> showing(showing_, true);
    show(imageField());
}

void BoundControl::select(int v) {
    // A handler run by showImage may call this. The flag is lowered so that the forced value is
    // stored, and the rollback restores it for the rest of the showing.
    const QScopedValueRollback<bool> changing(showing_, false);
    show(v);
}

void BoundControl::bind(const BitField &field, unsigned effects) {
    field_ = field;
    effects_ = effects;
}

void BoundControl::changedTo(int v) {
    if (field_.byte < 0) {
        if (extra_) extra_();
        return;
    }
    core::ErrorScope es(""); // the window's handlers run to their end and log nothing
    // A value the field cannot hold is refused before anything happens.
    if (!showing_ &&
        !es.step([&] { image::imageOf(controlOf(*this)).edit(field_, v, effects_ & effect::OfImage); }))
        return;
    if (extra_) es.step(extra_);
    // During a full refresh the window effects are held back, or each changed control could start
    // another refresh from within.
    if (showing_ || core::state().Update_All_running || !ui::hasPort<ui::RefreshPort>()) return;
    auto &main = ui::refreshPort();
    if (effects_ & effect::Relayout) es.step([&] { main.updateTabs(); });
    if (effects_ & effect::RightTabs) es.step([&] { main.showRightTabs(); });
    if (effects_ & effect::Refresh) es.step([&] { main.updateAll(); });
}

void BoundList::applyKind(const ui::Row &r) {
    const ui::ImageBinding &ib = r.imageBinding();
    bind({ib.byte, ib.shift, ib.width}, ib.effects);
    ui::ComboBox::applyKind(r);
}
void BoundList::attachHandler(const ui::Row &r) {
    extra_ = r.handler();
    onClick = [this] {
        if (listIndex() >= 0) changedTo(listIndex());
    };
}

void BoundCheck::applyKind(const ui::Row &r) {
    const ui::ImageBinding &ib = r.imageBinding();
    bind({ib.byte, ib.shift, ib.width}, ib.effects);
    ui::CheckBox::applyKind(r);
}
void BoundCheck::attachHandler(const ui::Row &r) {
    extra_ = r.handler();
    onClick = [this] {
        if (value() != 2) changedTo(value());
    };
}

void BoundOption::applyKind(const ui::Row &r) {
    const ui::ImageBinding &ib = r.imageBinding();
    // In a BoundGroup the group's field and effects replace the row's own, so all its options edit
    // the same bits.
    if (const auto *group = dynamic_cast<const BoundGroup *>(r.optionGroup()))
        bind(group->field(), group->effects());
    else
        bind({ib.byte, ib.shift, ib.width}, ib.effects);
    stands_ = ib.stores.value_or(r.index());
    ui::OptionButton::applyKind(r);
}
void BoundOption::show(int v) {
    if (const ui::OptionGroup *g = group()) {
        const auto &members = g->members();
        const bool someoneStands = std::any_of(members.begin(), members.end(), [v](ui::OptionButton *m) {
            const auto *b = dynamic_cast<BoundOption *>(m);
            return b && b->stands_ == v;
        });
        // Without this return, a value unknown to the group would clear its options one by one as
        // each is shown.
        if (!someoneStands) return;
    }
    setValue(v == stands_);
}

void BoundOption::attachHandler(const ui::Row &r) {
    extra_ = r.handler();
    onClick = [this] { changedTo(stands_); };
}

std::vector<BoundControl *> boundControls(const ui::Form &form) {
    std::vector<BoundControl *> out;
    for (ui::Control *c : form.controls())
        if (auto *b = dynamic_cast<BoundControl *>(c); b && b->field().byte >= 0) out.push_back(b);
    return out;
}

} // namespace settings
