/*
 * Builds the PC-settings window, stores its choices and probes a port for the box. The constructor
 * sets captions, positions and defaults first and attaches the click handlers afterwards; a
 * handler then updates the program's state and the ini entry together. Each activation lists the
 * ports afresh, picks one, runs the information query on it and shows the result in the main
 * window's menus. The probe shares the link state with the other transfers, so it marks itself
 * busy for its whole run.
 */
#include "link/KV_prefs.h"

#include "core/App.h"
#include "core/BoostProgMain.h"
#include "core/IniStore.h"
#include "link/ConnectInfo.h"
#include "link/PortControl.h"
#include "link/SerialPortList.h"

namespace boxlink {
namespace {

// Both buttons get the same name and are told apart by their index, which is the caption's
// position in the list. The list may hold two captions at most, since the array has two elements
// and the index is not checked.
void optionArray(std::array<ui::OptionButton, 2> &options, const char *name, ui::OptionGroup &group,
                 std::initializer_list<const char *> captions) {
    int i = 0;
    for (const char *c : captions) {
        options[i].setName(QString::fromLatin1(name));
        options[i].setIndex(i);
        options[i].setCaption(QString::fromLatin1(c));
        group.add(options[i]);
        ++i;
    }
}

// Highest COM number the port list asks for.
constexpr int kPortListSize = 16;

} // namespace

KV_prefs::KV_prefs() : ui::Form("KV_prefs") {
    move(0, 0, 7200, 5400);
    Label_OS.setCaption(QStringLiteral("Operating system"));
    Label_OS.move(240, 4800, 6600, 300);
    Combo1.move(240, 240, 3000, 315);

    interface_option_a.setCaption(QStringLiteral("Chipdrive Card Reader / Writer"));
    interface_option_c.setCaption(QStringLiteral("Box as Card Reader / Writer"));
    interface_option_d.setCaption(QStringLiteral("KalderII Card Reader / Writer"));
    for (ui::OptionButton *o : {&interface_option_a, &interface_option_c, &interface_option_d})
        interfaceGroup_.add(*o);
    // The designed choice.
    interface_option_a.setValue(true);
    interface_option_a.move(240, 1800, 3600, 255);
    interface_option_c.move(240, 2100, 3600, 255);
    interface_option_d.move(240, 2400, 3600, 255);

    optionArray(Language, "Language", languageGroup_, {"English", "Swedish"});
    optionArray(Autoguide, "Autoguide", autoguideGroup_, {"Do not show at start", "Show at start"});
    optionArray(ComSpeed_option, "ComSpeed_option", speedGroup_, {"115200", "625000"});
    // These defaults are set while the buttons still have no click handler, so building the window
    // writes nothing to the ini entries.
    Language[0].setValue(true);
    ComSpeed_option[0].setValue(true);
    Autoguide[1].setValue(true);
    for (int i = 0; i < 2; ++i) {
        // The second button stands one step to the right of the first: for the speed 240 + 1800 =
        // 2040.
        ComSpeed_option[i].move(240 + 1800 * i, 720, 1600, 255);
        Language[i].move(240 + 1800 * i, 3000, 1600, 255);
        Autoguide[i].move(240 + 2400 * i, 3600, 2300, 255);
    }
    ManualUSBDetect_Check.setCaption(QStringLiteral("Manual detect of USB"));
    ManualUSBDetect_Check.setValue(1);
    ManualUSBDetect_Check.setVisible(false);
    for (ui::OptionButton *o : {&interface_option_a, &interface_option_c, &interface_option_d})
        o->setVisible(false);
    OKButton.setCaption(QStringLiteral("OK"));
    OKButton.move(5400, 4200, 1400, 420);
    OKButton.onClick = [this] { hide(); };
    ManualUSBDetect_Check.move(240, 1200, 3000, 255);

    // What each choice stores; the card interface is stored by Apply and OK.
    Language[0].onClick = [] {
        core::app().core.Language_code = "ENG";
        core::Write_ini_value("Language", "ENG");
    };
    Language[1].onClick = [] {
        core::app().core.Language_code = "SWE";
        core::Write_ini_value("Language", "SWE");
    };
    for (int i = 0; i < 2; ++i) {
        Autoguide[i].onClick = [i] {
            core::app().core.Autoguide_at_start = int16_t(i);
            core::Write_ini_value("Autoguide", QString::number(i));
        };
        // The ini entry keeps the button's index, not the rate: choosing 625000 stores "1". Code
        // that reads the entry must map it back in the same order.
        ComSpeed_option[i].onClick = [i] {
            core::app().link.Baud_rate = i == 0 ? 115200 : 625000;
            core::Write_ini_value("ComSpeed", QString::number(i));
        };
    }
    ManualUSBDetect_Check.onClick = [this] {
        // A value of 2 is neither on nor off, so it leaves both the setting and the ini entry as
        // they were.
        if (ManualUSBDetect_Check.value() == 2) return;
        const int v = ManualUSBDetect_Check.value();
        core::app().core.Manual_USB_detect = int16_t(v);
        core::Write_ini_value("ManualUSBDetect", QString::number(v));
    };

    add({&Combo1, &ComSpeed_option[0], &ComSpeed_option[1], &ManualUSBDetect_Check, &interface_option_a,
         &interface_option_c, &interface_option_d, &Language[0], &Language[1], &Autoguide[0], &Autoguide[1],
         &Label_OS, &OKButton});
}

void KV_prefs::Form_Load() {
    setCaption(core::app().core.Title_prefix + "PC settings");
}

// Hiding keeps the window object and its controls' values for the next showing; the false result
// refuses the unload until the program is exiting.
bool KV_prefs::Form_QueryUnload() {
    if (core::app().core.Exiting) return true;
    hide();
    return false;
}

void KV_prefs::Form_Activate() {
    core::App &a = core::app();
    LinkState &link = a.link;
    // Makes transferBusy() true until the end of the scan. This matters because window events run
    // in the middle of the probe and could otherwise start another transfer on the same port. A
    // return added in between must clear the flag too.
    link.Connection_check_busy = true;
    Combo1.clear();
    clsSerialPortList ports;
    ports.EnumerateList(kPortListSize, true, false, false);
    int chosen = -1, usbEntry = -1, usbCount = 0;
    for (int i = 1; i <= ports.PortCount(); ++i) {
        const clsSerialPort &p = ports.port(i);
        Combo1.addItem(p.COMxString() + " " + p.Description);
        // The COM number travels with the entry, so the choice is read back from here and not
        // parsed out of the caption.
        Combo1.setItemData(Combo1.listCount() - 1, p.COMx);
        // Ports count from 1 and list entries from 0, hence i - 1.
        if (p.COMx == a.core.COM_port) chosen = i - 1;
        if (p.Description == "USB Serial Port") {
            usbEntry = i - 1;
            ++usbCount;
        }
    }
    // The stored port wins when it is listed. Otherwise a USB serial port is taken only if it is
    // the sole one: with COM5 stored but absent and one such port at COM7, COM7 is chosen; with
    // two of them nothing is chosen or probed.
    if (chosen < 0 && usbCount == 1) chosen = usbEntry;

    // Cleared before the probe, so an earlier connection is not shown when no port is chosen or
    // the port fails to open.
    link.Box_connected = false;
    if (chosen >= 0) {
        Combo1.setListIndex(chosen);
        // The setting changes before the port is opened, and keeps the new number even if no box
        // answers.
        a.core.COM_port = int(Combo1.itemData(chosen));
        const bool wasOpen = link.MSComm1.portOpen();
        if (Control_MSComm(true)) {
            // Drops what was received before the query, so that old bytes are not taken for the
            // start of the reply.
            link.MSComm1.setInBufferCount(0);
            a.clock().processEvents();
            get_connect_info();
            // The port is left as it was found: closed again only if this probe opened it.
            if (!wasOpen) Control_MSComm(false);
        }
    }
    core::BoostProgMain &main = core::form<core::BoostProgMain>();
    if (link.Box_connected) {
        main.Online_mnu.setCaption(link.Box_model + " connected COM" + QString::number(a.core.COM_port));
        main.Online_mnu.setEnabled(true);
        main.Engine_OnOff_mnu.setCaption(QStringLiteral("Engine off"));
        main.Engine_OnOff_mnu.setEnabled(true);
        // The port number is written to the ini entry only once a box has answered on it.
        core::Write_ini_value("comport1", QString::number(a.core.COM_port));
    } else {
        main.Online_mnu.setCaption(QStringLiteral("System not connected"));
        main.Online_mnu.setEnabled(false);
        main.Engine_OnOff_mnu.setEnabled(false);
    }
    link.Connection_check_busy = false;
}

} // namespace boxlink
