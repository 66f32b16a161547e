#pragma once
// The PC-settings window: the COM port of the box, the link speed, the language,
// the first-start guide and the card writer. Closing it only hides it.
#include <array>
#include <memory>

#include "link/SerialPortList.h"
#include "ui/CheckBox.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/OptionButton.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace boxlink {

class KV_prefs : public ui::Form {
public:
    KV_prefs();

    void Form_Load() override;
    // Lists the ports, picks the stored one and asks the box on it who it is.
    void Form_Activate() override;
    bool Form_QueryUnload() override;

    void ApplyButton_Click();
    void OKButton_Click();
    void ComSpeed_option_Click(int index);
    void Language_Click(int index);
    void Autoguide_Click(int index);
    void ManualUSBDetect_Check_Click();
    void interface_option_a_Click();
    void interface_option_c_Click();
    void interface_option_d_Click();

    // The stored "ComSpeed" ("0" or empty, "1") and "Default_interface" values, as
    // start-up applies them; any other value leaves the options as they are.
    void Select_stored_ComSpeed(const QString &value);
    void Select_stored_interface(const QString &value);

    ui::Label Label2{"Label2"};
    ui::ComboBox Combo1{"Combo1"};
    std::array<ui::OptionButton, 2> ComSpeed_option;
    ui::Frame Frame2{"Frame2"};
    ui::Label Label_OS{"Label_OS"};
    ui::Frame Frame3{"Frame3"};
    std::array<ui::OptionButton, 2> Language;
    ui::Frame Frame4{"Frame4"};
    std::array<ui::OptionButton, 2> Autoguide;
    ui::CommandButton OKButton{"OKButton"};
    ui::CommandButton ApplyButton{"ApplyButton"};
    ui::CommandButton CancelButton{"CancelButton"};
    ui::CheckBox ManualUSBDetect_Check{"ManualUSBDetect_Check"};
    ui::Frame Frame1{"Frame1"};
    ui::OptionButton interface_option_a{"interface_option_a"};
    ui::OptionButton interface_option_c{"interface_option_c"};
    ui::OptionButton interface_option_d{"interface_option_d"};
    ui::Label Label4{"Label4"};
    ui::TextBox Text1{"Text1"};

    // The card-writer kind: "SC_Reader", "KV_TuneCard" or "KalderII_Reader".
    QString Card_interface;
    // The ports Combo1 lists: entry k is port k + 1.
    std::unique_ptr<clsSerialPortList> Serial_port_list;

private:
    // Positions and sizes of the controls and of the window itself.
    void layOut();
    // Fills Combo1 and selects the stored port; true when it is selected.
    bool listPorts(bool mayswap);
    void probeBox();
    void showConnection();

    ui::OptionGroup comSpeedGroup_, languageGroup_, autoguideGroup_, interfaceGroup_;
};

} // namespace boxlink
