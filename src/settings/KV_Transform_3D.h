#pragma once
// The map conversion's window: the fuel and ignition maps as saved and, after a
// conversion, each map on the new rpm axis over the saved loads (step 1). The tuning
// window sizes and fills it; it stays hidden except in development mode.
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/Simple.h"

namespace settings {

class KV_Transform_3D : public ui::Form {
public:
    KV_Transform_3D();
    bool closesOnEscape() const override { return true; }

    // Near where the conversion's sizing places them, inside the window's design width.
    UI_ARRAY(
        ui::Label, 4, Label1,
        .places({{0, 40, 3000, 200}, {0, 3340, 3000, 200}, {7150, 40, 3000, 200}, {7150, 3340, 3000, 200}})
            .captions({"Saved fuel map", "Recalulated fuel step 1", "Saved ignition map",
                       "Recalulated ignition step 1"}));
    UI_CONTROL(ui::Grid, Fuel_3D_Grid_Transform, .at(0, 240, 7000, 3000).cells(2, 2));
    UI_CONTROL(ui::Grid, Fuel_3D_Grid2_Transform, .at(0, 3540, 7000, 3000).cells(2, 2));
    UI_CONTROL(ui::Grid, Ignition_3D_Grid_Transform, .at(7150, 240, 7000, 3000).cells(2, 2));
    UI_CONTROL(ui::Grid, Ignition_3D_Grid2_Transform, .at(7150, 3540, 7000, 3000).cells(2, 2));
};

} // namespace settings
