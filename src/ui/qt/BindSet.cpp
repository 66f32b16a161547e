#include "ui/qt/BindSet.h"

#include <QPalette>
#include <QTimer>
#include <memory>

#include "core/Failure.h"
#include "platform/Platform.h"
#include "ui/EventBoundary.h"

namespace ui::qt {

void BindSet::follow(Control &model, QWidget *widget, std::function<void()> refresh) {
    QPointer<QWidget> guard(widget);
    auto run = [guard, refresh] {
        if (guard) refresh();
    };
    const int id = model.subscribe(run);
    follows_.push_back({&model, id, guard, run});
    run();
}

void BindSet::act(Control &model, const std::function<void()> &action) {
    runFromEventLoop(model.name(), [&] {
        try {
            action();
        } catch (const core::Failure &) {
            // Refused: show the model's value again.
            for (const Follow &f : follows_)
                if (f.model == &model) f.refresh();
        }
    });
}

void BindSet::followDeferred(Control &model, QWidget *widget, std::function<void()> refresh) {
    QPointer<QWidget> guard(widget);
    auto pending = std::make_shared<bool>(false);
    auto run = [guard, refresh, pending, alive = alive_] {
        *pending = false;
        if (guard && *alive) refresh();
    };
    const int id = model.subscribe([guard, run, pending] {
        if (!guard || *pending) return;
        *pending = true;
        QTimer::singleShot(0, guard.data(), run);
    });
    follows_.push_back({&model, id, guard, run});
    run();
}

QWidget *BindSet::widgetOf(const Control *model) const {
    for (const Follow &f : follows_)
        if (f.model == model) return f.widget;
    return nullptr;
}

QWidget *BindSet::pageOf(const Control *container, int tab) const {
    auto it = pages_.find(container);
    if (it != pages_.end()) return it->second(tab);
    return widgetOf(container);
}

void BindSet::detach() {
    *alive_ = false;
    for (const Follow &f : follows_)
        f.model->unsubscribe(f.id);
    follows_.clear();
    pages_.clear();
}

void applyCommon(const Control &model, QWidget &widget) {
    using platform::twipsToPixels;
    widget.setGeometry(twipsToPixels(model.left()), twipsToPixels(model.top()),
                       std::max(1, twipsToPixels(model.width())), std::max(1, twipsToPixels(model.height())));
    widget.setEnabled(model.enabled());
    if (model.backColor().isValid() || model.foreColor().isValid()) {
        QPalette p = widget.palette();
        if (model.backColor().isValid()) {
            p.setColor(QPalette::Window, model.backColor());
            p.setColor(QPalette::Base, model.backColor());
            p.setColor(QPalette::Button, model.backColor());
            widget.setAutoFillBackground(true);
        }
        if (model.foreColor().isValid()) {
            p.setColor(QPalette::WindowText, model.foreColor());
            p.setColor(QPalette::Text, model.foreColor());
            p.setColor(QPalette::ButtonText, model.foreColor());
        }
        widget.setPalette(p);
    }
    // The child's own flag: a child of a hidden page still stays hidden with its page.
    widget.setVisible(model.visible());
}

} // namespace ui::qt
