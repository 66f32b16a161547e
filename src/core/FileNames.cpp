/*
 * Splits and joins paths purely as text, without looking at the disk.
 */
#include "core/FileNames.h"

namespace core {

QString fileNamePart(const QString &path) {
    // Without a "/" the index is -1, so mid(0) gives the whole path.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString folderPart(const QString &path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash < 0) return {};
    // For "/a" the slash is at 0, and left(0) would lose the root.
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
    // A generated name holds dots of its own ("10.59.36_004"): only the extension counts.
    const QString ending = "." + extension;
    // With "vpj", "a.VPJ" stays and "a.txt" becomes "a.txt.vpj".
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

} // namespace core
