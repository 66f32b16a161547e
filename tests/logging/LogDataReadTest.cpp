#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "LogCalcFixture.h"
#include "logging/LogDataReader.h"
#include "support/SensorFixtures.h"

using namespace testing_support;

namespace {

constexpr int kRpmSensor = 20;

class LogDataRead : public LogCalcFixture {
protected:
    LogDataRead() {
        setLinearSensor(kRpmSensor, "LIN", "128", "0", "0");
        setChannelSensor(0, QString::number(kRpmSensor));
    }
    // Hands `text` over as the project reader does (the channels: the blanks of its first
    // line up to a CR, unless given), then reads it.
    void read(const QString &text, int lines, int channels = -1) {
        session().Log_data_text = text.toLatin1();
        session().Log_rows = lines;
        const qsizetype cr = text.indexOf('\r');
        session().Log_channel_count = channels >= 0 ? channels : cr < 0 ? 0 : int(text.left(cr).count(' '));
        kv().KV_Log_Data_Read();
    }
    static QString rows(int count, int rpm) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += rowLine({rpm, i % 7});
        return text;
    }
    QString lengthText() { return app().log.Log_Settings_Tab[3][2]; }
};

TEST_F(LogDataRead, HeaderLineCountsAsDistorted) {
    read("Time RPM AN1\r\n" + rowLine({1000}) + rowLine({1100}) + rowLine({1200}), 4);
    EXPECT_EQ(session().Log_rows, 3);
    EXPECT_EQ(session().Distorted_row_count, 1);
    EXPECT_TRUE(kv().Text4.visible());
    EXPECT_EQ(kv().Text4.text(), "1 log rows with distortion. \r\n0 log rows with special engine data");
    const double times[] = {0, 0.05, 0.10};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_DOUBLE_EQ(calc().at(r, 0), times[r - 1]);
        EXPECT_DOUBLE_EQ(raw().at(r, 0), 1000 + 100 * (r - 1));
    }
    EXPECT_EQ(lengthText(), "0.10 s");
}

// A line naming channels is no row even when it starts like one; "R" alone or "RP" at
// a line's end names nothing (in a third field the log of two channels does not read).
TEST_F(LogDataRead, HeaderMarksAnywhereInTheLineMakeItNoRow) {
    const struct {
        QString line;
        bool row;
    } cases[] = {
        {"$00100 00200 RPM\r\n", false}, {"$00100 00200 label\r\n", false}, {"$00100 00200 R\r\n", true},
        {"$00100 00200 RP\r\n", true},   {"$00100 00200 RPX\r\n", true},
    };
    for (const auto &c : cases) {
        read(c.line + rowLine({1000}), 2, 2);
        EXPECT_EQ(session().Log_rows, c.row ? 2 : 1) << c.line.toStdString();
        EXPECT_EQ(raw().at(1, 0), c.row ? 100 : 1000) << c.line.toStdString();
    }
}

TEST_F(LogDataRead, ProgressRunsFromReadingToCalculation) {
    std::vector<int> values;
    kv().progressHook = [&](int v) { values.push_back(v); };
    read(rows(200, 1000), 200);
    ASSERT_FALSE(values.empty());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
    EXPECT_EQ(values.front(), 60);
    EXPECT_EQ(values.back(), 95);
    EXPECT_TRUE(std::adjacent_find(values.begin(), values.end()) == values.end()) << "each value once";
}

// Rows are converted as they are read; the whole-log pass over the same raw rows must
// give every cell, bit for bit: linear, two's-complement, table and status channels,
// lines that are no rows, across many blocks and an odd last one.
TEST_F(LogDataRead, RowsConvertedWhileReadingEqualTheWholeLogPass) {
    setLinearSensor(21, "L2C", "3,7", "-12.5", "1");
    setLinearSensor(22, "LIN", "0,3", "0.05", "3");
    setTableSensor(23, risingTable(), "2");
    setChannelSensor(1, "21");
    setChannelSensor(2, "22");
    setChannelSensor(3, "23");
    setChannelSensor(4, "ST1");
    QString text;
    for (int i = 0; i < 301; ++i) {
        text += rowLine(
            {1000 + 7 * i, (i * 977) % 65536, (i * 331) % 40000, (i * 1500) % 40000, (i * 37) % 65536});
        if (i % 50 == 7) text += "$00100 RPM\r\n$ab001 00002 \r\n";
    }
    read(text, 400);
    ASSERT_GT(session().Log_rows, 300);
    const logging::LogTable whileRead = calc();
    kv().KV_Show_LogArray_Data();
    for (int r = 1; r <= session().Log_rows; ++r)
        for (int c = 0; c < logging::kLogTableColumns; ++c)
            ASSERT_EQ(std::bit_cast<uint64_t>(whileRead.at(r, c)), std::bit_cast<uint64_t>(calc().at(r, c)))
                << "row " << r << " column " << c;
}

