#include "core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/ErrorScope.h"

namespace core {
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Scans a number starting at `pos` (no blanks skipped). Returns the index after the
// number, or -1 when no number starts there; `value` gets the number (0 when it is
// beyond the double range, `inRange` then false).
qsizetype scanNumber(const QString &text, qsizetype pos, double &value, bool &inRange,
                     bool commaIsPoint = false) {
    // The number as C text: "[-]whole[.fraction][e[+-]digits]". Numbers of a usual length
    // are put together on the stack: a file's thousands of numbers cost no allocation.
    constexpr qsizetype kOnStack = 64;
    char stack[kOnStack];
    std::string heap;
    qsizetype length = 0;
    const auto put = [&](char c) {
        if (length < kOnStack) {
            stack[length++] = c;
            return;
        }
        if (heap.empty()) heap.assign(stack, size_t(kOnStack));
        heap += c;
        ++length;
    };
    qsizetype i = pos;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') put('-');
        ++i;
    }
    const qsizetype wholeStart = i;
    while (i < n && isDigit(text[i]))
        ++i;
    const qsizetype wholeEnd = i;
    qsizetype fractionStart = i, fractionEnd = i;
    if (i < n && (text[i] == u'.' || (commaIsPoint && text[i] == u','))) {
        fractionStart = ++i;
        while (i < n && isDigit(text[i]))
            ++i;
        fractionEnd = i;
    }
    if (wholeStart == wholeEnd && fractionStart == fractionEnd) return -1;
    if (wholeStart == wholeEnd) put('0');
    for (qsizetype w = wholeStart; w < wholeEnd; ++w)
        put(char(text[w].unicode()));
    if (fractionStart < fractionEnd) {
        put('.');
        for (qsizetype f = fractionStart; f < fractionEnd; ++f)
            put(char(text[f].unicode()));
    }
    // An exponent counts only when digits follow; "12e" reads as 12.
    bool negativeExponent = false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        const bool sign = j < n && (text[j] == u'+' || text[j] == u'-');
        if (sign) ++j;
        if (j < n && isDigit(text[j])) {
            put('e');
            if (sign) {
                negativeExponent = text[i + 1] == u'-';
                put(char(text[i + 1].unicode()));
            }
            while (j < n && isDigit(text[j]))
                put(char(text[j++].unicode()));
            i = j;
        }
    }
    const char *ascii = heap.empty() ? stack : heap.data();
    double v = 0;
    auto result = std::from_chars(ascii, ascii + length, v);
    // Too small to hold is still a number (0); too large is none.
    const bool tooSmall = result.ec == std::errc::result_out_of_range && negativeExponent;
    if (tooSmall) v = 0;
    inRange = (result.ec == std::errc() || tooSmall) && std::isfinite(v);
    value = inRange ? (v == 0 ? 0.0 : v) : 0.0;
    return i;
}

// A finite double as its 15 significant decimal digits and the power of ten of the
// first digit: value = d0.d1d2... x 10^exponent.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

Decimal decompose(double x) {
    // "-1.23400000000000e+02": the digits and the exponent are read in place; fifteen
    // digits fit the string without an allocation.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    const char *p = buf;
    Decimal d;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    const char *end = r.ptr;
    const char *e = std::find(p, end, 'e');
    d.digits.reserve(size_t(e - p));
    d.digits += *p;
    if (p + 1 < e) d.digits.append(p + 2, size_t(e - (p + 2)));
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, d.exponent);
    return d;
}

enum class Tie { Even, AwayFromZero };

