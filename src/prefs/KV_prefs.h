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
class Transfer;
}

namespace prefs {

class KV_prefs : public ui::Form {
public:
    KV_prefs();

    void Form_Load() override;
    // Lists the ports, picks the stored one and asks the box on it who it is.
    void Form_Activate() override;
    bool Form_QueryUnload() override;
    bool closesOnEscape() const override { return true; }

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

    // The window's controls; the hidden ones keep places below the visible ones, so
    // they never overlap what the user sees.
    ui::OptionGroup comSpeedGroup_, languageGroup_, autoguideGroup_, interfaceGroup_;
    UI_CONTROL(ui::Label, Label2, .at(120, 120, 2400, 255).caption("COM-Port"));
    UI_CONTROL(ui::ComboBox, Combo1, .at(120, 390, 5640, 315));
    UI_ARRAY(ui::OptionButton, 2, ComSpeed_option,
             .across(120, 810, 1440, 285, 120)
                 .captions({"115200", "625000"})
                 .values({1, 0})
                 .group(comSpeedGroup_)
                 .onIndex([this](int i) { ComSpeed_option_Click(i); }));
    UI_CONTROL(ui::Frame, Frame2, .at(120, 1200, 5640, 660).caption("Operating system"));
    UI_CONTROL(ui::Label, Label_OS, .in(Frame2).at(120, 300, 5400, 255).caption("Operating system"));
    UI_CONTROL(ui::Frame, Frame3, .at(120, 1980, 2700, 960).caption("Language"));
    UI_ARRAY(ui::OptionButton, 2, Language,
             .in(Frame3)
                 .down(120, 300, 2460, 285)
                 .captions({"English", "Swedish"})
                 .values({1, 0})
                 .group(languageGroup_)
                 .onIndex([this](int i) { Language_Click(i); }));
    UI_CONTROL(ui::Frame, Frame4, .at(2940, 1980, 2820, 960).caption("Auto setup"));
    UI_ARRAY(ui::OptionButton, 2, Autoguide,
             .in(Frame4)
                 .places({{120, 600, 2580, 285}, {120, 300, 2580, 285}})
                 .captions({"Do not show at start", "Show at start"})
                 .values({0, 1})
                 .group(autoguideGroup_)
                 .onIndex([this](int i) { Autoguide_Click(i); }));
    UI_CONTROL(ui::CommandButton, OKButton,
               .at(4560, 3120, 1200, 375).caption("OK").on([this] { OKButton_Click(); }));
    UI_CONTROL(ui::CommandButton, ApplyButton,
               .at(3120, 3120, 1200, 375).caption("Apply").hidden().on([this] { ApplyButton_Click(); }));
    UI_CONTROL(ui::CommandButton, CancelButton, .at(1800, 3120, 1200, 375).caption("Cancel").hidden());
    UI_CONTROL(ui::CheckBox, ManualUSBDetect_Check,
               .at(120, 3720, 5640, 285).caption("Manual detect of USB").value(1).hidden().on([this] {
                   ManualUSBDetect_Check_Click();
               }));
    UI_CONTROL(ui::Frame, Frame1,
               .at(120, 4080, 5640, 1260).caption("Card interface (Ctrl+T to toggle)").hidden());
    UI_CONTROL(ui::OptionButton, interface_option_a,
               .in(Frame1)
                   .at(120, 300, 5400, 285)
                   .caption("Chipdrive Card Reader / Writer")
                   .value(1)
                   .group(interfaceGroup_)
                   .on([this] { interface_option_a_Click(); }));
    UI_CONTROL(ui::OptionButton, interface_option_c,
               .in(Frame1)
                   .at(120, 600, 5400, 285)
                   .caption("Box as Card Reader / Writer")
                   .group(interfaceGroup_)
                   .on([this] { interface_option_c_Click(); }));
    UI_CONTROL(ui::OptionButton, interface_option_d,
               .in(Frame1)
                   .at(120, 900, 5400, 285)
                   .caption("KalderII Card Reader / Writer")
                   .group(interfaceGroup_)
                   .on([this] { interface_option_d_Click(); }));
    UI_CONTROL(ui::Label, Label4, .at(120, 5460, 5640, 255).caption("Current card data directory").hidden());
    UI_CONTROL(ui::TextBox, Text1, .at(120, 5760, 5640, 315).locked().hidden());

    // The card-writer kind: "SC_Reader", "KV_TuneCard" or "KalderII_Reader".
    QString Card_interface;
    // The ports Combo1 lists: entry k is port k + 1.
    std::unique_ptr<boxlink::clsSerialPortList> Serial_port_list;

private:
    // Fills Combo1 and selects the stored port; true when it is selected.
    bool listPorts(bool mayswap);
    // The box asked on the chosen port, inside the port scan.
    void probeBox(boxlink::Transfer &t);
    void showConnection();
};

} // namespace prefs
