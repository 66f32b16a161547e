// Until the page's views are built, each of their steps only reports its call to the
// shell's `entryHook`, so callers can be built and tested against them now.
#include "mainwin/FuelPages.h"

#include "mainwin/BoostProgMain.h"
#include "mainwin/Tables2D.h"

namespace mainwin {

FuelPages::FuelPages(BoostProgMain &main)
    : ui::FormPart(main), main_(main), mainTabs_(main.sstab_Main), switched_(main.switched()) {}

void FuelPages::Init_2D_Tables() {
    main_.tables2d().Init_2D_Tables();
}
void FuelPages::Update_2D_Tables() {
    main_.tables2d().Update_2D_Tables();
}
void FuelPages::Update_Fuel_comp_lists() {
    main_.tables2d().Update_Fuel_comp_lists();
}
void FuelPages::Update_Fuel_comp_tables() {
    main_.tables2d().Update_Fuel_comp_tables();
}
void FuelPages::Update_Lambda_table() {
    main_.tables2d().Update_Lambda_table();
}
void FuelPages::Get_fuelmap_maxmin() {
    main_.tables2d().Get_fuelmap_maxmin();
}
void FuelPages::Get_fuelrpm_maxmin() {
    main_.tables2d().Get_fuelrpm_maxmin();
}
void FuelPages::Get_fuellambda_maxmin() {
    main_.tables2d().Get_fuellambda_maxmin();
}

} // namespace mainwin
