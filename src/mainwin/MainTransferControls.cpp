/*
 * Puts the main window's transfer and table-tool controls into their start-up state and lists them
 * for registration. Single controls already have their names from the member initialisers when the
 * constructor body runs; array elements are default-constructed, so the body gives them name,
 * index and caption through the two nameArray helpers. It then sets which buttons start disabled
 * or hidden and what the connection displays say. The list holds plain pointers into this object,
 * so the object must stay at its address for as long as the list is used.
 */
#include "mainwin/MainTransferControls.h"

namespace core {
namespace {

// Elements share one name and are told apart by index alone: the five PwmMapChart charts get 0 to
// 4.
template <size_t N> void nameArray(std::array<ui::Chart, N> &a, const char *name) {
    for (size_t i = 0; i < N; ++i) {
        a[i].setName(QString::fromLatin1(name));
        a[i].setIndex(static_cast<int>(i));
    }
}

// The caption list drives the loop, not N, and the index is not checked. The list must therefore
// hold exactly one caption per element: a longer one would write past the array, a shorter one
// would leave the last elements without name and index.
template <class C, size_t N>
void nameArray(std::array<C, N> &a, const char *name, std::initializer_list<const char *> captions) {
    size_t i = 0;
    for (const char *c : captions) {
        a[i].setName(QString::fromLatin1(name));
        a[i].setIndex(static_cast<int>(i));
        a[i].setCaption(QString::fromLatin1(c));
        ++i;
    }
}

} // namespace

MainTransferControls::MainTransferControls() {
    SSTab_Communication.setTabCaption(0, QStringLiteral("Box"));
    SSTab_Communication.setTabCaption(1, QStringLiteral("Card"));
    nameArray(PwmMapChart, "PwmMapChart");
    // The empty captions are needed for their count: each one makes the loop name and index one
    // label.
    nameArray(Ignition_load_sensor_label, "Ignition_load_sensor_label", {"", "", ""});

    // Buttons missing from this table, such as steep and flat, get no caption here.
    const std::pair<ui::Control *, const char *> captions[] = {
        {&Connect_Info, "Get system info"},
        {&cmd_ONLINE, "CONNECT"},
        {&Write_bin_command_cmd, "WRITE"},
        {&Read_bin_command_cmd, "READ"},
        {&Verify_bR_Settings, "VERIFY"},
        {&Write_Logmem_bin_command_cmd, "LOG WRITE"},
        {&Read_Logmem_bin_command_cmd, "LOG READ"},
        {&EE_Read_Settings, "ERR READ"},
        {&EE_Write_Settings_Fast, "ERR WRITE"},
        {&Com_write, "W old"},
        {&Com_Read, "R old"},
        {&Com_Verify, "V old"},
        {&Read_Card_Inbox_cmd, "Read Card"},
        {&Check_Card_Present_cmd, "Check if card present"},
        {&Even_Rows_cmd, "Smoothern rows"},
        {&Even_Cols_cmd, "Smoothern columns"},
        {&scale_table_3D, "Scale %"},
        {&set_table_3D, "Set value"},
        {&plus, "+"},
        {&minus, "-"},
        {&scale_table, "Scale %"},
        {&set_table, "Set value"},
    };
    for (const auto &[control, caption] : captions)
        control->setCaption(QString::fromLatin1(caption));
    // Position carries meaning: the same index in both arrays is a pair of opposite steps, such as
    // "+1 deg" and "-1 deg" at 1. The A and Z keys of the 3-D grids click index 1, so reordering
    // the captions would mislabel what those keys do.
    nameArray(plus_3D, "plus_3D", {"+", "+1 deg", "+ 5%", "+0.2deg", "+0.1ms"});
    nameArray(minus_3D, "minus_3D", {"-", "-1 deg", "- 5%", "-0.2deg", "-0.1ms"});
    // Usable only after the first enabling call.
    cmd_ONLINE.setEnabled(false);
    // Hidden buttons keep their captions and still appear in transferControls(), so they are
    // registered like the visible ones.
    for (ui::Control *hidden :
         {static_cast<ui::Control *>(&EE_Read_Settings), static_cast<ui::Control *>(&EE_Write_Settings_Fast),
          static_cast<ui::Control *>(&Com_write), static_cast<ui::Control *>(&Com_Read),
          static_cast<ui::Control *>(&Com_Verify), static_cast<ui::Control *>(&Read_Card_Inbox_cmd)})
        hidden->setVisible(false);

    Check_connection_timer.setInterval(1500);
    // Both status entries start with the wording for no connection and a stopped engine, and
    // disabled.
    Online_mnu.setCaption(QStringLiteral("System not connected"));
    Online_mnu.setEnabled(false);
    Engine_OnOff_mnu.setCaption(QStringLiteral("Engine off"));
    Engine_OnOff_mnu.setEnabled(false);
    nameArray(Adjust_current_frame, "Adjust_current_frame", {"Adjust current load/rpm cell", ""});
    nameArray(ErrCode_label, "ErrCode_label", {"ERROR CODE"});
    // Colour and caption are set while the indicator is hidden, so showing it later takes only a
    // visibility change.
    ErrCode_label[0].setForeColor(Qt::red);
    ErrCode_label[0].setVisible(false);
    mnu_Error_Code.setCaption(QStringLiteral("ERROR CODE"));
    mnu_Error_Code.setVisible(false);
}

// Builds a new vector on each call. The list is written by hand, so a control added to the struct
// is not in it until it is added here too.
std::vector<ui::Control *> MainTransferControls::transferControls() {
    std::vector<ui::Control *> all = {&SSTab_Communication, &Start_Logg_cmd_frame, &Ig2ndMapChart,
                                      &IG_3rd_Chart,        &FuelMapChart,         &FuelRpmChart,
                                      &FuelLambdaChart};
    for (auto &c : PwmMapChart)
        all.push_back(&c);
    for (auto &c : Ignition_load_sensor_label)
        all.push_back(&c);
    all.push_back(&Fuel_3D_load_sensor_label);
    for (ui::Control *c : std::initializer_list<ui::Control *>{
             &Connect_Info, &cmd_ONLINE, &Write_bin_command_cmd, &Read_bin_command_cmd, &Verify_bR_Settings,
             &Write_Logmem_bin_command_cmd, &Read_Logmem_bin_command_cmd, &EE_Read_Settings,
             &EE_Write_Settings_Fast, &Com_write, &Com_Read, &Com_Verify, &Read_Card_Inbox_cmd,
             &Check_Card_Present_cmd})
        all.push_back(c);
    // Interleaves the pairs: plus 0, minus 0, plus 1, minus 1 and so on. The bound comes from
    // plus_3D but also indexes minus_3D, so both arrays must keep the same size.
    for (size_t i = 0; i < plus_3D.size(); ++i) {
        all.push_back(&plus_3D[i]);
        all.push_back(&minus_3D[i]);
    }
    // The element type is spelled out because the list mixes buttons, a timer and menu entries,
    // whose pointer types differ and give no common type to deduce.
    for (ui::Control *c : std::initializer_list<ui::Control *>{&steep_RPM_3D,
                                                               &flat_RPM_3D,
                                                               &steep_Load_3D_B,
                                                               &flat_Load_3D_B,
                                                               &steep_RPM_3D_L,
                                                               &flat_RPM_3D_L,
                                                               &flat_Load_3D,
                                                               &steep_Load_3D,
                                                               &Even_Rows_cmd,
                                                               &Even_Cols_cmd,
                                                               &scale_table_3D,
                                                               &set_table_3D,
                                                               &plus,
                                                               &minus,
                                                               &steep,
                                                               &steep_L,
                                                               &flat,
                                                               &flat_L,
                                                               &scale_table,
                                                               &set_table,
                                                               &Check_connection_timer,
                                                               &Online_mnu,
                                                               &Engine_OnOff_mnu})
        all.push_back(c);
    for (auto &c : Adjust_current_frame)
        all.push_back(&c);
    all.push_back(&ErrCode_label[0]);
    return all;
}

} // namespace core
