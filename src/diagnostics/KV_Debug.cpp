#include "diagnostics/KV_Debug.h"

namespace diagnostics {

KV_Debug::KV_Debug() : ui::Form("KV_Debug") {
    buildControls();
    move(0, 0, 9000, 6600);
}

ui::Label *KV_Debug::F_Ch_lbl(int index) {
    if (index >= 1 && index <= 8) return &injectorLabels_[static_cast<size_t>(index - 1)];
    if (index == 84 || index == 85) return &injectorLabelsHigh_[static_cast<size_t>(index - 84)];
    return nullptr;
}

} // namespace diagnostics
