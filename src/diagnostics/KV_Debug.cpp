#include "diagnostics/KV_Debug.h"

namespace diagnostics {

KV_Debug::KV_Debug() : ui::Form("KV_Debug") {
    Text1.multiLine = true;
    Fuel_trim_frame.setCaption("Individual Fuel injector trim");
    Fuel_trim_frame.setVisible(false);
    add({&Text1, &Fuel_trim_frame});
    static constexpr std::array<const char *, kInjectorLabelIndices.size()> captions{
        "Inj A", "Inj B", "Inj C", "Inj D", "Inj A", "Inj B", "Inj C", "Inj D", "Inj D", "Inj E"};
    for (size_t i = 0; i < injectorLabels_.size(); ++i) {
        ui::Label &l = injectorLabels_[i];
        l.setName("F_Ch_lbl");
        l.setIndex(kInjectorLabelIndices[i]);
        l.setCaption(QString::fromLatin1(captions[i]));
        l.placeIn(&Fuel_trim_frame);
        add(l);
    }
}

ui::Label *KV_Debug::F_Ch_lbl(int index) {
    for (size_t i = 0; i < injectorLabels_.size(); ++i)
        if (kInjectorLabelIndices[i] == index) return &injectorLabels_[i];
    return nullptr;
}

} // namespace diagnostics