TEST_F(LogDataRead, LengthTextAndCountBox) {
    read(rowLine({1000}), 1);
    EXPECT_EQ(lengthText(), "0.00 s");
    EXPECT_FALSE(kv().Text4.visible());
    read(rows(6500, 1000), 6500);
    EXPECT_EQ(lengthText(), "324.95 s");
    read("", 0);
    EXPECT_EQ(lengthText(), "0.00 s");
    session().Special_row_count = 2;
    read(rowLine({1000}), 1);
    EXPECT_EQ(kv().Text4.text(), "0 log rows with distortion. \r\n2 log rows with special engine data");
}

// A row holds a value for each of the log's channels: a line cut short or with a value
// that cannot be read is damage like a line of another shape, never a row of made-up
// values; the count the user is told is the lines that did not become rows.
TEST_F(LogDataRead, LinesOfOtherShapes) {
    QString unreadableLast = rowLine({7});
    unreadableLast.replace(1 + 6 * 49, 5, "12a45");
    const QString text = rowLine({1}) +
                         "\r\n"                         // empty line
                         "garbage without a marker\r\n" // no "$"
                         "$abcde 00002 \r\n"            // no value in field 0
                         "$00003\r\n"                   // the fields after it are missing
                         "$12 34\r\n"                   // cut inside its first field
                         + unreadableLast +             // the last value read is no number
                         "$clock 00004 \r\n"            // a lower-case "l" marks a header
                         + rowLine({5}) + "$00006 ";    // no CR: never read
    read(text, 10);
    EXPECT_EQ(session().Log_rows, 2);
    EXPECT_EQ(session().Distorted_row_count, 8);
    EXPECT_EQ(kv().Text4.text(), "8 log rows with distortion. \r\n0 log rows with special engine data");
    EXPECT_DOUBLE_EQ(raw().at(1, 0), 1);
    EXPECT_DOUBLE_EQ(raw().at(2, 0), 5);
    EXPECT_DOUBLE_EQ(calc().at(2, 0), 0.05) << "time follows the rows kept";
    EXPECT_EQ(lengthText(), "0.05 s");
}

// A log of fewer channels reads as many values; a row needs those, not the 50 a file of
// this program holds.
TEST_F(LogDataRead, ARowNeedsTheValuesOfTheLogsChannels) {
    read("$01000 00002 00003 \r\n$01100 00004 \r\n$01200 00005 00006 00007 \r\n", 3);
    EXPECT_EQ(session().Log_channel_count, 3);
    EXPECT_EQ(session().Log_rows, 2);
    EXPECT_EQ(session().Distorted_row_count, 1);
    EXPECT_DOUBLE_EQ(raw().at(2, 0), 1200);
    EXPECT_DOUBLE_EQ(raw().at(2, 3), 7) << "a value past the log's channels is read as before";
}

TEST_F(LogDataRead, FieldsAndRowCap) {
    QString line = "$";
    for (int j = 0; j < 51; ++j)
        line += QString::number(100 + j).rightJustified(5, '0') + ' ';
    raw().at(1, 50) = 4444;
    read(line + "\r\n", 1);
    EXPECT_DOUBLE_EQ(raw().at(1, 49), 149);
    EXPECT_DOUBLE_EQ(raw().at(1, 50), 4444) << "the 51st value is not read";

    read(rows(7000, 1000), 6500);
    EXPECT_EQ(session().Log_rows, 6500);
    EXPECT_EQ(session().Distorted_row_count, 0);
    EXPECT_TRUE(session().rowsPastLimit);
    read(rows(6500, 1000) + "$12 34\r\n", 6500);
    EXPECT_FALSE(session().rowsPastLimit) << "damage after the last row is no row past the limit";
    read(rows(10, 1000), 9000); // a reader that forgot the cap
    EXPECT_EQ(session().Log_rows, 10);
}

