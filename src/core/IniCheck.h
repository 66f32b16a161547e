#pragma once
// A preference file that cannot be one this program, its installation or a user wrote:
// empty, holding bytes that are not text, with a row of its presets or engine
// configurations cut short, or holding none of the program's keys. Such a file is named
// once at start-up and left as it is; the run reads and writes a stand-in instead.
#include <QByteArray>
#include <QString>
#include <optional>

namespace core {

// What is wrong with the file's bytes, as the user reads it ("it is empty"); nothing
// for a sound file.
std::optional<QString> iniFileFault(const QByteArray &bytes);

// Longer than any preference, path or list row: a line past this is no preference, and
// carrying it through the reads would cost far more than the file.
constexpr qsizetype kIniLineLimit = 1000000;

// A file that holds every key the installed one has in front of its lists and then ends
// without an engine configuration: cut short at a line end; or one that ends inside a
// line of that beginning, its keys in the installed order. Without its lists every
// refresh would question the image.
std::optional<QString> iniCutBeforeLists(const QByteArray &bytes, const QByteArray &installed);

// The preferences a run with a damaged file uses: every line of the file that reads whole
// (the lists of presets and engine configurations only when all their rows do; no line
// over the limit), and the
// installed preferences for every key that leaves out.
QByteArray iniStandIn(const QByteArray &damaged, const QByteArray &installed);

// The preference file as installed, built into the program.
QByteArray installedPreferences();

// Before the start-up reads a preference: a damaged file is named in a message, with what
// the program does instead, and the run goes on with its stand-in.
void checkIniFile();

} // namespace core
