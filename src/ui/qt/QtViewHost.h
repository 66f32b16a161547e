#pragma once
// Draws the forms on the screen: a window is made when its form is first shown and
// removed when the form is unloaded. When the last form is gone the program ends.
#include <QPointer>
#include <map>

#include "ui/ViewHost.h"
#include "ui/qt/FormWindow.h"

namespace ui::qt {

class QtViewHost final : public ViewHost {
public:
    ~QtViewHost() override;
    void formShown(Form &form) override;
    void formHidden(Form &form) override;
    void formUnloaded(Form &form) override;
    // The window of a form, or null when it was never shown.
    FormWindow *windowOf(const Form &form) const;

private:
    std::map<const Form *, QPointer<FormWindow>> windows_;
};

} // namespace ui::qt
