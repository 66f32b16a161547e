#include "ui/qt/ModalKeys.h"

#include <QApplication>
#include <QKeyEvent>

namespace ui::qt {

bool ModalKeys::eventFilter(QObject *, QEvent *e) {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    const auto *k = static_cast<const QKeyEvent *>(e);
    const int key = k->key();
    QWidget *modal = QApplication::activeModalWidget();
    auto it = held_.find(key);
    if (e->type() == QEvent::KeyPress && !k->isAutoRepeat()) {
        // A fresh press: the key belongs to where it goes now.
        if (modal)
            held_[key] = modal;
        else if (it != held_.end())
            held_.erase(it);
        return false;
    }
    if (it == held_.end()) return false;
    // The box that took the press still shows: its key as usual.
    const bool boxGone = it->second.isNull() || it->second != modal;
    if (!boxGone) {
        if (e->type() == QEvent::KeyRelease && !k->isAutoRepeat()) held_.erase(it);
        return false;
    }
    if (e->type() == QEvent::KeyRelease && !k->isAutoRepeat()) held_.erase(it);
    return true;
}

} // namespace ui::qt
