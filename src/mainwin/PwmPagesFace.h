#pragma once
// The PWM pages as the files outside them see them: the steps on their pages, the map 1
// texts the 3-D graph draws and the steps of the build and the full refresh. The pages'
// controls, layout and wiring are in PwmPages.h, which only the pages' own files, the shell
// and the tests include; the shell hands the parts that mark rows on the maps, run tools on
// them or draw the compensation what they need when it builds them.
#include <QString>

#include "image/Map3DData.h"
#include "mainwin/PageSteps.h"

namespace mainwin {

class PwmPagesFace : public PageSteps {
public:
    // The maps' build (every map over the sensor's voltage) and re-layout (each map over
    // its load: RPM or a sensor), and the full refresh's PWM steps: the tuning window's
    // PWM2 fuel-correction table, then its PWM controls, the compensation bars 92..95
    // and the maps' values with the first tab's caption.
    virtual void Init_PWM_Maps() = 0;
    virtual void Update_PWM_Maps() = 0;
    virtual void Update_PWM2_fuel_corr() = 0;
    virtual void Update_PWM_controls() = 0;

    // Map 1 as shown: its RPM texts and values (the compensation left as given), and the
    // unit its header shows.
    virtual image::PwmTable shownMap1() const = 0;
    virtual QString map1Unit() const = 0;

protected:
    using PageSteps::PageSteps;
    ~PwmPagesFace() = default;
};

} // namespace mainwin
