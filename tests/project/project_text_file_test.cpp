/*
 * Checks how project files are read as text and repaired. The first tests pass byte strings
 * straight to the helpers, to fix which bytes end the text input and what a repair does to stray
 * bytes and line ends. The later tests go through real files, each test in a temporary directory
 * of its own, and use two small helpers to write and read raw bytes, so they also see what is left
 * on disk.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "project/ProjectTextFile.h"

using namespace project;

namespace {

// A file that cannot be opened reads as empty, so a comparison with non-empty bytes also proves
// that the file is there.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces whatever the file held. The QFile closes as it leaves scope, so the next reader finds
// the bytes. A failed ASSERT ends only this helper; the calling test runs on.
void write(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(ProjectTextFile, TextInputEndsAtNulOrEndOfFileByte) {
    // The length 5 keeps the bytes after the NUL, where a plain literal would end. "cd" stands
    // apart because the hex escape would otherwise take c and d as further digits.
    const std::tuple<QByteArray, QByteArray, bool> cases[] = {
        {"plain\r\ntext\r\n", "plain\r\ntext\r\n", true},
        {QByteArray("ab\x1a"
                    "cd"),
         "ab", false},
        {QByteArray("ab\0cd", 5), "ab", false},
        {QByteArray("\x1a"), "", false},
        {"", "", true},
        {"\xe5\xe4\xf6\r\n", "\xe5\xe4\xf6\r\n", true},
    };
    for (const auto &[bytes, input, readable] : cases) {
        EXPECT_EQ(textInput(bytes), input);
        EXPECT_EQ(readableAsText(bytes), readable);
    }
}

// A long file is searched many bytes at a time: text input stops at the first stop
// byte wherever it stands, whichever of the two it is and whatever follows it.
TEST(ProjectTextFile, TextInputEndsAtTheFirstStopByteAnywhereInALongFile) {
    QByteArray plain(200, 'x');
    // Sixteen different bytes in turn, line ends and high bytes among them but no stop byte, so
    // the unchanged array must be readable.
    for (int i = 0; i < plain.size(); ++i)
        plain[i] = "0123456789 $\r\n\xff\x80"[i % 16];
    EXPECT_TRUE(readableAsText(plain));
    for (const char stop : {'\0', '\x1a'})
        for (int at = 0; at < plain.size(); ++at) {
            QByteArray bytes = plain;
            bytes[at] = stop;
            // The later stop byte is of the other kind, so a search that looked for one kind first
            // would return too much. From position 130 on there is no room for it.
            if (at + 70 < bytes.size()) bytes[at + 70] = stop == '\0' ? '\x1a' : '\0'; // a later one too
            ASSERT_EQ(textInput(bytes), plain.left(at)) << int(stop) << " at " << at;
            ASSERT_FALSE(readableAsText(bytes));
        }
}

TEST(ProjectTextFile, RepairedTextEndsEveryLineWithCrLf) {
    // A lone CR gains its LF, and a last line without an end gets one. Empty input stays empty. In
    // the 13-byte case the line of two NULs loses both and remains as an empty line.
    const std::tuple<QByteArray, QByteArray> cases[] = {
        {"a\r\nb", "a\r\nb\r\n"},
        {"a\rb\r\n", "a\r\nb\r\n"},
        {"a\nb\r\n", "a\nb\r\n"}, // a lone LF does not end a line
        {"a\r\n\r\nb", "a\r\n\r\nb\r\n"},
        {QByteArray("a\r\nb\x1a"
                    "tail\r\n"),
         "a\r\nbtail\r\n"}, // the unreadable byte goes, the rest stays
        {QByteArray("a\0\r\n\0\0\r\nc\x1a\r\nd", 13), "a\r\n\r\nc\r\nd\r\n"},
        {"", ""},
    };
    for (const auto &[bytes, repaired] : cases)
        EXPECT_EQ(repairedText(bytes), repaired) << bytes.constData();
}

TEST(ProjectTextFile, ReadsOnlyFilesThatAreText) {
    QTemporaryDir dir;
    write(dir.filePath("good.vpj"), "[log_data]\r\n\xe9\r\n");
    // One stop byte makes the whole file unreadable; the good line before it is not returned.
    write(dir.filePath("bad.vpj"), QByteArray("[log_data]\r\n\x1a"));
    EXPECT_EQ(readTextFile(dir.filePath("good.vpj")), QString::fromLatin1("[log_data]\r\n\xe9\r\n"));
    EXPECT_FALSE(readTextFile(dir.filePath("bad.vpj")));
    EXPECT_FALSE(readTextFile(dir.filePath("missing.vpj")));
}

TEST(ProjectTextFile, RepairKeepsABackupAndReplacesTheFileWithItsLines) {
    QTemporaryDir dir;
    const QString path = dir.filePath("run1.vpj");
    // The length 47 cuts off the literal's final CRLF, so the last line is unfinished: 16 + 3 + 18
    // bytes, two stop bytes and " garbage".
    const QByteArray original("[log_sens_def]\r\nS\r\n[end log_sens_def]\x1a\x1a garbage\r\n", 47);
    write(path, original);
    write(repairedPath(path), "left over by an earlier run");

    const RepairOutcome r = repairTextFile(path);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(readAll(dir.filePath("run1.vpj_repairing_copy.vpj")), original + "\r\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("run1.vpj_repaired.vpj")));
    EXPECT_EQ(r.text, "[log_sens_def]\r\nS\r\n[end log_sens_def] garbage\r\n");
    EXPECT_EQ(readAll(path), r.text + "\r\n");
    EXPECT_EQ(r.foundLength, 47);
    // Also 47 here: two stop bytes go and one CRLF comes. The CRLF that follows the text in the
    // file is not counted.
    EXPECT_EQ(r.repairedLength, r.text.size());
    // The exact listing also proves that the leftover written before the repair is gone.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              (QStringList{"run1.vpj", "run1.vpj_repairing_copy.vpj"}));
}

TEST(ProjectTextFile, RepairOfAMissingFileCreatesNothing) {
    QTemporaryDir dir;
    const RepairOutcome r = repairTextFile(dir.filePath("gone.vpj"));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(ProjectTextFile, RepairThatCannotBackUpLeavesTheFileAlone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("run1.vpj");
    const QByteArray original("a\x1a"
                              "b");
    write(path, original);
    // A folder where the backup should go: the copy cannot be made.
    ASSERT_TRUE(QDir(dir.path()).mkdir("run1.vpj_repairing_copy.vpj"));
    EXPECT_FALSE(repairTextFile(path).ok);
    EXPECT_EQ(readAll(path), original);
}

} // namespace