// |x| x 10^decimals rounded to a whole number, as a digit string.
std::string scaledDigits(const Decimal &d, int decimals, Tie tie) {
    const long n = long(d.digits.size());
    const long k = long(d.exponent) + decimals; // index of the last digit kept
    if (k >= n - 1) return d.digits + std::string(size_t(k - (n - 1)), '0');
    if (k < -1) return "0";
    std::string kept = d.digits.substr(0, size_t(k + 1));
    const char r = d.digits[size_t(k + 1)];
    bool restZero = true;
    for (size_t i = size_t(k + 2); i < d.digits.size(); ++i)
        restZero = restZero && d.digits[i] == '0';
    bool up;
    if (r != '5') {
        up = r > '5';
    } else if (!restZero || tie == Tie::AwayFromZero) {
        up = true;
    } else {
        const int last = kept.empty() ? 0 : kept.back() - '0';
        up = last % 2 == 1;
    }
    if (kept.empty()) kept = "0";
    if (up) {
        long i = long(kept.size()) - 1;
        while (i >= 0 && kept[size_t(i)] == '9')
            kept[size_t(i--)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[size_t(i)];
    }
    return kept;
}

// The rounded value as fixed-point text with `decimals` decimals.
std::string roundedText(double x, int decimals, Tie tie) {
    if (decimals < 0) decimals = 0;
    const Decimal d = decompose(x);
    std::string digits = scaledDigits(d, decimals, tie);
    if (digits.size() < size_t(decimals) + 1) digits.insert(0, size_t(decimals) + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - size_t(decimals));
    const size_t firstNonZero = whole.find_first_not_of('0');
    whole = firstNonZero == std::string::npos ? "0" : whole.substr(firstNonZero);
    std::string text = whole;
    if (decimals > 0) text += "." + digits.substr(digits.size() - size_t(decimals));
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    return (d.negative && !zero ? "-" : "") + text;
}

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

double roundWith(double x, int decimals, Tie tie) {
    if (!std::isfinite(x)) return x;
    if (decimals < 0) decimals = 0;
    // Away from a half the scaled binary value lies on the same side of it as the
    // fifteen-digit form (which is at most 5e-15 of it away): its nearest whole number
    // is the rounding, exact below 2^53, and dividing it back is the nearest double.
    if (decimals <= 15) {
        const double p = kPowersOfTen[decimals];
        const double s = x * p;
        if (std::fabs(s) < 1e14) {
            double whole = double(int64_t(s));
            if (whole > s) whole -= 1;
            const double fraction = s - whole;
            if (std::fabs(fraction - 0.5) > std::fabs(s) * 1e-13 + 1e-12) {
                const double r = whole + double(fraction > 0.5);
                const double v = decimals == 0 ? r : r / p;
                return v == 0 ? 0.0 : v;
            }
        }
    }
    // As roundedText, read back, without its text: the fifteen digits d0.d1...d14 x 10^e
    // kept up to d(k), k = e + decimals, make the whole number K, the value K x 10^-decimals.
    char buf[64];
    const auto printed = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    const char *end = printed.ptr;
    const bool negative = buf[0] == '-';
    const char *p = buf + (negative ? 1 : 0);
    char digits[15];
    digits[0] = p[0];
    std::copy(p + 2, p + 16, digits + 1);
    int exponent = 0;
    const char *e = p + 16; // "e+02"
    std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), end, exponent);
    const long k = long(exponent) + decimals;
    double v = 0;
    if (k >= 14) {
        // Every digit is kept: the value is the fifteen digits themselves.
        std::from_chars(buf, end, v);
    } else if (k >= -1) {
        char text[40];
        char *out = text;
        if (negative) *out++ = '-';
        *out++ = '0'; // room for a carry
        for (long i = 0; i <= k; ++i)
            *out++ = digits[i];
        const char r = digits[k + 1];
        bool restZero = true;
        for (long i = k + 2; i < 15; ++i)
            restZero = restZero && digits[i] == '0';
        bool up;
        if (r != '5')
            up = r > '5';
        else if (!restZero || tie == Tie::AwayFromZero)
            up = true;
        else
            up = k >= 0 && (digits[k] - '0') % 2 == 1;
        if (up) {
            char *i = out - 1;
            while (*i == '9')
                *i-- = '0';
            ++*i;
        }
        *out++ = 'e';
        *out++ = '-';
        out = std::to_chars(out, text + sizeof text, decimals).ptr;
        std::from_chars(text, out, v);
    }
    return v == 0 ? 0.0 : v;
}

uint8_t clampToByte(double v) {
    if (v > 255) v = 255;
    if (v < 0) v = 0;
    return uint8_t(std::floor(v + 0.001));
}

void logByteChkFailure() {
    ErrorScope es("Byte chk");
    es.record(kTypeMismatch);
}

// numberValue, with every "," read as "." where `commaIsPoint`.
double leadingNumber(const QString &text, bool *found, bool commaIsPoint) {
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    double value = 0;
    bool inRange = false;
    const bool got = scanNumber(text, i, value, inRange, commaIsPoint) >= 0;
    if (found) *found = got && inRange;
    return value;
}

} // namespace

