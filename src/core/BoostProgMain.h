#pragma once
// The main window. Its load handler is the start-up of the whole program.
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/MenuItem.h"
#include "ui/OptionButton.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace core {

class BoostProgMain : public ui::Form {
public:
    BoostProgMain();

    void Form_Load() override;

    // Status box of the transfers and the transfer log.
    ui::TextBox rs232_text{"rs232_text"};
    ui::TextBox Debug_txt{"Debug_txt"};
};

} // namespace core
