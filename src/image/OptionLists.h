#pragma once
// The option lists of the tuning-settings window: their entries, the sensor slot or map
// size each entry selects. The image keeps list indexes in bit fields, so the order of
// the entries is a storage format and must never change.
#include <QString>
#include <array>
#include <string_view>
#include <vector>

namespace image {

// A slot entry that leaves the slot as it was.
inline constexpr int kSlotUnchanged = -1;
// The slot that stands for RPM.
inline constexpr int kSlotRpm = 99;

struct MapSize {
    int columns; // rpm steps
    int rows;    // load steps
};

struct OptionList {
    const char *name;
    int index; // member of a control array; -1 for a single control
    std::vector<QString> entries;
    std::vector<int> slots;     // per entry, where the list selects a sensor slot
    std::vector<MapSize> sizes; // per entry, where the list selects a 3-D map size
};

// Every list in the order the window fills them (the engine configurations are not
// among them: they come from the preference file).
const std::vector<OptionList> &optionLists();
// The list of a control (and member), or nullptr.
const OptionList *optionList(std::string_view name, int index = -1);

// Captions of the analog-synchronisation check boxes, members 0..3.
const std::array<QString, 4> &analogSyncCaptions();

} // namespace image
