#pragma once
// Registers a file type with the desktop: the extension names the type, the type's
// verb runs the command line, and an optional icon.
#include <QString>

namespace core {

// Writes ".ext" = type name, "<type>\Shell\<verb>\Command" = command line (verb "Open"
// when empty) and, with an icon, "<type>\DefaultIcon" = icon, then tells the desktop.
// Failures of single entries are passed over; nothing is reported.
void Associate_file_type(const QString &typeName, const QString &commandLine, const QString &extension,
                         const QString &verb, const QString &iconReference);

} // namespace core
