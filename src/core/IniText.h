#pragma once
// The preference file's text rules, shared by the store and its check: where lines end
// and where a line's key ends.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace core {

// The lines without their ends. CR LF, a lone CR and a lone LF all end a line (a file
// edited by hand on this system may use plain LF).
QStringList splitIniLines(const QByteArray &bytes);

// Where a line's key ends: its first "=", else its first "]"; -1 for a line without
// a key. Reads and writes share this rule, so a write replaces every line a read takes.
qsizetype iniKeyEnd(const QString &line);

} // namespace core
