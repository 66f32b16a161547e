// The image write and the log-memory write share one handshake and part ways only in
// its values: the image write stops at a silent "b", the log-memory write still sends
// "X"; each names a missing answer in its own words, the log write with the piece
// number first, and the failure line replaces the earlier notes.
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "link/BlockWrite.h"
#include "link/LogConfigWrite.h"
#include "support/LinkFixture.h"

namespace {

using boxsim::Box;
using boxsim::Fault;

class BlockHandshakes : public testing_support::LinkFixture {
protected:
    BlockHandshakes() {
        app().core.COM_port = kSimCom;
        app().core.Debug_mode = true;
        openPort();
    }
};

TEST_F(BlockHandshakes, EachWriteMeetsAMissingAnswerItsOwnWay) {
    const struct {
        const char *what;
        bool logWrite;
        Fault fault;
        // What the box received.
        QByteArray sent;
        QString traceStart;
        // The debug-mode box's first line.
        QString box;
    } cases[] = {
        {"image, silent b", false, Fault::silent('b'), "b", "Write bW error, no b \r\n",
         "Write bW error. Timeout/not b char"},
        {"image, short W", false, Fault::shortReply('W', 5), "bW", "Write bW error, no W ",
         "Write bW error. Timeout/not 6 char"},
        // The box left out of the block stays silent to "X" as well.
        {"log memory, silent b", true, Fault::silent('b'), "bX", "0Write bX error \r\n",
         "0Write bX error. Timeout / not 6 char"},
        {"log memory, short X", true, Fault::shortReply('X', 3), "bX", "0Write bX error X-O\r\n",
         "0Write bX error. Timeout / not 6 char"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        sim->with([&](Box &b) {
            b.faults = {c.fault};
            // Out of the block a short answer left it waiting for.
            b.setMode(boxsim::Mode::Plain);
        });
        sim->clearReceived();
        fakes->messages->shown.clear();
        QString trace = "earlier notes\r\n";
        EXPECT_FALSE(c.logWrite ? boxlink::Write_binX(trace) : boxlink::Write_bin(0, 1010, trace));
        EXPECT_EQ(sim->receivedBytes(), c.sent);
        EXPECT_TRUE(trace.startsWith(c.traceStart)) << trace.toStdString();
        const QStringList boxes = fakes->messages->texts();
        ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
        EXPECT_EQ(boxes[0].section("\r\n", 0, 0), c.box);
    }
}

} // namespace
