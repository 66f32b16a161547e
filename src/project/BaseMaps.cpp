/*
 * Recognises files in the program's base map folder and words the question asked before one is
 * replaced.
 */
#include "project/BaseMaps.h"

#include <QDir>
#include <QFileInfo>

#include "core/Context.h"
#include "core/FileNames.h"

namespace project {

bool isBaseMap(const QString &path) {
    if (path.isEmpty()) return false;
    const QFileInfo file(path);
    // Only the file's own folder counts: a file in a subfolder of Basemaps is no base map.
    return QDir(file.absolutePath()) == QDir(QDir(core::folders().programFolder()).filePath("Basemaps"));
}

QString baseMapReplaceQuestion(const QString &path) {
    return core::fileNamePart(path) +
           " is a base map shipped with Orvex: every new project can start from it.\r\n"
           "Replace the shipped base map?";
}

} // namespace project
