/*
 * Checks how one row of raw channel words becomes a row of calculated values. A test assigns
 * sensors to channels, writes raw cells and converts the row; the value of channel c then appears
 * in column c + 1, while status words spread over columns 82 to 129. Converting row 0 fills in the
 * column names and loads the car data, so live tests must do it before their first real row. The
 * busy flag of the stream decides whether a row also gets speed, power and torque at once or
 * leaves them to the whole-log pass. The last test holds the block conversion to the results of
 * the single-row one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "LogCalcFixture.h"
#include "core/CoreState.h"
#include "logging/RowConversion.h"
#include "support/SensorFixtures.h"

using namespace testing_support;

namespace {

// Sensor numbers the fixture defines in its constructor; a channel refers to a sensor by this
// number written as text.
constexpr int kLin = 10, kL2c = 11, kTab = 12, kTAB = 13, kStatus = 14, kTabHundredths = 15;

class RowConversion : public LogCalcFixture {
protected:
    RowConversion() {
        setLinearSensor(kLin, "LIN", "1", "0", "0");
        setLinearSensor(kL2c, "L2C", "1", "0", "0");
        TablePoints points{};
        // The first step is 10 and the later ones 20, so an interpolation that picks the wrong
        // pair of points gives a visibly wrong value. Point 32 is 10 + 20 x 31 = 630.
        for (size_t j = 0; j < points.size(); ++j)
            points[j] = j == 0 ? 0 : 10.0 + 20.0 * double(j - 1); // 0, 10, 30, 50, ...
        setTableSensor(kTab, points, "0");
        setTableSensor(kTAB, points, "0", "TAB");
        setTableSensor(kTabHundredths, points, "2");
        setLinearSensor(kStatus, "Status1", "1", "0", "0");
        session().Log_channel_count = 47;
    }
    // Uses channel 3 of row 1, hence column 4. A sensor without a value leaves that column as it
    // was, so the result may be what the caller put there before.
    double convert(const QString &sensor, double rawValue) {
        setChannelSensor(3, sensor);
        raw().at(1, 3) = rawValue;
        kv().Calculate_Data(1);
        return calc().at(1, 4);
    }
};

// A linear sensor divides the word by 128: 12800 gives 100. L2C takes the word as signed, so 65408
// is -128 and gives -1. A table has a point every 1024: 1536 lies halfway between points 1 and 2,
// 10 and 30, and gives 20. From 32768 on a table holds its last point, while LIN gives its offset.
TEST_F(RowConversion, SensorKinds) {
    struct Case {
        const char *what;
        QString sensor;
        double raw;
        double expected;
    } cases[] = {
        {"LIN below the sign bit", QString::number(kLin), 12800, 100},
        {"LIN from 32768 is the offset", QString::number(kLin), 40000, 0},
        {"L2C negative", QString::number(kL2c), 65408, -1},
        {"table inside the first block", QString::number(kTab), 512, 5},
        {"table inside the second block", QString::number(kTab), 1536, 20},
        {"TAB spelled in capitals", QString::number(kTAB), 1536, 20},
        {"table just below its last point", QString::number(kTab), 32767 - 512, 620},
        {"table beyond its last point holds it", QString::number(kTab), 40000, 630},
        {"table at 65535 holds the last point", QString::number(kTab), 65535, 630},
        {"empty raw counts as 0", QString::number(kLin), logging::kEmptyCell, 0},
        {"L2C below the sign bit", QString::number(kL2c), 12800, 100},
        {"L2C at the sign bit", QString::number(kL2c), 32768, -256},
        {"table at 32767 still interpolates", QString::number(kTabHundredths), 32767, 629.98},
        {"table at 32768 is its last point", QString::number(kTabHundredths), 32768, 630},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(convert(c.sensor, c.raw), c.expected) << c.what;
}

TEST_F(RowConversion, ChannelsWithoutAValueKeepTheirColumn) {
    const QString fields[] = {
        "-1", "151", "-2", "", "abc", "2.5", "POW", "Status1", QString::number(kStatus)};
    for (const QString &field : fields) {
        // A marker no conversion would produce: a working linear sensor would turn 12800 into 100.
        // It is set again for each field so that one case cannot hide another.
        calc().at(1, 4) = 77;
        EXPECT_DOUBLE_EQ(convert(field, 12800), 77) << field.toStdString();
    }
}

TEST_F(RowConversion, StatusWordsSpreadTheirBits) {
    setChannelSensor(5, "ST1");
    // 5 has bits 0 and 2 set, so columns 82 and 84 get a level and column 83 gets 0.
    raw().at(1, 5) = 5;
    setChannelSensor(6, "ST3");
    // Only bit 15 is set, which belongs to the last of this word's sixteen columns, 114 + 15 =
    // 129.
    raw().at(1, 6) = 0x8000;
    calc().at(1, 6) = 42; // the status channel's own column
    kv().Calculate_Data(1);
    EXPECT_DOUBLE_EQ(calc().at(1, 82), 0.1);
    EXPECT_DOUBLE_EQ(calc().at(1, 83), 0);
    EXPECT_DOUBLE_EQ(calc().at(1, 84), 0.3);
    for (int c = 85; c <= 97; ++c)
        EXPECT_DOUBLE_EQ(calc().at(1, c), 0) << c;
    EXPECT_DOUBLE_EQ(calc().at(1, 129), 3.4);
    EXPECT_DOUBLE_EQ(calc().at(1, 114), 0);
    EXPECT_DOUBLE_EQ(calc().at(1, 6), 42);
}

// Each word has sixteen columns, and a set bit shows as the level of bit 0 plus 0.1 per bit, so
// that the traces lie apart in a graph. For ST2, bit 15 gives 0.9 + 1.5 = 2.4 in column 113.
TEST_F(RowConversion, StatusLevelsOfEachWord) {
    const struct {
        const char *word;
        int bit, firstColumn;
        double level;
    } cases[] = {
        {"ST1", 0, 82, 0.1},  {"ST1", 15, 82, 1.6}, {"ST2", 0, 98, 0.9},
        {"ST2", 15, 98, 2.4}, {"ST3", 0, 114, 1.9}, {"ST3", 15, 114, 3.4},
    };
    for (const auto &c : cases) {
        setChannelSensor(5, c.word);
        raw().at(1, 5) = double(1 << c.bit);
        // Filling with 9 first shows that clear bits are really written as 0, not just left alone.
        for (int col = 82; col <= 129; ++col)
            calc().at(1, col) = 9;
        kv().Calculate_Data(1);
        for (int b = 0; b < 16; ++b)
            ASSERT_DOUBLE_EQ(calc().at(1, c.firstColumn + b), b == c.bit ? c.level : 0)
                << c.word << " bit " << b;
    }
}

TEST_F(RowConversion, ChannelCountBeyondTheTable) {
    // Channel c lands in column c + 1: channel 128 fills the last column, no channel
    // lands beyond it, and a count past the table converts no more than that.
    session().Log_channel_count = 500;
    setChannelSensor(128, QString::number(kLin));
    app().log.Log_Row_Def[128][1] = "Last";
    raw().at(1, 128) = 12800;
    // This channel would need column 130, one past the last, so its value must not turn up
    // anywhere.
    raw().at(1, 129) = 12800;
    kv().Calculate_Data(0);
    kv().Calculate_Data(1);
    EXPECT_EQ(calc().names[129], "Last");
    EXPECT_DOUBLE_EQ(calc().at(1, 129), 100);
}

TEST_F(RowConversion, DefinitionTextsReadLeniently) {
    // Decimals that are not a whole number from 0 count as 0; a gain or offset
    // without a leading number is 0; a decimal comma is a point.
    const struct {
        QString gain, offset, decimals;
        double expected;
    } cases[] = {
        {"1,5", "0", "1", 150}, {"1", "0", "2.5", 100}, {"1", "0", "-1", 100}, {"1", "0", "x", 100},
        {"x1", "3", "0", 3},    {"1", "abc", "0", 100}, {"0.01", "0", "3", 1}, {"1.2345", "0", "2", 123.45},
    };
    for (const auto &c : cases) {
        setLinearSensor(kLin, "LIN", c.gain, c.offset, c.decimals);
        EXPECT_DOUBLE_EQ(convert(QString::number(kLin), 12800), c.expected)
            << c.gain.toStdString() << " " << c.offset.toStdString() << " " << c.decimals.toStdString();
    }
    setLinearSensor(kLin, "LIN", "1", "0", "0");
    // 64 / 128 is 0.5 and goes down to 0, while 192 / 128 is 1.5 and goes up to 2.
    EXPECT_DOUBLE_EQ(convert(QString::number(kLin), 64), 0) << "a half goes to the even neighbour";
    EXPECT_DOUBLE_EQ(convert(QString::number(kLin), 192), 2);
}

TEST_F(RowConversion, TimeDutyAndOutOfRangeRows) {
    // A gain of 128 cancels the division by 128, so raw 3000 reads as 3000 rpm and raw 10 as an
    // injection time of 10.
    setLinearSensor(kLin, "LIN", "128", "0", "0");
    setChannelSensor(0, QString::number(kLin));
    setChannelSensor(14, QString::number(kLin));
    app().core.Sequential_fuel = -1;
    raw().at(3, 0) = 3000;
    raw().at(3, 14) = 10;
    kv().Calculate_Data(3);
    // Time counts from row 1 at 20 rows per second: (3 - 1) / 20 = 0.1 s.
    EXPECT_DOUBLE_EQ(calc().at(3, 0), 0.1);
    EXPECT_DOUBLE_EQ(calc().at(3, 70), 25.0);
    EXPECT_TRUE(logging::isEmptyCell(calc().at(3, 68))) << "offline rows get no speed";

    raw().at(4, 0) = 6000;
    raw().at(4, 14) = 5;
    kv().Calculate_Data(4);
    // At 6000 rpm two revolutions take 20 ms, so an injection time of 5 is again 25 %; measured
    // against one revolution it is 50 %.
    EXPECT_DOUBLE_EQ(calc().at(4, 70), 25.0);
    app().core.Sequential_fuel = 0;
    kv().Calculate_Data(4);
    EXPECT_DOUBLE_EQ(calc().at(4, 70), 50.0);

    // The log is opened only now, and the valid row comes first, to show that a good row writes
    // nothing to it.
    app().debugLog.open(programFile("Debug_file.log"));
    kv().Calculate_Data(4);
    EXPECT_TRUE(debugLines().isEmpty());
    for (int row : {-1, 6501, 70000})
        kv().Calculate_Data(row); // nothing written, no crash
    // Three rejected rows at two lines each.
    EXPECT_EQ(debugLines().size(), 6);
    EXPECT_EQ(debugLines().mid(0, 2),
              (QStringList{"Error in Calculate log signals", "Subscript out of range"}));
}

TEST_F(RowConversion, CompareModeWritesOnlyTheCompareTable) {
    setChannelSensor(0, QString::number(kLin));
    setChannelSensor(1, "ST2");
    app().log.Log_Row_Def[0][1] = "RPM";
    raw().at(2, 0) = 12800;
    raw().at(2, 1) = 1;
    // Row 0 carries the names over, and row 2 the values. Both go to the comparison table although
    // the raw cells are shared.
    compareCalculator().calculateRow(0);
    compareCalculator().calculateRow(2);
    EXPECT_EQ(compare().names[1], "RPM");
    EXPECT_DOUBLE_EQ(compare().at(2, 1), 100);
    EXPECT_DOUBLE_EQ(compare().at(2, 98), 0.9);
    EXPECT_TRUE(calc().names[1].isEmpty());
    for (int c : {0, 1, 70, 98})
        EXPECT_TRUE(logging::isEmptyCell(calc().at(2, c))) << c;
}

// A live row's speed is in the car data's unit and its torque follows its power, as the
// whole-log pass gives them at a steady engine speed.
TEST_F(RowConversion, LiveRowsGetSpeedPowerAndTorqueFromRowSix) {
    setLinearSensor(kLin, "LIN", "128", "0", "0");
    setChannelSensor(0, QString::number(kLin));
    app().stream.Logging_busy = true;
    kv().Calculate_Data(0); // loads the car data
    for (int r = 1; r <= 7; ++r) {
        raw().at(r, 0) = 3000;
        // With 47 channels the last one in use is 46, so a live row has to clear this cell.
        raw().at(r, 47) = 999; // left over from a wider log
        // Stands for an old speed. Rows 1 to 5 have no row five back and get no speed, yet the old
        // value must go.
        calc().at(r, 68) = 1;
        kv().Calculate_Data(r);
        EXPECT_TRUE(logging::isEmptyCell(raw().at(r, 47))) << r;
    }
    for (int r = 1; r <= 5; ++r)
        EXPECT_TRUE(logging::isEmptyCell(calc().at(r, 68))) << r;
    EXPECT_DOUBLE_EQ(calc().at(6, 68), 80.16) << "km/h, not m/s";
    // Live power is not smoothed: row 6 shows the full 8 hp at once, where the whole-log pass
    // would average in the zeros of the first rows.
    EXPECT_DOUBLE_EQ(calc().at(6, 66), 8);
    EXPECT_DOUBLE_EQ(calc().at(6, 67), 19) << "Nm of 8 hp at 3000 rpm";
    EXPECT_DOUBLE_EQ(calc().at(7, 66), 8);
    EXPECT_DOUBLE_EQ(raw().at(7, 0), 3000) << "the row's own channels stay";
}

TEST_F(RowConversion, LiveRowShowsNothingOfAnEarlierWiderLog) {
    // A file log of 51 channels, whole-log pass done, then the stream (47 channels)
    // writes over its rows: nothing of the file log may stay in the live row.
    setLinearSensor(kLin, "LIN", "128", "0", "0");
    setChannelSensor(0, QString::number(kLin));
    setChannelSensor(50, QString::number(kLin));
    // Columns a live row of 47 channels does not fill here: those of higher channels, the
    // acceleration and the status bits.
    const int staleColumns[] = {48, 51, 60, 69, 75, 82, 113, 129};
    for (int col : staleColumns)
        calc().at(8, col) = 7;
    // Kept out of the list because the live row writes its own torque here, so the cell ends up
    // with a new value, not empty.
    calc().at(8, 67) = 7;
    raw().at(8, 50) = 1234;
    app().stream.Logging_busy = true;
    kv().Calculate_Data(0); // loads the car data
    raw().at(8, 0) = 3000;
    kv().Calculate_Data(8);
    for (int col : staleColumns)
        EXPECT_TRUE(logging::isEmptyCell(calc().at(8, col))) << col;
    EXPECT_TRUE(logging::isEmptyCell(raw().at(8, 50)));
    EXPECT_DOUBLE_EQ(calc().at(8, 1), 3000);
    EXPECT_DOUBLE_EQ(calc().at(8, 70), 0) << "the row's duty is its own";
    // Row 3, five rows back, was never filled and counts as standing still; reaching 3000 rpm from
    // there in 0.25 s takes far more than the 500 hp limit.
    EXPECT_DOUBLE_EQ(calc().at(8, 66), 500) << "its power too: from standstill, held at the maximum";
    EXPECT_DOUBLE_EQ(calc().at(8, 67), 1174) << "and the torque of that power";

    // Read from a file the same columns are left to the row's own channels and passes.
    app().stream.Logging_busy = false;
    for (int col : staleColumns)
        calc().at(9, col) = 7;
    calc().at(9, 67) = 7;
    session().Log_channel_count = 51;
    raw().at(9, 50) = 256;
    kv().Calculate_Data(9);
    // Channel 50 is now within the count of 51, so its value arrives in column 51.
    EXPECT_DOUBLE_EQ(calc().at(9, 51), 256);
    EXPECT_DOUBLE_EQ(calc().at(9, 67), 7) << "torque waits for the whole-log pass";
}

// A whole-log pass converts rows a block at a time, two at once where it can; every
// cell must come out as converting its row alone gives it, bit for bit (NaN as NaN).
TEST_F(RowConversion, BlocksOfRowsConvertAsEachRowAlone) {
    setLinearSensor(kLin, "LIN", "0,0196", "-3,3", "2");
    setLinearSensor(kL2c, "L2C", "0.1", "-40", "1");
    setLinearSensor(20, "LIN", "128", "0", "0");
    setLinearSensor(21, "LIN", "-1e300", "0", "3");
    // The offset of 0.5 makes every raw multiple of 128 land on a half: 1024 gives 8.5, which
    // rounds to 8.
    setLinearSensor(22, "LIN", "1", "0.5", "0"); // halves for the even neighbour
    setTableSensor(23, risingTable(), "4");
    setTableSensor(24, fallingTable(), "0", "TAB");
    const QString sensors[] = {QString::number(kLin),
                               QString::number(kL2c),
                               "20",
                               "21",
                               "22",
                               "23",
                               "24",
                               QString::number(kTabHundredths),
                               "ST1",
                               "ST2",
                               "ST3",
                               "POW"};
    constexpr int kChannels = 40;
    for (int c = 0; c < kChannels; ++c)
        setChannelSensor(c, sensors[size_t(c) % std::size(sensors)]);
    session().Log_channel_count = kChannels;
    app().stream.Logging_busy = true;
    kv().Calculate_Data(0); // loads the car data: speed and power as a live log gets them
    const double inf = std::numeric_limits<double>::infinity();
    // Values on both sides of each switch in the conversion: the sign bit at 32768, table points
    // at 1024 and 31744, the 16-bit and 32-bit ends, and also negative, infinite, tiny and empty
    // cells.
    const double edges[] = {0,
                            -0.0,
                            logging::kEmptyCell,
                            inf,
                            -inf,
                            1e300,
                            -1,
                            0.5,
                            1,
                            32767,
                            32768,
                            32767.5,
                            65535,
                            65536,
                            1024,
                            1023,
                            31744,
                            32767 - 512,
                            128 * 3 + 64,
                            -32768,
                            4294967295.0,
                            4294967296.0,
                            1e-310,
                            7.25};
    std::mt19937 gen(5);
    std::uniform_int_distribution<int> word(0, 65535), pick(0, int(std::size(edges)) - 1);
    constexpr int kRows = 101; // blocks and an odd row left over
    for (int r = 1; r <= kRows; ++r)
        for (int c = 0; c < kChannels; ++c)
            raw().at(r, c) = r % 3 == 0 ? double(word(gen)) : edges[size_t(pick(gen))];

    const logging::RowConversion rc =
        logging::resolveRowConversion(app().log, app().log, kChannels, session().power, true, false);
    // Two fresh tables start out equal, so a cell that only one of the two ways writes also shows
    // up as a difference.
    logging::LogTable blocks, alone;
    logging::convertRows(rc, raw(), blocks, 1, kRows);
    // Rows go in ascending order, so that a live row's look back at earlier rows finds them
    // already converted.
    for (int r = 1; r <= kRows; ++r)
        logging::convertRow(rc, raw(), alone, r);
    for (int r = 1; r <= kRows; ++r)
        for (int c = 0; c < logging::kLogTableColumns; ++c) {
            const double a = alone.at(r, c), b = blocks.at(r, c);
            // Comparing the bytes also tells -0.0 from 0.0, which == would not; two NaNs pass even
            // if their bits differ.
            ASSERT_TRUE(std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)))
                << "row " << r << " column " << c << ": " << a << " vs " << b;
        }
}

} // namespace
