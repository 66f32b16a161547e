/*
 * Pins the choices offered by the image's option controls: texts, map sizes and slots. Lists are
 * looked up by control name and member index, where -1 stands for a control that is not an array,
 * and a lookup that matches nothing gives a null pointer. An entry's position is its meaning, so
 * entries, slots and sizes run in parallel and blank entries still take up a place. Spot checks
 * fix single positions, whole-vector comparisons fix order and length, and a last pass over the
 * full table checks uniqueness and matching lengths.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <set>

#include "image/OptionLists.h"

using namespace image;

namespace {

// Reads one entry as text and turns a missing list or a too large i into a marker text, so a bad
// lookup fails the comparison with a readable value instead of dereferencing null or reading past
// the end. The markers differ from "", which is a real entry in some lists. A negative i is not
// caught.
QString entry(const char *name, int index, int i) {
    const OptionList *list = optionList(name, index);
    if (!list) return "<no list>";
    if (i >= int(list->entries.size())) return "<no entry>";
    return list->entries[i];
}

// Blank entries hold their position: FUEL_2nd_MAP_Combo has "" at 6 and still finds "RPM" at 7.
// Closing up the blanks would shift later entries to other indexes.
TEST(OptionLists, EntriesKeepTheirStoredIndexes) {
    struct Case {
        const char *name;
        int index;
        int entry;
        const char *text;
    };
    // Texts are compared exactly, including the trailing space in "AFR " and the difference
    // between "" and " ". Members of one control array may differ too: pwm_combo 0 to 2 say "Air
    // Temp", while 3 and 4 say "AirTemp".
    const Case cases[] = {
        {"ig_pos_combo", -1, 0, "AFR "},
        {"ig_pos_combo", -1, 3, "Coolant"},
        {"ig_2nd_combo", -1, 4, "AUX1/12V"},
        {"ig_3rd_combo", -1, 7, "RPM"},
        {"pwm_combo", 0, 0, "AFR, M"},
        {"pwm_combo", 0, 5, "Air Temp"},
        {"pwm_combo", 1, 5, "Air Temp"},
        {"pwm_combo", 2, 5, "Air Temp"},
        {"pwm_combo", 3, 0, "AFR, S"},
        {"pwm_combo", 4, 0, "AFR, S"},
        {"pwm_combo", 3, 5, "AirTemp"},
        {"pwm_combo", 4, 5, "AirTemp"},
        {"FUEL_2nd_MAP_Combo", -1, 4, "12V BAT"},
        {"FUEL_2nd_MAP_Combo", -1, 6, ""},
        {"FUEL_2nd_MAP_Combo", -1, 7, "RPM"},
        {"FUEL_3rd_MAP_Combo", -1, 5, "Air temp"},
        {"ae_combo", -1, 3, " "},
        {"FUEL_3D_MAP_Combo", -1, 0, " "},
        {"FUEL_3D_MAP_Combo", -1, 7, " "},
        {"FUEL_3D_MAP_Combo", -1, 1, "AFR"},
        {"Lambda_Load_Combo", -1, 3, "AUX2/Air temp"},
        {"Anti_lag_sensor_combo", -1, 0, "Not activated"},
        {"digital_combo", 1, 6, "RPM & Analog controlled"},
        {"digital_combo", 4, 7, ""},
        {"Digital_sensor_combo", 2, 0, "AFR M"},
        {"Digital_sensor_combo", 3, 0, "AFR, S"},
        {"Digital_sensor_combo", 4, 6, " "},
        {"FUEL_2nd_MAP_Function_Combo", -1, 1, "COMPENSATE %"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(entry(c.name, c.index, c.entry), c.text) << c.name << "(" << c.index << ") " << c.entry;
}

// Compares the complete vectors, so an added, dropped or swapped size fails even where the spot
// checks above would miss it.
TEST(OptionLists, MapSizeListsInFullOrder) {
    const std::vector<QString> fuel{"19 rpm x 18 analog",    "21 rpm x 16 analog",   "25 rpm x 13 analog",
                                    "18 rpm x 11 analog(I)", "16 rpm x 21 analog",   "13 rpm x 25 analog",
                                    "11 rpm x 11 analog(I)", "15 rpm x 13 analog(I)"};
    const std::vector<QString> ign{"18 rpm x 11 analog(F)", "15 rpm x 13 analog(F)", "11 rpm x 18 analog",
                                   "11 rpm x 11 analog(F)"};
    // These must be ASSERT, since the comparisons below dereference the pointers.
    ASSERT_NE(optionList("FUEL_3D_MAP_Size_Combo"), nullptr);
    ASSERT_NE(optionList("Ign_3D_MAP_Size_Combo"), nullptr);
    EXPECT_EQ(optionList("FUEL_3D_MAP_Size_Combo")->entries, fuel);
    EXPECT_EQ(optionList("Ign_3D_MAP_Size_Combo")->entries, ign);
}

// The text names the size the handler sets, and a suffix marks the sizes both maps share.
TEST(OptionLists, MapSizesAgreeWithTheirTexts) {
    const OptionList *fuel = optionList("FUEL_3D_MAP_Size_Combo");
    const OptionList *ign = optionList("Ign_3D_MAP_Size_Combo");
    ASSERT_TRUE(fuel && ign);
    // Collects the (columns, rows) pairs into a set, so that the loop can ask whether the other
    // map offers the same size whatever its position there.
    const auto sizesOf = [](const OptionList &l) {
        std::set<std::pair<int, int>> s;
        for (const MapSize &m : l.sizes)
            s.insert({m.columns, m.rows});
        return s;
    };
    // Groups 1 and 2 are columns and rows, and group 4 is the suffix letter without its brackets.
    // "18 rpm x 11 analog(I)" gives 18, 11 and I; without a suffix group 4 is empty and equals
    // neither mark.
    const QRegularExpression pattern("^(\\d+) rpm x (\\d+) analog(\\((I|F)\\))?$");
    // The check runs once each way with the roles swapped: fuel texts mark a shared size with I,
    // ignition texts with F.
    for (const auto &[list, other, mark] : {std::tuple{fuel, ign, "I"}, std::tuple{ign, fuel, "F"}}) {
        // The loop indexes sizes by an entry's position, so unequal lengths have to stop the test
        // here.
        ASSERT_EQ(list->sizes.size(), list->entries.size()) << list->name;
        const auto shared = sizesOf(*other);
        for (size_t i = 0; i < list->entries.size(); ++i) {
            const QRegularExpressionMatch m = pattern.match(list->entries[i]);
            ASSERT_TRUE(m.hasMatch()) << list->entries[i].toStdString();
            EXPECT_EQ(m.captured(1).toInt(), list->sizes[i].columns) << list->name << i;
            EXPECT_EQ(m.captured(2).toInt(), list->sizes[i].rows) << list->name << i;
            // Holds in both directions: a suffix on an unshared size fails, and so does a shared
            // size without one. 18 x 11 is in both lists and carries a suffix in each; 11 x 18 is
            // only in the ignition list and has none.
            EXPECT_EQ(m.captured(4) == mark, shared.count({list->sizes[i].columns, list->sizes[i].rows}) == 1)
                << list->entries[i].toStdString();
        }
    }
}

TEST(OptionLists, SlotsSelectedByIndex) {
    struct Case {
        const char *name;
        int index;
        std::vector<int> slots;
    };
    // The last two positions both select rpm, so in FUEL_2nd_MAP_Combo the blank entry 6 leads to
    // the same slot as "RPM" at 7.
    const std::vector<int> loads{1, 2, 3, 4, 5, 6, kSlotRpm, kSlotRpm};
    const Case cases[] = {
        {"Lambda_Load_Combo", -1, {2, 3, 5, 6}},
        {"Anti_lag_sensor_combo", -1, {0, 4, 5, 6}},
        {"ig_pos_combo", -1, {1, 2, 3, 4}},
        {"ae_combo", -1, {1, 2, 3, 4}},
        {"ig_2nd_combo", -1, loads},
        {"ig_3rd_combo", -1, loads},
        {"FUEL_2nd_MAP_Combo", -1, loads},
        {"FUEL_3rd_MAP_Combo", -1, loads},
        {"pwm_combo", 0, loads},
        {"pwm_combo", 4, loads},
        {"FUEL_3D_MAP_Combo", -1, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"Digital_sensor_combo", 1, {1, 2, 3, 4, 5, 6, kSlotUnchanged}},
        {"Digital_sensor_combo", 4, {1, 2, 3, 4, 5, 6, kSlotUnchanged}},
        {"digital_combo", 2, {}},
        {"FUEL_2nd_MAP_Function_Combo", -1, {}},
    };
    for (const Case &c : cases) {
        const OptionList *list = optionList(c.name, c.index);
        ASSERT_NE(list, nullptr) << c.name << c.index;
        EXPECT_EQ(list->slots, c.slots) << c.name << "(" << c.index << ")";
    }
}

// Every control (and member) appears once, with its slots and sizes matching its entries.
TEST(OptionLists, EachControlOnceWithMatchingColumns) {
    // The key pairs name and index because members of a control array share one name. std::string
    // makes names compare by their text.
    std::set<std::pair<std::string, int>> seen;
    for (const OptionList &list : optionLists()) {
        EXPECT_TRUE(seen.insert({list.name, list.index}).second) << list.name << list.index;
        EXPECT_FALSE(list.entries.empty()) << list.name;
        // Slots and sizes are optional, but a list that has them needs one for each entry, as the
        // position links them.
        if (!list.slots.empty()) {
            EXPECT_EQ(list.slots.size(), list.entries.size()) << list.name;
        }
        if (!list.sizes.empty()) {
            EXPECT_EQ(list.sizes.size(), list.entries.size()) << list.name;
        }
    }
    // Member numbers start at 1 for the digital controls and at 0 for pwm_combo. The neighbours
    // just outside each range, and a lookup without an index, must find nothing.
    const std::pair<const char *, std::vector<int>> arrays[] = {{"digital_combo", {1, 2, 3, 4}},
                                                                {"Digital_sensor_combo", {1, 2, 3, 4}},
                                                                {"pwm_combo", {0, 1, 2, 3, 4}}};
    for (const auto &[name, members] : arrays) {
        for (int m : members)
            EXPECT_NE(optionList(name, m), nullptr) << name << m;
        EXPECT_EQ(optionList(name, members.front() - 1), nullptr) << name;
        EXPECT_EQ(optionList(name, members.back() + 1), nullptr) << name;
        EXPECT_EQ(optionList(name), nullptr) << name;
    }
    // A control that is no array is not found under index 0, and names are case-sensitive.
    EXPECT_EQ(optionList("ig_pos_combo", 0), nullptr);
    EXPECT_EQ(optionList("IG_POS_COMBO"), nullptr);
    EXPECT_EQ(optionList("Engine_setup_combo"), nullptr); // filled from the preference file
    // Each insert above was expected to be new, so the set's size is the number of lists; adding
    // or removing one means changing this figure.
    EXPECT_EQ(seen.size(), 25u);
}

TEST(OptionLists, AnalogSyncCaptions) {
    const std::array<QString, 4> expected{"AFR sync", "Throttle sync", "MAP sync", "Coolant temp sync"};
    EXPECT_EQ(analogSyncCaptions(), expected);
}

} // namespace
