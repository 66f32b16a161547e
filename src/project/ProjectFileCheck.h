#pragma once
// Whether a project file can be taken as it stands: the program's default settings file is
// checked before the start-up opens it, so a damaged one is named and left alone instead
// of being repaired in place or half loaded.
#include <QByteArray>
#include <QString>
#include <optional>

namespace project {

// What is wrong with the file's bytes, as the user reads it ("it is empty"): no text,
// bytes that are not text, nothing of a project, or a section that opens and never closes.
// Nothing for a sound file.
std::optional<QString> projectFileFault(const QByteArray &bytes);

// Longer than any line a project holds (a row is 307 characters): a file with such a line
// is refused before any of it is made text, which would cost several times the file.
constexpr qsizetype kProjectLineLimit = 1000000;
// The first line (from 1) longer than the limit; nothing when every line keeps to it.
std::optional<qsizetype> overlongProjectLine(QByteArrayView bytes);
// The message refusing such a file.
QString overlongLineText(const QString &fileName, qsizetype line);

// The default settings file's faults: those above, and a dataset that is missing or does
// not hold the image's kilobyte, one byte value per line. Such a file would load its log
// setup and then stop at a nameless refusal of its settings.
std::optional<QString> defaultProjectFault(const QByteArray &bytes);

} // namespace project
