// Frames the box streams between the bytes of a reply: each whole frame goes to the
// stream, the rest is the reply, and a frame cut at either end is kept whole.
#include <gtest/gtest.h>

#include "link/ReplyFrames.h"
#include "link/StreamBreak.h"
#include "link/StreamFrames.h"

namespace {

constexpr int kReplyChannels = 3;

QByteArray replyFrame(uint8_t value) {
    QByteArray f = "PS";
    f += char(kReplyChannels);
    int sum = kReplyChannels;
    for (int i = 0; i < kReplyChannels; ++i) {
        f += char(0);
        f += char(value);
        sum += value;
    }
    const int check = sum - 1;
    f += char(check >> 8);
    f += char(check & 0xFF);
    return f + "DS";
}

TEST(ReplyFrames, FramesGoToTheStreamAndTheRestIsTheReply) {
    const QByteArray a = replyFrame(1), b = replyFrame(2);
    QByteArray damaged = replyFrame(3);
    damaged[5] = char(99);
    struct Case {
        const char *name;
        QByteArray unread;             // the stream's input before the request
        std::vector<QByteArray> reads; // what the port gives, read after read
        QByteArray stream;
        QByteArray reply;
        QByteArray held;
    };
    const Case cases[] = {
        {"reply alone", {}, {"W-OK\r\n"}, {}, "W-OK\r\n", {}},
        {"frames around and inside the reply", {}, {a + "W-O" + b + "K\r\n" + a}, a + b + a, "W-OK\r\n", {}},
        {"a frame in pieces of one byte",
         {},
         {"&", a.left(1), a.mid(1, 1), a.mid(2, 6), a.mid(8), "@"},
         a,
         "&@",
         {}},
        {"the rest of a frame the stream holds the head of",
         a + b.left(5),
         {b.mid(5) + "b"},
         b.mid(5),
         "b",
         {}},
        {"a lone P the stream ends with", a + "P", {b.mid(1) + "L>"}, b.mid(1), "L>", {}},
        {"a frame's head at the end is held", {}, {"b" + a.left(8)}, {}, "b", a.left(8)},
        {"a damaged frame is no frame", {}, {damaged}, {}, damaged, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        boxlink::ReplyFrames split(c.unread, kReplyChannels);
        QByteArray stream, reply;
        for (const QByteArray &read : c.reads) {
            const boxlink::SplitInput in = split.split(read);
            stream += in.stream;
            reply += in.reply;
        }
        EXPECT_EQ(stream, c.stream);
        EXPECT_EQ(reply, c.reply);
        EXPECT_EQ(split.held(), c.held);
    }
}

// Input after a wait is a silence only when it is not what the box sent meanwhile at its
// pace: a PC that read late finds a pile of frames, a box that was silent a frame or two.
TEST(StreamSilence, TheWaitLessWhatTheInputTookToSendIsTheSilence) {
    boxlink::StreamPace pace;
    EXPECT_TRUE(boxlink::isSilence(pace, 0.8, 101)) << "no pace known yet";
    for (int i = 0; i < 100; ++i)
        pace.add(0.05, 101); // a frame every 50 ms
    const struct {
        double elapsed;
        qsizetype arrived;
        bool silence;
    } cases[] = {
        {0.5, 101, false},     {0.85, 101, true},
        {1.0, 202, true},      {1.0, 20 * 101, false}, // read a second late: twenty frames came meanwhile
        {2.0, 20 * 101, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(boxlink::isSilence(pace, c.elapsed, c.arrived), c.silence)
            << c.elapsed << " s, " << c.arrived;
    EXPECT_LT(pace.seconds, 11.0) << "only the recent pace counts";
}

} // namespace
