#include "ui/Form.h"

#include "ui/Env.h"

namespace ui {

void Form::show() {
    setVisible(true);
    if (auto *v = views()) v->formShown(*this);
}

void Form::hide() {
    setVisible(false);
    if (auto *v = views()) v->formHidden(*this);
}

} // namespace ui
