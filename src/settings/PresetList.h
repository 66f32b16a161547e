#pragma once
// The model presets' names as the entries of a list.
namespace ui {
class ListBox;
}

namespace settings {

// The preset names, rows 1..User_Preset_count, as the entries of `list` (none selected).
void fillPresetList(ui::ListBox &list);

} // namespace settings
