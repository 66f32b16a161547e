#pragma once
// The splash window shown while the program starts. Any key closes it early.
#include "ui/Form.h"
#include "ui/Simple.h"

namespace core {

class frmSplash : public ui::Form {
public:
    frmSplash();

    void Form_Load() override;
    // Lays the logo and labels out for the window's size.
    void Form_Resize() override;
    // Any key unloads the window.
    void Form_KeyPress(int keyAscii) override;

    ui::Picture imgLogo{"imgLogo"};
    ui::Label lblProductName{"lblProductName"};
    ui::Label lblVersion{"lblVersion"};
    ui::Label lblComment{"lblComment"};
};

// "Major.minor.revision" of this build.
QString programVersion();
// The program's comment text shown on the splash and the main window.
inline const QString kProgramComment =
    QStringLiteral("Velmora Stand Alone configuration software for RX20 and RX30");

} // namespace core
