// The high-speed capture file: its name, header and end, and where its samples lie.
#include <gtest/gtest.h>

#include "logging/DigitalSamples.h"
#include "project/CaptureFile.h"

namespace {

using namespace project;

TEST(CaptureFile, NameReplacesColonsAndSlashes) {
    EXPECT_EQ(captureFileName("2024-03-15", "14:05:09"), "RX_Osc_file_2024-03-15_14-05-09.vbo");
    EXPECT_EQ(captureFileName("15/03/2024", "14:05"), "RX_Osc_file_15-03-2024_14-05.vbo");
}

TEST(CaptureFile, HeaderAndEndSection) {
    EXPECT_EQ(captureHeader("2024-03-15", "14:05:09"),
              QByteArray("2024-03-15\r\n14:05:09\r\n[Log_Osc_Data]\r\n"));
    EXPECT_EQ(captureEnd(23042), QByteArray("[End_Log_Osc_Data]\r\nNumber of rows:  23042 \r\n"));
}

TEST(CaptureFile, WrittenFileReadsBackItsSamples) {
    const QByteArray text = captureHeader("d", "t") + "001\r\n255\r\n" + captureEnd(2);
    const auto data = findCaptureData(text);
    ASSERT_TRUE(data);
    const logging::DigitalSamples samples(text.constData() + data->offset, data->length);
    EXPECT_EQ(samples.count(), 2);
    EXPECT_EQ(samples.at(0), 1);
    EXPECT_EQ(samples.at(1), 255);
    EXPECT_EQ(samples.at(2), 0) << "no sample there";
    EXPECT_EQ(samples.at(-1), 0);
}

TEST(CaptureFile, AStopWithoutBytesHoldsNoSamples) {
    const QByteArray text = captureHeader("d", "t") + captureEnd(0);
    const auto data = findCaptureData(text);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->length, 0);
}

TEST(CaptureFile, MissingMarkersFindNothing) {
    const char *cases[] = {
        "",
        "d\r\nt\r\n001\r\n[End_Log_Osc_Data]\r\n",         // no data marker
        "d\r\nt\r\n[Log_Osc_Data]\r\n001\r\n002\r\n",      // cut short: no end
        "[End_Log_Osc_Data]\r\n[Log_Osc_Data]\r\n001\r\n", // the end before the data
        "[Log_Osc_Data]",                                  // no line end after the marker
    };
    for (const char *c : cases)
        EXPECT_FALSE(findCaptureData(QByteArray(c))) << c;
}

TEST(CaptureFile, BadSampleTextsReadAsRoundedCountsAndZeros) {
    const struct {
        const char *data;
        int count;
        int first;
    } cases[] = {
        {"001\r\n00", 1, 1},  // 7 characters: 1.4 samples
        {"001\r\n002", 2, 1}, // 8 characters: 1.6 samples
        {"abc\r\n", 1, 0},    // not a number
        {"1x3\r\n", 1, 1},    // the number it starts with
        {"", 0, 0},
    };
    for (const auto &c : cases) {
        const QByteArray d(c.data);
        const logging::DigitalSamples s(d.constData(), d.size());
        EXPECT_EQ(s.count(), c.count) << c.data;
        EXPECT_EQ(s.at(0), c.first) << c.data;
    }
}

} // namespace
