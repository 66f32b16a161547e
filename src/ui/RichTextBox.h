#pragma once
#include <QColor>
#include <algorithm>
#include <vector>

#include "ui/Control.h"
#include "ui/Row.h"

namespace ui {

// Rich-text viewer: its text in one font, and the selected part of it.
class RichTextBox : public Control {
public:
    using Control::Control;
    const QString &text() const { return text_; }
    // Replaces the content; the selection goes.
    void setText(const QString &t) {
        lineColors_.clear();
        text_ = t;
        selStart_ = selLength_ = 0;
        notify();
    }
    // Text whose lines (CR LF ended) take the given colours, the first line the first.
    void setText(const QString &t, std::vector<QColor> lineColors) {
        text_ = t;
        selStart_ = selLength_ = 0;
        lineColors_ = std::move(lineColors);
        notify();
    }
    const std::vector<QColor> &lineColors() const { return lineColors_; }
    int selStart() const { return selStart_; }
    int selLength() const { return selLength_; }
    // A selection beyond the text is cut to it.
    void select(int start, int length) {
        selStart_ = std::clamp(start, 0, int(text_.size()));
        selLength_ = std::clamp(length, 0, int(text_.size()) - selStart_);
        notify();
    }
    QString selectedText() const { return text_.mid(selStart_, selLength_); }
    // Its scroll bars, shown where the text needs them; with a horizontal one its lines
    // do not wrap.
    ScrollBars scrollBars = ScrollBars::None;
    // Empty: the small UI font the windows are designed for.
    QString fontName = QStringLiteral("Courier New");
    int fontSize = 9;
    // A box the program sizes to its lines: tab stops this many twips apart, no scroll
    // bars. 0: the view's own tab stops, scroll bars as needed.
    int tabTwips = 0;
    bool locked = true;

protected:
    void applyKind(const Row &r) override {
        if (r.textScrollBars() != ScrollBars::None) scrollBars = r.textScrollBars();
        if (const auto &t = r.initialText()) setText(*t);
    }

private:
    QString text_;
    std::vector<QColor> lineColors_;
    int selStart_ = 0;
    int selLength_ = 0;
};

} // namespace ui
