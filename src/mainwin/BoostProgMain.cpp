#include "mainwin/BoostProgMain.h"

#include "link/WriteCommands.h"

namespace core {

namespace {
void setCaptions(ui::TabControl &tabs, std::initializer_list<const char *> captions) {
    int t = 0;
    for (const char *c : captions)
        tabs.setTabCaption(t++, QString::fromLatin1(c));
}
} // namespace

BoostProgMain::BoostProgMain() : ui::Form("BoostProgMain") {
    buildControls();
    Debug_txt.multiLine = true;
    setCaptions(sstab_Main, {"General", "Ignition", "Fuel", "PWM/Boost/Idle"});
    setCaptions(SSTab_Ignition,
                {"3D Main Ignition ", "1st Ignition compensation", "2nd Ignition compensation"});
    setCaptions(SSTab_Fuel, {"3D Main", "1st Fuel comp", "2nd Fuel comp", "OLD Fuel TP RPM", "AFR Control"});
    setCaptions(SSTab_PWM, {"PWM 1", "PWM1 comp.", "PWM 2", "PWM 3", "PWM4"});
    SSTab_Ignition.placeIn(&sstab_Main, 1);
    SSTab_Fuel.placeIn(&sstab_Main, 2);
    SSTab_PWM.placeIn(&sstab_Main, 3);
    Label5.setCaption("General");
    Label5.placeIn(&sstab_Main, 0);
    Sensor_Settings.setCaption("Sensor Editor");
    add({&rs232_text, &Debug_txt, &sstab_Main, &SSTab_Ignition, &SSTab_Fuel, &SSTab_PWM, &Label5,
         &Sensor_Settings});
    ProgressBar1.setVisible(false);
    add(ProgressBar1);
    for (ui::Control *c : transferControls())
        add(*c);
    Verify_Check.setCaption("View fuel verify");
    Read_Autotune_cmd.setCaption("Read autotune");
    Read_Autotune_cmd.setVisible(false);
    txt_Debugg.setVisible(false);
    add({&Write_bin_checksum_labell, &Timer_label, &txt_Debugg, &Verify_Check, &Read_Autotune_cmd});
    Write_bin_command_cmd.onClick = [] { boxlink::Write_bin_command_cmd_Click(); };
    Write_Logmem_bin_command_cmd.onClick = [] { boxlink::Write_Logmem_bin_command_cmd_Click(); };
    wireTransferControls();
    wireBoxDiscovery();
    layOut();
}

} // namespace core
