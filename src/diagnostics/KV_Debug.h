#pragma once
// The developer window: image bytes, log tables and transfer traces.
#include <array>

#include "ui/Form.h"
#include "ui/Simple.h"
#include "ui/TextBox.h"

namespace diagnostics {

class KV_Debug : public ui::Form {
public:
    KV_Debug();

    // Transfer traces.
    UI_CONTROL(ui::TextBox, Text1, .at(120, 120, 8700, 2700).multiLine());

    // "Individual Fuel injector trim" (hidden): injector labels, indices 1..8, 84 and 85.
    UI_CONTROL(ui::Frame, Fuel_trim_frame,
               .at(120, 3000, 4000, 3300).caption("Individual Fuel injector trim").hidden());
    // The label with that index, or null where the array has none.
    ui::Label *F_Ch_lbl(int index);

private:
    // The one array "F_Ch_lbl", in its two runs of indexes.
    ui::ControlArray<ui::Label, 8> injectorLabels_{
        declare("F_Ch_lbl")
            .firstIndex(1)
            .in(Fuel_trim_frame)
            .down(120, 300, 1200, 255, 30)
            .captions({"Inj A", "Inj B", "Inj C", "Inj D", "Inj A", "Inj B", "Inj C", "Inj D"})};
    ui::ControlArray<ui::Label, 2> injectorLabelsHigh_{declare("F_Ch_lbl")
                                                           .firstIndex(84)
                                                           .in(Fuel_trim_frame)
                                                           .down(120, 2580, 1200, 255, 30)
                                                           .captions({"Inj D", "Inj E"})};
};

} // namespace diagnostics
