/*
 * Applies one key code at a time to a cell's text; the caller keeps the text and the replace flag
 * between keys.
 */
#include "core/KeyEdit.h"

namespace core {
namespace {

int digitOf(int key) {
    // Keys 53 and 101 both give 5; -1 marks a non-digit, since 0 is a digit.
    if (key >= 48 && key <= 57) return key - 48;
    if (key >= 96 && key <= 105) return key - 96;
    return -1;
}

bool isMinus(int key) {
    return key == 109 || key == 189;
}
bool isDecimal(int key) {
    return key == 110 || key == 188 || key == 190;
}

} // namespace

bool isKeyEditKey(int key) {
    return digitOf(key) >= 0 || key == 8 || key == 46 || isMinus(key) || isDecimal(key);
}

QString KeyEdit(int key, QString &text, bool &replace) {
    if (const int digit = digitOf(key); digit >= 0) {
        const QChar c(u'0' + digit);
        if (replace)
            text = c;
        else
            text += c;
        replace = false;
    } else if (key == 8) {
        // On an empty text this removes nothing, but replacing still ends.
        text.chop(1);
        replace = false;
    } else if (key == 46) {
        text.clear();
    } else if (isMinus(key)) {
        // A minus discards the text: "12" becomes "-".
        text = QStringLiteral("-");
        replace = false;
    } else if (isDecimal(key)) {
        // One separator per number, whichever of the two it is.
        if (!text.contains(u'.') && !text.contains(u',')) text += u',';
    }
    return text;
}

} // namespace core
