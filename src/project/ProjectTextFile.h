#pragma once
// Reading a project file as text, and repairing one that cannot be read so.
//
// The rule of text input on this system: a file can be read as text when it can be
// opened and holds neither a NUL byte nor the end-of-file control byte 26; text input
// stops at the first of those bytes. Files written elsewhere may carry such bytes
// (a truncated copy, a filler at the end); the repair drops them and keeps every
// line, those behind them included.
#include <QByteArray>
#include <QString>
#include <optional>

namespace project {

// The bytes text input reads: everything before the first NUL or byte 26.
QByteArray textInput(const QByteArray &bytes);
bool readableAsText(const QByteArray &bytes);

// The file's bytes as they are; nothing when it cannot be opened or read.
std::optional<QByteArray> readFileBytes(const QString &path);
// The whole file as Latin-1 text; nothing when it cannot be opened or is not text.
std::optional<QString> readTextFile(const QString &path);
// The same text as its bytes, one byte per character.
std::optional<QByteArray> readTextBytes(const QString &path);

// The names of the backup copy and the intermediate file beside `path`.
QString repairingCopyPath(const QString &path);
QString repairedPath(const QString &path);

// The lines of the bytes without their NUL and end-of-file bytes (a line ends at CR
// or CR LF), each followed by CR LF.
QByteArray repairedText(const QByteArray &bytes);

struct RepairOutcome {
    bool ok = false;
    QString error;          // why the repair failed
    QByteArray text;        // the repaired text (the file's new content without its last CR LF)
    qint64 foundLength = 0; // bytes of the file as found
    qint64 repairedLength = 0;
};

// Backs the file up as "<path>_repairing_copy.vpj" (its bytes and CR LF), then replaces
// the file with its readable lines. A file that cannot be opened creates nothing; the
// file itself is replaced only once the backup is complete, and through a temporary
// file, so a failure at any point leaves it as it was.
RepairOutcome repairTextFile(const QString &path);

} // namespace project
