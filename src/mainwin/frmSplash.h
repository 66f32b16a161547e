#pragma once
// The splash window shown while the program starts. Any key closes it early.
#include "ui/Form.h"
#include "ui/Simple.h"

namespace mainwin {

class frmSplash : public ui::Form {
public:
    frmSplash();

    void Form_Load() override;
    // Lays the logo and labels out for the window's size.
    void Form_Resize() override;
    // Any key unloads the window.
    void Form_KeyPress(int keyAscii) override;

    // The logo fills the window behind the texts; Form_Resize keeps them in place.
    UI_CONTROL(ui::Picture, imgLogo, .at(240, 240, 9120, 6720).overlaps());
    UI_CONTROL(ui::Label, lblProductName, .at(0, 360, 6000, 1680));
    UI_CONTROL(ui::Label, lblVersion, .at(360, 6200, 4000, 300));
    UI_CONTROL(ui::Label, lblComment, .at(480, 6500, 8000, 300));
};

// "Major.minor.revision" of this build.
QString programVersion();
// The program's comment text shown on the splash and the main window.
inline const QString kProgramComment =
    QStringLiteral("Velmora Stand Alone configuration software for RX20 and RX30");

} // namespace mainwin
