#pragma once
// The bindings of one window's widgets to their control models. A model change makes
// its widgets due for the refresh tick, which redraws them from the model (signals
// blocked, so a redraw runs no handler); a user's action goes to the model's setter at
// once, the same road code takes.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ui/Control.h"
#include "ui/qt/RedrawTick.h"

namespace ui::qt {

class BindSet {
public:
    explicit BindSet(RedrawTick &tick) : tick_(tick) {}
    BindSet(const BindSet &) = delete;
    BindSet &operator=(const BindSet &) = delete;
    ~BindSet() { detach(); }

    // Draws the widget from the model now, and again at the tick after each change.
    void follow(Control &model, QWidget *widget, std::function<void()> refresh);
    // Runs a user's action on the model. A refused set leaves the model as it was, so
    // the widget is drawn again from the model at the next tick; any other failure is
    // logged under the control's name.
    void act(Control &model, const std::function<void()> &action);
    // The widget of a model, or null.
    QWidget *widgetOf(const Control *model) const;
    // Where the children of a container go (a tab page, a frame's inside).
    void setPages(const Control *container, std::function<QWidget *(int tab)> pageOf) {
        pages_[container] = std::move(pageOf);
    }
    QWidget *pageOf(const Control *container, int tab) const;
    // A tab set's view tells which of its pages came into view (the window builds it).
    void pageShown(const Control &tabs, int tab) {
        if (onPageShown) onPageShown(tabs, tab);
    }
    std::function<void(const Control &tabs, int tab)> onPageShown;
    // A view made later than its window has seen only the focus requests made before the
    // window: those since move the focus to it.
    void focusSeenAt(const Control &model, int requests) { focusSeen_[&model] = requests; }
    // Stops following every model (before the models go away); due redraws are dropped.
    void detach();

private:
    struct Follow {
        Control *model;
        int id;
        QPointer<QWidget> widget;
        std::shared_ptr<Redraw> redraw;
    };
    RedrawTick &tick_;
    std::vector<Follow> follows_;
    // Each model's first widget: a window of a thousand controls looks them up by the thousand.
    std::unordered_map<const Control *, QPointer<QWidget>> widgets_;
    std::map<const Control *, std::function<QWidget *(int)>> pages_;
    std::unordered_map<const Control *, int> focusSeen_;
};

// Position, size, visibility, enabling, tool tip and colours from the model (twips to pixels).
void applyCommon(const Control &model, QWidget &widget);
// A text box that takes no typing looks so: the window's colour behind its text, unless
// the model gives the box a colour of its own. After applyCommon.
void showReadOnly(const Control &model, QWidget &widget, bool readOnly);

} // namespace ui::qt
