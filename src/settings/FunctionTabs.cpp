#include "settings/FunctionTabs.h"

#include <array>
#include <optional>

#include "core/Context.h"
#include "core/CoreState.h"
#include "image/ShownImage.h"
#include "settings/ScrollTable.h"

namespace settings {
namespace {

// The error-code boxes and counters of a line, from their first box: apart as the staggered
// headers above them (FunctionTabs.h) have their captions.
struct BoxColumns {
    int code, lamp, master, slave;
};
constexpr BoxColumns kBoxes{0, 330, 690, 1365};
constexpr int kBoxesWidth = 1365 + 285;
// Beside a warning level, the boxes start this far from its bar.
constexpr int kBoxesFromBar = 1500;
// The error-code rows: three columns, each as wide as its longest caption.
constexpr std::array<int, 3> kErrorCaptionWidth{1560, 2160, 1560};

BoxColumns shifted(int by) {
    return {kBoxes.code + by, kBoxes.lamp + by, kBoxes.master + by, kBoxes.slave + by};
}

// The warning level beside each fault of the analog frame (fault = box div 4).
constexpr std::array<int, 26> kLevelOfFault{980, 981, 982, 983, 984, 985, 986, 987, 988, 989, 990, 991, -1,
                                            -1,  -1,  -1,  -1,  -1,  992, 993, 994, 995, -1,  -1,  229, 996};
// The labels of the faults of the frame "Error codes", in their screen order.
struct ErrorRow {
    int fault, label;
    const char *caption;
    bool shown;
};
constexpr std::array<ErrorRow, 8> kErrorRows{{
    {12, 1000, "Crank error", true},
    {13, 1001, "Sync error (cam/crank)", true},
    {14, 1005, "Fuel trim low", true},
    {15, 1006, "Fuel trim high", true},
    {22, 1003, "Rev Limit ", true},
    {23, 1004, "Boost limit", true},
    {16, 1007, "AFR Long adaptive low", false},
    {17, 1008, "AFR Long adaptive high", false},
}};

bool faultShown(int fault) {
    return fault != 16 && fault != 17 && fault != 24;
}

// Position of a scroll setting among those of its frame, in table order.
int positionOf(int byte) {
    const ScrollSetting *s = scrollSetting(byte);
    int k = 0;
    for (const ScrollSetting &t : scrollSettings()) {
        if (&t == s) return k;
        if (t.frame == s->frame) ++k;
    }
    return k;
}

// Where a fault's row puts its boxes and counters: container, left edge, line top.
struct FaultLine {
    ui::Control *container;
    int left, top;
    BoxColumns boxes;
};

} // namespace

static FaultLine faultLine(FunctionTabs &f, ui::Control &analog, int fault) {
    if (const int level = kLevelOfFault[size_t(fault)]; level >= 0) {
        const SettingCell cell = settingCell(SettingFrame::AnalogWarnings, positionOf(level));
        return {&analog, cell.bar.left, cell.bar.top, shifted(kBoxesFromBar)};
    }
    int slot = 0;
    for (size_t k = 0; k < kErrorRows.size(); ++k)
        if (kErrorRows[k].fault == fault) slot = kErrorRows[k].shown ? int(k) : int(k) - 6;
    int left = 120;
    for (int c = 0; c < slot % 3; ++c)
        left += kErrorCaptionWidth[size_t(c)] + 60 + kBoxesWidth + 120;
    return {&f.Frame13, left, 930 + (slot / 3) * 255, shifted(kErrorCaptionWidth[size_t(slot % 3)] + 60)};
}

void FunctionTabs::placeRowLabel(ui::Row &r, size_t i) {
    if (i == 0) {
        r.withIndex(1)
            .in(tabs_.Launch_controls_frame)
            .at(5460, 2790, 5220, 225)
            .caption(QStringLiteral("Launch/ALS high temp sensor"));
        return;
    }
    const ErrorRow &row = kErrorRows[i - 1];
    const FaultLine at = faultLine(*this, tabs_.An_Warning_level_frame[0], row.fault);
    r.withIndex(row.label)
        .in(*at.container)
        .at(at.left, at.top, at.boxes.code - 60, 255)
        .caption(QString::fromLatin1(row.caption));
    if (!row.shown) r.hidden();
}

void FunctionTabs::placeErrorCheck(ui::Row &r, int i) {
    const int fault = i / 4, column = i % 4;
    const FaultLine at = faultLine(*this, tabs_.An_Warning_level_frame[0], fault);
    r.bits(kFirstErrorByte + i / 8, 7 - i % 8)
        .in(*at.container)
        .at(at.left + (column % 2 == 0 ? at.boxes.code : at.boxes.lamp), at.top, 255, 240);
    // "Boost Cut" and "Ign -5deg" keep the image's bits.
    if (column >= 2 || !faultShown(fault)) r.hidden();
}

void FunctionTabs::placeCounter(ui::Row &r, int position, bool lowNibble, bool slave) {
    const int byte = kFirstCounterByte + position;
    int fault = 2 * position + (byte >= 1020 ? 4 : 0);
    // The slave's counters of bytes 1015 and 1016 sit on the rows of its own inputs.
    if (slave && (byte == 1015 || byte == 1016)) fault = 18 + 2 * (byte - 1015);
    if (lowNibble) ++fault;
    const FaultLine at = faultLine(*this, tabs_.An_Warning_level_frame[0], fault);
    r.in(*at.container).at(at.left + (slave ? at.boxes.slave : at.boxes.master), at.top, 285, 240);
    if (!faultShown(fault)) r.hidden();
}

namespace {
constexpr int kAeLeft[4] = {120, 2820, 5520, 8220};
int aeTop(int row) {
    return 240 + row * 510;
}
} // namespace

void FunctionTabs::aeLabel(ui::Row &r, int column, int row, const char *caption) {
    r.in(tabs_.AE_Frame).at(kAeLeft[column], aeTop(row), 2580, 225).caption(QString::fromLatin1(caption));
}

ui::Row &FunctionTabs::aeBar(ui::Row &r, int column, int row, int byte) {
    return r.in(tabs_.AE_Frame)
        .at(kAeLeft[column], aeTop(row) + 240, 1260, 240)
        .range(0, 255)
        .changes(1, 10)
        .byte(byte)
        .fastWrite();
}

ui::Row &FunctionTabs::aeText(ui::Row &r, int column, int row) {
    return r.in(tabs_.AE_Frame).at(kAeLeft[column] + 1320, aeTop(row) + 225, 660, 270);
}

void FunctionTabs::aeUnit(ui::Row &r, int column, int row, const char *unit) {
    r.in(tabs_.AE_Frame)
        .at(kAeLeft[column] + 2040, aeTop(row) + 240, 540, 225)
        .caption(QString::fromLatin1(unit));
}

unsigned FunctionTabs::editEffects() {
    return core::state().Update_All_running ? 0u : unsigned(image::effect::Edit);
}

void FunctionTabs::markAndWrite(std::initializer_list<int> bytes) {
    if (editEffects() == 0) return;
    image::Image image = image::imageOf(tabs_.OK);
    for (int b : bytes)
        image.edit(b, uint8_t(image.byte(b)), image::effect::Mark);
    if (bytes.size() > 0)
        image.edit(*bytes.begin(), uint8_t(image.byte(*bytes.begin())), image::effect::FastWrite);
}

} // namespace settings
