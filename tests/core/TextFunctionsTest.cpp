/*
 * Checks the text helpers that cut a piece out between markers, take a field from a Tab-separated
 * row, and convert hex and binary digits. The marker and digit functions are tested on plain
 * values. Field extraction needs the application fixture, since its failures show up elsewhere: as
 * a message box in debug mode or as a line in the main window's transfer log.
 */
#include <gtest/gtest.h>

#include "core/CoreState.h"
#include "core/TextFunctions.h"
#include "mainwin/MainWindowParts.h"
#include "support/AppFixture.h"
#include "ui/TextBox.h"

using namespace core;

namespace {

TEST(TextBetween, FollowsTheMarkerRules) {
    // The byte A3 has to become a single character, so the text is read as Latin-1; a plain
    // literal would be taken as UTF-8, where that byte alone is invalid.
    const QString preset = QString::fromLatin1("68000000<Sport>@1,2$x!y\xA3");
    const QString pound = QString::fromLatin1("\xA3");
    // An empty marker counts as not found: with "" as start the result runs from the beginning of
    // the text, as in "68000000" before "<".
    const std::tuple<QString, QString, QString, QString> cases[] = {
        {preset, "<", ">", "Sport"},
        {preset, "", "<", "68000000"},
        {preset, "!", pound, "y"},
        {preset, ">", "$", "@1,2"},
        {preset, "$", "!", "x"},
        {"abc>def", "<", ">", "abc"}, // no start marker: the text before the end marker
        {"abc>def", "", ">", "abc"},
        {"ab<cd", "<", ">", "cd"}, // no end marker: the text after the start marker
        {"ab<cd", "<", "", "cd"},
        {"ab<", "<", ">", ""},
        {"a>b<c", "<", ">", ""}, // end marker before the start marker
        {"abc", "<", ">", ""},
        {"", "<", ">", ""},
        {"<>", "<", ">", ""},
        {"x<<a>>", "<", ">", "<a"}, // first occurrences only
        {"A<b>", "a", ">", "A<b"},  // exact case: "a" is not found
        {"k[ab]]c", "[a", "]]", "ab"},
    };
    for (const auto &[text, start, end, expected] : cases)
        EXPECT_EQ(Text_between(text, start, end), expected)
            << text.toStdString() << " | " << start.toStdString();
}

class ExtractData : public testing_support::AppFixture {
protected:
    // The output starts with a leftover text, so an expected "" proves that Extract_Data clears it
    // and does not just leave it alone.
    QString field(const QString &line, int n) {
        QString out = "previous";
        Extract_Data(line, n, out);
        return out;
    }
    QString debugText() { return mainwin::MainWindowParts{}.transferLog().text(); }
};

TEST_F(ExtractData, FieldsOfATabSeparatedRow) {
    // A Tab ahead ends the field and makes a semicolon part of it, so field 1 of "x;y\tz;" is
    // "x;y". Without a further Tab, the semicolon or carriage return ends it. Field numbers below
    // 1 give an empty text and no message.
    const std::tuple<QString, int, QString> cases[] = {
        {"a\tb\tc;", 1, "a"},     {"a\tb\tc;", 2, "b"}, {"a\tb\tc;", 3, "c"}, {"a;b", 1, "a"},
        {"a\t\tc;", 2, ""},       {"a\tb\r", 2, "b"},   {"ab\r", 1, "ab"},    {"x;y\tz;", 1, "x;y"},
        {"a\tb;c\td;", 2, "b;c"}, {"a\tb\tc;", 0, ""},  {"a\tb\tc;", -1, ""},
    };
    for (const auto &[line, n, expected] : cases)
        EXPECT_EQ(field(line, n), expected) << line.toStdString() << n;
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST_F(ExtractData, MissingFieldWarnsOnlyInDebugMode) {
    EXPECT_EQ(field("a\tb\tc;", 4), "");
    EXPECT_EQ(field("a;b", 2), ""); // only a Tab starts a further field
    EXPECT_TRUE(fakes->messages->shown.empty());

    app().core.Debug_mode = true;
    EXPECT_EQ(field("a\tb\tc;", 4), "");
    // One message in total shows that the two calls before debug mode stayed silent.
    ASSERT_EQ(fakes->messages->shown.size(), 1u);
    EXPECT_EQ(fakes->messages->shown[0].text, "Did not find ");
    EXPECT_EQ(fakes->messages->shown[0].title, "WARNING");
}

TEST_F(ExtractData, FieldWithoutEndIsLoggedInTheTransferLog) {
    // Loading the main window may show start-up messages of its own; only what
    // follows is this test's.
    mainwin::MainWindowParts{}.transferLog().setText("");
    fakes->messages->shown.clear();
    // The last field has neither a semicolon nor a carriage return after it, so it comes back
    // empty, not as "b", and its number is logged.
    EXPECT_EQ(field("a\tb", 2), "");
    EXPECT_EQ(field("abc", 1), "");
    EXPECT_EQ(debugText(), "Did not find data no:2\r\nDid not find data no:1\r\n");
    EXPECT_TRUE(fakes->messages->shown.empty());
}

TEST(HexDigits, ValueOfTheFirstCharacter) {
    // The rows beyond the hex digits pin down the arithmetic on the character code: 48 is
    // subtracted up to "<" (60 gives 12), 55 from "=" to "P" (61 gives 6) and 87 from "Q" on (81
    // gives -6).
    const std::pair<QString, int> digits[] = {
        {"0", 0}, {"9", 9},    {"A", 10}, {"F", 15}, {"a", 10}, {"f", 15}, {"G", 16}, {" ", -16},
        {"", 0},  {"7xyz", 7}, {"@", 9},  {"<", 12}, {"=", 6},  {"P", 25}, {"Q", -6},
    };
    for (const auto &[text, value] : digits)
        EXPECT_EQ(Hex_digit_value(text), value) << text.toStdString();

    // The first two characters count, the first one sixteen times: "68000000" gives 6 * 16 + 8 =
    // 104. A missing second digit counts as 0, so "6" gives 96.
    const std::pair<QString, int> bytes[] = {
        {"68000000", 104}, {"FF", 255}, {"ff", 255}, {"6", 96}, {"", 0}, {"0A", 10}, {"C9", 201},
    };
    for (const auto &[text, value] : bytes)
        EXPECT_EQ(Hex_byte_value(text), value) << text.toStdString();
}

TEST(BinaryString, DigitsWithoutLeadingZeros) {
    const std::pair<int, const char *> cases[] = {
        {6, "110"},
        {0, ""},
        {5, "101"},
        {16, "10000"},
        {1, "1"},
        {255, "11111111"},
        {32767, "111111111111111"},
        {-1, ""},
        {-16, ""}, // a character below "0" in a preset flag: no digits, never a hang
    };
    for (const auto &[n, text] : cases)
        EXPECT_EQ(Binary_string(n), QString(text)) << n;
}

} // namespace
