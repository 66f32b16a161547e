// Where the log window's controls sit (twips): the file browser and the file
// information at the top left, the chart's area below them (left empty until the
// chart comes), the right-hand column with the online controls and the signal
// selector, the chart-control strip at the bottom.
#include "logwin/KV_Log.h"

namespace logging {
namespace {

struct Place {
    ui::Control *control;
    ui::Control *container; // null: the form itself
    int left, top, width, height;
};

void placeAll(std::initializer_list<Place> places) {
    for (const Place &p : places) {
        if (p.container) p.control->placeIn(p.container);
        p.control->move(p.left, p.top, p.width, p.height);
    }
}

// The window as designed; the right column starts one selector width and a margin
// in from its right edge.
constexpr int formWidth = 14415;
constexpr int formHeight = 10650;
constexpr int selectorWidth = 3300;
constexpr int column = formWidth - selectorWidth - 150;
// Logging control (top 250, 1455 high) and signal filter (855 high) stand above the selector.
constexpr int selectorTop = 250 + 1455 + 50 + 855 + 50;
constexpr int firstSignalRow = selectorTop + 645;
constexpr int signalPitch = 240;
// The chart-control strip at the bottom.
constexpr int stripTop = formHeight - 1095 - 850;

} // namespace

void KV_Log::layOut() {
    setWidth(formWidth);
    setHeight(formHeight);

    const int info = 50 + 6375 + 50;
    placeAll({
        // The "Views" strip: "File info" is the last of its six boxes.
        {&Views_chk5, nullptr, 50 + 5 * 1200, 0, 1150, 240},

        {&frame_File, nullptr, 50, 250, 6375, 2415},
        {&Drive1, &frame_File, 120, 300, 2880, 315},
        {&Dir1, &frame_File, 120, 690, 2880, 1605},
        {&File1, &frame_File, 3120, 300, 3135, 2040},

        {&File_Info_Frame, nullptr, info, 250, 4335, 2415},
        {&txt_Log_Date, &File_Info_Frame, 120, 300, 1380, 285},
        {&txt_Log_time, &File_Info_Frame, 1560, 300, 1140, 285},
        {&txt_Log_Free_Text, &File_Info_Frame, 120, 720, 4095, 1455},
        {&txt_Log_Free_Text_compare, &File_Info_Frame, 120, 1500, 4095, 675},

        {&File_Info_Frame_tmp, nullptr, info, 250, 4335, 2415},
        {&txt_Log_Date_tmp, &File_Info_Frame_tmp, 120, 300, 1380, 285},
        {&txt_Log_Time_tmp, &File_Info_Frame_tmp, 1560, 300, 1140, 285},
        {&txt_Log_Length_tmp, &File_Info_Frame_tmp, 2760, 300, 1455, 285},
        {&txt_Log_Free_Text_tmp, &File_Info_Frame_tmp, 120, 720, 4095, 1455},

        // Right column, where the logging control goes.
        {&cmd_ONLINE, nullptr, column + 120, 370, 1455, 495},

        // Bottom strip, below the chart.
        {&cmd_Scroll_Left_Comp, nullptr, 120, stripTop + 120, 1095, 375},
        {&cmd_Scroll_Right_Comp, nullptr, 1275, stripTop + 120, 1095, 375},
        {&cmd_Export_Log_vbc_settings, nullptr, column - 100 - 4200, stripTop + 120, 4200, 375},
        {&ProgressBar1, nullptr, 120, stripTop + 600, column - 220, 255},

        // Developer boxes over the chart's area (hidden until asked for).
        {&txt_Debugg, nullptr, 120, 2760, 4575, 3615},
        {&Text4, nullptr, 4815, 2760, 3000, 1215},
    });

    // The signal selector's column: one row per channel from the top of its list.
    for (size_t c = 0; c < Check_SignalsToView.size(); ++c)
        Check_SignalsToView[c].move(column + 20, firstSignalRow + int(c) * signalPitch, 2400, signalPitch);
}

} // namespace logging
