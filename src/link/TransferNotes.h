#pragma once
// Texts shared by the box transfers: the line break of the note texts and the main
// window's transfer log.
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

} // namespace boxlink
