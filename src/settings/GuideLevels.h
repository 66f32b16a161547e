#pragma once
// The levels of the engine-configuration selection guide: the field of an entry each
// list offers, its prompt item and the first row scanned to fill it. Level 9 is the
// result, the examples left.
namespace settings {

inline constexpr int kGuideLevels = 8;
inline constexpr int kGuideResult = kGuideLevels + 1;
// Rows past this one take part only in the cylinders list.
inline constexpr int kGuideLastRow = 35;

struct GuideLevel {
    int field;
    const char *prompt; // null: no prompt
    int firstRow;
};

// Levels 1 (cylinders) .. 9 (examples).
inline const GuideLevel &guideLevel(int level) {
    static constexpr GuideLevel levels[] = {
        {10, nullptr, 0},               // cylinders, filled by EDIT from every entry
        {6, "Select ignition type", 0}, //
        {7, "Select fuel system", 2},   //
        {1, "Select crank sensor", 3},  //
        {2, "Select camsensor 1", 2},   //
        {3, "Select cam sensor 2", 2},  //
        {4, "Select TDC sensor", 2},    //
        {5, "Select firing order", 2},  //
        {8, nullptr, 2},                // examples
    };
    return levels[level - 1];
}

} // namespace settings
