// Box information replies whose serial field is a number no serial can be.
#include <gtest/gtest.h>

#include "link/InfoReply.h"

namespace {

TEST(InfoReplyFaults, ASerialBeyondAWholeNumberCountsAsZero) {
    const std::pair<const char *, const char *> cases[] = {
        {"9e99 ", "0"},
        {"1e19 ", "0"},
        {"-1e19", "0"},
        {"1e400", "0"},
        {"9e18 ", "9000000000000000000"}, // the largest that still fits
        {"1e3  ", "1000"},
        {"00042", "42"},
    };
    for (const auto &[field, serial] : cases) {
        SCOPED_TRACE(field);
        EXPECT_EQ(boxlink::serialNumberText(field), serial);
        const QString reply = QStringLiteral("VELMORARX30\r\nFW:2.05\r\nSerial : ") + field +
                              "\r\nSC ID:211\r\nStatus:00102\r\n";
        EXPECT_EQ(boxlink::parseInfoReply(reply).serial, serial);
    }
}

} // namespace
