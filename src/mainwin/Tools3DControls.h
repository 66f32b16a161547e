#pragma once
// The 3-D maps' table tools, rows of the fuel pages, as the shell hands them to the parts
// that wire and run them (TableTools3D), read the live-adjust buttons and the live block's
// size (OperatingPointMarks), size the maps above their frame or press a live-adjust button
// from a key (Map3DViews, Map3DEditing).
#include <array>

#include "ui/ControlArray.h"
#include "ui/OptionButton.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace mainwin {

struct Tools3DControls {
    // "3D Table Control", the frame the tools other than the live-adjust ones lie on.
    ui::Frame &frame;
    // "+" and "-" (0) and the live-adjust buttons (1..4).
    ui::ControlArray<ui::CommandButton, 5> &plus_3D;
    ui::ControlArray<ui::CommandButton, 5> &minus_3D;
    // Steep load, steep load B, steep rpm, steep rpm L, flat load, flat load B, flat rpm,
    // flat rpm L.
    std::array<ui::CommandButton *, 8> ramps;
    ui::CommandButton &Even_Rows_cmd;
    ui::CommandButton &Even_Cols_cmd;
    ui::CommandButton &scale_table_3D;
    ui::CommandButton &set_table_3D;
    ui::TextBox &scale_table_text_3D;
    ui::TextBox &set_table_text_3D;
    // The live block's 1x1 and 2x2 (1, 2); neither is 3x3.
    ui::ControlArray<ui::OptionButton, 2> &Update_size_Option;
};

} // namespace mainwin
