#pragma once
// Applying the chosen model preset at start-up: the image format (Dataset_ID), the
// parts of the windows it shows or hides, its patches and the injector labels.
namespace settings {
class KV_settings;
}
namespace diagnostics {
class KV_Debug;
}
namespace mainwin {
class BoostProgMain;
}

namespace app {

// The windows a preset changes.
struct PresetWindows {
    mainwin::BoostProgMain &main;
    settings::KV_settings &settings;
    diagnostics::KV_Debug &debug;
};

// Applies the chosen preset (User_Preset_index) once, at start-up; nothing is reported.
void Load_User_Preset();
void Load_User_Preset(PresetWindows windows);

} // namespace app
