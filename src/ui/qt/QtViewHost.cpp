#include "ui/qt/QtViewHost.h"

#include <QApplication>
#include <algorithm>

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
    auto it = windows_.find(&form);
    if (it == windows_.end() || !it->second) {
        if (std::find(unmade_.begin(), unmade_.end(), &form) != unmade_.end()) return;
        unmade_.push_back(&form);
        if (unmade_.size() == 1)
            QMetaObject::invokeMethod(
                &queue_, [this] { makeShownWindows(); }, Qt::QueuedConnection);
        return;
    }
    // Windows come up in the order their forms were shown.
    makeShownWindows();
    keepAboveOwner(form, *it->second);
    it->second->showForm();
}

void QtViewHost::makeShownWindows() {
    // One at a time: making a window may show, hide or unload other forms.
    while (!unmade_.empty()) {
        Form &form = *unmade_.front();
        unmade_.erase(unmade_.begin());
        makeWindow(form);
    }
}

void QtViewHost::makeWindow(Form &form) {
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
void QtViewHost::keepAboveOwner(const Form &form, FormWindow &w) {
    FormWindow *owner = form.owner()                    ? windowOf(*form.owner())
                        : form.belongsToStartUpWindow() ? startUpWindow()
                                                        : nullptr;
    if (w.parentWidget() == owner) return;
    const QRect place = w.geometry();
    w.setParent(owner, owner ? Qt::Dialog : Qt::Window);
    w.setGeometry(place);
}

FormWindow *QtViewHost::startUpWindow() const {
    for (const auto &[form, window] : windows_)
        if (!form->loadsOnFirstUse() && window) return window;
    return nullptr;
}

bool QtViewHost::forgetUnmade(const Form &form) {
    const auto it = std::find(unmade_.begin(), unmade_.end(), &form);
    if (it == unmade_.end()) return false;
    unmade_.erase(it);
    return true;
}

void QtViewHost::formHidden(Form &form) {
    // Never on the screen: nothing to take off it.
    if (forgetUnmade(form)) return;
    auto it = windows_.find(&form);
    if (it != windows_.end() && it->second) it->second->hide();
}

void QtViewHost::formUnloaded(Form &form) {
    forgetUnmade(form);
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

FormWindow *QtViewHost::windowOf(const Form &form) {
    if (std::find(unmade_.begin(), unmade_.end(), &form) != unmade_.end()) makeShownWindows();
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second.data();
}

void flushRedraws() {
    if (auto *host = dynamic_cast<QtViewHost *>(ui::views())) {
        host->makeShownWindows();
        host->tick().flush();
    }
}

} // namespace ui::qt
