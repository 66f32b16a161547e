#include "link/InfoReply.h"

#include <cmath>
#include <optional>

#include "core/Numbers.h"
#include "core/TextFunctions.h"

namespace boxlink {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// `length` characters starting `offset` after the marker; empty without the marker.
QString fixedField(const QString &reply, const QString &marker, int offset, int length) {
    const qsizetype at = reply.indexOf(marker);
    return at < 0 ? QString() : reply.mid(at + offset, length);
}

// From `offset` after the marker up to the first line end at or after that point.
QString lineField(const QString &reply, const QString &marker, int offset) {
    const qsizetype at = reply.indexOf(marker);
    if (at < 0) return {};
    const qsizetype start = at + offset;
    const qsizetype end = reply.indexOf(kLineEnd, start);
    return end < 0 ? QString() : reply.mid(start, end - start);
}

// The value rounded to a whole number; nothing when that number is beyond a 64-bit
// integer (a garbled "9e99" must not reach the conversion).
std::optional<long long> wholeValue(const QString &text) {
    const double whole = core::roundHalfEven(core::numberValue(text));
    constexpr double kLimit = 9223372036854775808.0; // 2^63
    if (!std::isfinite(whole) || whole < -kLimit || whole >= kLimit) return std::nullopt;
    return static_cast<long long>(whole);
}

} // namespace

QString serialNumberText(const QString &field) {
    if (field.size() >= 5 && field[4] == QLatin1Char('h'))
        return QString::number(256 * core::Hex_byte_value(field.left(2)) +
                               core::Hex_byte_value(field.mid(2, 2)));
    return QString::number(wholeValue(field).value_or(0));
}

bool engineRunningFrom(const QString &status2) {
    return wholeValue(status2).value_or(0) % 2 != 0;
}

InfoFields parseInfoReply(const QString &reply) {
    InfoFields f;
    f.firmware = lineField(reply, QStringLiteral("FW"), 3);
    f.model = lineField(reply, kMakerMarker, 7);
    const QString serial = fixedField(reply, QStringLiteral("Serial"), 9, 5);
    f.serial = serial.isEmpty() ? QStringLiteral("0") : serialNumberText(serial);
    f.datasetId = fixedField(reply, QStringLiteral("SC ID"), 6, 3);
    f.status1 = fixedField(reply, QStringLiteral("Status"), 7, 3);
    f.status2 = fixedField(reply, QStringLiteral("Status"), 10, 2);
    if (f.status2 == kLineEnd) {
        f.status2.clear();
        f.engineRunning = false;
    } else {
        f.engineRunning = engineRunningFrom(f.status2);
    }
    f.slave = reply.contains(QLatin1String("Slave present"));
    f.smartcard = reply.contains(QLatin1String("Smartcard present"));
    f.modeText = reply.contains(QLatin1String("Master")) ? QStringLiteral("Master mode")
                                                         : QStringLiteral("Slave mode");
    return f;
}

} // namespace boxlink
