#pragma once
// What the 2-D and 3-D table tools share: the buttons off while a tool works, and the
// reading of a number the user typed.
#include <QString>
#include <optional>

#include "core/Failure.h"
#include "core/Numbers.h"
#include "mainwin/MainShell.h"

namespace mainwin {

// The transfer and tool buttons stay off while a tool works, whatever way it ends.
class ButtonsOff {
public:
    explicit ButtonsOff(MainShell &w) : w_(w) { w_.Handle_button_enable(false); }
    ~ButtonsOff() { w_.Handle_button_enable(true); }
    ButtonsOff(const ButtonsOff &) = delete;
    ButtonsOff &operator=(const ButtonsOff &) = delete;

private:
    MainShell &w_;
};

// A number as the user typed it; a text that is no number fails the step.
inline double typedNumber(const QString &text) {
    const std::optional<double> v = core::wholeNumber(text);
    if (!v) core::fail(core::kTypeMismatch);
    return *v;
}

} // namespace mainwin
