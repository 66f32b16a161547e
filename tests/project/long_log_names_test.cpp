/*
 * Builds log file names from a unit name, a date, a time or a part number and compares them with
 * literal names. Characters in the inputs that would not suit a file name must come out replaced.
 */
#include <gtest/gtest.h>

#include "project/LongLogNames.h"

using namespace project;

namespace {

// The time is treated apart from the rest: colons in the unit name become dashes, while 22:45:01
// becomes 22.45.01.
TEST(LongLogNames, ConnectionAndRecordingNames) {
    struct Case {
        QString name, expected;
    };
    const Case cases[] = {
        {onlineFileName("Unit name", "2026-12-13"), "Unit name_2026-12-13....vpj"},
        {onlineFileName("RX:30", "13/12/2026"), "RX-30_13-12-2026....vpj"},
        {recordingFileName("Unit name", "2026-12-13", "22:45:01"), "Unit name_2026-12-13_22.45.01.vpj"},
        {recordingFileName("a:b/c", "13/12/26", "01:02:03"), "a-b-c_13-12-26_01.02.03.vpj"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.name, c.expected);
}

// The three characters before the extension make way for the number, padded to three digits, so
// _009 with part 10 becomes _010. A shorter stem goes whole, as x does.
TEST(LongLogNames, ContinuationReplacesThePartNumber) {
    struct Case {
        QString current;
        int part;
        QString expected;
    };
    const Case cases[] = {
        {"Unit_2026-12-13_22.45.01_001.vpj", 2, "Unit_2026-12-13_22.45.01_002.vpj"},
        {"Unit_2026-12-13_22.45.01_009.vpj", 10, "Unit_2026-12-13_22.45.01_010.vpj"},
        // The connection's start name: its dots take the number's place.
        {"Unit_2026-12-13....vpj", 1, "Unit_2026-12-13001.vpj"},
        {"x.vpj", 3, "003.vpj"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(continuationFileName(c.current, c.part), c.expected) << c.current.toStdString();
}

} // namespace