// A field is a value only when it holds digits alone: the characters just outside
// "0".."9" and signs make it no value, and its line no row; blanks around the digits are
// allowed.
TEST_F(LogDataRead, FieldShapes) {
    const struct {
        QString field;
        double value; // NaN: no value
    } cases[] = {{"65535", 65535},
                 {"00000", 0},
                 {"09876", 9876},
                 {" 123 ", 123},
                 {"  7  ", 7},
                 {"/1234", logging::kEmptyCell},
                 {"1234:", logging::kEmptyCell},
                 {"12a45", logging::kEmptyCell},
                 {"+1234", logging::kEmptyCell},
                 {"-1234", logging::kEmptyCell},
                 {"12 45", logging::kEmptyCell},
                 {QString::fromLatin1("12\xb5"
                                      "45"),
                  logging::kEmptyCell}, // a byte from 0x80 on
                 {QString::fromLatin1("\xa0"
                                      "123 "),
                  123}, // a no-break space is a blank too
                 {QString::fromLatin1("1234\xff"), logging::kEmptyCell},
                 {"     ", logging::kEmptyCell}};
    for (const auto &c : cases) {
        read("$" + c.field + " 00001 \r\n", 1, 2);
        if (std::isnan(c.value)) {
            EXPECT_EQ(session().Log_rows, 0) << c.field.toStdString();
            EXPECT_EQ(session().Distorted_row_count, 1) << c.field.toStdString();
            continue;
        }
        ASSERT_EQ(session().Log_rows, 1) << c.field.toStdString();
        EXPECT_EQ(raw().at(1, 0), c.value) << c.field.toStdString();
        EXPECT_EQ(raw().at(1, 1), 1) << c.field.toStdString();
    }
}

TEST_F(LogDataRead, ClearingEmptiesEveryColumnButTime) {
    calc().at(7, 129) = 3.4;
    calc().at(7, 5) = 12;
    calc().names[3] = "MAP";
    compare().at(7, 129) = 3.4;
    kv().Clear_Data_Arrays();
    EXPECT_DOUBLE_EQ(calc().at(7, 0), 7);
    for (int c = 1; c <= 129; ++c)
        ASSERT_DOUBLE_EQ(calc().at(7, c), 0) << c;
    EXPECT_TRUE(calc().names[3].isEmpty());
    EXPECT_DOUBLE_EQ(compare().at(7, 129), 3.4);
    kv().Clear_Compare_Data_Arrays();
    EXPECT_DOUBLE_EQ(compare().at(7, 129), 0);
    EXPECT_DOUBLE_EQ(compare().at(6500, 0), 6500);
}

TEST_F(LogDataRead, CompareLogRowRanges) {
    const struct {
        int compareRows, startBefore, stopBefore, logRows, stopAfter, compareStart, compareStop;
    } cases[] = {
        {3000, 1, 4000, 4000, 4000, 1, 4000},
        // A zoomed view: the compare log shows the same rows.
        {5000, 1200, 4000, 5000, 5000, 1200, 5000},
        // A capture chart's sample range in the view.
        {3000, 80000, 90000, 6500, 90000, 1, 6500},
    };
    for (const auto &c : cases) {
        app().logView.Compare_mode = false;
        kv().Clear_Data_Arrays();
        read(rows(c.compareRows + 100, 2000), c.compareRows + 100);
        const std::vector<double> before(calc().row(1), calc().row(6501));
        view().StartRow = c.startBefore;
        view().StopRow = c.stopBefore;
        kv().Clear_Compare_Data_Arrays();
        session().Log_data_text = rows(c.compareRows, 3000).toLatin1();
        session().Log_rows = c.compareRows;
        compareCalculator().readLogData();
        EXPECT_EQ(session().Log_rows, c.logRows) << c.compareRows;
        EXPECT_EQ(view().StopRow, c.stopAfter);
        EXPECT_EQ(view().Compare_start_row, c.compareStart);
        EXPECT_EQ(view().Compare_stop_row, c.compareStop);
        const std::vector<double> after(calc().row(1), calc().row(6501));
        EXPECT_TRUE(std::equal(before.begin(), before.end(), after.begin(), after.end(),
                               [](double a, double b) { return a == b || (a != a && b != b); }))
            << "the first log's calculated table is untouched";
        EXPECT_DOUBLE_EQ(compare().at(c.compareRows, 1), 3000);
        if (c.logRows > c.compareRows) {
            // Rows past the comparison log's end show nothing of the first log.
            for (int col : {1, 66, 68, 70})
                EXPECT_TRUE(logging::isEmptyCell(compare().at(c.compareRows + 1, col))) << col;
            EXPECT_TRUE(logging::isEmptyCell(compare().at(c.logRows, 1)));
        }
        // A later recalculation (new car data) keeps those rows empty.
        compareCalculator().recalculate();
        EXPECT_EQ(session().Log_rows, c.logRows);
        if (c.logRows > c.compareRows) {
            EXPECT_TRUE(logging::isEmptyCell(compare().at(c.compareRows + 1, 1)));
        }
        EXPECT_DOUBLE_EQ(compare().at(c.compareRows - 10, 1), 3000);
    }
}

