/*
 * Answers drive, folder and file queries through Qt and keeps the three list boxes' current
 * values. The setters store the new value and notify before a handler runs, so the handler already
 * sees the new state. Folder setters check the path first, so a refused folder leaves the old one
 * in place.
 */
#include "ui/FileSystemLists.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include "core/Failure.h"

namespace ui {

namespace {
const QString kPathNotFound = QStringLiteral("Path not found");

// Makes different spellings of a folder compare equal: "/a/b/../c/" becomes "/a/c". Links are not
// resolved.
QString cleanFolder(const QString &p) {
    return QDir::cleanPath(QFileInfo(p).absoluteFilePath());
}

void requireFolder(const QString &p) {
    if (p.isEmpty() || !QFileInfo(p).isDir()) core::fail(kPathNotFound);
}
} // namespace

QStringList DriveListBox::mountedDrives() {
    QStringList roots;
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes())
        if (v.isValid()) roots << v.rootPath();
    roots.sort();
    roots.removeDuplicates();
    return roots;
}

QString DriveListBox::driveOf(const QString &path) {
    const QStorageInfo v(path);
    return v.isValid() ? v.rootPath() : QString();
}

bool DriveListBox::reachable(const QString &drive) {
    const QFileInfo root(drive);
    return !drive.isEmpty() && root.isDir() && root.isReadable() && QStorageInfo(drive).isReady();
}

void DriveListBox::setDrive(const QString &d) {
    if (d == drive_) return;
    drive_ = d;
    notify();
    if (onChange) onChange();
}

void DirListBox::setPath(const QString &p) {
    requireFolder(p);
    const QString folder = cleanFolder(p);
    if (folder == path_) return;
    path_ = folder;
    notify();
    if (onChange) onChange();
}

// Unlike the folder list, setting the same path again still relists and drops the selection.
void FileListBox::setPath(const QString &p) {
    requireFolder(p);
    path_ = cleanFolder(p);
    Refresh();
}

void FileListBox::Refresh() {
    items_.clear();
    listIndex_ = -1;
    if (!path_.isEmpty())
        items_ = QDir(path_).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    notify();
}

void FileListBox::setListIndex(int i) {
    // With three files, -1 to 2 pass; -1 deselects and still runs onClick if something was
    // selected.
    if (i < -1 || i >= listCount()) refuse();
    if (i == listIndex_) return;
    listIndex_ = i;
    notify();
    if (onClick) onClick();
}

} // namespace ui
