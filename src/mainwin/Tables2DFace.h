#pragma once
// The 2-D tables as the files outside them see them: the limits with their getters, the
// fuel tables' texts the 3-D graph draws and the steps of the build and the full refresh.
// The tables' controls, layout and wiring are in Tables2D.h, which only their own file, the
// shell and the tests include; the shell hands the parts that mark the tables' rows or run
// tools on them the grids and the "Set value" box when it builds them.
#include <QString>

#include "image/Map3DData.h"
#include "mainwin/TableLimits.h"

namespace mainwin {

class Tables2DFace {
public:
    Tables2DFace(const Tables2DFace &) = delete;
    Tables2DFace &operator=(const Tables2DFace &) = delete;

    // The limits of the table in view; every getter writes its own fields and shows
    // the range in `minText` and `maxText`.
    TableLimits limits;
    virtual void Get_igrpm_maxmin() = 0;
    virtual void Get_igmap_maxmin() = 0;
    virtual void Get_fuelmap_maxmin() = 0;
    virtual void Get_fuelmap2_maxmin() = 0;
    virtual void Get_fuelrpm_maxmin() = 0;
    virtual void Get_fuellambda_maxmin() = 0;
    virtual void Get_pwm_map_maxmin() = 0;
    virtual void Get_pwm_rpm_maxmin() = 0;
    virtual void Set_MaxMin_Table_Text() = 0;
    // The build and the re-layout of the four tables.
    virtual void Init_2D_Tables() = 0;
    virtual void Update_2D_Tables() = 0;
    // Steps of the full refresh: the value columns and the charts' points; the lambda
    // step also shows or hides the "AFR Control" page.
    virtual void Update_Ig2nd_table() = 0;
    virtual void Update_Fuel_comp_tables() = 0;
    virtual void Update_Lambda_table() = 0;
    // The tuning window's controls these tables depend on take the image's values.
    virtual void Update_ADG_checks() = 0;
    virtual void Update_Fuel_comp_lists() = 0;
    virtual void Update_Ign_comp_lists() = 0;
    // The fuel MAP and fuel RPM tables as shown, the load unit the MAP table's header shows,
    // the unit of its values (its function's: "ms" or "%") and the RPM table's rows (its
    // header with them).
    virtual image::FuelTables shownFuelTables() const = 0;
    virtual QString fuelMapUnit() const = 0;
    virtual QString fuelValueUnit() const = 0;
    virtual int fuelRpmRows() const = 0;

protected:
    Tables2DFace() = default;
    ~Tables2DFace() = default;
};

} // namespace mainwin
