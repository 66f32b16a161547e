/*
 * Ties a control to the table row that declares it: construction links the two and registers the
 * control with the row's form, and applyRow later takes over the properties the row sets.
 */
#include "ui/Control.h"

#include "core/Failure.h"
#include "ui/Row.h"
#include "ui/RowTable.h"

namespace ui {

Control::Control(Row &row) {
    name_ = row.name();
    index_ = row.index();
    row_ = &row;
    row.control_ = this;
    row.form().registerControl(*this);
}

void Control::applyRow() {
    if (!row_) return;
    const Row &r = *row_;
    if (r.container()) placeIn(r.container(), r.tab());
    if (const auto &p = r.place()) move(p->left, p->top, p->width, p->height);
    if (const auto &c = r.captionText()) setCaption(*c);
    if (const auto &v = r.visible()) setVisible(*v);
    if (const auto &e = r.enabled()) setEnabled(*e);
    if (const auto &b = r.backColor()) setBackColor(*b);
    if (const auto &f = r.foreColor()) setForeColor(*f);
    applyKind(r);
    // Runs after the properties above, so an initializer can override what the row set.
    if (r.initializer()) r.initializer()(*this);
    attachHandler(r);
}

void refuse() {
    core::fail(core::kInvalidPropertyValue);
}

} // namespace ui
