#pragma once
// The tuning settings' load-list entries for the main window's map cursors.
#include "mainwin/TuningLoadLists.h"

namespace app {

class LoadListLinks : public mainwin::TuningLoadLists {
public:
    mainwin::LoadListEntries entries() const override;
};

} // namespace app
