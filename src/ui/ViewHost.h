#pragma once
// Draws forms on the screen. Only the real program has one; logic and tests run
// on the models alone.
namespace ui {

class Form;

class ViewHost {
public:
    virtual ~ViewHost() = default;
    virtual void formShown(Form &form) = 0;
    // The shown window takes the keyboard.
    virtual void formActivated(Form &) {}
    virtual void formHidden(Form &form) = 0;
    virtual void formUnloaded(Form &form) = 0;
};

} // namespace ui
