#pragma once
#include <vector>

#include "ui/Control.h"
#include "ui/Row.h"

namespace ui {

class OptionGroup;

// An option button. Selecting it clears its siblings in the group without their
// handlers and runs its own Click; a group may be left with nothing selected.
class OptionButton : public Control {
public:
    using Control::Control;
    bool value() const { return value_; }
    void setValue(bool v);
    OptionGroup *group() const { return group_; }
    Handler onClick;

protected:
    void applyKind(const Row &r) override;
    void attachHandler(const Row &r) override {
        if (r.handler()) onClick = r.handler();
    }

private:
    friend class OptionGroup;
    void setSilently(bool v) {
        if (value_ == v) return;
        value_ = v;
        notify();
    }
    bool value_ = false;
    OptionGroup *group_ = nullptr;
};

class OptionGroup {
public:
    virtual ~OptionGroup() = default;
    void add(OptionButton &b) {
        b.group_ = this;
        members_.push_back(&b);
    }
    void clearAll() {
        for (auto *m : members_)
            m->setSilently(false);
    }
    // Index within the group of the selected option, -1 when none.
    int selected() const {
        for (size_t i = 0; i < members_.size(); ++i)
            if (members_[i]->value()) return static_cast<int>(i);
        return -1;
    }
    const std::vector<OptionButton *> &members() const { return members_; }

private:
    friend class OptionButton;
    void selectOnly(OptionButton *b) {
        for (auto *m : members_)
            if (m != b) m->setSilently(false);
    }
    std::vector<OptionButton *> members_;
};

inline void OptionButton::setValue(bool v) {
    if (v == value_) return;
    if (v && group_) group_->selectOnly(this);
    value_ = v;
    notify();
    if (v && onClick) onClick();
}

inline void OptionButton::applyKind(const Row &r) {
    if (r.optionGroup()) r.optionGroup()->add(*this);
    if (const auto &v = r.initialValue()) setValue(*v != 0);
}

} // namespace ui
