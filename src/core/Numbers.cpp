#include "core/Numbers.h"

#include <charconv>
#include <cmath>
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
qsizetype scanNumber(const QString &text, qsizetype pos, double &value, bool &inRange) {
    std::string ascii;
    qsizetype i = pos;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-') ascii += '-';
        ++i;
    }
    std::string whole, fraction;
    bool point = false;
    while (i < n && isDigit(text[i]))
        whole += char(text[i++].unicode());
    if (i < n && text[i] == u'.') {
        point = true;
        ++i;
        while (i < n && isDigit(text[i]))
            fraction += char(text[i++].unicode());
    }
    if (whole.empty() && fraction.empty()) return -1;
    ascii += whole.empty() ? std::string("0") : whole;
    if (point && !fraction.empty()) ascii += "." + fraction;
    // An exponent counts only when digits follow; "12e" reads as 12.
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        std::string exponent = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-')) exponent += char(text[j++].unicode());
        if (j < n && isDigit(text[j])) {
            while (j < n && isDigit(text[j]))
                exponent += char(text[j++].unicode());
            ascii += exponent;
            i = j;
        }
    }
    double v = 0;
    auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    // Too small to hold is still a number (0); too large is none.
    const bool tooSmall =
        result.ec == std::errc::result_out_of_range && ascii.find("e-") != std::string::npos;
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
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
    std::string s(buf, r.ptr); // "-1.23400000000000e+02"
    Decimal d;
    size_t i = 0;
    if (s[0] == '-') {
        d.negative = true;
        i = 1;
    }
    const size_t e = s.find('e');
    d.digits = s.substr(i, 1) + s.substr(i + 2, e - i - 2);
    d.exponent = std::stoi(s.substr(e + 1));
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

double roundWith(double x, int decimals, Tie tie) {
    if (!std::isfinite(x)) return x;
    const std::string text = roundedText(x, decimals, tie);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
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

} // namespace

double numberValue(const QString &text, bool *found) {
    qsizetype i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    double value = 0;
    bool inRange = false;
    const bool got = scanNumber(text, i, value, inRange) >= 0;
    if (found) *found = got && inRange;
    return value;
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
    QString t = text;
    return numberValue(t.replace(u',', u'.'));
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
    return QString::fromStdString(roundedText(value, decimals, Tie::AwayFromZero));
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
    return QString::fromStdString((d.negative ? "-" : "") + text);
}

} // namespace core
