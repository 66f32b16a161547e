#pragma once
// Draws the forms on the screen: a window is made when its form is first shown and
// removed when the form is unloaded. When the last form is gone the program ends.
// Its one refresh tick redraws the widgets of every window.
// A first window is made when the event loop next runs or something asks for it, so a
// form shown and hidden again in one handler (the log window at start-up) costs none.
#include <QObject>
#include <QPointer>
#include <map>
#include <vector>

#include "ui/ViewHost.h"
#include "ui/qt/FormWindow.h"
#include "ui/qt/ModalKeys.h"
#include "ui/qt/RedrawTick.h"

namespace ui::qt {

class QtViewHost final : public ViewHost {
public:
    QtViewHost();
    ~QtViewHost() override;
    void formShown(Form &form) override;
    void formActivated(Form &form) override;
    void formHidden(Form &form) override;
    void formUnloaded(Form &form) override;
    // The window of a form, or null when it was never shown.
    FormWindow *windowOf(const Form &form);
    RedrawTick &tick() { return tick_; }
    // Makes the windows of the forms shown since, in the order they were shown.
    void makeShownWindows();

private:
    // A window of fixed size opens over the middle of the program's start-up window.
    void centreOverStartUpWindow(FormWindow &w) const;
    void keepAboveOwner(const Form &form, FormWindow &w);
    FormWindow *startUpWindow() const;
    void makeWindow(Form &form);
    // False when the form's window was made (or it was never shown).
    bool forgetUnmade(const Form &form);

    // Declared first: it outlives the windows that use it.
    RedrawTick tick_;
    std::map<const Form *, QPointer<FormWindow>> windows_;
    ModalKeys modalKeys_;
    // Shown, their windows not made yet.
    std::vector<Form *> unmade_;
    // Runs the queued making; goes with the host.
    QObject queue_;
};

// Draws now what the running program's refresh tick would draw next (tests and
// benchmarks, whose ticks never run by themselves).
void flushRedraws();

} // namespace ui::qt
