// The preference file: writes that must meet every line a read takes, writes that
// cannot be made, and a start-up with a long preset list.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "core/CoreState.h"
#include "core/IniStore.h"
#include "support/AppFixture.h"

using namespace core;

namespace {

const QString kWriteFailed = QStringLiteral(
    "Could not save the settings to RX30.ini. Check if the file or its folder is write protected");

class IniFaults : public testing_support::AppFixture {
protected:
    void writeIni(const QByteArray &text) { writeProgramFile("RX30.ini", text); }
    QByteArray ini() const { return readProgramFile("RX30.ini"); }
    // Every occurrence of `key` a read finds.
    QStringList readAll(const QString &key) {
        QStringList values;
        for (int n = 1; n < 10; ++n) {
            QString v = "<none>";
            Read_ini_value(key, v, n);
            if (v.isEmpty()) break;
            values << v;
        }
        return values;
    }
    int failedWrites() const {
        int count = 0;
        for (const auto &m : fakes->messages->shown)
            count += m.text == kWriteFailed ? 1 : 0;
        return count;
    }
    // The temporary copy cannot be made while a folder holds its name (even for root).
    void blockWrites() { ASSERT_TRUE(QDir().mkpath(programFile("RX30_Ini.new"))); }
    void unblockWrites() { ASSERT_TRUE(QDir(programFile("RX30_Ini.new")).removeRecursively()); }
};

TEST_F(IniFaults, AWriteReplacesEveryLineAReadTakesForTheKey) {
    const std::pair<QByteArray, QByteArray> cases[] = {
        {"comport1]1\r\n", "comport1=4\r\n"},
        {"x=1\r\nCOMPORT1]1\r\ncomport1=2\r\n", "x=1\r\ncomport1=4\r\ncomport1=4\r\n"},
        {"comport1 ]1\r\n", "comport1 ]1\r\ncomport1=4\r\n"},   // "comport1 " is another key
        {"comport1]x=1\r\n", "comport1]x=1\r\ncomport1=4\r\n"}, // "=" comes first: key "comport1]x"
    };
    for (const auto &[before, after] : cases) {
        SCOPED_TRACE(before.toStdString());
        writeIni(before);
        Write_ini_value("comport1", "4");
        EXPECT_EQ(ini(), after);
        const QStringList read = readAll("comport1");
        ASSERT_FALSE(read.isEmpty());
        for (const QString &v : read)
            EXPECT_EQ(v, "4");
    }
}

// A full disk is named as such; every other failure keeps the write-protection message.
TEST_F(IniFaults, AWriteWithoutRoomSaysTheDiskIsFull) {
    writeIni("k=1\r\n");
    const std::pair<platform::SaveResult, QString> cases[] = {
        {platform::SaveResult::DiskFull, "Could not save the settings to RX30.ini. The disk is full"},
        {platform::SaveResult::Failed, kWriteFailed},
        {platform::SaveResult::DiskFull, "Could not save the settings to RX30.ini. The disk is full"},
    };
    int value = 1;
    for (const auto &[result, text] : cases) {
        fakes->messages->shown.clear();
        fakes->saving->result = result;
        Write_ini_value("k", QString::number(++value));
        EXPECT_EQ(fakes->messages->texts(), QStringList{text});
        EXPECT_EQ(ini(), "k=" + QByteArray::number(value - 1) + "\r\n") << "the file stays as it was";
        // A save that goes through ends the run of failures.
        fakes->saving->result.reset();
        Write_ini_value("k", QString::number(++value));
        EXPECT_EQ(ini(), "k=" + QByteArray::number(value) + "\r\n");
    }
}

TEST_F(IniFaults, AFailedWriteIsReportedOnceUntilAWriteSucceeds) {
    writeIni("k=1\r\nother=2\r\n");
    blockWrites();
    // A window saving its preferences writes several keys in a row.
    Write_ini_value("k", "2");
    Write_ini_value("other", "3");
    Write_ini_value("k", "4");
    EXPECT_EQ(failedWrites(), 1);
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].icon, platform::Icon::Critical);
    EXPECT_EQ(fakes->messages->shown[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(ini(), "k=1\r\nother=2\r\n");

    unblockWrites();
    Write_ini_value("k", "5");
    EXPECT_EQ(ini(), "k=5\r\nother=2\r\n");
    EXPECT_EQ(failedWrites(), 1) << "a write that goes through says nothing";

    blockWrites();
    Write_ini_value("k", "6");
    Write_ini_value("k", "7");
    EXPECT_EQ(failedWrites(), 2) << "a new run of failures is reported again";
    EXPECT_EQ(ini(), "k=5\r\nother=2\r\n");
}

// A write that would give the file the bytes it holds is not made (a window stores its
// geometry at each activation); any other is, the key's spelling and line ends included.
TEST_F(IniFaults, AWriteOfWhatTheFileHoldsIsNotMade) {
    writeIni("k=1\r\nother=2\r\n");
    blockWrites();
    Write_ini_value("k", "1");
    EXPECT_EQ(failedWrites(), 0) << "nothing to save: no copy made";
    Write_ini_value("K", "1");
    EXPECT_EQ(failedWrites(), 1) << "the key as the caller spells it";
    unblockWrites();
    EXPECT_EQ(ini(), "k=1\r\nother=2\r\n");

    writeIni("k=1\nother=2\n");
    Write_ini_value("k", "1");
    EXPECT_EQ(ini(), "k=1\r\nother=2\r\n") << "plain LF ends are written as CR LF";
}

TEST_F(IniFaults, AFileThatCannotBeReadIsNotWrittenAndThatIsReported) {
    // A link to a folder: it exists but cannot be read, even by root.
    ASSERT_TRUE(QDir().mkpath(programFile("folder")));
    ASSERT_TRUE(QFile::link(programFile("folder"), programFile("RX30.ini")));
    Write_ini_value("k", "v");
    EXPECT_TRUE(QFileInfo(programFile("RX30.ini")).isSymLink());
    EXPECT_EQ(failedWrites(), 1);
}

TEST_F(IniFaults, StartUpReadsEveryPresetOfALongList) {
    QByteArray text = "comport1=3\r\n";
    constexpr int kPresets = 8000;
    for (int i = 1; i <= kPresets; ++i)
        text += "preset_list=6800000" + QByteArray::number(i % 10) + "<Model " + QByteArray::number(i) +
                ">@" + QByteArray::number(i % 256) + "$n!Key" + QByteArray::number(i) + "\xA3\r\n";
    text += "User_Preset=7999\r\n";
    writeIni(text);
    Init_ini_file();
    const CoreState &c = app().core;
    ASSERT_EQ(c.User_Preset_count, kPresets);
    ASSERT_EQ(c.User_Preset_list.size(), size_t(kPresets + 1));
    for (int i : {1, 2, 4321, kPresets}) {
        SCOPED_TRACE(i);
        const auto &row = c.User_Preset_list[size_t(i)];
        EXPECT_EQ(row[0], "Model " + QString::number(i));
        EXPECT_EQ(row[1], "6800000" + QString::number(i % 10));
        EXPECT_EQ(row[2], "@" + QString::number(i % 256));
        EXPECT_EQ(row[4], "Key" + QString::number(i));
    }
    EXPECT_EQ(c.User_Preset_index, 7999);
    EXPECT_EQ(c.COM_port, 3);
    EXPECT_TRUE(fakes->messages->shown.empty());
}

} // namespace
