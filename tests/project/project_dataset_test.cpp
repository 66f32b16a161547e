/*
 * Parses a dataset section into its bytes and a count of its value lines. A section is valid only
 * with exactly 1024 lines that each hold a whole number from 0 to 255.
 */
#include <gtest/gtest.h>

#include "project/DatasetSection.h"

using namespace project;

namespace {

// Line i holds i % 256, or `value` on every line when one is given.
QString block(int lines, const char *value = nullptr) {
    QString text = "[log_dataset]\r\n";
    for (int i = 0; i < lines; ++i)
        text += (value ? QString(value) : QString::number(i % 256)) + "\r\n";
    return text + "[end log_dataset]";
}

TEST(DatasetSection, CountsValueLinesUpToTheClosingMarker) {
    // The count is reported for invalid sections too, 1023 for instance, but without a closing
    // marker it is 0 even though two values stand there.
    const std::tuple<QString, int, bool> cases[] = {
        {block(1024), 1024, true},
        {block(1023), 1023, false},
        {block(1026), 1026, false},
        {"[log_dataset]\r\n[end log_dataset]\r\n", 0, false},
        {"[log_dataset]\r\n1\r\n2\r\n", 0, false},
        {"", 0, false},
    };
    for (const auto &[text, count, valid] : cases) {
        const DatasetParse p = parseDatasetSection(text);
        EXPECT_EQ(p.lineCount, count);
        EXPECT_EQ(p.valid, valid) << count;
    }
}

TEST(DatasetSection, ReadsLineIAsByteI) {
    const DatasetParse p = parseDatasetSection(block(1024));
    ASSERT_TRUE(p.valid);
    for (int i = 0; i < kDatasetBytes; ++i)
        ASSERT_EQ(p.bytes[size_t(i)], i % 256) << i;
}

TEST(DatasetSection, ValuesMustBeWholeNumbersOfAByte) {
    const std::tuple<const char *, bool, int> cases[] = {
        {"0", true, 0},    {"255", true, 255},        {" 17 ", true, 17}, {"0255", true, 255},
        {"256", false, 0}, {"-1", false, 0},          {"", false, 0},     {"1.5", false, 0},
        {"12a", false, 0}, {"99999999999", false, 0},
    };
    for (const auto &[text, ok, value] : cases) {
        // No case expects 99, so a call that reports success without writing the value is caught.
        uint8_t v = 99;
        EXPECT_EQ(datasetValue(QString(text), v), ok) << text;
        if (ok) {
            EXPECT_EQ(v, value) << text;
        }
        // The same text on all 1024 lines shows that the section parser accepts exactly what
        // datasetValue() accepts.
        EXPECT_EQ(parseDatasetSection(block(1024, text)).valid, ok) << text;
    }
}

} // namespace
