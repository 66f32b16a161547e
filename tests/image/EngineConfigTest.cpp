#include <gtest/gtest.h>

#include "image/EngineConfig.h"
#include "mainwin/MainWindowParts.h"
#include "support/AppFixture.h"
#include "ui/TextBox.h"

using namespace core;
using namespace image;

namespace {

// A value of 26 Tab-separated fields "f0".."f25" with the given ones replaced, ended by ";".
QString configValue(std::initializer_list<std::pair<int, QString>> fields = {}) {
    QStringList parts;
    for (int f = 0; f < kEngineConfigFields; ++f)
        parts << "f" + QString::number(f);
    for (const auto &[f, text] : fields)
        parts[f] = text;
    return parts.join('\t') + ";";
}

class EngineConfigFile : public testing_support::AppFixture {
protected:
    void writeIni(const QStringList &lines) {
        writeProgramFile("RX30.ini", (lines.join("\r\n") + "\r\n").toLatin1());
    }
    QString notes() { return mainwin::MainWindowParts{}.transferLog().text(); }
    void clearNotes() { mainwin::MainWindowParts{}.transferLog().setText(""); }
};

TEST(EngineConfigEntry, OfferedRowsDescribeTheConfiguration) {
    EngineConfigRow row;
    for (int f = 0; f < kEngineConfigFields; ++f)
        row[f] = "f" + QString::number(f);
    const std::pair<QString, QString> cases[] = {
        {"1", "f12. Example:f8 f1  f2  f3  f4  f5  f10 Min firmware:f19"},
        {"1x", "f12. Example:f8 f1  f2  f3  f4  f5  f10 Min firmware:f19"},
        {"0", "f12. Not supported in FW"},
        {"", "f12. Not supported in FW"},
        {" 1", "f12. Not supported in FW"},
    };
    for (const auto &[offered, text] : cases) {
        row[23] = offered;
        EXPECT_EQ(engineConfigEntry(row), text) << offered.toStdString();
    }
}

TEST_F(EngineConfigFile, EmptyLinesTakeNoRowAndKeysMatchInAnyCase) {
    writeIni({"Engine_Config=" + configValue({{12, "7"}, {23, "1"}, {8, "EX:Volvo"}}),
              "Engine_Config=", "Other=x", "ENGINE_config=" + configValue({{12, "9"}, {23, "0"}})});
    const EngineConfigs configs = readEngineConfigs();

    EXPECT_EQ(configs.entries, QStringList({"7. Example:EX:Volvo f1  f2  f3  f4  f5  f10 Min firmware:f19",
                                            "9. Not supported in FW"}));
    EXPECT_EQ(configs.table[0][0], "f0");
    EXPECT_EQ(configs.table[0][25], "f25");
    EXPECT_EQ(configs.table[1][12], "9");
    EXPECT_EQ(configs.table[1][24], "f24");
    for (int r = 2; r < kEngineConfigRows; ++r)
        for (const QString &field : configs.table[r])
            EXPECT_TRUE(field.isEmpty()) << r;
}

TEST_F(EngineConfigFile, LinesPastTheFortyNinthAreIgnored) {
    QStringList lines;
    for (int n = 1; n <= 50; ++n)
        lines << "Engine_Config=" + configValue({{12, QString::number(n)}});
    writeIni(lines);
    const EngineConfigs configs = readEngineConfigs();

    ASSERT_EQ(configs.entries.size(), 49);
    EXPECT_EQ(configs.entries.last(), "49. Not supported in FW");
    EXPECT_EQ(configs.table[48][12], "49");
    EXPECT_TRUE(configs.table[49][12].isEmpty());
    EXPECT_TRUE(configs.table[50][12].isEmpty());
}

// An empty line within the first 49 still uses up one of them.
TEST_F(EngineConfigFile, EmptyLinesCountTowardsTheLimit) {
    QStringList lines{"Engine_Config="};
    for (int n = 1; n <= 49; ++n)
        lines << "Engine_Config=" + configValue({{12, QString::number(n)}});
    writeIni(lines);
    const EngineConfigs configs = readEngineConfigs();
    ASSERT_EQ(configs.entries.size(), 48);
    EXPECT_EQ(configs.table[47][12], "48");
}

TEST_F(EngineConfigFile, ShortValuesReadEmptyFieldsNotFieldsFromTheStart) {
    struct Case {
        QString value;
        std::vector<std::pair<int, QString>> fields; // field number from 0, text
        QString notes;
    };
    const Case cases[] = {
        // The last field ends with ";": later fields are missing, never "a" again.
        {"a\tb\tc;", {{0, "a"}, {1, "b"}, {2, "c"}, {3, ""}, {12, ""}, {25, ""}}, ""},
        // A last field with no end is empty and noted, the row still listed.
        {"a\tb\tc", {{0, "a"}, {1, "b"}, {2, ""}, {3, ""}, {25, ""}}, "Did not find data no:3\r\n"},
        {configValue().chopped(1), {{24, "f24"}, {25, ""}}, "Did not find data no:26\r\n"},
        {"x", {{0, ""}, {1, ""}}, "Did not find data no:1\r\n"},
    };
    for (const Case &c : cases) {
        writeIni({"Engine_Config=" + c.value});
        clearNotes();
        const EngineConfigs configs = readEngineConfigs();
        ASSERT_EQ(configs.entries.size(), 1) << c.value.toStdString();
        for (const auto &[f, text] : c.fields)
            EXPECT_EQ(configs.table[0][f], text) << c.value.toStdString() << " field " << f;
        EXPECT_EQ(notes(), c.notes) << c.value.toStdString();
        EXPECT_EQ(configs.entries[0], configs.table[0][12] + ". Not supported in FW");
    }
}

TEST_F(EngineConfigFile, MissingFileGivesNothingAndOneMessage) {
    QFile::remove(programFile("RX30.ini"));
    fakes->messages->shown.clear();
    const EngineConfigs configs = readEngineConfigs();
    EXPECT_TRUE(configs.entries.isEmpty());
    for (const EngineConfigRow &row : configs.table)
        for (const QString &field : row)
            EXPECT_TRUE(field.isEmpty());
    EXPECT_EQ(fakes->messages->shown.size(), 1u);
}

TEST_F(EngineConfigFile, NoConfigurationLinesGiveAnEmptyList) {
    writeIni({"Comport=3"});
    EXPECT_TRUE(readEngineConfigs().entries.isEmpty());
    EXPECT_TRUE(fakes->messages->shown.empty());
}

} // namespace
