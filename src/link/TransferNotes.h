#pragma once
// Texts shared by the box transfers: the time of day in their notes, the line break
// of the note texts, and the calls into windows that are not built yet.
#include <QString>

namespace boxlink {

inline const QString kLineBreak = QStringLiteral("\r\n");

// The current time of day as the notes show it.
QString timeOfDay();
// Appends to the main window's transfer log Debug_txt.
void appendDebugTxt(const QString &text);
// Debug_txt shows the running transfer notes (Debug_text).
void showDebugText();
// Refreshes the PC-settings window's port list after a failed opening.
void refreshPortList();

} // namespace boxlink
