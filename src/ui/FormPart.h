#pragma once
// A part of a window: a group of controls declared into its host form's table, held by
// the window by composition so that each part has a header of its own. UI_CONTROL and
// UI_ARRAY work in a part as in the form; the rows join the table where the part is
// constructed.
#include "ui/Form.h"

namespace ui {

class FormPart {
    Form &form_; // first: the rows of the derived class declare through it

protected:
    explicit FormPart(Form &form) : form_(form) {}
    ~FormPart() = default;
    Row &declare(const QString &name, int index = -1) { return form_.declare(name, index); }

public:
    FormPart(const FormPart &) = delete;
    FormPart &operator=(const FormPart &) = delete;
};

} // namespace ui
