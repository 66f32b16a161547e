#pragma once
// Model presets: the chosen row of the preset table sets the image format
// (Dataset_ID), shows or hides parts of the windows, patches the settings image and
// names the injector labels.
namespace ui {
class ListBox;
}
namespace settings {
class KV_settings;
}
namespace diagnostics {
class KV_Debug;
}

namespace core {

class BoostProgMain;

// The windows a preset changes.
struct PresetWindows {
    BoostProgMain &main;
    settings::KV_settings &settings;
    diagnostics::KV_Debug &debug;
};

// Applies the chosen preset (User_Preset_index) once, at start-up; nothing is reported.
void Load_User_Preset();
void Load_User_Preset(PresetWindows windows);

// The preset names, rows 1..User_Preset_count, as the entries of `list` (none selected).
void fillPresetList(ui::ListBox &list);

} // namespace core
