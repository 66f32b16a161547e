#pragma once
// The PC-settings window: port, speed, card writer, language and start-up choices.
// This holds what start-up relies on: the choices with the handlers that store them,
// the operating-system label and the port probe of its activation.
#include <array>

#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"
#include "ui/Simple.h"

namespace boxlink {

class KV_prefs : public ui::Form {
public:
    KV_prefs();

    void Form_Load() override;
    // The port scan: lists the ports, probes the chosen one for a box, shows the outcome.
    void Form_Activate() override;
    // Hides while the program runs; closes once it exits.
    bool Form_QueryUnload() override;

    ui::Label Label_OS{"Label_OS"};
    ui::ComboBox Combo1{"Combo1"};

    ui::OptionButton interface_option_a{"interface_option_a"};
    ui::OptionButton interface_option_c{"interface_option_c"};
    ui::OptionButton interface_option_d{"interface_option_d"};
    std::array<ui::OptionButton, 2> Language;
    std::array<ui::OptionButton, 2> Autoguide;
    std::array<ui::OptionButton, 2> ComSpeed_option;
    ui::CheckBox ManualUSBDetect_Check{"ManualUSBDetect_Check"};
    ui::CommandButton OKButton{"OKButton"};

private:
    ui::OptionGroup interfaceGroup_, languageGroup_, autoguideGroup_, speedGroup_;
};

} // namespace boxlink
