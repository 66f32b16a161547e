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

    // Map tab sets; tabs keep their index whatever is hidden.
    ui::TabControl sstab_Main{"sstab_Main", 4};
    ui::TabControl SSTab_Ignition{"SSTab_Ignition", 3};
    ui::TabControl SSTab_Fuel{"SSTab_Fuel", 5};
    ui::TabControl SSTab_PWM{"SSTab_PWM", 5};
    // Name of the model preset on the "General" tab.
    ui::Label Label5{"Label5"};
    ui::MenuItem Sensor_Settings{"Sensor_Settings"};
};

} // namespace core
