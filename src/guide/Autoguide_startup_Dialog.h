/*
 * Declares the start-up dialog as a form whose controls carry their place, caption and handler in
 * one entry. A click reaches the matching _Click method through a lambda bound to this dialog, and
 * the captions given here stay visible when Form_Load has none for the language.
 */
#pragma once
// The start-up question: run the setup guide? Its check box stores the "Autoguide"
// preference at once, whatever the answer.
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/Simple.h"

namespace guide {

class Autoguide_startup_Dialog : public ui::Form {
public:
    Autoguide_startup_Dialog();

    void Form_Load() override;
    void Check1_Click();
    void OKButton_Click();
    void CancelButton_Click();

    // The label ends at 120 + 375 = 495, 15 below the top of Label2 at 480, which is why the
    // overlap is declared.
    UI_CONTROL(ui::Label, Label1,
               .at(240, 120, 4335, 375)
                   .caption("Do you want to run the auto setup guide?")
                   .overlaps()
                   .init(headline));
    UI_CONTROL(
        ui::Label, Label2,
        .at(240, 480, 3975, 855)
            .caption(" Auto setup guide helps you to make all settings berfore your first start, including a "
                     "fuel and ignition map.")
            .init(explanation));
    UI_CONTROL(ui::CheckBox, Check1,
               .at(120, 1560, 4095, 615)
                   .caption("Do not show this question again at next program start. You find Auto setup in "
                            "Settings menu")
                   .on([this] { Check1_Click(); }));
    UI_CONTROL(ui::CommandButton, OKButton,
               .at(4680, 120, 1215, 375).caption("Yes").on([this] { OKButton_Click(); }));
    UI_CONTROL(ui::CommandButton, CancelButton,
               .at(4680, 600, 1215, 375).caption("No").on([this] { CancelButton_Click(); }));

private:
    // Static, since an init step gets the control itself and needs nothing from the dialog.
    static void headline(ui::Control &c);
    static void explanation(ui::Control &c);
};

} // namespace guide
