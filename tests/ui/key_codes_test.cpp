// Qt key events as the window system's key codes and key characters.
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "ui/qt/Binders.h"

namespace {

using ui::qt::keyCharOf;
using ui::qt::keyCodeOf;

// Each row builds one Qt key press and checks two translations of it: keyCodeOf, which tells
// keypad digits from the main ones, and keyCharOf, the character typed. The two are checked
// separately, because a key can have a code and no character, or a character and code 0.
struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *text;
    int code;
    int character;
};

TEST(KeyCodes, QtKeyEventsBecomeKeyCodesAndCharacters) {
    const auto none = Qt::NoModifier, pad = Qt::KeypadModifier, ctrl = Qt::ControlModifier,
               shift = Qt::ShiftModifier;
    // Code 0 stands for no key code, character -1 for no character. Keypad digits count from 96,
    // so keypad 5 is 101, while the main digits have their ASCII codes. Ctrl with a letter gives
    // the letter's code less 64, so V is 86 - 64 = 22.
    const KeyCase cases[] = {
        {Qt::Key_0, none, "0", 48, '0'},
        {Qt::Key_9, none, "9", 57, '9'},
        {Qt::Key_0, pad, "0", 96, '0'},
        {Qt::Key_5, pad, "5", 101, '5'},
        {Qt::Key_9, pad, "9", 105, '9'},
        {Qt::Key_Minus, none, "-", 189, '-'},
        {Qt::Key_Minus, pad, "-", 109, '-'},
        {Qt::Key_Period, none, ".", 190, '.'},
        {Qt::Key_Comma, none, ",", 188, ','},
        {Qt::Key_Period, pad, ".", 110, '.'},
        {Qt::Key_Comma, pad, ",", 110, ','},
        {Qt::Key_Return, none, "\r", 13, 13},
        {Qt::Key_Enter, pad, "\r", 13, 13},
        {Qt::Key_Backspace, none, "\b", 8, 8},
        {Qt::Key_Delete, none, "", 46, -1},
        {Qt::Key_Delete, pad, "", 46, -1},
        {Qt::Key_A, none, "a", 65, 'a'},
        {Qt::Key_A, shift, "A", 65, 'A'},
        {Qt::Key_Z, none, "z", 90, 'z'},
        {Qt::Key_O, none, "o", 79, 'o'},
        // Ctrl+C and Ctrl+V: their control characters whatever text the platform gives.
        {Qt::Key_C, ctrl, "\x03", 67, 3},
        {Qt::Key_C, ctrl, "c", 67, 3},
        {Qt::Key_C, ctrl, "", 67, 3},
        {Qt::Key_V, ctrl, "\x16", 86, 22},
        {Qt::Key_V, ctrl, "", 86, 22},
        {Qt::Key_7, ctrl, "", 55, -1},
        {Qt::Key_Left, none, "", 37, -1},
        {Qt::Key_F1, none, "", 112, -1},
        {Qt::Key_Plus, pad, "+", 107, '+'},
        {Qt::Key_Eacute, none, "\xe9", 0, 0xE9},
        {Qt::Key_unknown, none, "", 0, -1},
    };
    for (const auto &c : cases) {
        // Latin-1 turns the byte \xe9 into the one character 0xE9; as UTF-8 that byte alone would
        // be invalid.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromLatin1(c.text));
        EXPECT_EQ(keyCodeOf(event), c.code) << std::hex << int(c.key) << " " << int(c.modifiers);
        EXPECT_EQ(keyCharOf(event), c.character) << std::hex << int(c.key) << " " << int(c.modifiers);
    }
}

} // namespace
