#include "ui/Form.h"

#include "core/App.h"

namespace ui {

void Form::show() {
    setVisible(true);
    if (core::App::exists() && core::App::get().views) core::App::get().views->formShown(*this);
}

void Form::hide() {
    setVisible(false);
    if (core::App::exists() && core::App::get().views) core::App::get().views->formHidden(*this);
}

} // namespace ui
