/*
 * Reads project files as raw bytes, decides whether they count as text, and rewrites those that do
 * not. The reading functions share readBytes, and textEnd is the one place that knows where text
 * input stops. A repair runs in a fixed order: read the file, write the backup copy, then replace
 * the file, with an early return carrying the error when a step fails.
 */
#include "project/ProjectTextFile.h"

#include <QFile>
#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/ProjectFileFormat.h"

namespace project {

namespace {
constexpr char kEndOfFile = 26;

std::optional<QByteArray> readBytes(const QString &path, QString *error = nullptr) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // readAll cannot report a failure itself and may return part of the file, so the error state
    // is checked before the bytes are accepted.
    if (file.error() != QFileDevice::NoError) {
        if (error) *error = file.errorString();
        return std::nullopt;
    }
    return bytes;
}
} // namespace

namespace {
// Where text input stops: the first NUL or end-of-file byte, else the end. One pass
// for both bytes: a project file is megabytes.
qsizetype textEnd(const QByteArray &bytes) {
    const char *p = bytes.constData();
    const qsizetype n = bytes.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i nul = _mm_setzero_si128(), eof = _mm_set1_epi8(kEndOfFile);
    auto stops = [&](qsizetype at) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + at));
        return _mm_or_si128(_mm_cmpeq_epi8(v, nul), _mm_cmpeq_epi8(v, eof));
    };
    // This loop only learns that a stop byte lies somewhere in the 64 bytes. It breaks without
    // moving i, so the 16-byte loop below can find the exact place.
    for (; i + 64 <= n; i += 64) {
        const __m128i any =
            _mm_or_si128(_mm_or_si128(stops(i), stops(i + 16)), _mm_or_si128(stops(i + 32), stops(i + 48)));
        if (_mm_movemask_epi8(any)) break;
    }
    // The lowest set bit of the mask is the first stop byte. For one at byte 70, i is 64 and bit 6
    // is set, which gives 70.
    for (; i + 16 <= n; i += 16)
        if (const int m = _mm_movemask_epi8(stops(i))) return i + std::countr_zero(unsigned(m));
#endif
    // Takes the last bytes that do not fill 16, or the whole input where SSE2 is not available.
    for (; i < n; ++i)
        if (p[i] == '\0' || p[i] == kEndOfFile) return i;
    return n;
}
} // namespace

QByteArray textInput(const QByteArray &bytes) {
    const qsizetype end = textEnd(bytes);
    return end == bytes.size() ? bytes : bytes.left(end);
}

bool readableAsText(const QByteArray &bytes) {
    return textEnd(bytes) == bytes.size();
}

std::optional<QByteArray> readFileBytes(const QString &path) {
    return readBytes(path);
}

std::optional<QByteArray> readTextBytes(const QString &path) {
    std::optional<QByteArray> bytes = readBytes(path);
    if (!bytes || !readableAsText(*bytes)) return std::nullopt;
    return bytes;
}

std::optional<QString> readTextFile(const QString &path) {
    const std::optional<QByteArray> bytes = readTextBytes(path);
    if (!bytes) return std::nullopt;
    return QString::fromLatin1(*bytes);
}

QString repairingCopyPath(const QString &path) {
    return path + QStringLiteral("_repairing_copy.vpj");
}
QString repairedPath(const QString &path) {
    return path + QStringLiteral("_repaired.vpj");
}

QByteArray repairedText(const QByteArray &bytes) {
    // The bytes that stop text input go; the lines behind them are as much the user's.
    QByteArray input = bytes;
    // Removed before the lines are split, so a CR and LF with a NUL between them become one line
    // end instead of two.
    input.removeIf([](char c) { return c == '\0' || c == kEndOfFile; });
    QByteArray out;
    out.reserve(input.size() + 64);
    qsizetype start = 0;
    while (start < input.size()) {
        qsizetype cr = input.indexOf('\r', start);
        // A last line without a CR runs to the end and still gets its CR LF; start then passes the
        // size and the loop ends. An LF without a CR before it stays inside its line.
        if (cr < 0) cr = input.size();
        out.append(input.constData() + start, cr - start);
        out.append("\r\n");
        start = cr + 1;
        if (start < input.size() && input[start] == '\n') ++start;
    }
    return out;
}

RepairOutcome repairTextFile(const QString &path) {
    RepairOutcome r;
    const std::optional<QByteArray> found = readBytes(path, &r.error);
    if (!found) return r;
    r.foundLength = found->size();

    if (!core::writeFileReplacing(repairingCopyPath(path), *found + "\r\n", &r.error)) return r;

    const QByteArray repaired = repairedText(*found);
    // Counted without the extra CR LF that is written to the file below, so it matches the text
    // handed back.
    r.repairedLength = repaired.size();
    if (!core::writeFileReplacing(path, repaired + "\r\n", &r.error)) return r;
    // An intermediate file a broken earlier run may have left behind.
    QFile::remove(repairedPath(path));

    r.text = repaired;
    r.ok = true;
    return r;
}

} // namespace project
