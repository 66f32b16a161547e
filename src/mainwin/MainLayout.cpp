// Where the main window's controls sit (twips) and which menu holds which entry.
#include <QKeySequence>

#include "mainwin/BoostProgMain.h"

namespace core {
namespace {

struct Place {
    ui::Control *control;
    int left, top, width, height;
};

void placeAll(std::initializer_list<Place> places) {
    for (const Place &p : places)
        p.control->move(p.left, p.top, p.width, p.height);
}

// A row of equal buttons inside `container` (tab page `tab`).
template <class Range>
void buttonRow(const Range &buttons, ui::Control *container, int tab, int left, int top, int width) {
    int x = left;
    for (ui::Control *b : buttons) {
        b->placeIn(container, tab);
        b->move(x, top, width, 375);
        x += width + 60;
    }
}

} // namespace

void BoostProgMain::layOut() {
    setCaption(QStringLiteral("Orvex"));
    setWindowState(ui::WindowState::Maximized);
    move(0, 0, 15360, 10800);

    placeAll({
        {&sstab_Main, 120, 120, 10200, 9900},
        {&SSTab_Ignition, 120, 120, 9900, 9100},
        {&SSTab_Fuel, 120, 120, 9900, 9100},
        {&SSTab_PWM, 120, 120, 9900, 9100},
        {&SSTab_Communication, 10440, 120, 4680, 3600},
        {&rs232_text, 10440, 3840, 4680, 375},
        {&Debug_txt, 10440, 4320, 4680, 5700},
        {&tblctrl, 4450, 1080, 5400, 900},
        {&White_background, 0, 0, 9900, 9100},
        {&CompLogo, 240, 240, 3000, 1200},
        {&CompLogo2, 240, 240, 3000, 1200},
        {&Label5, 240, 1800, 6000, 375},
        {&Label_Comments, 240, 2400, 9000, 375},
        {&Version_label, 240, 2880, 6000, 375},
        {&Start_Logg_cmd_frame, 240, 3600, 4800, 1200},
        {&Fuel_3D_load_sensor_label, 120, 120, 6000, 300},
    });
    for (ui::Control *c : std::initializer_list<ui::Control *>{&White_background, &CompLogo, &CompLogo2,
                                                               &Label_Comments, &Version_label})
        c->placeIn(&sstab_Main, 0);
    tblctrl.setCaption(QStringLiteral("Table tools"));
    White_background.setBackColor(Qt::white);
    CompLogo2.setVisible(false);

    // Charts fill their tab pages; the load-sensor labels sit above the maps.
    std::vector<ui::Chart *> charts{&Ig2ndMapChart, &IG_3rd_Chart, &FuelMapChart, &FuelRpmChart,
                                    &FuelLambdaChart};
    for (ui::Chart &c : PwmMapChart)
        charts.push_back(&c);
    for (ui::Chart *c : charts)
        c->move(120, 480, 9600, 6000);
    for (ui::Label &l : Ignition_load_sensor_label)
        l.move(120, 120, 6000, 300);

    buttonRow(std::initializer_list<ui::Control *>{&Read_bin_command_cmd, &Write_bin_command_cmd,
                                                   &Verify_bR_Settings},
              &SSTab_Communication, 0, 120, 480, 1400);
    buttonRow(
        std::initializer_list<ui::Control *>{&Read_Logmem_bin_command_cmd, &Write_Logmem_bin_command_cmd},
        &SSTab_Communication, 0, 120, 960, 2130);
    buttonRow(std::initializer_list<ui::Control *>{&EE_Read_Settings, &EE_Write_Settings_Fast},
              &SSTab_Communication, 0, 120, 1440, 2130);
    buttonRow(std::initializer_list<ui::Control *>{&Connect_Info, &cmd_ONLINE}, &SSTab_Communication, 0, 120,
              1920, 2130);
    buttonRow(std::initializer_list<ui::Control *>{&Com_Read, &Com_write, &Com_Verify}, &SSTab_Communication,
              1, 120, 480, 1400);
    buttonRow(std::initializer_list<ui::Control *>{&Read_Card_Inbox_cmd, &Check_Card_Present_cmd},
              &SSTab_Communication, 1, 120, 960, 2130);
    // The verify choice and the last block's labels sit below the direct-link buttons.
    Verify_Check.placeIn(&SSTab_Communication, 0);
    Verify_Check.move(120, 2400, 2130, 300);
    Read_Autotune_cmd.placeIn(&SSTab_Communication, 0);
    Read_Autotune_cmd.move(2370, 2400, 2130, 375);
    Write_bin_checksum_labell.placeIn(&SSTab_Communication, 0);
    Write_bin_checksum_labell.move(120, 2880, 2130, 300);
    Timer_label.placeIn(&SSTab_Communication, 0);
    Timer_label.move(2370, 2880, 2130, 300);
    // The card writer's status sits with the card buttons.
    txt_Chipdrive_status.placeIn(&SSTab_Communication, 1);
    txt_Chipdrive_status.move(120, 1440, 4260, 375);
    buttonRow(std::initializer_list<ui::Control *>{&plus, &minus, &steep, &steep_L, &flat, &flat_L,
                                                   &scale_table, &set_table},
              &tblctrl, -1, 60, 300, 600);
    // The 3-D map tools below the main maps of the fuel and ignition tabs.
    std::vector<ui::Control *> tools3D;
    for (size_t i = 0; i < plus_3D.size(); ++i) {
        tools3D.push_back(&plus_3D[i]);
        tools3D.push_back(&minus_3D[i]);
    }
    buttonRow(tools3D, &sstab_Main, 2, 120, 8600, 420);
    buttonRow(std::initializer_list<ui::Control *>{&steep_RPM_3D, &flat_RPM_3D, &steep_Load_3D_B,
                                                   &flat_Load_3D_B, &steep_RPM_3D_L, &flat_RPM_3D_L,
                                                   &flat_Load_3D, &steep_Load_3D},
              &sstab_Main, 1, 120, 8600, 560);
    buttonRow(
        std::initializer_list<ui::Control *>{&Even_Rows_cmd, &Even_Cols_cmd, &scale_table_3D, &set_table_3D},
        &sstab_Main, 1, 120, 9100, 1500);
    // The live-cell frames above the fuel and the ignition maps.
    for (int i = 0; i < 2; ++i) {
        Adjust_current_frame[i].placeIn(&sstab_Main, i == 0 ? 2 : 1);
        Adjust_current_frame[i].move(6000, 120, 3600, 900);
    }

    File_menu.setCaption(QStringLiteral("&File"));
    File_exit.setCaption(QStringLiteral("E&xit"));
    File_exit.shortcut = QKeySequence(QStringLiteral("Ctrl+Q"));
    File_exit.parentMenu = &File_menu;
    File_exit.onClick = [this] { File_exit_Click(); };
    Help_menu.setCaption(QStringLiteral("&Help"));
    Help_wwwlink.parentMenu = &Help_menu;
    Settings_menu.setCaption(QStringLiteral("&Settings"));
    Sensor_Settings.parentMenu = &Settings_menu;
    Sensor_Settings.shortcut = QKeySequence(QStringLiteral("F5"));
    Help_wwwlink.setCaption(QStringLiteral("to ") + QStringLiteral("www.velmora.se"));

    // Menu entries before the rest: the menu bar is built in this order.
    add({&File_menu, &File_exit, &Settings_menu, &Help_menu, &Help_wwwlink, &mnu_Error_Code,
         &White_background, &CompLogo, &CompLogo2, &Label_Comments, &Version_label, &tblctrl});
}

} // namespace core
