#pragma once
// Texts shared by the box transfers: the line break of the note texts, the main
// window's transfer log and the write commands' trace.
#include <QString>

#include "link/TimeText.h"

namespace boxlink {

inline const QString kLineBreak = QStringLiteral("\r\n");

// Appends to the main window's transfer log Debug_txt.
void appendDebugTxt(const QString &text);
// The write commands' running trace (the main window's Write_trace).
QString &writeTrace();
// Debug_txt shows the running trace.
void showDebugText();
// Refreshes the PC-settings window's port list after a failed opening.
void refreshPortList();

} // namespace boxlink
