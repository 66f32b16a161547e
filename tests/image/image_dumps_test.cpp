// The developer window's texts of the image: flag bytes with legends, the full dump,
// the changed bytes, the map blocks, byte lists, and the typed ext.-data cells.
#include <gtest/gtest.h>

#include <QStringList>

#include "image/ExtData.h"
#include "image/ImageDumps.h"

namespace {

using image::Bytes;

// Splitting text that ends in CR LF leaves one empty piece at the end, which is checked and
// removed here. Without the check a missing final line end would go unnoticed.
QStringList linesOf(const QString &text) {
    QStringList lines = text.split("\r\n");
    EXPECT_EQ(lines.takeLast(), "") << "every line ends with CR LF";
    return lines;
}

// 33 is 32 + 1, so bits 5 and 0 are set, and leading zeros keep the text eight digits wide.
TEST(ImageDumps, BitTextIsBit7First) {
    EXPECT_EQ(image::bitText(0), "00000000");
    EXPECT_EQ(image::bitText(33), "00100001");
    EXPECT_EQ(image::bitText(255), "11111111");
    EXPECT_EQ(image::bitText(128), "10000000");
}

TEST(ImageDumps, FlagBytesInTheirOrderWithLegendsRightAfterTheBits) {
    Bytes bytes{};
    bytes[186] = 33;
    bytes[3] = 5;
    const QStringList lines = linesOf(image::flagBytesDump(bytes));
    QStringList numbers;
    // The part before the first tab is the byte number. Joining them checks the selection and the
    // order in one comparison.
    for (const QString &l : lines)
        numbers << l.section('\t', 0, 0);
    EXPECT_EQ(numbers.join(' '), "3 4 5 6 15 174 175 181 182 185 186 187 188 215 216 230 235 240 245");
    // line is the position in the dump, not the byte number: byte 186 stands at position 10. Two
    // spaces separate bits and legend, and a byte without a legend ends right after its bits.
    const struct {
        int line;
        const char *text;
    } cases[] = {
        {0, "3\t00000101"}, // no legend
        {6, "175\t00000000"},
        {7, "181\t00000000  ALS | 3rdIgn | 3rdFuel"},
        {8, "182\t00000000  MapRes | ALSpol|2ndPWMload|Dig2sel"},
        {9, "185\t00000000  SeqFuel|LongTerm|ALSSel | Dig1"},
        {10, "186\t00100001  PWM2 | PWM1"},
        {11, "187\t00000000  PWM4 | PWM3"},
        {12, "188\t00000000  PWM2_pol|2ndIg|PWM2|PWM4|PWM2"},
        {13, "215\t00000000  Flagreg0"},
        {14, "216\t00000000  Flagreg1"},
        {15, "230\t00000000  Digital1 func | sensor"},
        {18, "245\t00000000  Digital4 func | sensor"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lines[c.line], c.text) << c.line;
    EXPECT_TRUE(image::flagBytesDump(bytes).contains("186\t00100001  PWM2 | PWM1\r\n"));
}

TEST(ImageDumps, FullDumpCoversTheFirstKilobyte) {
    Bytes bytes{};
    bytes[0] = 7;
    // Values on both sides of the limit: 1023 must be the last line and 1024 must not appear.
    bytes[1023] = 200;
    bytes[1024] = 99;
    const QStringList lines = linesOf(image::allBytesDump(bytes));
    ASSERT_EQ(lines.size(), 1024);
    EXPECT_EQ(lines.first(), "0\t7\t00000111\t0");
    EXPECT_EQ(lines.last(), "1023\t200\t11001000\t0");
}

TEST(ImageDumps, ChangedBytesAreTheMarkedOnesUpTo1010) {
    Bytes bytes{}, marks{};
    EXPECT_EQ(image::changedBytesDump(bytes, marks), "") << "no marks: an empty text";
    bytes[5] = 12;
    // 1010 is the last address reported; the marks at 1011 and above are passed over. The mark
    // decides, not the value, so byte 1010 is listed although it holds 0.
    for (int i : {5, 1010, 1011, 1022, 1500})
        marks[size_t(i)] = 255;
    marks[6] = 1; // only 255 means changed
    EXPECT_EQ(image::changedBytesDump(bytes, marks), "5 Changed Byte: \t12\r\n1010 Changed Byte: \t0\r\n");
}

// A block of cols and rows has cols + 1 bytes on its first axis and rows + 1 on its second, then
// an empty line and rows lines of cols cells. For {256, 2, 1} these are 256 to 258, 259 to 260,
// and the cells 261 and 262. With 0 and 0 no cell line follows.
TEST(ImageDumps, MapBlockGivesAxesAnEmptyLineAndCellRows) {
    Bytes bytes{};
    // The pattern repeats every 251 bytes, so 256 holds 5 and a value differs from the low byte of
    // its address.
    for (int i = 0; i < 2048; ++i)
        bytes[size_t(i)] = uint8_t(i % 251);
    struct Case {
        image::MapBlock block;
        QStringList lines;
    };
    const Case cases[] = {
        {{256, 2, 1}, {"256:5\t257:6\t258:7\t", "259:8\t260:9\t", "", "261:10\t262:11\t"}},
        {{653, 0, 0}, {"653:151\t", "654:152\t", ""}},
        {{256, 1, 2}, {"256:5\t257:6\t", "258:7\t259:8\t260:9\t", "", "261:10\t", "262:11\t"}},
        // Addresses beyond the image are left out.
        {{2046, 1, 1}, {"2046:38\t2047:39\t", "", "", ""}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(linesOf(image::mapBlockDump(bytes, c.block)), c.lines)
            << c.block.base << " " << c.block.cols;
}

TEST(ImageDumps, ByteValuesAndTables) {
    Bytes bytes{};
    bytes[884] = 3;
    // Both ends are included: 884 to 895 makes 12 lines.
    const QStringList lines = linesOf(image::byteValuesDump(bytes, 884, 895));
    EXPECT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.first(), "884\t3");
    EXPECT_EQ(lines.last(), "895\t0");

    // Each cell's value names its row and column, so swapped indexes would show: 12 is row 1,
    // column 2.
    const auto cell = [](int r, int c) { return QString::number(r * 10 + c); };
    EXPECT_EQ(image::tableDump("H", 2, 3, cell), "H\r\n0\t1\t2\t\r\n10\t11\t12\t\r\n");
    // With false as the last argument no tab follows the cell.
    EXPECT_EQ(image::tableDump("H", 2, 1, cell, false), "H\r\n0\r\n10\r\n");
    EXPECT_EQ(image::tableDump("H", 0, 3, cell), "H\r\n");
}

// Numbers are held to 0..255, but empty or half-typed texts such as "-" and "1," stay as they are,
// so that typing can go on.
TEST(ExtData, TypedCellTextsAreHeldToAByte) {
    const struct {
        const char *typed, *shown;
    } cases[] = {
        {"300", "255"}, {"256", "255"}, {"255", "255"}, {"12", "12"}, {"-5", "0"},
        {"0", "0"},     {"", ""},       {"-", "-"},     {",", ","},   {"1,", "1,"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(image::cappedByteText(c.typed), c.shown) << c.typed;
}

} // namespace
