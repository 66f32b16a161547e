#pragma once
// The fuel pages as the files outside them see them: the steps on their pages and the fuel
// mode they show. The pages' controls, layout and wiring are in FuelPages.h, which only the
// pages' own files, the shell and the tests include; the shell hands the parts that place
// rows on the pages, draw their charts or run the table tools what they need when it
// builds them (TableCharts.h, Tools3DControls.h).
#include <QString>

#include "mainwin/PageSteps.h"

namespace mainwin {

class FuelPagesFace : public PageSteps {
public:
    // Box 0 stays only while the engine runs under the 3-D tools; box 1 follows logging.
    virtual void Show_Right_Tabs_Adjust_Current_Frame() = 0;
    // The fuel mode of the engine configuration in force, above the 3-D map.
    virtual void showFuelMode(const QString &caption) = 0;

protected:
    using PageSteps::PageSteps;
    ~FuelPagesFace() = default;
};

} // namespace mainwin
