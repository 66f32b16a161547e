#pragma once
// Lists, option buttons and check boxes bound to a bit field of a settings image
// (declared with Row::bits and Row::effects; an option with its BoundGroup and
// Row::stores). A change by the user or by code edits the control's value into the
// field of the image its window hands it, keeping the byte's other bits (undo
// snapshot, store, mark, fast write as the row asks); then the row's own handler runs
// and then the window effects. showImage() puts the image's field onto the control and
// stores nothing: a field that differs from the control runs only its handler.
#include <vector>

#include "image/Image.h"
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
    Mark = image::effect::Mark,           // the byte's change mark becomes 255
    FastWrite = image::effect::FastWrite, // the fast write is requested (marked bytes reach an online box)
    Undo = image::effect::Undo,           // an undo snapshot of the image before the change
    Relayout = 8,                         // the main window's map layout follows (Update_Tabs)
    Refresh = 16,                         // every view follows (Update_All)
    RightTabs = 32,                       // the main window's right-hand panels follow (Show_Right_Tabs)
    Edit = Mark | FastWrite,
    OfImage = Mark | FastWrite | Undo,
};
} // namespace effect

using BitField = image::Field;

// An option group declared once with the bit field its options edit and what their
// change does; each option names the value it stands for.
class BoundGroup : public ui::OptionGroup {
public:
    BoundGroup(BitField field, unsigned effects) : field_(field), effects_(effects) {}
    const BitField &field() const { return field_; }
    unsigned effects() const { return effects_; }

private:
    BitField field_;
    unsigned effects_;
};

class BoundControl {
public:
    virtual ~BoundControl() = default;
    const BitField &field() const { return field_; }
    unsigned effects() const { return effects_; }
    // The field's value in the image the control's window hands it.
    int imageField() const;
    // Puts the image's field onto the control (a value the control cannot take is
    // refused); nothing is stored.
    void showImage();
    // A value a handler forces: stored like a user's change, also while the image is
    // being shown.
    void select(int v);

protected:
    void bind(const BitField &field, unsigned effects);
    // A change to v: edits the field (unless showing), runs the row's handler, then the window effects
    // (unless showing or while the full refresh runs), in the order re-layout, right-hand panels, refresh.
    void changedTo(int v);
    virtual void show(int field) = 0;
    std::function<void()> extra_;

private:
    BitField field_;
    unsigned effects_ = 0;
    bool showing_ = false;
};

// Stores its list index; no selection (-1) stores nothing.
class BoundList : public ui::ComboBox, public BoundControl {
public:
    using ui::ComboBox::ComboBox;

protected:
    void show(int v) override { setListIndex(v); }
    void applyKind(const ui::Row &r) override;
    void attachHandler(const ui::Row &r) override;
};

// Stores 1 when ticked, 0 when clear; grey stores nothing.
class BoundCheck : public ui::CheckBox, public BoundControl {
public:
    using ui::CheckBox::CheckBox;

protected:
    void show(int v) override { setValue(v ? 1 : 0); }
    void applyKind(const ui::Row &r) override;
    void attachHandler(const ui::Row &r) override;
};

// Stores the value it stands for when it becomes selected.
class BoundOption : public ui::OptionButton, public BoundControl {
public:
    using ui::OptionButton::OptionButton;
    int stands() const { return stands_; }

protected:
    // Selects this option when the field holds its value, clears it otherwise; a value
    // no option of the group stands for leaves the group as it was.
    void show(int v) override;
    void applyKind(const ui::Row &r) override;
    void attachHandler(const ui::Row &r) override;

private:
    int stands_ = 0;
};

// Every bound list, option and check box of a form, in table order.
std::vector<BoundControl *> boundControls(const ui::Form &form);

} // namespace settings
