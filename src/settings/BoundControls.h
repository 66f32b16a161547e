#pragma once
// Lists, option buttons and check boxes bound to a bit field of the settings image
// (declared with Row::bits, Row::stores and Row::effects). A change by the user or by
// code stores the control's value into its field, keeping the byte's other bits; then
// the row's own handler runs and then the effects its row names. The full refresh puts
// the image's field onto the control through showImage(), so a field that differs from
// the control runs the control's handler as a user's change would.
#include <vector>

#include "ui/CheckBox.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"

namespace ui {
class Form;
}

namespace settings {

// What a bound control's change does beyond storing its field.
namespace effect {
enum : unsigned {
    Mark = 1,      // the byte's change mark becomes 255
    FastWrite = 2, // the fast write is requested (marked bytes reach an online box)
    Undo = 4,      // an undo snapshot of the image before the change
    Relayout = 8,  // the main window's map layout follows (Update_Tabs)
    Refresh = 16,  // every view follows (Update_All)
    Edit = Mark | FastWrite,
};
} // namespace effect

// A bit field of one image byte.
struct BitField {
    int byte = -1;
    int shift = 0;
    int width = 8;
    int mask() const { return ((1 << width) - 1) << shift; }
    int read() const;
    // Stores v (refused when it does not fit the field); the other bits stay.
    void write(int v) const;
    bool fits(int v) const { return v >= 0 && v < (1 << width); }
};

class BoundControl {
public:
    virtual ~BoundControl() = default;
    const BitField &field() const { return field_; }
    unsigned effects() const { return effects_; }
    // Puts the image's field onto the control (a value the control cannot take is refused).
    virtual void showImage() = 0;

protected:
    void bind(const ui::Row &r);
    // Stores v into the field, runs the row's handler, then the effects.
    void storeField(int v);
    std::function<void()> extra_;

private:
    BitField field_;
    unsigned effects_ = 0;
};

// Stores its list index; no selection (-1) stores nothing.
class BoundList : public ui::ComboBox, public BoundControl {
public:
    using ui::ComboBox::ComboBox;
    void showImage() override { setListIndex(field().read()); }

protected:
    void applyKind(const ui::Row &r) override;
    void attachHandler(const ui::Row &r) override;
};

// Stores 1 when ticked, 0 when clear; grey stores nothing.
class BoundCheck : public ui::CheckBox, public BoundControl {
public:
    using ui::CheckBox::CheckBox;
    void showImage() override { setValue(field().read() ? 1 : 0); }

protected:
    void applyKind(const ui::Row &r) override;
    void attachHandler(const ui::Row &r) override;
};

// Stores the value it stands for when it becomes selected.
class BoundOption : public ui::OptionButton, public BoundControl {
public:
    using ui::OptionButton::OptionButton;
    int stands() const { return stands_; }
    // Selects this option when the field holds its value, clears it otherwise.
    void showImage() override { setValue(field().read() == stands_); }

protected:
    void applyKind(const ui::Row &r) override;
    void attachHandler(const ui::Row &r) override;

private:
    int stands_ = 0;
};

// Every bound list, option and check box of a form, in table order.
std::vector<BoundControl *> boundControls(const ui::Form &form);

} // namespace settings
