/*
 * Holds the option lists as one constant table, built on first use and searched by control name
 * and member index. Within a list, entries, slots and sizes are parallel: position i in each
 * belongs to the stored index i. An empty slots or sizes vector means that the list selects
 * nothing of that kind. Callers get references and pointers into the static table, so these stay
 * valid while the program runs.
 */
#include "image/OptionLists.h"

namespace image {
namespace {

// Only the three labels that differ between the lists are parameters; the order is fixed here,
// because kLoadSlots relies on it.
std::vector<QString> loadEntries(const char *afr, const char *bat, const char *air) {
    return {afr, "Throttle", "MAP", "Coolant temp", bat, air, "", "RPM"};
}

std::vector<OptionList> buildLists() {
    // The eight-entry load lists: indexes 0..5 select slots 1..6, the empty entry and
    // "RPM" both select RPM.
    const std::vector<int> kLoadSlots{1, 2, 3, 4, 5, 6, kSlotRpm, kSlotRpm};
    const std::vector<QString> ignLoads = loadEntries("AFR", "AUX1/12V", "AUX2/Air temp");
    const std::vector<QString> fuelLoads = loadEntries("AFR", "12V BAT", "Air temp");
    const std::vector<QString> digitalFunctions{"ASD/DME",
                                                "RPM tach",
                                                "Fan control",
                                                "Fault code",
                                                "RPM controlled",
                                                "Analog controlled",
                                                "RPM & Analog controlled",
                                                ""};
    // Seven slots for the seven entries of digitalSensors: the blank last one leaves the slot as
    // it was.
    const std::vector<int> digitalSlots{1, 2, 3, 4, 5, 6, kSlotUnchanged};
    const auto digitalSensors = [](const char *afr) {
        return std::vector<QString>{afr, "Throttle", "MAP", "Coolant temp", "12V BAT", "Air Temp", " "};
    };

    std::vector<OptionList> lists;
    // The slots skip numbers because the list offers only some sensors: index 1, "MAP", selects
    // slot 3, not 2.
    lists.push_back(
        {"Lambda_Load_Combo", -1, {"Throttle", "MAP", "AUX1/12V", "AUX2/Air temp"}, {2, 3, 5, 6}, {}});
    lists.push_back({"Anti_lag_sensor_combo",
                     -1,
                     {"Not activated", "Coolant temp", "AUX1/EGT/12V", "AUX2/EGT/Air temp"},
                     {0, 4, 5, 6},
                     {}});
    // "AFR " keeps its trailing blank and "Coolant" is shorter than elsewhere.
    lists.push_back({"ig_pos_combo", -1, {"AFR ", "Throttle", "MAP", "Coolant"}, {1, 2, 3, 4}, {}});
    lists.push_back({"ig_2nd_combo", -1, ignLoads, kLoadSlots, {}});
    lists.push_back({"ig_3rd_combo", -1, ignLoads, kLoadSlots, {}});
    lists.push_back({"ae_combo", -1, {"Not used", "Throttle", "MAP", " "}, {1, 2, 3, 4}, {}});
    // These lists select functions, not sensors, so their slots stay empty and the index alone
    // carries the meaning.
    for (int n = 1; n <= 4; ++n)
        lists.push_back({"digital_combo", n, digitalFunctions, {}, {}});
    for (int n = 1; n <= 2; ++n)
        lists.push_back({"Digital_sensor_combo", n, digitalSensors("AFR M"), digitalSlots, {}});
    // The pwm members count from 0, the digital ones from 1. Members 0 to 2 are added here; 3 and
    // 4 follow in the next loop with other labels.
    for (int k = 0; k <= 2; ++k)
        lists.push_back({"pwm_combo", k, loadEntries("AFR, M", "12V BAT", "Air Temp"), kLoadSlots, {}});
    for (int n = 3; n <= 4; ++n) {
        lists.push_back({"Digital_sensor_combo", n, digitalSensors("AFR, S"), digitalSlots, {}});
        lists.push_back({"pwm_combo", n, loadEntries("AFR, S", "12V BAT", "AirTemp"), kLoadSlots, {}});
    }
    // The fuel map's load slot is the index itself.
    lists.push_back({"FUEL_3D_MAP_Combo",
                     -1,
                     {" ", "AFR", "Throttle", "MAP", "Coolant temp", "12V BAT", "Air temp", " "},
                     {0, 1, 2, 3, 4, 5, 6, 7},
                     {}});
    lists.push_back({"FUEL_2nd_MAP_Combo", -1, fuelLoads, kLoadSlots, {}});
    // The first and last entries have the same text, so only the index tells them apart.
    lists.push_back({"FUEL_2nd_MAP_Function_Combo", -1, {"---", "COMPENSATE %", "---"}, {}, {}});
    lists.push_back({"FUEL_3rd_MAP_Combo", -1, fuelLoads, kLoadSlots, {}});
    // "(I)" marks the fuel sizes the ignition map shares, "(F)" the reverse.
    lists.push_back(
        {"FUEL_3D_MAP_Size_Combo",
         -1,
         {"19 rpm x 18 analog", "21 rpm x 16 analog", "25 rpm x 13 analog", "18 rpm x 11 analog(I)",
          "16 rpm x 21 analog", "13 rpm x 25 analog", "11 rpm x 11 analog(I)", "15 rpm x 13 analog(I)"},
         {},
         {{19, 18}, {21, 16}, {25, 13}, {18, 11}, {16, 21}, {13, 25}, {11, 11}, {15, 13}}});
    // A shared size has a different index in each list: 18 x 11 is 0 here but 3 in the fuel list,
    // and 15 x 13 is 1 here but 7 there. Match the two lists by size, never by index.
    lists.push_back(
        {"Ign_3D_MAP_Size_Combo",
         -1,
         {"18 rpm x 11 analog(F)", "15 rpm x 13 analog(F)", "11 rpm x 18 analog", "11 rpm x 11 analog(F)"},
         {},
         {{18, 11}, {15, 13}, {11, 18}, {11, 11}}});
    return lists;
}

} // namespace

const std::vector<OptionList> &optionLists() {
    // Initialised once, on the first call; later calls return the same vector, which keeps the
    // pointers from optionList valid.
    static const std::vector<OptionList> lists = buildLists();
    return lists;
}

const OptionList *optionList(std::string_view name, int index) {
    for (const OptionList &list : optionLists())
        if (name == list.name && index == list.index) return &list;
    return nullptr;
}

const std::array<QString, 4> &analogSyncCaptions() {
    static const std::array<QString, 4> captions{"AFR sync", "Throttle sync", "MAP sync",
                                                 "Coolant temp sync"};
    return captions;
}

} // namespace image
