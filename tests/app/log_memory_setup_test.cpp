// LOG READ on a fresh installation: only a blank memory holds no log set-up; a memory
// holding names takes them even where the program knows none of its sensors.
#include <gtest/gtest.h>

#include "app/FreshInstallApp.h"
#include "boxsim/Box.h"
#include "link/LogMemory.h"
#include "mainwin/CommPanel.h"
#include "support/FakePlatform.h"

using namespace testing_support;

namespace {

// Puts known contents into the box's log memory, by filling it or by LOG WRITE, and checks what
// LOG READ then does to the program's channel table, unit name and messages. Where a set-up is
// written first, the program's own values are changed before reading back, so that a value taken
// from the box can be told from one merely left alone.
const QString kNoLogSetupText = QStringLiteral("The box holds no log set-up.");
// Only the fixed opening of the message; the channels' names follow it, hence the match with
// startsWith.
const QString kUnknownSensorsText =
    QStringLiteral("The box's log set-up was taken. Its sensors for these channels");

class LogMemorySetup : public FreshInstall {
protected:
    void SetUp() override {
        FreshInstall::SetUp();
        w = startProgram();
        newMessages();
    }
    // This and the two below return references into the live tables, so assigning to them edits
    // the program's set-up.
    QString &unit() { return log().Log_Settings_Tab[logging::kUnitNameRow][logging::kUnitNameCell]; }
    QString &custom(int row) { return log().Log_Row_Def[size_t(row)][2]; }
    QString &sensorOf(int row) { return log().Log_Row_Def[size_t(row)][3]; }
    // Drops what the write said, so that logRead returns the messages of the read alone.
    void logWrite() {
        w.comm().Write_Logmem_bin_command_cmd.click();
        newMessages();
    }
    QStringList logRead() {
        w.comm().Read_Logmem_bin_command_cmd.click();
        return newMessages();
    }
    mainwin::MainWindowParts w;
};

TEST_F(LogMemorySetup, OnlyABlankMemoryHoldsNoSetUpAndKeepsTheProgramsSensors) {
    for (const char fill : {' ', '\xFF', '\0'}) {
        // The cast shows the 0xFF fill as 255 even where char is signed, instead of -1.
        SCOPED_TRACE(int(uchar(fill)));
        sim->with([&](boxsim::Box &b) { b.logMemory.fill(uint8_t(fill)); });
        const logging::RowDefTable rows = log().Log_Row_Def;
        const QString ownUnit = unit();
        const QStringList messages = logRead();
        ASSERT_EQ(messages.size(), 1) << joined(messages);
        EXPECT_TRUE(messages[0].startsWith(kNoLogSetupText)) << joined(messages);
        EXPECT_EQ(log().Log_Row_Def, rows);
        EXPECT_EQ(unit(), ownUnit);
    }
    EXPECT_EQ(joined(errorLines()), "");
}

TEST_F(LogMemorySetup, ItsOwnLogWriteIsTakenWhole) {
    unit() = "Saab 900";
    custom(1) = "Lambda";
    logWrite();
    const logging::RowDefTable written = log().Log_Row_Def;
    const QString writtenSensor = sensorOf(1);
    unit() = "Other car";
    custom(1) = "Other name";
    // Picks a value sure to differ from the written one: "0" becomes "1", and anything else
    // becomes "0".
    sensorOf(1) = writtenSensor == "0" ? "1" : "0";
    EXPECT_EQ(joined(logRead()), "");
    EXPECT_EQ(unit(), "Saab 900");
    EXPECT_EQ(custom(1), "Lambda");
    EXPECT_EQ(sensorOf(1), writtenSensor);
    EXPECT_EQ(joined(errorLines()), "");
}

// As after a damaged default project: the program knows no definition the box names, yet
// the tuner's channel names and unit are in the memory.
TEST_F(LogMemorySetup, NamesWithoutAKnownDefinitionAreTakenAndTheUnmatchedChannelsNamed) {
    unit() = "Saab 900";
    custom(1) = "Lambda";
    logWrite();
    // Done after the write: the memory keeps its names while the program's definitions lose
    // theirs, so none can match.
    for (auto &def : log().Log_Sens_Def_Tab)
        def[1].clear();
    unit() = "Other car";
    custom(1) = "Other name";
    const logging::RowDefTable before = log().Log_Row_Def;
    const QStringList messages = logRead();
    EXPECT_EQ(unit(), "Saab 900");
    EXPECT_EQ(custom(1), "Lambda");
    for (int row : {1, 2, 41})
        EXPECT_EQ(sensorOf(row), before[size_t(row)][3]) << "row " << row << " keeps the program's sensor";
    ASSERT_EQ(messages.size(), 1) << joined(messages);
    EXPECT_TRUE(messages[0].startsWith(kUnknownSensorsText)) << joined(messages);
    // The channel is named as the box has it, not by the "Other name" the program held before the
    // read.
    EXPECT_TRUE(messages[0].contains("Lambda")) << joined(messages);
    EXPECT_FALSE(messages[0].contains(kNoLogSetupText));
}

} // namespace
