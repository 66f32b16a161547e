/*
 * Asks whether to run the setup guide and acts on the answer. The controls are built with English
 * design captions, which Form_Load replaces when it knows the language code; Yes opens the guide's
 * form and No hides the dialog. The check box passes its choice on through GuideLinks at its own
 * click, so neither button has to store it.
 */
#include "guide/Autoguide_startup_Dialog.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "guide/GuideLinks.h"
#include "guide/KV_AutoSetup_frm.h"
#include "ui/Env.h"

namespace guide {
namespace {

struct Captions {
    const char16_t *question;
    const char16_t *explanation;
    const char16_t *checkBox;
};
const Captions kEnglish{
    u"Do you want to run the auto setup guide?",
    u"Auto setup guide helps you to make all settings berfore your first start, including a "
    u"fuel and ignition map.",
    u"Do not show this question again at next program start. You find Auto setup in Settings "
    u"menu"};
const Captions kSwedish{
    u"Vill du köra Autosetup guiden?",
    u"Autosetup guiden hjälper dig med att göra alla inställningar för att du skall kunna "
    u"starta din motor.",
    u"Visa inte denna ruta igen. Du hittar Autosetup under menyn Settings"};

} // namespace

Autoguide_startup_Dialog::Autoguide_startup_Dialog() : ui::Form("Autoguide_startup_Dialog") {
    buildControls();
    // The controls have to fit inside this size: the buttons reach 4680 + 1215 = 5895 of 6180
    // across, the check box 1560 + 615 = 2175 of 2265 down.
    move(2760, 3750, 6180, 2265);
    setCaption(QStringLiteral("Dialog Caption"));
}

void Autoguide_startup_Dialog::headline(ui::Control &c) {
    // The cast is unchecked, so this may be the init step of a ui::Label only.
    auto &l = static_cast<ui::Label &>(c);
    l.setFontSize(9.75);
    l.bold = true;
}

void Autoguide_startup_Dialog::explanation(ui::Control &c) {
    static_cast<ui::Label &>(c).setFontSize(9.75);
}

void Autoguide_startup_Dialog::Form_Load() {
    // Any other code keeps the design captions.
    const QString &code = core::state().Language_code;
    // The codes are compared exactly: "eng" or an empty code gives nullptr, and no caption is
    // touched.
    const Captions *c = code == QStringLiteral("ENG")   ? &kEnglish
                        : code == QStringLiteral("SWE") ? &kSwedish
                                                        : nullptr;
    if (!c) return;
    Label1.setCaption(QString::fromUtf16(c->question));
    Label2.setCaption(QString::fromUtf16(c->explanation));
    Check1.setCaption(QString::fromUtf16(c->checkBox));
}

void Autoguide_startup_Dialog::Check1_Click() {
    // The box says "do not show" while the preference says "show", hence the negation: a checked
    // box passes false. Without installed links the click changes no preference.
    if (hasLinks()) links().setShowGuideAtStart(!Check1.checked());
}

void Autoguide_startup_Dialog::OKButton_Click() {
    ui::form<KV_AutoSetup_frm>().show();
}

void Autoguide_startup_Dialog::CancelButton_Click() {
    hide();
}

} // namespace guide
