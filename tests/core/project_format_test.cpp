/*
 * Checks the text of a project file from a single data row up to the saved file. appendRowLine
 * writes one row, buildProjectFile puts the ready-made blocks and the rows in order, and
 * writeFileReplacing stores bytes under a path. Rows reach the builder through a callback, so the
 * tests can also see when none is asked for.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "core/ProjectFileFormat.h"

using namespace core;

namespace {

// Channels not named in cells stay at -1, the mark of an empty cell.
std::vector<int32_t> rowOf(std::initializer_list<std::pair<int, int32_t>> cells) {
    std::vector<int32_t> row(kFileRowChannels, -1);
    for (auto [c, v] : cells)
        row[size_t(c)] = v;
    return row;
}

// The blocks end right after their closing marker; the blank lines expected between them are added
// by buildProjectFile.
ProjectBlocks sampleBlocks() {
    return {"[log_row_def]\r\nR\r\n[end log_row_def]\r\n", "[log_sens_def]\r\nS\r\n[end log_sens_def]\r\n",
            "[readable_settings]\r\nX\r\n[end readable_settings]\r\n",
            "[log_settings]\r\nL\r\n[end log_settings]\r\n", "[log_dataset]\r\n0\r\n[end log_dataset]\r\n"};
}

TEST(ProjectRowLine, WritesEveryChannelWithFiveDigitsAndASpace) {
    const std::tuple<int32_t, const char *> cases[] = {{7, "00007 "},     {0, "00000 "},     {-1, "00000 "},
                                                       {65535, "65535 "}, {12345, "12345 "}, {100, "00100 "}};
    for (const auto &[value, field] : cases) {
        QByteArray line;
        // Channels 0 and 50 are the first and last of the row, so the value must appear at both
        // ends. With six characters per channel after the "$", a line takes 1 + 51 * 6 = 307. An
        // empty cell and a 0 are both written as 00000.
        appendRowLine(line, rowOf({{0, value}, {50, value}}).data());
        ASSERT_EQ(line.size(), kFileRowLength) << value;
        EXPECT_EQ(line.left(1 + 6), "$" + QByteArray(field)) << value;
        EXPECT_EQ(line.right(6), QByteArray(field)) << value;
        EXPECT_EQ(line.mid(7, 6), "00000 ") << "an empty cell";
    }
}

TEST(ProjectFileText, NormalFormHoldsTheBlocksTheRowsAndTheDataset) {
    const std::vector<std::vector<int32_t>> rows{rowOf({{0, 7}}), rowOf({{1, 300}})};
    // The builder asks for rows by numbers that start at 1, hence the r - 1.
    const QByteArray file =
        buildProjectFile(sampleBlocks(), false, 2, [&](int r) { return rows[size_t(r - 1)].data(); });
    const QList<QByteArray> lines = file.split('\n');
    const QList<QByteArray> expected{"[log_row_def]\r",       "R\r", "[end log_row_def]\r",       "\r",
                                     "[log_sens_def]\r",      "S\r", "[end log_sens_def]\r",      "\r",
                                     "[readable_settings]\r", "X\r", "[end readable_settings]\r", "\r",
                                     "[log_settings]\r",      "L\r", "[end log_settings]\r",      "\r",
                                     "[log_data]\r"};
    // This has to stop the test on a short file, because the lines at 17 and 18 are read by index
    // below.
    ASSERT_GT(lines.size(), expected.size() + 2);
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
    EXPECT_TRUE(lines[17].startsWith("$00007 00000 ")) << lines[17].constData();
    EXPECT_TRUE(lines[18].startsWith("$00000 00300 "));
    EXPECT_EQ(lines[17].size(), kFileRowLength + 1);
    EXPECT_TRUE(file.endsWith("[end log_data]\r\n[log_dataset]\r\n0\r\n[end log_dataset]\r\n\r\n"));
}

TEST(ProjectFileText, ZeroRowsKeepTheDataMarkersTogether) {
    const QByteArray file = buildProjectFile(sampleBlocks(), false, 0, [](int) -> const int32_t * {
        // The callback must not run for zero rows, so a call is itself a failure.
        ADD_FAILURE() << "no row is read";
        return nullptr;
    });
    EXPECT_TRUE(file.contains("[end log_settings]\r\n\r\n[log_data]\r\n[end log_data]\r\n[log_dataset]\r\n"));
}

TEST(ProjectFileText, SettingsOnlyFormHasNoLogSettingsAndNoRows) {
    // Neither the row count of 5 nor the null callback matters in this form, as no row is asked
    // for; the dataset block is still written.
    const QByteArray file = buildProjectFile(sampleBlocks(), true, 5, nullptr);
    EXPECT_EQ(file, "[log_row_def]\r\nR\r\n[end log_row_def]\r\n\r\n"
                    "[log_sens_def]\r\nS\r\n[end log_sens_def]\r\n\r\n"
                    "[readable_settings]\r\nX\r\n[end readable_settings]\r\n\r\n"
                    "[log_dataset]\r\n0\r\n[end log_dataset]\r\n\r\n");
}

TEST(ProjectFileWrite, ReplacesAnOldFileWholeAndFailsForAnUnreachableFolder) {
    QTemporaryDir dir;
    const QString path = dir.filePath("run1.vpj");
    // The first content is longer than the second, so any old bytes left behind would show after
    // "new".
    ASSERT_TRUE(writeFileReplacing(path, "a much longer old content\r\n"));
    ASSERT_TRUE(writeFileReplacing(path, "new"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "new");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"run1.vpj"})
        << "no temporary file is left";

    QString error;
    // The path names a file, so nothing can be created beneath it; the call must return false and
    // fill in the error text.
    EXPECT_FALSE(writeFileReplacing(path + "/inside.vpj", "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
