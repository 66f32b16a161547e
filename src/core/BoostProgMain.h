#pragma once
// The main window. Its load handler is the start-up of the whole program.
#include "core/MainTransferControls.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/MenuItem.h"
#include "ui/OptionButton.h"
#include "ui/ProgressBar.h"
#include "ui/ScrollBar.h"
#include "ui/Simple.h"
#include "ui/TabControl.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace core {

class BoostProgMain : public ui::Form, public MainTransferControls {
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
    // Follows the log window's bar while a project file is read.
    ui::ProgressBar ProgressBar1{"ProgressBar1"};

    // Transfer buttons on and off around long operations; tab changes of the map tabs.
    void Handle_button_enable(bool state);
    void sstab_Main_Click();
    void SSTab_Ignition_Click();
    void SSTab_Fuel_Click();
    void SSTab_PWM_Click();
    void SSTab_Communication_Click();

    // Operations of the map layout, views and table tools. Until their windows are
    // built they only report the call to `entryHook` (tests listen there).
    void Update_All();
    void Update_Tabs();
    void Show_Right_Tabs();
    void Show_Right_Tabs_Adjust_Current_Frame();
    void Get_igmap_maxmin();
    void Get_igrpm_maxmin();
    void Get_fuelmap_maxmin();
    void Get_fuelrpm_maxmin();
    void Get_fuellambda_maxmin();
    void Get_pwm_map_maxmin();
    void Get_pwm_rpm_maxmin();
    std::function<void(const QString &operation)> entryHook;

private:
    void wireTransferControls();
};

} // namespace core
