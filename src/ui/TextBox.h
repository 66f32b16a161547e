#pragma once
#include "ui/Control.h"
#include "ui/Row.h"

namespace ui {

// Text box. Change runs when the text changes (typed or set from code).
class TextBox : public Control {
public:
    using Control::Control;
    const QString &text() const { return text_; }
    void setText(const QString &t) {
        if (t == text_) return;
        text_ = t;
        notify();
        if (onChange) onChange();
    }
    bool multiLine = false;
    // A multi-line box's scroll bars; with a horizontal one its lines do not wrap.
    ScrollBars scrollBars = ScrollBars::None;
    // The text's type: size in points (0: the window's), bold, italic, family (empty:
    // the window's).
    double fontSize = 0;
    bool bold = false;
    bool italic = false;
    QString fontName;
    bool locked = false;
    // The text centred in the box's width instead of from its left edge.
    bool centred = false;
    // Typing stops at this many characters (0: no limit); texts set from code are kept whole.
    int maxLength = 0;
    Handler onChange;
    // A double click in the box.
    Handler onDblClick;
    void dblClick() {
        if (onDblClick) onDblClick();
    }
    // Each typed character; setting it to 0 discards it.
    std::function<void(int &keyAscii)> onKeyPress;
    // A key released in the box: its key code and shift bits (1 Shift, 2 Ctrl, 4 Alt).
    std::function<void(int keyCode, int shift)> onKeyUp;
    void keyUp(int keyCode, int shift = 0) {
        if (onKeyUp) onKeyUp(keyCode, shift);
    }

protected:
    void applyKind(const Row &r) override {
        multiLine = multiLine || r.isMultiLine();
        if (r.textScrollBars() != ScrollBars::None) scrollBars = r.textScrollBars();
        locked = locked || r.isLocked();
        centred = centred || r.isCentred();
        if (const auto &t = r.initialText()) setText(*t);
    }
    void attachHandler(const Row &r) override {
        if (r.handler()) onChange = r.handler();
    }

private:
    QString text_;
};

} // namespace ui
