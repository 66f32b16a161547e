#pragma once
// The option lists of the tuning-settings window as the build of the map views fills
// them: the fixed lists, the engine configurations of the preference file and the
// captions of the analog-synchronisation check boxes.
namespace core {
class ErrorScope;
}

namespace settings {

class KV_settings;

// Empties and refills every list in its fixed order and reads the engine configurations
// into Engine_Config_Tab. Filling selects nothing. Each list is one step of `es`: one
// that cannot be filled is skipped and the rest still are.
void fillOptionLists(KV_settings &window, core::ErrorScope &es);

} // namespace settings
