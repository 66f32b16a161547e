#pragma once
// The 2-D table tools of the "Table Control" panel: "+" and "-", the four ramps,
// "Scale %" and "Set value". Each acts on the rows selected in the 2-D table of the
// visible page, then hands the marked bytes to the fast write and redraws every view
// once, with the transfer and tool buttons off meanwhile.
#include <functional>
#include <optional>

#include "image/TableTools2D.h"
#include "mainwin/RampPictures.h"
#include "mainwin/SwitchedSet.h"
#include "mainwin/TableGrids.h"
#include "mainwin/ToolButtonRow.h"
#include "ui/FormPart.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace core {
class ErrorScope;
}
namespace ui {
class Grid;
}

namespace mainwin {

class MainShell;
class IgnitionPagesFace;
class FuelPagesFace;
class PwmPagesFace;
class Tables2DFace;

class TableTools : public ui::FormPart {
    MainShell &main_;
    IgnitionPagesFace &ignition_;
    FuelPagesFace &fuel_;
    PwmPagesFace &pwm_;
    Tables2DFace &tables_;
    TableGrids grids_;
    ui::TextBox &setValueBox_;
    ui::Frame &panel_;
    SwitchedSet &switched_;

public:
    // `grids`: the tables the tools act on; `setValueBox`: the 2-D tables' "Set value" box;
    // `panel`: the fuel pages' "Table Control" frame the tools lie on.
    TableTools(MainShell &main, IgnitionPagesFace &ignition, FuelPagesFace &fuel, PwmPagesFace &pwm,
               Tables2DFace &tables, const TableGrids &grids, ui::TextBox &setValueBox, ui::Frame &panel);

    void plus_Click();
    void minus_Click();
    // The four ramp buttons.
    void ramp(image::tools2d::Ramp ramp);
    void scale_table_Click();
    void set_table_Click();

    UI_CONTROL(ui::CommandButton, minus,
               .in(panel_)
                   .at(240, 240, 495, 375)
                   .caption("-")
                   .init(toolButton("Decrease selected values by 1 unit", switched_))
                   .on([this] { minus_Click(); }));
    UI_CONTROL(ui::CommandButton, plus,
               .in(panel_)
                   .at(840, 240, 495, 375)
                   .caption("+")
                   .init(toolButton("Increase selected values by 1 unit", switched_))
                   .on([this] { plus_Click(); }));
    UI_CONTROL(ui::CommandButton, steep_L,
               .in(panel_)
                   .at(240, 720, 495, 375)
                   .back(Qt::white)
                   .init(toolButton("Increase \"angle\" for selected values", switched_, pictures::kSteepL))
                   .on([this] { ramp(image::tools2d::Ramp::SteepL); }));
    UI_CONTROL(ui::CommandButton, steep,
               .in(panel_)
                   .at(840, 720, 495, 375)
                   .back(Qt::white)
                   .init(toolButton("Increase \"angle\" for selected values", switched_, pictures::kSteep))
                   .on([this] { ramp(image::tools2d::Ramp::Steep); }));
    UI_CONTROL(ui::CommandButton, flat_L,
               .in(panel_)
                   .at(240, 1200, 495, 375)
                   .back(Qt::white)
                   .init(toolButton("Decrease \"angle\" for selected values", switched_, pictures::kFlatL))
                   .on([this] { ramp(image::tools2d::Ramp::FlatL); }));
    UI_CONTROL(ui::CommandButton, flat,
               .in(panel_)
                   .at(840, 1200, 495, 375)
                   .back(Qt::white)
                   .init(toolButton("Decrease \"angle\" for selected values", switched_, pictures::kFlat))
                   .on([this] { ramp(image::tools2d::Ramp::Flat); }));
    UI_CONTROL(ui::TextBox, scale_table_text, .in(panel_).at(1560, 825, 1215, 285).text("100"));
    UI_CONTROL(ui::CommandButton, scale_table,
               .in(panel_)
                   .at(2880, 780, 1605, 375)
                   .caption("Scale %")
                   .init(toolButton("Scale all selected values by this percentage", switched_))
                   .on([this] { scale_table_Click(); }));
    UI_CONTROL(ui::CommandButton, set_table,
               .in(panel_)
                   .at(2880, 1200, 1605, 375)
                   .caption("Set value")
                   .init(toolButton("Set all selected values to this value", switched_))
                   .on([this] { set_table_Click(); }));

private:
    // The table of the visible page and the grid showing it.
    struct Aim {
        image::tools2d::Target target;
        ui::Grid *grid;
        image::tools2d::Selection rows;
    };
    std::optional<Aim> aim();
    // One run of a tool: buttons off; `change` on the table in view (none: skipped);
    // the fast write and the refresh; buttons on; one "Error in " line for `label`.
    // `first` runs before the table is looked for.
    void run(const QString &label, const std::function<void(core::ErrorScope &, const Aim &)> &change,
             const std::function<void()> &first = {});
    void step(const QString &label, int direction);
    // The ignition table's limits fill the limit boxes whenever it is worked on.
    void ignitionLimits(const Aim &a);
};

} // namespace mainwin
