/*
 * Runs the folder, file and drive lists against real temporary folders, which are removed again
 * when each test ends. The change and click handlers count their calls, so the tests can tell a
 * real change from a repeated one. Refused paths and positions must throw core::Failure, and for
 * the folder list must also leave the path and the count as they were.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/Failure.h"
#include "ui/FileSystemLists.h"

namespace {

// A failed ASSERT leaves only this helper; the calling test runs on with the failure recorded.
void touch(const QString &path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

TEST(FileSystemLists, FolderListRefusesMissingFoldersAndReportsRealChanges) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
    ui::DirListBox d;
    int changes = 0;
    d.onChange = [&] { ++changes; };
    d.setPath(dir.path());
    // The trailing slash names the same folder, so three calls make two changes.
    d.setPath(dir.path() + "/");
    d.setPath(dir.filePath("sub"));
    EXPECT_EQ(changes, 2);
    EXPECT_THROW(d.setPath(dir.filePath("missing")), core::Failure);
    EXPECT_THROW(d.setPath(""), core::Failure);
    EXPECT_EQ(d.path(), dir.filePath("sub"));
    EXPECT_EQ(changes, 2);
}

TEST(FileSystemLists, FileListShowsTheMatchingFilesByNameWithNothingSelected) {
    QTemporaryDir dir;
    for (const char *name : {"b.vpj", "A.VPJ", "c.txt", "run1.vpj_repairing_copy.vpj"})
        touch(dir.filePath(name));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.vpj"));
    ui::FileListBox f;
    f.pattern = "*.vpj";
    int clicks = 0;
    f.onClick = [&] { ++clicks; };
    f.setPath(dir.path());
    // Matching and sorting ignore case, and folder.vpj is left out because it is a folder.
    EXPECT_EQ(f.items(), (QStringList{"A.VPJ", "b.vpj", "run1.vpj_repairing_copy.vpj"}));
    EXPECT_EQ(f.listIndex(), -1);
    EXPECT_TRUE(f.fileName().isEmpty());
    f.setListIndex(1);
    // Selecting the selected row again runs no click.
    f.setListIndex(1);
    EXPECT_EQ(f.fileName(), "b.vpj");
    EXPECT_EQ(clicks, 1);
    EXPECT_THROW(f.setListIndex(3), core::Failure);

    // Deleting the selected file makes Refresh drop the selection rather than pass it to a
    // neighbour.
    QFile::remove(dir.filePath("b.vpj"));
    f.Refresh();
    EXPECT_EQ(f.listCount(), 2);
    EXPECT_EQ(f.listIndex(), -1);
    EXPECT_THROW(f.setPath(dir.filePath("missing")), core::Failure);
}

TEST(FileSystemLists, DrivesAreTheMountedVolumes) {
    QTemporaryDir dir;
    const QString drive = ui::DriveListBox::driveOf(dir.path());
    EXPECT_TRUE(dir.path().startsWith(drive)) << drive.toStdString();
    EXPECT_TRUE(ui::DriveListBox::mountedDrives().contains(drive));
    EXPECT_TRUE(ui::DriveListBox::reachable(drive));
    EXPECT_FALSE(ui::DriveListBox::reachable(dir.filePath("no-such-volume")));
    EXPECT_FALSE(ui::DriveListBox::reachable(""));
}

} // namespace
