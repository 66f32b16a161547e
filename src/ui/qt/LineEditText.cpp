#include "ui/qt/LineEditText.h"

#include <algorithm>

#include <QAccessible>
#include <QEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ui::qt {

namespace {

// The style's text area, which the box clips its text to (its style option as the box
// makes it).
QRect lineEditTextArea(const QLineEdit &w) {
    QStyleOptionFrame option;
    option.initFrom(&w);
    option.rect = w.contentsRect();
    option.lineWidth = w.hasFrame() ? w.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &w) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    if (w.isReadOnly()) option.state |= QStyle::State_ReadOnly;
    option.features = QStyleOptionFrame::None;
    return w.style()->subElementRect(QStyle::SE_LineEditContents, &option, &w);
}

// The box's editing engine: every cursor move it reports repaints the whole box.
QObject *lineEditEngineOf(QLineEdit &w) {
    for (QObject *child : w.children())
        if (child->inherits("QWidgetLineControl")) return child;
    return nullptr;
}

// The box's own margin inside its text area, each side.
constexpr int kTextMargin = 2;

} // namespace

void showLineEditText(QLineEdit &w, const QString &text) {
    // A typist's cursor stays where the typing goes on.
    if (w.hasFocus()) {
        w.setText(text);
        return;
    }
    QObject *engine = lineEditEngineOf(w);
    // Side buttons and assistive tools follow what the engine reports.
    if (engine == nullptr || !w.isVisible() || !w.actions().isEmpty() || QAccessible::isActive()) {
        w.setText(text);
        w.setCursorPosition(0);
        return;
    }
    {
        const QSignalBlocker quiet(engine);
        w.setText(text);
        w.setCursorPosition(0);
    }
    w.update(lineEditTextArea(w));
}

QString shownLineText(const QLineEdit &w, const QString &text) {
    const int room = lineEditTextArea(w).width() - 2 * kTextMargin;
    return w.fontMetrics().elidedText(text, Qt::ElideRight, std::max(room, 0));
}

ShownLineText::ShownLineText(QLineEdit &w) : QObject(&w), w_(w) {
    w_.installEventFilter(this);
}

void ShownLineText::show(const QString &text, const QString &toolTip, bool locked) {
    text_ = text;
    toolTip_ = toolTip;
    locked_ = locked;
    draw();
}

void ShownLineText::draw() {
    const QString fitted = shownLineText(w_, text_);
    const QString shown = locked_ && !w_.hasFocus() ? fitted : text_;
    if (w_.text() != shown) showLineEditText(w_, shown);
    showTip(fitted != text_);
}

void ShownLineText::showTip(bool tooNarrow) {
    // A typed text the box is too narrow for is one hover away too.
    const QString tip = tooNarrow && toolTip_.isEmpty() ? text_ : toolTip_;
    if (w_.toolTip() != tip) w_.setToolTip(tip);
}

bool ShownLineText::eventFilter(QObject *, QEvent *e) {
    switch (e->type()) {
    case QEvent::Resize:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A typed box's text is the typist's until the model's comes back.
        if (locked_)
            draw();
        else
            showTip(shownLineText(w_, text_) != text_);
        break;
    default:
        break;
    }
    return false;
}

} // namespace ui::qt
