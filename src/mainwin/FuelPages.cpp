#include "mainwin/FuelPages.h"

namespace mainwin {

FuelPagesFace::FuelPagesFace(FuelPages &part)
    : SSTab_Fuel(part.SSTab_Fuel), Fuel_3D_load_sensor_label(part.Fuel_3D_load_sensor_label),
      Seq_Semiseq_fuel_label(part.Seq_Semiseq_fuel_label), tblctrl_3D(part.tblctrl_3D),
      Adjust_current_frame(part.Adjust_current_frame), tblctrl(part.tblctrl), FuelMapChart(part.FuelMapChart),
      FuelRpmChart(part.FuelRpmChart), FuelLambdaChart(part.FuelLambdaChart),
      Fuel_2nd_load_sensor_label(part.Fuel_2nd_load_sensor_label),
      Fuel_3rd_load_sensor_label(part.Fuel_3rd_load_sensor_label),
      Lambda_load_sensor_label(part.Lambda_load_sensor_label), Lambda_sensor_label(part.Lambda_sensor_label),
      plus_3D(part.plus_3D), minus_3D(part.minus_3D), steep_RPM_3D(part.steep_RPM_3D),
      flat_RPM_3D(part.flat_RPM_3D), steep_Load_3D_B(part.steep_Load_3D_B),
      flat_Load_3D_B(part.flat_Load_3D_B), steep_RPM_3D_L(part.steep_RPM_3D_L),
      flat_RPM_3D_L(part.flat_RPM_3D_L), flat_Load_3D(part.flat_Load_3D), steep_Load_3D(part.steep_Load_3D),
      Even_Rows_cmd(part.Even_Rows_cmd), Even_Cols_cmd(part.Even_Cols_cmd),
      scale_table_3D(part.scale_table_3D), set_table_3D(part.set_table_3D),
      scale_table_text_3D(part.scale_table_text_3D), set_table_text_3D(part.set_table_text_3D),
      Update_size_Option(part.Update_size_Option), Option1(part.Option1) {}

FuelPages::FuelPages(BoostProgMain &main)
    : ui::FormPart(MainWindowParts(main).form()), FuelPagesFace(*this), main_(main),
      mainTabs_(main_.mapTabs()), switched_(main_.switched()) {}

} // namespace mainwin
