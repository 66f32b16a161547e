#pragma once
// A window: it owns its control models and its handlers. It is created hidden on
// first use (FormRegistry), loaded once, then shown and hidden.
#include <QString>
#include <QStringList>
#include <deque>
#include <type_traits>
#include <vector>

#include "ui/Control.h"
#include "ui/ControlArray.h"
#include "ui/MouseEvents.h"
#include "ui/Row.h"
#include "ui/RowTable.h"

namespace ui {

class TabControl;

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

class Form : public Control, public RowTable {
public:
    using Control::Control;
    ~Form() override = default;

    // Runs once, right after creation (the window's load handler).
    virtual void Form_Load() {}
    // False for the start-up window: its load is the program's start-up and runs only
    // when the program starts it, not when code merely touches the window.
    virtual bool loadsOnFirstUse() const { return true; }
    // Runs each time the window becomes the active window.
    virtual void Form_Activate() {}
    // Runs each time the window stops being the active window.
    virtual void Form_Deactivate() {}
    // Closing by the user or by code; return false to refuse (the window stays).
    virtual bool Form_QueryUnload() { return true; }
    // The window is being unloaded for good.
    virtual void Form_Unload() {}
    // The window's size changed (its width and height are already the new ones).
    virtual void Form_Resize() {}
    // Keys of the window itself, or of any of its controls while it previews keys
    // (which then still get them): down and up with the key code and shift state (1
    // Shift, 2 Ctrl, 4 Alt), and the character typed. A held key repeats its down and
    // character; it is released once.
    virtual bool previewsKeys() const { return false; }
    virtual void Form_KeyDown(int /*keyCode*/, int /*shift*/, bool /*autoRepeat*/) {}
    virtual void Form_KeyPress(int /*keyAscii*/) {}
    virtual void Form_KeyUp(int /*keyCode*/, int /*shift*/) {}
    // Escape that none of its controls took closes the window as its close box does.
    virtual bool closesOnEscape() const { return false; }
    // Mouse events on the window's own surface.
    MouseEvents mouse;
    // Files dropped anywhere on a window that accepts them (paths; none for a drop
    // that carries no file).
    virtual bool acceptsDroppedFiles() const { return false; }
    virtual void Form_OLEDragDrop(const QStringList & /*files*/) {}

    void show();
    void hide();
    bool shown() const { return visible(); }
    // Shown in front of the other windows, and the one the keys go to.
    void activate();
    // The window's frame moved to `left`, `top` (twips on the screen); the window manager
    // places it otherwise.
    void placeAt(int left, int top);
    int placeRequests() const { return placeRequests_; }

    // The window this one stays in front of while both are on the screen (a dialog and
    // the window it was opened from); null: none. Taken at the next show.
    Form *owner() const { return owner_; }
    void setOwner(Form *owner) { owner_ = owner == this ? nullptr : owner; }
    // True for a window that stays in front of the start-up window as its dialog does,
    // without an owner of its own.
    virtual bool belongsToStartUpWindow() const { return false; }
    // The tab set whose pages Ctrl+Tab walks where the keys are in no tab set of the
    // window (or in one with no other page); null: none.
    TabControl *pagesByCtrlTab = nullptr;

    WindowState windowState() const { return state_; }
    void setWindowState(WindowState s) { setField(state_, s); }

    // A window without a layout of its own keeps its design size: its controls sit
    // where the design put them.
    bool resizable() const { return resizable_; }
    void setResizable(bool r) { resizable_ = r; }

    // The window's own icon (XPM rows; null: the program's).
    const char *const *icon = nullptr;

    // The controls the views draw, in creation order.
    const std::vector<Control *> &controls() const { return controls_; }

    Row &declare(const QString &name, int index = -1) override {
        return rows_.emplace_back(*this, name, index);
    }
    // The window's table, in declaration order (array rows before their elements).
    const std::deque<Row> &rows() const { return rows_; }
    void registerControl(Control &c) override { controls_.push_back(&c); }

protected:
    // Applies every declared row to its control, in table order. The window's
    // constructor calls it first, once all its members exist.
    void buildControls() {
        for (Row &r : rows_)
            if (r.control()) r.control()->applyRow();
    }

    // Registers controls for the views (members of the form, owned by it).
    void add(std::initializer_list<Control *> cs) {
        for (auto *c : cs)
            controls_.push_back(c);
    }
    void add(Control &c) { controls_.push_back(&c); }

private:
    std::vector<Control *> controls_;
    std::deque<Row> rows_;
    WindowState state_ = WindowState::Normal;
    bool resizable_ = true;
    int placeRequests_ = 0;
    Form *owner_ = nullptr;
};

// True when the window lays its controls out again as its size changes.
template <class F> constexpr bool laysOutOnResize() {
    return !std::is_same_v<decltype(&F::Form_Resize), void (Form::*)()>;
}

} // namespace ui
