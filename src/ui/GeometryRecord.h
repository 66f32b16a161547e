#pragma once
// A window's remembered state and normal-state geometry ("Main_Window_Size",
// "Display_Window_Size"):
// state TAB width TAB height TAB left TAB top TAB ; in twips.
#include <QSize>
#include <QString>
#include <optional>

#include "ui/Form.h"

namespace ui {

struct WindowGeometry {
    int state = 0; // 0 normal, 1 minimised, 2 maximised; any other digit is ignored on restore
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    bool operator==(const WindowGeometry &) const = default;
};

// What a field that does not read as a 16-bit whole number does to the record.
enum class UnreadableField { CountsAsZero, RecordAbsent };
// Empty when nothing is stored. An unreadable field counts as 0 or makes the whole
// record absent, as asked; a state that is not a digit counts as 0.
std::optional<WindowGeometry> parseWindowGeometry(const QString &stored,
                                                  UnreadableField rule = UnreadableField::CountsAsZero);
QString formatWindowGeometry(const WindowGeometry &g);
// What a maximised window stores: the last normal geometry, kept on the screen's edge.
WindowGeometry maximisedRecord(const WindowGeometry &lastStored);
// The position a normal-state restore applies: a corner beyond the screen goes to 0.
WindowGeometry onScreen(WindowGeometry g, int screenWidth, int screenHeight);

// The primary screen in twips (empty without one).
QSize screenTwips();

// Whether a maximised window's store announces, in the hidden debug mode, the stored
// corner it had to move back onto the screen.
enum class OffScreenNotice { Silent, InDebugMode };
// Stores the window's geometry under `key`: a normal window its own, a maximised one
// the normal geometry stored before (nothing when none is), a minimised one nothing.
void storeWindowGeometry(const Form &window, const QString &key,
                         OffScreenNotice notice = OffScreenNotice::Silent);

} // namespace ui
