#include "ui/qt/LineEditText.h"

#include <QAccessible>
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

} // namespace ui::qt
