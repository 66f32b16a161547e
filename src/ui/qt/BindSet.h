#pragma once
// The bindings of one window's widgets to their control models. A binding refreshes
// its widget from the model on every notice (signals blocked, so the refresh runs no
// handler) and hands a user's action to the model's setter, the same road code takes.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "ui/Control.h"

namespace ui::qt {

class BindSet {
public:
    BindSet() = default;
    BindSet(const BindSet &) = delete;
    BindSet &operator=(const BindSet &) = delete;
    ~BindSet() { detach(); }

    // Subscribes `refresh` to the model and runs it once.
    void follow(Control &model, QWidget *widget, std::function<void()> refresh);
    // The same for views that redraw everything at once (grids, charts): a burst of
    // changes made by one handler is drawn once, when the event loop next runs.
    void followDeferred(Control &model, QWidget *widget, std::function<void()> refresh);
    // Runs a user's action on the model. A refused set leaves the model as it was,
    // so the widget is refreshed back to the model's value; any other failure is
    // logged under the control's name.
    void act(Control &model, const std::function<void()> &action);
    // The widget of a model, or null.
    QWidget *widgetOf(const Control *model) const;
    // Where the children of a container go (a tab page, a frame's inside).
    void setPages(const Control *container, std::function<QWidget *(int tab)> pageOf) {
        pages_[container] = std::move(pageOf);
    }
    QWidget *pageOf(const Control *container, int tab) const;
    // Stops following every model (before the models go away).
    void detach();

private:
    struct Follow {
        Control *model;
        int id;
        QPointer<QWidget> widget;
        std::function<void()> refresh;
    };
    std::vector<Follow> follows_;
    std::map<const Control *, std::function<QWidget *(int)>> pages_;
    // Cleared by detach: a redraw still queued then finds its models gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Position, size, visibility, enabling and colours from the model (twips to pixels).
void applyCommon(const Control &model, QWidget &widget);

} // namespace ui::qt
