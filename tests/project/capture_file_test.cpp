// The high-speed capture file: its name, header and end, and where its samples lie.
#include <gtest/gtest.h>

#include "logging/DigitalSamples.h"
#include "project/CaptureFile.h"

namespace {

using namespace project;

// A colon is not allowed in a Windows file name and a slash would split the name into folders, so
// both become hyphens, in the date as well as the time.
TEST(CaptureFile, NameReplacesColonsAndSlashes) {
    EXPECT_EQ(captureFileName("2024-03-15", "14:05:09"), "RX_Osc_file_2024-03-15_14-05-09.vbo");
    EXPECT_EQ(captureFileName("15/03/2024", "14:05"), "RX_Osc_file_15-03-2024_14-05.vbo");
}

TEST(CaptureFile, HeaderAndEndSection) {
    EXPECT_EQ(captureHeader("2024-03-15", "14:05:09"),
              QByteArray("2024-03-15\r\n14:05:09\r\n[Log_Osc_Data]\r\n"));
    // The count is written as given: 23042 stands in the text although two of those rows are sync
    // bytes that leave no sample line.
    EXPECT_EQ(captureEnd(23042), QByteArray("[End_Log_Osc_Data]\r\nNumber of rows:  23042 \r\n"));
}

TEST(CaptureFile, WrittenFileReadsBackItsSamples) {
    // A sample is three digits and a line end, five bytes, so these two lines make a data length
    // of 10 and a count of 2.
    const QByteArray text = captureHeader("d", "t") + "001\r\n255\r\n" + captureEnd(2);
    const auto data = findCaptureData(text);
    ASSERT_TRUE(data);
    // The offset counts from the start of the whole text, which must stay alive and unchanged
    // while its bytes are read through this pointer.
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
    // The result is present with length 0, which tells an empty capture from a text whose markers
    // are missing.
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
        // The length divided by five and rounded to the nearest whole number, so an incomplete
        // last line may or may not count.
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
        // The bytes need a named owner: a temporary would be gone before the checks below read the
        // samples.
        const QByteArray d(c.data);
        const logging::DigitalSamples s(d.constData(), d.size());
        EXPECT_EQ(s.count(), c.count) << c.data;
        EXPECT_EQ(s.at(0), c.first) << c.data;
    }
}

// A capture of `samples` lines counting 0, 1, 2, ... (mod 256) with its end section.
QByteArray captureOf(int samples, long rows = -1) {
    QByteArray text = captureHeader("15.03.2024", "14:05:09");
    // Padding to three digits keeps each line at five bytes, so sample k starts 5 * k bytes after
    // the first. Sample 256 is written as 000 again.
    for (int i = 0; i < samples; ++i)
        text += QByteArray::number(i % 256).rightJustified(3, '0') + "\r\n";
    // A negative `rows` states the true number of samples; another value lets the end section
    // disagree with the lines held.
    return text + captureEnd(rows < 0 ? samples : rows);
}

// What a damaged capture shows, and how the message names it: never a line that is no
// sample read as samples.
TEST(CaptureFile, DamagedCapturesShowOnlyTheirWholeSamples) {
    using Fault = CaptureRead::Fault;
    const QByteArray whole = captureOf(30000, 30002); // two sync bytes in 30,002 received
    // No header line ends in 000, so the first match is sample 0.
    const qsizetype first = whole.indexOf("000\r\n"); // the first sample line
    // Works on a copy, so `whole` stays sound for the other cases. The length 1 is passed because
    // `c` is a single character with no terminator.
    auto flipped = [&](qsizetype at, char c) { return QByteArray(whole).replace(at, 1, &c, 1); };
    const QByteArray hugeLine = captureHeader("d", "t") + QByteArray(2'000'000, '7') + "\r\n" + captureEnd(1);
    const struct {
        const char *what;
        QByteArray text;
        Fault fault;
        // The whole samples in front of the fault: a cut 502 bytes after the first sample's start
        // leaves 100, and the two loose bytes do not count.
        qsizetype samples;
        QString message;
    } cases[] = {
        {"sound", whole, Fault::None, 30000, ""},
        {"saved copy", whole + "\r\n", Fault::None, 30000, ""},
        {"no samples", captureOf(0), Fault::None, 0, ""},
        {"cut inside a line", whole.left(first + 5 * 100 + 2), Fault::CutShort, 100,
         "c.vbo is cut short: it ends after sample 100 without its line [End_Log_Osc_Data]. The capture "
         "shown stays as it was."},
        {"cut at a line end", whole.left(first + 5 * 100), Fault::CutShort, 100, ""},
        {"cut in the end line", whole.left(whole.indexOf("[End_Log") + 6), Fault::CutShort, 30000, ""},
        {"no data marker", whole.mid(whole.indexOf("000\r\n")), Fault::NoCapture, 0,
         "c.vbo holds no capture: it has no line [Log_Osc_Data]. The capture shown stays as it was."},
        {"a digit flipped", flipped(first + 5 * 7 + 1, 'x'), Fault::NoSample, 7,
         "c.vbo is damaged: line 11 is no sample. Orvex shows the 7 samples in front of it."},
        {"a line end flipped", flipped(first + 5 * 7 + 3, 'x'), Fault::NoSample, 7, ""},
        {"a value past 255", flipped(first + 5 * 7, '9'), Fault::NoSample, 7, ""},
        {"a huge first line", hugeLine, Fault::NoSample, 0,
         "c.vbo is damaged: line 4 is no sample. Orvex shows the 0 samples in front of it."},
        {"more counted than held", captureOf(1000, 1500), Fault::FewerHeld, 1000,
         "c.vbo is damaged: it counts 1500 samples but holds 1000. Orvex shows the 1000 samples it "
         "holds."},
        {"the count is no number", captureOf(10).replace("10 ", "x "), Fault::None, 10, ""},
    };
    for (const auto &c : cases) {
        const CaptureRead r = readCapture(c.text);
        EXPECT_EQ(r.fault, c.fault) << c.what;
        if (r.fault == Fault::NoCapture) continue;
        EXPECT_EQ(r.samples, c.samples) << c.what;
        EXPECT_EQ(r.data.length, c.samples * 5) << c.what;
        // With no samples both sides are the same bytes, so the offset is tested only where
        // samples exist.
        EXPECT_EQ(c.text.mid(r.data.offset, 5),
                  c.samples ? QByteArray("000\r\n") : c.text.mid(r.data.offset, 5))
            << c.what;
        // An empty expected message leaves the wording unchecked; the check after it still wants a
        // text exactly when there is a fault.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(captureFaultText("c.vbo", r), c.message) << c.what;
        }
        EXPECT_EQ(captureFaultText("c.vbo", r).isEmpty(), c.fault == Fault::None) << c.what;
    }
}

TEST(CaptureFile, SyncBytesAreNotStored) {
    // Pairs on both sides of each step: rows 11522 and 23042 add no sample, being sync bytes 11520
    // rows apart, so 23043 rows give 23043 - 2 = 23041 samples.
    const std::pair<qint64, qint64> cases[] = {
        {0, 0}, {11521, 11521}, {11522, 11521}, {23041, 23040}, {23042, 23040}, {23043, 23041},
    };
    for (const auto &[rows, samples] : cases)
        EXPECT_EQ(capturedSamples(rows), samples) << rows;
}

} // namespace
