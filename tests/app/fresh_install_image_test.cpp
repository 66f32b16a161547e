// A new user's image as the program shows and reads it: after the real start-up every
// setting text follows its byte, and a box that holds what this program wrote reads with
// no mark and verifies equal.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/CoreState.h"
#include "logwin/KV_Log.h"
#include "logwin/LogFilePanel.h"
#include "mainwin/CommPanel.h"
#include "settings/KV_settings.h"
#include "settings/ScrollTable.h"
#include "support/FreshInstall.h"

namespace {

class FreshInstallImage : public testing_support::FreshInstallFixture {
protected:
    std::vector<int> marked() {
        std::vector<int> out;
        for (int i = 0; i < 1024; ++i)
            if (app().imageState.CardByte_marks[size_t(i)]) out.push_back(i);
        return out;
    }
};

TEST_F(FreshInstallImage, EverySettingTextShowsItsByteAfterTheStartUp) {
    startProgram();
    auto &w = ui::form<settings::KV_settings>();
    int shown = 0;
    for (const settings::ScrollSetting &s : settings::scrollSettings()) {
        if (s.byte > 1023 || s.shown != settings::Shown::Rule) continue;
        const int v = app().imageState.CardBytes[size_t(s.byte)];
        if (!w.tabs().scroll.byIndex(s.byte).inRange(v)) continue;
        SCOPED_TRACE(s.byte);
        const auto rule = settings::settingText(s, v);
        ASSERT_TRUE(rule.has_value());
        EXPECT_EQ(w.tabs().scroll_text.byIndex(s.byte).text().toStdString(), rule->text.toStdString());
        ++shown;
    }
    EXPECT_GT(shown, 50);
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join(" | ").toStdString();
}

TEST_F(FreshInstallImage, ABoxThisProgramWroteReadsWithoutAMarkAndVerifiesEqual) {
    const mainwin::MainWindowParts main = startProgram();
    const auto written = app().imageState.CardBytes;
    sim->with([&](boxsim::Box &b) { b.image = written; });
    app().core.COM_port = kSimCom;
    app().box.Box_connected = true;
    main.comm().Read_bin_command_cmd_Click();
    EXPECT_TRUE(main.comm().rs232_text.text().startsWith("Read finished"));
    EXPECT_EQ(app().imageState.CardBytes, written);
    EXPECT_TRUE(marked().empty());
    main.comm().Verify_bR_Settings_Click();
    EXPECT_FALSE(main.transferLog().text().contains("Master miss match "));
    EXPECT_TRUE(main.comm().rs232_text.text().startsWith("Verify finished"));
    EXPECT_TRUE(errorLines().isEmpty()) << errorLines().join(" | ").toStdString();
}

// A project as a user saves it from the shipped one, with some settings bytes changed.
struct ProjectBytes {
    const char *what;
    std::vector<std::pair<int, int>> bytes; // byte, value
    std::vector<int> repaired;              // what the refresh changes in the loaded image
    QStringList errorLines;
};

class FreshInstallMarks : public FreshInstallImage, public ::testing::WithParamInterface<ProjectBytes> {
protected:
    // The shipped default project with the given dataset bytes; its dataset as written.
    std::vector<int> writeProject(const QString &path, const std::vector<std::pair<int, int>> &bytes) {
        QFile in(QDir(distFolder()).filePath("RX30_Default_Project_Settings.vpj"));
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromLatin1(in.readAll()).split("\r\n");
        const qsizetype first = lines.indexOf("[log_dataset]") + 1;
        for (const auto &[b, v] : bytes)
            lines[first + b] = QString::number(v);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(lines.join("\r\n").toLatin1());
        std::vector<int> dataset;
        for (int b = 0; b < 1024; ++b)
            dataset.push_back(lines[first + b].toInt());
        return dataset;
    }
};

// A mark names a byte the program changed and the next write must carry: the start-up
// (which takes the shipped project's settings) and settings that need no repair mark
// nothing; a repair marks exactly what it changed.
TEST_P(FreshInstallMarks, ATakenProjectMarksExactlyTheBytesTheRefreshChanged) {
    startProgram();
    EXPECT_EQ(marked(), std::vector<int>{}) << "after the start-up";
    const ProjectBytes &c = GetParam();
    const QString path = programFile("changed.vpj");
    const std::vector<int> written = writeProject(path, c.bytes);
    fakes->messages->answers = {platform::Answer::Yes}; // the project's tuning settings
    ui::form<logwin::KV_Log>().files().Open_File(path);
    std::vector<int> changed;
    for (int b = 0; b < 1024; ++b)
        if (app().imageState.CardBytes[size_t(b)] != written[size_t(b)]) changed.push_back(b);
    EXPECT_EQ(changed, c.repaired);
    EXPECT_EQ(marked(), c.repaired);
    EXPECT_EQ(errorLines(), c.errorLines);
}

INSTANTIATE_TEST_SUITE_P(
    Projects, FreshInstallMarks,
    ::testing::Values(
        // Digital output 1 switched by engine speed, its analog levels already at the forced 0 and 255.
        ProjectBytes{"NeedsNoRepair", {{230, 0x40}, {233, 0}, {234, 255}}, {}, {}},
        ProjectBytes{"ForcedLevelRepaired", {{230, 0x40}, {233, 0}, {234, 0}}, {234}, {}},
        ProjectBytes{"FunctionRepaired", {{230, 0x90}}, {230}, {"Error in Digital 1 function setting"}}),
    [](const ::testing::TestParamInfo<ProjectBytes> &i) { return std::string(i.param.what); });

} // namespace
