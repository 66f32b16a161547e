/*
 * Sets up the main window's two text boxes and registers both.
 */
#include "core/BoostProgMain.h"

namespace core {

BoostProgMain::BoostProgMain() : ui::Form("BoostProgMain") {
    Debug_txt.multiLine = true;
    add({&rs232_text, &Debug_txt});
}

void BoostProgMain::Form_Load() {}

} // namespace core
