/*
 * Reads preview values such as the date and the description out of settings text, and checks the
 * helpers that split, join and clean file names. A preview value carries a found flag beside its
 * text, so an empty entry can be told from a missing one.
 */
#include <gtest/gtest.h>

#include "core/FileNames.h"
#include "project/ProjectPreview.h"

using namespace core;
using namespace project;

namespace {

TEST(ProjectPreview, TakesTheCellBehindEachKey) {
    // The value is the cell right behind the key and runs to the next tab, so a description keeps
    // its comma and spaces.
    const QString text = "[log_settings]\r\n"
                         "Log_Settings=\t1\tLog_Date\t2024-05-01\t\t\r\n"
                         "Log_Settings=\t2\tLog_Time\t12:34:56\t\r\n"
                         "Log_Settings=\t3\tLog_Length\t12.35 s\t\r\n"
                         "Log_Settings=\t4\tLog_Description\tFirst run, cold\t\r\n";
    const auto v = previewValues(text);
    EXPECT_EQ(v[Preview_Date].value, "2024-05-01");
    EXPECT_EQ(v[Preview_Time].value, "12:34:56");
    EXPECT_EQ(v[Preview_Length].value, "12.35 s");
    EXPECT_EQ(v[Preview_Description].value, "First run, cold");
    EXPECT_TRUE(v[Preview_Description].found);
    EXPECT_FALSE(v[Preview_File_Name].found);
}

TEST(ProjectPreview, EmptyOrMissingValues) {
    // An empty cell stays empty and the x behind it is not taken instead. A key with nothing after
    // it still counts as found, but its case must match.
    const std::tuple<QString, bool, QString> cases[] = {
        {"Log_Description\t\tx\t", true, ""}, {"Log_Description\tnote", true, ""}, // no tab closes the value
        {"Log_Description", true, ""},        {"log_description\tnote\t", false, ""}, {"", false, ""},
    };
    for (const auto &[text, found, value] : cases) {
        const auto v = previewValues(text);
        EXPECT_EQ(v[Preview_Description].found, found) << text.toStdString();
        EXPECT_EQ(v[Preview_Description].value, value) << text.toStdString();
    }
}

TEST(FileNames, SplitsPathsAtTheLastSlash) {
    // A file in the root keeps "/" as its folder, while a bare name has an empty one.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"/home/u/logs/run1.vpj", "/home/u/logs", "run1.vpj"},
        {"/run1.vpj", "/", "run1.vpj"},
        {"run1.vpj", "", "run1.vpj"},
        {"/home/u/", "/home/u", ""},
    };
    for (const auto &[path, folder, name] : cases) {
        EXPECT_EQ(folderPart(path), QString(folder)) << path;
        EXPECT_EQ(fileNamePart(path), QString(name)) << path;
    }
    // The root already ends in a slash, so none is added.
    EXPECT_EQ(joinPath("/", "a.vpj"), "/a.vpj");
    EXPECT_EQ(joinPath("/logs", "a.vpj"), "/logs/a.vpj");
}

TEST(FileNames, GeneratedNamesLoseCharactersAFileNameCannotHold) {
    EXPECT_EQ(validFileName("A-B_2024/05/01_12.34.56_001.vpj"), "A-B_2024-05-01_12.34.56_001.vpj");
    // The null character is joined in as a QChar because a string literal would end at it.
    EXPECT_EQ(validFileName(QString("a") + QChar(0) + "b"), "a-b");
    EXPECT_EQ(validFileName("plain name.vpj"), "plain name.vpj");
}

} // namespace
