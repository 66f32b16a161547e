#pragma once
// Controls without values of their own: labels, frames, shapes and pictures,
// command buttons.
#include <QString>

#include "ui/Control.h"
#include "ui/Row.h"

namespace ui {

class Label : public Control {
public:
    using Control::Control;
    // The caption centred in the label's width instead of from its left edge.
    bool centred = false;
    // The caption ends at the label's right edge.
    bool rightAligned = false;
    // The caption's type: its size in points (0: the window's), bold, and family
    // (empty: the window's).
    double fontSize() const { return fontSize_; }
    void setFontSize(double points) { setField(fontSize_, points); }
    bool bold = false;
    bool italic = false;
    QString fontName;
    // The caption is a name the user wrote: where the label is too small for it, it is
    // drawn smaller down to a readable size, then cut, the whole one hover away.
    bool userCaption = false;

private:
    double fontSize_ = 0;
};

class Frame : public Control {
public:
    using Control::Control;
    // Drawn without border and caption: it only holds its controls.
    bool borderless = false;
    // The caption in bold type.
    bool bold = false;
    // A click on the frame's own surface (not on a control inside it).
    void click() {
        if (onClick) onClick();
    }
    Handler onClick;
    // A double click on the frame's own surface.
    void dblClick() {
        if (onDblClick) onDblClick();
    }
    Handler onDblClick;

protected:
    void attachHandler(const Row &r) override {
        if (r.handler()) onClick = r.handler();
    }
};

class Shape : public Control {
public:
    using Control::Control;
    // A filled shape is opaque: its back colour, or without one the palette's base
    // colour (the system's window background).
    bool filled() const { return filled_; }
    void setFilled(bool f) { setField(filled_, f); }
    // Drawn as the circle (or ellipse) its place holds, not as a rectangle.
    bool circle = false;
    // A rectangle with rounded corners and a border of this colour and width (pixels).
    bool rounded = false;
    QColor borderColor;
    int borderPixels = 0;

private:
    bool filled_ = false;
};

class Picture : public Control {
public:
    using Control::Control;
    QString imagePath;

protected:
    void applyKind(const Row &r) override {
        if (r.imagePath()) imagePath = *r.imagePath();
    }
};

class CommandButton : public Control {
public:
    using Control::Control;
    // A press by the user or by code.
    void click() {
        if (onClick) onClick();
    }
    Handler onClick;
    // A mouse button pressed on it (before the click): 1 left, 2 right, 4 middle;
    // shift bits 1 Shift, 2 Ctrl, 4 Alt.
    void mouseDown(int button = 1, int shift = 0) {
        if (onMouseDown) onMouseDown();
        if (onMouseButton) onMouseButton(button, shift);
    }
    Handler onMouseDown;
    std::function<void(int button, int shift)> onMouseButton;
    // The mouse button let go over it (after the press, before the click).
    void mouseUp(int button = 1, int shift = 0) {
        if (onMouseUp) onMouseUp(button, shift);
    }
    std::function<void(int button, int shift)> onMouseUp;
    // The caption's type, fixed at the design: size in points (0: the window's), bold,
    // family (empty: the window's).
    double fontSize = 0;
    bool bold = false;
    QString fontName;
    // A typed character while it has the focus (before a space presses it).
    void keyPress(int keyAscii) {
        if (onKeyPress) onKeyPress(keyAscii);
    }
    std::function<void(int keyAscii)> onKeyPress;
    // A picture on the face (XPM rows), drawn at its own size.
    const char *const *picture = nullptr;

protected:
    void attachHandler(const Row &r) override {
        if (r.handler()) onClick = r.handler();
    }
};

} // namespace ui