// The line end and the header marks are found in one pass, several characters at a time:
// wherever in a line its end or its mark falls, and whatever ends the line, the rows
// read are those the rules give line by line.
TEST(LogDataLines, EndsAndMarksAtEveryPlace) {
    const QString marks[] = {"", "l", "RPM", "RP", "R", "x", QString(QChar(0xb5)), QString(QChar(0xff))};
    const QString ends[] = {"\r\n", "\n", "\r", "\r\r\n"};
    QString text;
    std::vector<std::pair<bool, double>> expected; // row or not; its first value
    int lines = 0;
    for (int length = 0; length <= 40; ++length)
        for (const QString &mark : marks)
            for (int at = 0; at <= length; at += mark.isEmpty() ? length + 1 : 3) {
                QString line = "$";
                for (int i = 0; i < length; ++i)
                    line += i % 6 == 5 ? QChar(' ') : QChar(u'0' + (i + length) % 10);
                line.insert(1 + at, mark);
                const QString &end = ends[size_t(lines % 4)];
                text += line + end;
                ++lines;
                // A CR alone ends the line's text but not the line: the next begins after an LF.
                if (end == "\r") {
                    text += "00009 RPM\n";
                }
                const bool header = line.contains('l') || line.contains("RPM");
                if (!header && line.size() > 5) {
                    const QStringView field = QStringView(line).mid(1, 5);
                    bool digits = field.size() == 5;
                    for (QChar c : field)
                        digits = digits && c >= '0' && c <= '9';
                    // A field that is no value makes the line damage, not a row.
                    if (digits) expected.emplace_back(true, field.toInt());
                }
            }
    text += "$00001 ";
    auto raw = std::make_unique<logging::LogTable>();
    const logging::LogDataRead read = logging::readLogDataRows(text.toLatin1(), lines + 1, 1, *raw);
    EXPECT_EQ(read.lines, lines + 1) << "the last line, without its end, is a line but no row";
    ASSERT_EQ(read.rows, int(expected.size()));
    for (int r = 1; r <= read.rows; ++r)
        ASSERT_EQ(raw->at(r, 0), expected[size_t(r - 1)].second) << r;
}

// Fields are valued two at a time on a full row line: a field of another shape, at an
// even or odd place, leaves its neighbour its value and gets the value it gets alone (read
// as a log of one channel, whose row needs its first field alone).
TEST(LogDataLines, FieldShapesAtEveryPlaceOfAFullRow) {
    const struct {
        const char *field;
        double value; // NaN: no value
    } shapes[] = {{"12 45", logging::kEmptyCell},
                  {" 123 ", 123},
                  {"/1234", logging::kEmptyCell},
                  {"1234:", logging::kEmptyCell},
                  {"\xb5"
                   "1234",
                   logging::kEmptyCell},
                  {"     ", logging::kEmptyCell},
                  {"99999", 99999}};
    QByteArray text;
    std::vector<std::array<double, logging::kFileReadChannels>> expected;
    for (const auto &shape : shapes)
        for (int at = 0; at < 51; ++at) {
            QByteArray line = "$";
            std::array<double, logging::kFileReadChannels> values{};
            for (int j = 0; j < 51; ++j) {
                const int plain = (at * 51 + j * 7) % 65536;
                line += j == at ? QByteArray(shape.field) : QByteArray::number(plain).rightJustified(5, '0');
                line += ' ';
                if (j < logging::kFileReadChannels) values[size_t(j)] = j == at ? shape.value : plain;
            }
            text += line + "\r\n";
            if (at > 0 || !std::isnan(shape.value)) expected.push_back(values);
        }
    auto raw = std::make_unique<logging::LogTable>();
    const logging::LogDataRead read = logging::readLogDataRows(text, int(expected.size()), 1, *raw);
    ASSERT_EQ(read.rows, int(expected.size()));
    for (int r = 1; r <= read.rows; ++r)
        for (int j = 0; j < logging::kFileReadChannels; ++j) {
            const double want = expected[size_t(r - 1)][size_t(j)];
            if (std::isnan(want))
                ASSERT_TRUE(logging::isEmptyCell(raw->at(r, j))) << r << " " << j;
            else
                ASSERT_EQ(raw->at(r, j), want) << r << " " << j;
        }
}

} // namespace
