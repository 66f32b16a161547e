#include "core/TextFunctions.h"

#include "core/Context.h"
#include "core/CoreState.h"
#include "core/ErrorScope.h"
#include "core/Notes.h"

namespace core {
namespace {

// 1-based position of the first occurrence at or after `from` (1-based), 0 when none.
qsizetype position(const QString &text, const QString &what, qsizetype from = 1) {
    if (what.isEmpty()) return 0;
    return text.indexOf(what, from - 1, Qt::CaseSensitive) + 1;
}

// The first of Tab, ";" and CR (in that order of preference) at or after `from`.
qsizetype fieldEnd(const QString &line, qsizetype from) {
    for (const QString &end : {QStringLiteral("\t"), QStringLiteral(";"), QStringLiteral("\r")})
        if (qsizetype p = position(line, end, from)) return p;
    return 0;
}

} // namespace

QString Text_between(const QString &text, const QString &startMarker, const QString &endMarker) {
    const qsizetype s = position(text, startMarker);
    const qsizetype e = position(text, endMarker);
    if (s > 0 && e > s) return text.mid(s, e - s - 1);
    if (s == 0 && e > 0) return text.left(e - 1);
    if (e == 0 && s > 0) return text.mid(s);
    return {};
}

void Extract_Data(const QString &line, int n, QString &out) {
    ErrorScope es("Extract data");
    es.step([&] {
        out.clear();
        if (n < 1) return;
        qsizetype start = 1;
        for (int tab = 1; tab < n; ++tab) {
            const qsizetype p = position(line, QStringLiteral("\t"), start);
            if (p == 0) {
                if (core::state().Debug_mode)
                    core::messages().show("Did not find ", platform::Buttons::Ok, platform::Icon::None,
                                          "WARNING");
                return;
            }
            start = p + 1;
        }
        const qsizetype end = fieldEnd(line, start);
        if (end == 0) {
            appendNote("Did not find data no:" + QString::number(n) + "\r\n");
            return;
        }
        out = line.mid(start - 1, end - start);
    });
}

int16_t Hex_digit_value(const QString &text) {
    if (text.isEmpty()) return 0;
    const char16_t u = text[0].unicode();
    const int c = u <= 0xFF ? int(u) : int('?'); // the character's code in the 8-bit code page
    int value = c - 48;
    if (c > 60) value -= 7;
    if (c > 80) value -= 32;
    return int16_t(value);
}

int16_t Hex_byte_value(const QString &text) {
    return int16_t(16 * Hex_digit_value(text.left(1)) + Hex_digit_value(text.mid(1, 1)));
}

QString Binary_string(int n) {
    // Halving a negative number never reaches 0; such a value has no digits here.
    if (n <= 0) return {};
    QString digits;
    for (; n > 0; n /= 2)
        digits.prepend(QChar(u'0' + n % 2));
    return digits;
}

} // namespace core
