// The developer window's write of an image range ("Write ext. data") against the
// simulator: the report in the debug window's trace, the refusals, the box's answers
// and the change marks it keeps.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "core/CoreState.h"
#include "diagnostics/KV_Debug.h"
#include "link/Checksum.h"
#include "link/ExtDataWrite.h"
#include "support/LinkFixture.h"

namespace {

using boxsim::Box;

// Gives the PC image a pattern in which neighbouring bytes differ (byte 1024 is 0, 1025 is 7, 1026
// is 14), so a range sent from a slightly wrong start does not match what the box should hold.
class ExtDataWrite : public testing_support::LinkFixture {
protected:
    ExtDataWrite() {
        app().core.COM_port = kSimCom;
        for (int i = 0; i < 2048; ++i)
            app().imageState.CardBytes[size_t(i)] = uint8_t(i * 7);
    }
    QString report() { return ui::form<diagnostics::KV_Debug>().Text1.text(); }
    // The report with each time of day as "T".
    QString shape() {
        // Matches a time with one or two hour digits and an optional AM or PM, so the comparison
        // does not hang on the clock format.
        static const QRegularExpression time(R"(\d{1,2}:\d{2}:\d{2}(\s?[AP]M)?)");
        return report().replace(time, "T");
    }
    // Reads the simulated box's memory, both ends included, inside sim->with; its counterpart
    // imageBytes reads the same range of the PC image.
    QByteArray boxBytes(int first, int last) {
        QByteArray bytes;
        sim->with([&](Box &b) {
            for (int i = first; i <= last; ++i)
                bytes += char(b.image[size_t(i)]);
        });
        return bytes;
    }
    QByteArray imageBytes(int first, int last) {
        QByteArray bytes;
        for (int i = first; i <= last; ++i)
            bytes += char(app().imageState.CardBytes[size_t(i)]);
        return bytes;
    }
    // The expected number comes from the same Calc_Checksum as the program uses, so the tests here
    // pin where the report shows it and not how it is summed.
    QString checksum() {
        return "Checksum: " + QString::number(boxlink::Calc_Checksum(1024, 1279, QString()));
    }
};

// Both ends belong to the range, so 2047 is the highest valid number and "5".."5" is one byte.
// Blanks around a number are accepted, a fraction is not, and 99999999999 stands for text too
// large for a 32-bit int. Rows that are refused leave from and to at 0, which are then not
// compared.
TEST(ExtDataWriteRange, WholeNumbersInOrderWithinTheImage) {
    const struct {
        const char *first, *last;
        bool valid;
        int from = 0, to = 0;
    } cases[] = {
        {"1024", "1279", true, 1024, 1279},
        {"0", "2047", true, 0, 2047},
        {"5", "5", true, 5, 5},
        {" 7 ", "8", true, 7, 8},
        {"1279", "1024", false},
        {"-1", "10", false},
        {"0", "2048", false},
        {"1024.5", "1279", false},
        {"", "1279", false},
        {"abc", "1279", false},
        {"1024", "99999999999", false},
    };
    for (const auto &c : cases) {
        const auto range = boxlink::extDataWriteRange(c.first, c.last);
        ASSERT_EQ(range.has_value(), c.valid) << c.first << ".." << c.last;
        if (range) {
            EXPECT_EQ(*range, (boxlink::ByteRange{c.from, c.to}));
        }
    }
}

// Runs the same write without and with a slave; the slave changes just the closing line from M to
// M&S. Of the five marks set, 1100 alone lies within 1024..1279 and may clear.
TEST_F(ExtDataWrite, AnIdentifiedBoxTakesTheRangeAndOnlyThoseMarksClear) {
    for (bool slave : {false, true}) {
        SCOPED_TRACE(slave);
        app().link.Box_connected = true;
        app().link.Slave_present = slave;
        app().imageState.CardByte_marks.fill(0);
        for (int i : {0, 500, 1010, 1100, 1500})
            app().imageState.CardByte_marks[size_t(i)] = 255;
        // Emptied in each round, so that the check for "bW" looks at the first bytes of this
        // write: with a box already known, nothing is sent ahead of the opening.
        sim->clearReceived();
        ASSERT_TRUE(boxlink::Write_ext_data("1024", "1279"));
        EXPECT_EQ(boxBytes(1024, 1279), imageBytes(1024, 1279));
        EXPECT_TRUE(sim->receivedBytes().startsWith("bW"));
        EXPECT_EQ(shape(), "Write started T\r\n" + checksum() + "\r\n" +
                               (slave ? "Write finished M&S T" : "Write finished M T"));
        for (int i : {0, 500, 1010, 1500})
            EXPECT_EQ(app().imageState.CardByte_marks[size_t(i)], 255) << i << " waits for the box still";
        EXPECT_EQ(app().imageState.CardByte_marks[1100], 0) << "the box took it";
        EXPECT_FALSE(port().portOpen());
        EXPECT_FALSE(app().link.Box_write_busy);
        EXPECT_FALSE(app().link.Box_write_error);
    }
}

// Failure of the whole command and loss of the marks are separate things. An acknowledged block
// clears its marks even when the command then ends with "No connection" and returns false; a
// rejected block keeps them and raises the error flag.
TEST_F(ExtDataWrite, ABoxNeverIdentifiedOrRejectingIsReportedAborted) {
    struct Case {
        const char *what;
        QByteArray ack; // the box's answer to the block
        QString lines;  // between the checksum and "Write aborted "
        bool writeError;
    };
    const Case cases[] = {
        {"took it, never identified", "&", "No connection \r\n", false},
        {"rejected", "E", "Write bin error \r\n", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The writeError column also serves as the connection state: the rejected case runs with a
        // known box, so its abort comes from the "E" and not from a missing identification.
        app().link.Box_connected = c.writeError;
        app().link.Box_write_error = false;
        app().imageState.CardByte_marks.fill(255);
        sim->with([&](Box &b) { b.packetAcks = {c.ack}; });
        EXPECT_FALSE(boxlink::Write_ext_data("1024", "1279"));
        EXPECT_EQ(shape(), "Write started T\r\n" + checksum() + "\r\n" + c.lines + "Write aborted T\r\n");
        EXPECT_EQ(app().link.Box_write_error, c.writeError);
        // Byte 100 is outside the written range and keeps its mark in both cases; byte 1200 is
        // inside and follows the box's answer.
        EXPECT_EQ(app().imageState.CardByte_marks[100], 255);
        EXPECT_EQ(app().imageState.CardByte_marks[1200], c.writeError ? 255 : 0);
        EXPECT_FALSE(port().portOpen());
        EXPECT_FALSE(app().link.Box_write_busy);
    }
}

// In each of these cases the report holds the start and the abort and no checksum line, and the
// box receives no byte.
TEST_F(ExtDataWrite, RefusedBeforeTheBoxIsContacted) {
    struct Case {
        const char *what;
        const char *first, *last;
        std::function<void()> setUp;
    };
    auto &link = app().link;
    const Case cases[] = {
        {"from after to", "1279", "1024", [] {}},
        {"beyond the image", "2000", "2048", [] {}},
        {"not a number", "10x", "20", [] {}},
        {"another transfer holds the port", "1024", "1279", [&] { link.Box_read_busy = true; }},
        {"logging holds the port", "1024", "1279", [&] { link.Logging_busy = true; }},
        {"the port does not open", "1024", "1279", [&] { app().core.COM_port = 9; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        link.Box_connected = true;
        // Each case starts from a state in which the write could go through, and only then does
        // setUp put its one obstacle in place. Without this reset the busy flag of an earlier case
        // would also refuse the later ones and hide what they test.
        link.Box_read_busy = link.Logging_busy = false;
        app().core.COM_port = kSimCom;
        c.setUp();
        sim->clearReceived();
        EXPECT_FALSE(boxlink::Write_ext_data(c.first, c.last));
        EXPECT_EQ(shape(), "Write started T\r\nWrite aborted T\r\n");
        EXPECT_EQ(sim->receivedBytes(), "");
        EXPECT_FALSE(link.Box_write_busy);
        EXPECT_FALSE(port().portOpen());
    }
}

} // namespace
