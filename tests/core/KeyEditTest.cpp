// The cell editor's key rule on virtual-key codes.
#include <gtest/gtest.h>

#include "core/KeyEdit.h"

namespace {

// The flag replace goes in and replaceAfter is what it must be afterwards; key is a virtual-key
// code, so 55 is the digit 7, 105 the keypad 9 and 190 the period key.
struct KeyCase {
    bool replace;
    const char *text;
    int key;
    const char *after;
    bool replaceAfter;
};

TEST(KeyEdit, AppliesOneKeyToTheText) {
    const KeyCase cases[] = {
        // A cell just entered: a digit replaces, the decimal keys and Delete keep the flag.
        {true, "12.5", 55, "7", false},
        {true, "12.5", 190, "12.5", true},
        {true, "12.5", 46, "", true},
        {true, "12.5", 109, "-", false},
        {true, "12", 188, "12,", true},
        {true, "12.5", 8, "12.", false},
        {true, "12.5", 96, "0", false},
        {true, "12.5", 105, "9", false},
        // Extending a text.
        {false, "12", 190, "12,", false},
        {false, "12,", 188, "12,", false},
        {false, "12,", 110, "12,", false},
        {false, "1.5", 190, "1.5", false},
        {false, "12", 48, "120", false},
        {false, "12", 101, "125", false},
        {false, "12", 8, "1", false},
        {false, "", 8, "", false},
        {false, "12", 189, "-", false},
        {false, "-", 51, "-3", false},
        {false, "12", 46, "", false},
        // Keys outside the rule.
        {true, "12.5", 13, "12.5", true},
        {true, "12.5", 65, "12.5", true},
        {true, "12.5", 67, "12.5", true},
        {true, "12.5", 107, "12.5", true},
        {false, "12", 47, "12", false},
        {false, "12", 106, "12", false},
    };
    for (const auto &c : cases) {
        // KeyEdit may change both the text and the flag, so each row works on fresh copies and no
        // row inherits the state another one left.
        QString text = c.text;
        bool replace = c.replace;
        const QString result = core::KeyEdit(c.key, text, replace);
        EXPECT_EQ(result, QString(c.after)) << c.text << " key " << c.key;
        // The new text comes back twice, as the return value and in the caller's variable, and
        // both must match.
        EXPECT_EQ(text, QString(c.after)) << c.text << " key " << c.key;
        // Text and flag change independently: Backspace turns "12.5" into "12." and clears the
        // flag, while Delete empties the text and leaves the flag set.
        EXPECT_EQ(replace, c.replaceAfter) << c.text << " key " << c.key;
    }
}

} // namespace
