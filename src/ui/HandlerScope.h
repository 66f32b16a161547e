#pragma once
// Marks code that runs a handler of the program (a user's action, a timer tick, a
// refresh): windows closed meanwhile are unloaded when the outermost scope ends.
#include "ui/Env.h"

namespace ui {

class HandlerScope {
public:
    HandlerScope() : forms_(hasEnv() ? env().forms : nullptr) {
        if (forms_) forms_->enterHandler();
    }
    ~HandlerScope() {
        if (forms_) forms_->leaveHandler();
    }
    HandlerScope(const HandlerScope &) = delete;
    HandlerScope &operator=(const HandlerScope &) = delete;

private:
    FormRegistry *forms_;
};

} // namespace ui
