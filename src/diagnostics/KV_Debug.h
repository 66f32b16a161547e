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
    ui::TextBox Text1{"Text1"};

    // "Individual Fuel injector trim" (hidden): injector labels, indices 1..8, 84 and 85.
    ui::Frame Fuel_trim_frame{"Fuel_trim_frame"};
    // The label with that index, or null where the array has none.
    ui::Label *F_Ch_lbl(int index);

private:
    static constexpr std::array<int, 10> kInjectorLabelIndices{1, 2, 3, 4, 5, 6, 7, 8, 84, 85};
    std::array<ui::Label, kInjectorLabelIndices.size()> injectorLabels_;
};

} // namespace diagnostics
