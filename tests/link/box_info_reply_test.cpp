// Fields of the box's information reply, and the firmware rule.
#include <gtest/gtest.h>

#include "link/FirmwareCheck.h"
#include "link/InfoReply.h"

namespace {

using boxlink::parseInfoReply;

// Both statuses go into one field without a separator: "00103" is status 1 "001" followed by
// status 2 "03".
QString reply(const QString &serial, const QString &status) {
    return "VELMORARX30\r\nFW:2.05\r\nSerial : " + serial + "\r\nSC ID:211\r\nStatus:" + status +
           "\r\nMaster\r\n";
}

// A trailing "h" marks a hexadecimal number: 0A1Bh is 2560 + 27 = 2587. Other fields are read as
// decimal and halves round to the even neighbour, so 12.5 gives 12 and 13.5 gives 14. "abcde" has
// no "h" and is not a decimal number, so it gives 0.
TEST(InfoReply, SerialNumberFromDecimalOrHexadecimalField) {
    const struct {
        const char *field;
        const char *serial;
    } cases[] = {
        {"0A1Bh", "2587"}, {"12345", "12345"}, {"00FFh", "255"}, {"0a1bh", "2587"},
        {"12.5 ", "12"},   {"13.5 ", "14"},    {"77   ", "77"},  {"abcde", "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseInfoReply(reply(c.field, "00102")).serial, c.serial) << c.field;
}

TEST(InfoReply, EngineRunsOnAnOddStatusNumber) {
    // Oddness is judged on status 2 alone: 03 and 11 mean running, 02 does not. Text that is not a
    // number, or a missing status 2, counts as not running.
    const struct {
        const char *status; // status 1 and 2 as sent
        const char *status2;
        bool running;
    } cases[] = {
        {"00103", "03", true},  {"00102", "02", false}, {"00111", "11", true},
        {"001xx", "xx", false}, {"001", "", false}, // only the line end after status 1
    };
    for (const auto &c : cases) {
        const auto f = parseInfoReply(reply("12345", c.status));
        EXPECT_EQ(f.status1, "001") << c.status;
        EXPECT_EQ(f.status2, c.status2) << c.status;
        EXPECT_EQ(f.engineRunning, c.running) << c.status;
    }
}

TEST(InfoReply, FieldsStandAtTheirMarkers) {
    const auto f = parseInfoReply("junk VELMORA RX20 \r\nx FW:3.10b\r\nSerial : 00042\r\nSC ID:105\r\n"
                                  "Smartcard present\r\nSlave present\r\nNotMaster\r\n");
    // The model is everything between the marker and the line end, spaces included. The text
    // before the marker is ignored.
    EXPECT_EQ(f.model, " RX20 ");
    EXPECT_EQ(f.firmware, "3.10b");
    // The serial goes through a number, so leading zeros are lost; the firmware stays text and
    // keeps its "b".
    EXPECT_EQ(f.serial, "42");
    EXPECT_EQ(f.datasetId, "105");
    EXPECT_TRUE(f.slave);
    EXPECT_TRUE(f.smartcard);
    EXPECT_EQ(f.modeText, "Master mode") << "\"Master\" inside another word counts";
    EXPECT_EQ(parseInfoReply("VELMORARX30\r\nSlave mode\r\n").modeText, "Slave mode");
}

TEST(InfoReply, MissingMarkersOrLineEndsGiveEmptyFields) {
    // Read from position 0 these would pass the model line off as firmware and serial.
    const auto bare = parseInfoReply("VELMORARX30\r\n");
    EXPECT_EQ(bare.model, "RX30");
    EXPECT_EQ(bare.firmware, "");
    // The serial is the exception among the missing fields: an empty one is converted to a number
    // and gives "0", not an empty text.
    EXPECT_EQ(bare.serial, "0");
    EXPECT_EQ(bare.datasetId, "");
    EXPECT_EQ(bare.status1, "");
    EXPECT_EQ(bare.status2, "");
    EXPECT_FALSE(bare.engineRunning);
    EXPECT_FALSE(bare.slave);

    // Both markers are there, but with no line end a value might be cut short, so neither is
    // reported.
    const auto cut = parseInfoReply("FW:2.05 VELMORARX30");
    EXPECT_EQ(cut.model, "") << "no line end after the model";
    EXPECT_EQ(cut.firmware, "") << "no line end after the firmware";
}

TEST(FirmwareRule, MinimumAndExactVersions) {
    // A version can fail without a warning: meets is false and alert empty when the requirement
    // has no usable operator or the box's firmware is not a number. Callers must not take an empty
    // alert as a pass.
    const struct {
        const char *required;
        const char *box;
        bool meets;
        const char *relation; // nullptr: no warning
    } cases[] = {
        {">=2.05", "2.04", false, "Minimum is "},
        {">=2.05", "2.05", true, nullptr},
        {">=2.05", "2.10", true, nullptr},
        {"=2.05", "2.06", false, "You must have "},
        {"=2.05", "2.05", true, nullptr},
        {"2.05", "2.04", false, nullptr},  // no operator: not checked
        {">2.05", "2.04", false, nullptr}, // ">" alone: not checked
        {"<2.05", "2.10", false, nullptr},
        {">=2.05", "2.0x", false, nullptr}, // a box firmware that is not a number
        {">=2.05", "", false, nullptr},
    };
    for (const auto &c : cases) {
        const auto v = boxlink::judgeFirmware(c.box, c.required);
        EXPECT_EQ(v.meets, c.meets) << c.required << " vs " << c.box;
        if (!c.relation) {
            EXPECT_TRUE(v.alert.isEmpty()) << c.required << " vs " << c.box;
            continue;
        }
        // The required text goes in with its operator, as in "Minimum is >=2.05, and you have
        // 2.04".
        EXPECT_EQ(v.alert, "You do not have correct firmware version in the RX system.\r\n" +
                               QString(c.relation) + c.required + ", and you have " + c.box +
                               "\r\nContact Velmora for more information, and to get correct FW");
    }
}

} // namespace
