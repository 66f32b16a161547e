#include "ui/qt/FocusMark.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>

namespace ui::qt {

FocusMark::FocusMark(QWidget *window) : QFocusFrame(window) {
    hide();
    QPointer<FocusMark> self(this);
    QPointer<QWidget> own(window);
    QObject::connect(qApp, &QApplication::focusChanged, this, [self, own](QWidget *, QWidget *now) {
        if (!self || !own) return;
        const bool ours = now && now != own && own->isAncestorOf(now);
        self->setWidget(ours ? now : nullptr);
    });
}

void FocusMark::paintEvent(QPaintEvent *) {
    // The style's mask leaves only the ring around the control: it is filled whole.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Active, QPalette::Highlight));
}

} // namespace ui::qt