double numberValue(const QString &text, bool *found) {
    return leadingNumber(text, found, false);
}

std::optional<double> wholeNumber(const QString &text) {
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    double value = 0;
    bool inRange = false;
    qsizetype end = scanNumber(text, i, value, inRange);
    if (end < 0 || !inRange) return std::nullopt;
    while (end < text.size() && isBlank(text[end]))
        ++end;
    if (end != text.size()) return std::nullopt;
    return value;
}

double Comma_val(const QString &text) {
    // As the text with each "," made "." would read, without making that text.
    return leadingNumber(text, nullptr, true);
}

double val_chk(QString &value) {
    if (value.isEmpty()) return 0;
    const qsizetype comma = value.indexOf(u',');
    if (comma >= 0) value[comma] = u'.';
    return numberValue(value);
}

double val_chk(const QString &value) {
    QString copy = value;
    return val_chk(copy);
}

double val_chk(double value) {
    return numberValue(plainNumber(value));
}

uint8_t byte_chk(double &value) {
    if (std::isnan(value)) {
        // Fails the comparison with 255, as a text that is no number does.
        value = 255;
        logByteChkFailure();
        return 255;
    }
    if (value > 255)
        value = 255;
    else if (value < 0)
        value = 0;
    return clampToByte(value);
}

uint8_t byte_chk(const double &value) {
    double copy = value;
    return byte_chk(copy);
}

uint8_t byte_chk(QString &value) {
    if (value.isEmpty()) {
        value = QStringLiteral("0");
        return 0;
    }
    const std::optional<double> number = wholeNumber(value);
    if (!number) {
        // A text that is no number fails the comparison with 255 and counts as too large.
        value = QStringLiteral("255");
        logByteChkFailure();
        return 255;
    }
    if (*number > 255)
        value = QStringLiteral("255");
    else if (*number < 0)
        value = QStringLiteral("0");
    return clampToByte(*number);
}

uint8_t byte_chk(const QString &value) {
    QString copy = value;
    return byte_chk(copy);
}

double Frac_part(double x) {
    return x - std::floor(x);
}

double roundHalfEven(double x, int decimals) {
    return roundWith(x, decimals, Tie::Even);
}

double roundHalfAway(double x, int decimals) {
    return roundWith(x, decimals, Tie::AwayFromZero);
}

QString formatDecimals(double value, int decimals) {
    if (!std::isfinite(value)) return plainNumber(value);
    // A whole number below 10^15 is exact in fifteen digits: nothing to round.
    if (value == std::trunc(value) && std::fabs(value) < 1e15 && decimals <= 32) {
        char buf[64];
        char *p = buf;
        if (value < 0) *p++ = '-';
        p = std::to_chars(p, buf + 24, int64_t(std::fabs(value))).ptr;
        if (decimals > 0) {
            *p++ = '.';
            p = std::fill_n(p, decimals, '0');
        }
        return QString::fromLatin1(buf, qsizetype(p - buf));
    }
    const std::string text = roundedText(value, decimals, Tie::AwayFromZero);
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

QString formatNumber(double value, const QString &pattern) {
    static const QString patterns[] = {"0", "0.0", "0.00", "0.000"};
    for (int decimals = 0; decimals < 4; ++decimals)
        if (pattern == patterns[decimals]) return formatDecimals(value, decimals);
    return plainNumber(value);
}

QString plainNumber(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    if (value == 0) return QStringLiteral("0");
    Decimal d = decompose(value);
    const size_t last = d.digits.find_last_not_of('0');
    std::string digits = d.digits.substr(0, last + 1);
    const int e = d.exponent;
    std::string text;
    if (e >= 15 || e < -4) {
        text = digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
        const int a = std::abs(e);
        text += std::string("E") + (e < 0 ? "-" : "+") + (a < 10 ? "0" : "") + std::to_string(a);
    } else if (e >= 0) {
        if (digits.size() < size_t(e) + 1) digits.append(size_t(e) + 1 - digits.size(), '0');
        text = digits.substr(0, size_t(e) + 1);
        if (digits.size() > size_t(e) + 1) text += "." + digits.substr(size_t(e) + 1);
    } else {
        text = "0." + std::string(size_t(-e - 1), '0') + digits;
    }
    if (d.negative) text.insert(text.begin(), '-');
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace core
