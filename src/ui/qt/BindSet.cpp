#include "ui/qt/BindSet.h"

#include <QApplication>
#include <QPalette>
#include <memory>

#include "core/Failure.h"
#include "platform/Platform.h"
#include "ui/EventBoundary.h"

namespace ui::qt {

namespace {
// Set on a widget whose palette gives it the read-only look.
constexpr const char *kReadOnlyLook = "readOnlyLook";
// The focus requests of its model a widget has seen, where there were any: a property
// set on each of a large window's widgets would cost its build a twentieth.
constexpr const char *kFocusRequestsSeen = "focusRequests";
} // namespace

void BindSet::follow(Control &model, QWidget *widget, std::function<void()> refresh) {
    QPointer<QWidget> guard(widget);
    auto redraw = std::make_shared<Redraw>();
    redraw->draw = [guard, refresh = std::move(refresh)] {
        if (guard) refresh();
    };
    // The tick holds the redraw weakly: once the binding is gone it is never drawn.
    const int id = model.subscribe([this, weak = std::weak_ptr<Redraw>(redraw)] {
        if (auto r = weak.lock()) tick_.request(r);
    });
    follows_.push_back({&model, id, guard, redraw});
    widgets_.emplace(&model, guard);
    // A new view takes no focus for the requests made before it (before its window).
    int seen = model.focusRequests();
    if (auto it = focusSeen_.find(&model); it != focusSeen_.end()) {
        seen = it->second;
        focusSeen_.erase(it);
    }
    if (seen != 0 && !widget->property(kFocusRequestsSeen).isValid())
        widget->setProperty(kFocusRequestsSeen, seen);
    redraw->draw();
}

void BindSet::act(Control &model, const std::function<void()> &action) {
    runFromEventLoop(model.name(), [&] {
        try {
            action();
        } catch (const core::Failure &) {
            // Refused: the widget shows the model's value again.
            for (const Follow &f : follows_)
                if (f.model == &model) tick_.request(f.redraw);
        }
    });
}

QWidget *BindSet::widgetOf(const Control *model) const {
    auto it = widgets_.find(model);
    return it == widgets_.end() ? nullptr : it->second.data();
}

QWidget *BindSet::pageOf(const Control *container, int tab) const {
    auto it = pages_.find(container);
    if (it != pages_.end()) return it->second(tab);
    return widgetOf(container);
}

void BindSet::detach() {
    for (const Follow &f : follows_)
        f.model->unsubscribe(f.id);
    follows_.clear();
    widgets_.clear();
    pages_.clear();
    focusSeen_.clear();
    onPageShown = nullptr;
}

void applyCommon(const Control &model, QWidget &widget) {
    using platform::twipsToPixels;
    widget.setGeometry(twipsToPixels(model.left()), twipsToPixels(model.top()),
                       std::max(1, twipsToPixels(model.width())), std::max(1, twipsToPixels(model.height())));
    widget.setEnabled(model.enabled());
    // Lines end in CR LF in the model, LF on the screen. Qt announces every set, even
    // of the same text: only a change is passed on.
    const QString tip = QString(model.toolTip()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (widget.toolTip() != tip) widget.setToolTip(tip);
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
    } else if (widget.testAttribute(Qt::WA_SetPalette) && !widget.property(kReadOnlyLook).toBool()) {
        // Colours set back to the default: the widget's own palette goes.
        widget.setPalette(QPalette());
        widget.setAutoFillBackground(false);
    }
    // The child's own flag: a child of a hidden page still stays hidden with its page.
    // Only a change is passed on: a show polishes the widget, which for the controls
    // of pages not yet opened can wait until they are.
    if (widget.isHidden() == model.visible()) widget.setVisible(model.visible());
    // Only a request made since the view last looked moves the focus (a new view has
    // seen those before it: follow). Requests only ever add up: none yet, none unseen.
    if (model.focusRequests() == 0) return;
    const int seen = widget.property(kFocusRequestsSeen).toInt();
    if (seen == model.focusRequests()) return;
    if (model.visible() && model.enabled()) widget.setFocus(Qt::OtherFocusReason);
    widget.setProperty(kFocusRequestsSeen, model.focusRequests());
}

void showReadOnly(const Control &model, QWidget &widget, bool readOnly) {
    const bool look = readOnly && !model.backColor().isValid();
    if (widget.property(kReadOnlyLook).toBool() == look) return;
    widget.setProperty(kReadOnlyLook, look);
    QPalette p = widget.palette();
    const QPalette plain = QApplication::palette(&widget);
    p.setColor(QPalette::Base, look ? plain.color(QPalette::Window) : plain.color(QPalette::Base));
    if (!look && !model.backColor().isValid() && !model.foreColor().isValid()) p = QPalette();
    widget.setPalette(p);
}

} // namespace ui::qt
