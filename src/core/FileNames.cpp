#include "core/FileNames.h"

#include <QFileInfo>

namespace core {

QString fileNamePart(const QString &path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString folderPart(const QString &path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) return {};
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

bool hasFolder(const QString &path) {
    return path.contains(u'/');
}

QString joinPath(const QString &folder, const QString &name) {
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

QString validFileName(const QString &name) {
    QString out = name;
    for (QChar &c : out)
        if (c == u'/' || c == QChar(u'\0')) c = u'-';
    return out;
}

QString withDefaultExtension(const QString &path, const QString &extension) {
    return QFileInfo(path).suffix().isEmpty() ? path + "." + extension : path;
}

} // namespace core
