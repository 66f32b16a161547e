#pragma once
// Texts shared by the box transfers: the line break of the note texts, the main
// window's transfer log and the write commands' trace.
#include <QString>

#include "link/TimeText.h"
#include "platform/Platform.h"

namespace boxlink {

inline const QString kLineBreak = QStringLiteral("\r\n");

// Protocol boxes appear only in the hidden debug mode.
void debugModeBox(const QString &text, platform::Icon icon = platform::Icon::None);
// The same, with what the box sent below the text.
void debugModeBox(const QString &text, const QString &received, platform::Icon icon = platform::Icon::None);
// Appends to the main window's transfer log Debug_txt.
void appendDebugTxt(const QString &text);
// The write commands' running trace (the main window's Write_trace).
QString &writeTrace();
// Debug_txt shows the running trace.
void showDebugText();
// Refreshes the PC-settings window's port list after a failed opening.
void refreshPortList();

} // namespace boxlink
