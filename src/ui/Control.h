#pragma once
// Control models: plain objects with the window system's control semantics.
// A handler runs synchronously, and only when a value really changes, on the same
// path for a user's action (through a view) and for code. A refused set throws
// core::Failure("Invalid property value") and leaves the control as it was.
// Visibility, captions, texts and table data never run handlers.
#include <QColor>
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace ui {

class Form;
class Row;

// Lets views follow a model; views refresh from the model on every notice.
class Observable {
public:
    using Callback = std::function<void()>;
    int subscribe(Callback cb) {
        observers_[++lastId_] = std::move(cb);
        return lastId_;
    }
    void unsubscribe(int id) { observers_.erase(id); }

protected:
    void notify() {
        // Copy: an observer may unsubscribe while being told.
        auto copy = observers_;
        for (auto &[id, cb] : copy)
            cb();
    }

private:
    std::map<int, Callback> observers_;
    int lastId_ = 0;
};

class Control : public Observable {
public:
    explicit Control(QString name = {}) : name_(std::move(name)) {}
    // A control declared by its window's table row: registered with the window in
    // table order; the row is applied by Form::buildControls.
    explicit Control(Row &row);
    virtual ~Control() = default;
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    const QString &name() const { return name_; }
    void setName(const QString &n) { name_ = n; }

    bool visible() const { return visible_; }
    void setVisible(bool v) { setField(visible_, v); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e) { setField(enabled_, e); }

    // Caption of labels, frames, buttons, check and option boxes, menus.
    const QString &caption() const { return caption_; }
    void setCaption(const QString &c) { setField(caption_, c); }
    // The hint shown while the mouse rests on the control.
    const QString &toolTip() const { return toolTip_; }
    void setToolTip(const QString &t) { setField(toolTip_, t); }

    // Position and size in twips, relative to the container.
    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void setLeft(int v) { setField(left_, v); }
    void setTop(int v) { setField(top_, v); }
    void setWidth(int v) { setField(width_, v); }
    void setHeight(int v) { setField(height_, v); }
    void move(int left, int top, int width, int height) {
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        notify();
    }

    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor &c) { setField(backColor_, c); }
    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor &c) { setField(foreColor_, c); }

    // The frame or tab page the control sits in (null: the form itself).
    Control *container() const { return container_; }
    int containerTab() const { return containerTab_; }
    void placeIn(Control *container, int tab = -1) {
        container_ = container;
        containerTab_ = tab;
    }

    // Index within a control array, -1 for a single control.
    int index() const { return index_; }
    void setIndex(int i) { index_ = i; }

    // Asks for the keyboard focus: its view takes it at its next redraw.
    void setFocus() {
        ++focusRequests_;
        notify();
    }
    int focusRequests() const { return focusRequests_; }

    // Tells views of a change made directly in a subclass.
    void changed() { notify(); }

    // The table row the control was declared by (null for a control made in code).
    const Row *row() const { return row_; }
    // Sets the control up from its row: common properties, the kind's own, the row's
    // initializer, then its handler (so building runs none).
    void applyRow();

protected:
    // The kind's own properties and its main handler (see Row::on).
    virtual void applyKind(const Row &) {}
    virtual void attachHandler(const Row &) {}

    template <class T> void setField(T &field, const T &value) {
        if (field == value) return;
        field = value;
        notify();
    }

private:
    QString name_;
    bool visible_ = true;
    bool enabled_ = true;
    QString caption_;
    QString toolTip_;
    int left_ = 0, top_ = 0, width_ = 1200, height_ = 375;
    QColor backColor_;
    QColor foreColor_;
    Control *container_ = nullptr;
    int containerTab_ = -1;
    int index_ = -1;
    int focusRequests_ = 0;
    Row *row_ = nullptr;
};

using Handler = std::function<void()>;

// Throws the refusal of an out-of-range property set.
[[noreturn]] void refuse();

} // namespace ui
