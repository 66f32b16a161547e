#pragma once
// The preference file's text rules, shared by the store and its check: its encoding,
// where lines end and where a line's key ends.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace core {

// The file's text: each line UTF-8, or Latin-1 where an earlier version wrote it so.
QString iniText(const QByteArray &bytes);
// The text as the file stores it: UTF-8, so every folder name comes back as it went in.
QByteArray iniBytes(const QString &text);

// The lines without their ends. CR LF, a lone CR and a lone LF all end a line (a file
// edited by hand on this system may use plain LF).
QStringList splitIniLines(const QByteArray &bytes);

// Where a line's key ends: its first "=", else its first "]"; -1 for a line without
// a key. Reads and writes share this rule, so a write replaces every line a read takes.
qsizetype iniKeyEnd(const QString &line);

} // namespace core
