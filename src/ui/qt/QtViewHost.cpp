#include "ui/qt/QtViewHost.h"

#include <QApplication>

#include "ui/Env.h"

namespace ui::qt {

QtViewHost::QtViewHost() {
    if (qApp) qApp->installEventFilter(&modalKeys_);
}

QtViewHost::~QtViewHost() {
    if (qApp) qApp->removeEventFilter(&modalKeys_);
    for (auto &[form, window] : windows_)
        if (window) {
            window->detach();
            delete window;
        }
}

void QtViewHost::formShown(Form &form) {
    QPointer<FormWindow> &w = windows_[&form];
    if (!w) {
        w = new FormWindow(form, tick_);
        // A window its form placed stays where it was put.
        if (!form.resizable() && form.placeRequests() == 0) centreOverStartUpWindow(*w);
    }
    keepAboveOwner(form, *w);
    w->showForm();
}

void QtViewHost::formActivated(Form &form) {
    if (FormWindow *w = windowOf(form)) w->activateWindow();
}

void QtViewHost::centreOverStartUpWindow(FormWindow &w) const {
    for (const auto &[form, window] : windows_)
        if (!form->loadsOnFirstUse() && window && window->isVisible()) {
            w.move(window->frameGeometry().center() - QPoint(w.width() / 2, w.height() / 2));
            return;
        }
}

// A window with an owner is the owner's dialog: the window manager keeps it in front of
// the owner, which a click on the owner no longer changes.
void QtViewHost::keepAboveOwner(const Form &form, FormWindow &w) const {
    FormWindow *owner = form.owner() ? windowOf(*form.owner()) : nullptr;
    if (w.parentWidget() == owner) return;
    const QRect place = w.geometry();
    w.setParent(owner, owner ? Qt::Dialog : Qt::Window);
    w.setGeometry(place);
}

void QtViewHost::formHidden(Form &form) {
    auto it = windows_.find(&form);
    if (it != windows_.end() && it->second) it->second->hide();
}

void QtViewHost::formUnloaded(Form &form) {
    auto it = windows_.find(&form);
    if (it != windows_.end()) {
        if (FormWindow *w = it->second) {
            w->detach();
            w->hide();
            // Possibly inside the window's own close event.
            w->deleteLater();
        }
        windows_.erase(it);
    }
    if (ui::hasEnv() && ui::forms().empty()) QCoreApplication::quit();
}

FormWindow *QtViewHost::windowOf(const Form &form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.data();
}

void flushRedraws() {
    if (auto *host = dynamic_cast<QtViewHost *>(ui::views())) host->tick().flush();
}

} // namespace ui::qt
