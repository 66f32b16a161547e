/*
 * Checks the RTF writer and reader, mostly by writing a text and reading it back. Foreign RTF and
 * malformed input go to the reader alone, which answers with no value when it refuses the input.
 */
#include <gtest/gtest.h>

#include "logging/RtfText.h"

namespace {

using logging::readRtf;
using logging::writeRtf;

// The texts hold what the format treats specially: braces, backslashes, lone line breaks and
// characters beyond 7 bits. Losing an escape would change the text read back.
TEST(RtfText, WrittenTextReadsBackTheSame) {
    const QString texts[] = {
        QString(),
        "[readable_settings]\r\nOrvex version: \t\t6.0.81\r\n[end readable_settings]\r\n",
        "braces {a} and \\backslash\\",
        "lone\nline feed, lone\rreturn, end without break",
        QString::fromLatin1("Latin-1: \xe5\xe4\xf6 \xb0"
                            "C \xa0"),
        QString::fromUtf8("beyond: \xe2\x82\xac \xe2\x80\x94 ok"),
        "control words in text: \\par \\tab {\\b bold}",
        QString("C1 controls: ") + QChar(0x80) + QChar(0x85) + QChar(0x9F),
    };
    for (const QString &text : texts) {
        const QByteArray rtf = writeRtf(text);
        EXPECT_TRUE(rtf.startsWith("{\\rtf1")) << text.toStdString();
        for (char c : rtf)
            EXPECT_LT(uchar(c), 0x80) << "RTF is 7-bit";
        EXPECT_EQ(readRtf(rtf), text) << text.toStdString();
    }
}

TEST(RtfText, ReadsThePlainTextOfOtherProgramsRtf) {
    const QByteArray other =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}{\\colortbl ;\\red255\\green0\\blue0;}"
        "{\\*\\generator Writer 1.0;}\\viewkind4\\uc1\\pard\\f0\\fs20 Hello {\\b bold}\\par\r\n"
        "caf\\'e9\\tab x\\u8364?y\\par\r\n}";
    EXPECT_EQ(readRtf(other), QString::fromUtf8("Hello bold\r\ncaf\xc3\xa9\tx\xe2\x82\xacy\r\n"));
    // Bytes of the declared code page that Latin-1 has no printable character for.
    EXPECT_EQ(readRtf("{\\rtf1\\ansi\\ansicpg1252 \\'80 \\'93q\\'94 \\'85}"),
              QString::fromUtf8("\xe2\x82\xac \xe2\x80\x9cq\xe2\x80\x9d \xe2\x80\xa6"));
}

TEST(RtfText, RefusesWhatIsNotRtf) {
    EXPECT_EQ(readRtf("plain text"), std::nullopt);
    EXPECT_EQ(readRtf(""), std::nullopt);
    // An unclosed document is refused whole; the text read so far is not returned.
    EXPECT_EQ(readRtf("{\\rtf1 never closed"), std::nullopt);
    EXPECT_EQ(readRtf("{\\rtf1 a}}"), QString("a")); // the document ends at its closing brace
}

} // namespace
