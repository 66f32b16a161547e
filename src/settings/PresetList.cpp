/*
 * Refills a list box with the preset names, dropping whatever it held before.
 */
#include "settings/PresetList.h"

#include "image/UserPresets.h"
#include "ui/ListBox.h"

namespace settings {

void fillPresetList(ui::ListBox &list) {
    list.clear();
    for (const QString &name : image::presetNames())
        list.addItem(name);
}

} // namespace settings
