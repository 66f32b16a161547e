#pragma once
// The preference file's text rules, shared by the store and its check: its encoding,
// where lines end and where a line's key ends.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace core {

// The file's text: each line UTF-8, or Latin-1 where an earlier version wrote it so.
QString iniText(const QByteArray &bytes);
// A line (without its end) that is neither: not UTF-8, yet holding a letter of Latin-1's
// upper half written as UTF-8 does ("\xC3\xB6" for an o with two dots), which Latin-1 text
// never has. Read as Latin-1 it would name another folder than the one a user wrote.
bool iniLineMixesEncodings(QByteArrayView line);
// The text as the file stores it: UTF-8, so every folder name comes back as it went in.
QByteArray iniBytes(const QString &text);

// The lines without their ends. CR LF, a lone CR and a lone LF all end a line (a file
// edited by hand on this system may use plain LF).
QStringList splitIniLines(const QByteArray &bytes);

// Where a line's key ends: its first "=", else its first "]"; -1 for a line without
// a key. Reads and writes share this rule, so a write replaces every line a read takes.
qsizetype iniKeyEnd(const QString &line);

} // namespace core
