// Names the log window generates for project files.
#include <gtest/gtest.h>

#include "logging/LogFileNames.h"

namespace {

// Characters unfit for a file name become "-", except that a colon in the time becomes a dot. Dots
// are kept, so "../x" turns into "..-x", which is one name and no path. The part is padded to
// three digits but not cut: 1234 keeps all four.
TEST(AutoSaveFileName, UnitDateTimeAndPartNeverLeaveTheFolder) {
    struct Case {
        const char *unit, *date, *time;
        int part;
        const char *name;
    };
    const Case cases[] = {
        {"A:B", "2024/05/01", "12:34:56", 1, "A-B_2024-05-01_12.34.56_001.vpj"},
        {"RX30", "2024-05-01", "08:00:00", 12, "RX30_2024-05-01_08.00.00_012.vpj"},
        {"RX30", "1:2", "1:2", 1234, "RX30_1-2_1.2_1234.vpj"},
        {"../x", "2024/05/01", "12:34:56", 1, "..-x_2024-05-01_12.34.56_001.vpj"},
        {"..\\..\\evil", "d", "t", 1, "..-..-evil_d_t_001.vpj"},
        {"a*b?c\"d<e>f|g", "d\\x", "t/y", 2, "a-b-c-d-e-f-g_d-x_t-y_002.vpj"},
    };
    for (const Case &c : cases) {
        const QString name = logging::autoSaveFileName(c.unit, c.date, c.time, c.part);
        EXPECT_EQ(name, c.name) << c.unit;
        EXPECT_FALSE(name.contains('/') || name.contains('\\')) << c.unit;
    }
}

// The same replacements without a part number. Dots already in the date stay, as in "1.5.24".
TEST(NewProjectFileName, PrefixDateAndTimeMadeValid) {
    EXPECT_EQ(logging::newProjectFileName("KVLog-", "2024/05/01", "12:34:56"),
              "KVLog-_2024-05-01_12.34.56.vpj");
    EXPECT_EQ(logging::newProjectFileName("a*b", "1.5.24", "1:2"), "a-b_1.5.24_1.2.vpj");
}

} // namespace

// The last four characters are dropped whatever they are, so "ab" leaves nothing before "_vbl".
// Dots at the end of the remaining name go as well, while those inside a time stay.
TEST(ChartExportName, ProjectNameLessItsExtensionWithVblAndNoFolderCharacters) {
    const std::pair<QString, QString> cases[] = {
        {"run1.vpj", "run1_vbl.bmp"},
        {"New1.vpj", "New1_vbl.bmp"},
        {"a/b\\c:d.vpj", "a-b-c-d_vbl.bmp"},
        {"Unit name_2024-05-01_10.59.36_004.vpj", "Unit name_2024-05-01_10.59.36_004_vbl.bmp"},
        // A connection's project: its "..." stands where a part's number goes.
        {"RX30_17 Dec 2026....vpj", "RX30_17 Dec 2026_vbl.bmp"},
        {"ab", "_vbl.bmp"},
        {"", "_vbl.bmp"},
    };
    for (const auto &[project, proposed] : cases)
        EXPECT_EQ(logging::chartExportName(project), proposed) << project.toStdString();
}
