/*
 * Builds one control-array element's row: a registered copy of the shared row, overridden by the
 * element's own place, holder, caption and value, then by the `each` callback.
 */
#include "ui/Row.h"

#include "ui/RowTable.h"

namespace ui {

Row &Row::element(size_t i) {
    Row &e = form_->declare(name_, firstIndex_ + static_cast<int>(i));
    // The whole-row copy below would overwrite this element's index.
    const int index = e.index_;
    e = *this;
    e.index_ = index;
    e.control_ = nullptr;
    if (i < places_.size()) {
        e.place_ = places_[i];
    } else if (flow_) {
        Place p = flow_->first;
        const int step = static_cast<int>(i);
        // With down(120, 300, 2460, 285) and gap 15, element 2 gets top 300 + 2 * 300 = 900.
        if (flow_->across)
            p.left += step * (p.width + flow_->gap);
        else
            p.top += step * (p.height + flow_->gap);
        e.place_ = p;
    }
    if (i < holders_.size()) {
        e.container_ = holders_[i].container;
        e.tab_ = holders_[i].tab;
    }
    if (static_cast<int>(i) < captions_.size()) e.caption_ = captions_[static_cast<int>(i)];
    if (i < values_.size()) e.value_ = values_[i];
    e.indexed_ = nullptr;
    e.each_ = nullptr;
    if (each_) each_(e, i);
    // Runs after `each_`, so the handler captures an index changed there.
    if (indexed_) {
        auto h = indexed_;
        e.handler_ = [h, index = e.index_] { h(index); };
    }
    e.places_.clear();
    e.holders_.clear();
    e.flow_.reset();
    e.captions_.clear();
    e.values_.clear();
    return e;
}

} // namespace ui
