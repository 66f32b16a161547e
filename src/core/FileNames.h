#pragma once
// Paths as the program handles them: "/" separates folders.
#include <QString>

namespace core {

// The part behind the last "/" (the whole path when it has none).
QString fileNamePart(const QString &path);
// The part before the last "/"; "/" for a file in the root; empty when there is no "/".
QString folderPart(const QString &path);
bool hasFolder(const QString &path);
// `folder` + "/" + `name`, without doubling a "/" the folder already ends in.
QString joinPath(const QString &folder, const QString &name);

// A generated name made valid as one file name: every character a file name cannot
// hold ("/" and NUL) becomes "-".
QString validFileName(const QString &name);
// A name chosen in a file dialog gets the dialog's extension unless it already ends in it
// (case ignored); a name ending in another extension, or in a time stamp's dots, gets it too.
QString withDefaultExtension(const QString &path, const QString &extension);

} // namespace core
