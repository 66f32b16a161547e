// The live-stream reader on its own: its byte buffer across reads and what it reports.
#include <gtest/gtest.h>

#include <vector>

#include "core/ErrorScope.h"
#include "link/LiveStreamReader.h"
#include "project/ProjectDocument.h"
#include "support/AppFixture.h"

namespace {

// Feeds hand-built frames to a boxlink::LiveStreamReader and checks the rows, texts and notes that
// its hooks report. read() appends bytes and runs one parse, which decodes whole frames into the
// session's LogRawArray and keeps an unfinished end in pending() for the next read. The row
// counter lives in app().stream, outside the reader, so it goes on counting across reads and after
// clear(). Text counts as the box's when it follows a whole frame, so the tests of text send a
// frame first.
constexpr int kChannels = 47;

// A whole frame whose channel c holds first + c.
QByteArray frame(int first) {
    // The count byte is part of the check sum, which is why sum starts at kChannels; the "PS" and
    // "DS" markers are not. A frame is 2 + 1 + 94 + 2 + 2 = 101 bytes.
    QByteArray body(1, char(kChannels));
    int sum = kChannels;
    for (int c = 0; c < kChannels; ++c) {
        const int v = (first + c) & 0xFFFF;
        body += char(v >> 8);
        body += char(v & 0xFF);
        sum += (v >> 8) + (v & 0xFF);
    }
    // The check value is the sum less 1, high byte first: frame(1) sums to 47 + 1128 = 1175, so
    // 1174 goes out as 04 96.
    body += char((sum - 1) >> 8);
    body += char((sum - 1) & 0xFF);
    return "PS" + body + "DS";
}

class StreamReader : public testing_support::AppFixture {
protected:
    StreamReader() {
        app().log.session.Log_channel_count = kChannels;
        app().stream.Box_Online = true;
        // Recording lets the row counter pass 100, which the 120 frames of
        // ManySmallReadsKeepEveryFrame need.
        app().stream.Box_Online_Recording = true;
    }
    void read(const QByteArray &bytes) {
        reader.append(bytes);
        core::ErrorScope es(QStringLiteral("read"));
        reader.read(app().document, app().stream, es);
    }
    double raw(int row, int channel) { return app().log.session.LogRawArray.at(row, channel); }

    std::vector<int> rows;
    QStringList texts;
    QStringList notes;
    boxlink::LiveStreamReader reader{{
        .note = [this](const QString &n) { notes << n; },
        .boxText = [this](const QString &t) { texts << t; },
        .textDropped = {},
        .rowDecoded = [this](int row) { rows.push_back(row); },
        .longLog = {},
    }};
};

TEST_F(StreamReader, AFrameSplitOverTwoReadsGivesOneRow) {
    const QByteArray f = frame(1000);
    // The cuts fall inside "PS", after it, after the count byte, between the two bytes of channel
    // 23, before "DS" and inside it.
    for (const qsizetype cut :
         {qsizetype(1), qsizetype(2), qsizetype(3), qsizetype(50), f.size() - 2, f.size() - 1}) {
        SCOPED_TRACE(cut);
        rows.clear();
        app().stream.Online_row_counter = 0;
        read(f.left(cut));
        EXPECT_TRUE(rows.empty());
        EXPECT_EQ(reader.pending().toByteArray(), f.left(cut));
        read(f.mid(cut));
        ASSERT_EQ(rows, std::vector<int>{1});
        EXPECT_EQ(raw(1, 0), 1000);
        EXPECT_EQ(raw(1, kChannels - 1), 1000 + kChannels - 1);
        EXPECT_TRUE(reader.pending().isEmpty());
    }
    EXPECT_TRUE(notes.isEmpty()) << notes.join("|").toStdString();
}

TEST_F(StreamReader, TextWithNulAndHighBytesIsKeptAndReportedByteExact) {
    // The lengths are given because a NUL would end the literals early.
    const QByteArray head("ab\0c\xff", 5), tail("\0\x80z", 3);
    read(frame(1) + head);
    EXPECT_EQ(reader.pending().toByteArray(), head) << "the text may still be followed by a frame";
    EXPECT_TRUE(texts.isEmpty());

    read(tail + frame(2));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].toLatin1(), head + tail);
    EXPECT_EQ(rows, (std::vector<int>{1, 2}));
    EXPECT_TRUE(reader.pending().isEmpty());
}

TEST_F(StreamReader, TextInTheReadAfterAWholeFrameIsTheBoxs) {
    read(frame(1));
    EXPECT_TRUE(reader.pending().isEmpty());
    read("adapt write\r\n" + frame(2));
    EXPECT_EQ(texts, QStringList{"adapt write\r\n"});

    // After a damaged frame the bytes up to the next start are no text.
    QByteArray shortFrame = frame(3);
    // Without bytes 10 and 11 the "DS" comes two bytes early; the frame takes no row, so frame(4)
    // becomes row 3.
    shortFrame.remove(10, 2);
    read(shortFrame);
    read("tail" + frame(4));
    EXPECT_EQ(texts.size(), 1);
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3}));
}

TEST_F(StreamReader, ManySmallReadsKeepEveryFrame) {
    QByteArray stream;
    // Text precedes every seventh frame from f = 0 to 119, which makes 18 texts; the first comes
    // before any frame, so 17 are reported.
    for (int f = 0; f < 120; ++f)
        stream += (f % 7 == 0 ? QByteArray("note\r\n") : QByteArray()) + frame(f * 3);
    for (qsizetype at = 0; at < stream.size(); at += 13)
        read(stream.mid(at, 13));
    ASSERT_EQ(app().stream.Online_row_counter, 120);
    for (int row = 1; row <= 120; ++row)
        ASSERT_EQ(raw(row, 0), (row - 1) * 3) << row;
    EXPECT_EQ(texts.size(), 17) << "the text before the first frame is not the box's";
    EXPECT_TRUE(reader.pending().isEmpty());
}

TEST_F(StreamReader, ClearForgetsThePendingBytesAndText) {
    read(frame(1) + "adapt");
    reader.clear();
    EXPECT_TRUE(reader.pending().isEmpty());
    // Bytes before the first frame of a new stream are not the box's text.
    read(" write" + frame(2));
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_EQ(rows, (std::vector<int>{1, 2}));
}

TEST_F(StreamReader, FailingHooksStopNeitherTheReadNorTheBuffer) {
    boxlink::LiveStreamReader failing{{
        .note = [](const QString &) { core::fail("note failed"); },
        .boxText = [](const QString &) { core::fail("text failed"); },
        .textDropped = {},
        .rowDecoded =
            [this](int row) {
                rows.push_back(row);
                core::fail("row failed");
            },
        .longLog = {},
    }};
    QByteArray bad = frame(5);
    // This is the high byte of the check value, 05 52 for frame(5). The frame still takes row 2,
    // which puts frame(9) in row 3.
    bad[bad.size() - 4] = 0; // wrong check value
    failing.append(frame(1) + "text" + bad + frame(9) + frame(13).left(20));
    core::ErrorScope es(QStringLiteral("read"));
    failing.read(app().document, app().stream, es);
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(raw(3, 0), 9);
    EXPECT_EQ(failing.pending().toByteArray(), frame(13).left(20));
    EXPECT_TRUE(es.failed());
}

} // namespace
