#include "ui/Form.h"

#include "ui/EnvState.h"
#include "ui/ViewHost.h"

namespace ui {

void Form::show() {
    // Closed while a handler runs: it stays off the screen until it is unloaded.
    if (closingWindow(*this)) return;
    setVisible(true);
    if (auto *v = views()) v->formShown(*this);
}

void Form::activate() {
    show();
    if (!shown()) return;
    if (auto *v = views()) v->formActivated(*this);
}

void Form::placeAt(int left, int top) {
    ++placeRequests_;
    move(left, top, width(), height());
    notify();
}

void Form::hide() {
    setVisible(false);
    if (auto *v = views()) v->formHidden(*this);
}

} // namespace ui
