/*
 * Builds the name, header and end section of a capture file and reads such a text back.
 * readCapture walks the sample lines behind the data marker, stops at the first line that is none
 * and judges the file by what follows; captureFaultText words the result. The end section counts
 * received bytes, not samples, so capturedSamples converts that count before the two are compared.
 * Everything works on texts in memory and keeps no state between calls.
 */
#include "project/CaptureFile.h"

#include <algorithm>

namespace project {
namespace {

const QByteArray kDataMarker = "[Log_Osc_Data]";
const QByteArray kEndMarker = "[End_Log_Osc_Data]";
const QByteArray kRowsLabel = "Number of rows:";
constexpr qsizetype kSampleLine = 5;
// The 11522nd received byte is the first sync byte, and one more follows after every 11520 bytes.
constexpr qint64 kFirstSync = 11522;
constexpr qint64 kSyncSpacing = 11520;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// "000" to "255" and CR LF.
bool isSampleLine(const char *p) {
    // Reads five characters unchecked, so the caller must make sure that many are left.
    if (!isDigit(p[0]) || !isDigit(p[1]) || !isDigit(p[2]) || p[3] != '\r' || p[4] != '\n') return false;
    return (p[0] - '0') * 100 + (p[1] - '0') * 10 + (p[2] - '0') <= 255;
}

// The received-byte count of the end section; nothing when the line is missing or no number.
std::optional<qint64> claimedRows(const QByteArray &text, qsizetype from) {
    const qsizetype label = text.indexOf(kRowsLabel, from);
    if (label < 0) return std::nullopt;
    const qsizetype start = label + kRowsLabel.size();
    qsizetype end = text.indexOf('\r', start);
    if (end < 0) end = text.size();
    bool ok = false;
    // trimmed drops the blanks that captureEnd puts around the number.
    const qint64 rows = text.mid(start, end - start).trimmed().toLongLong(&ok);
    if (!ok || rows < 0) return std::nullopt;
    return rows;
}

QString count(qint64 n) {
    return QString::number(n);
}

} // namespace

QString captureFileName(const QString &date, const QString &time) {
    QString name = QStringLiteral("RX_Osc_file_") + date + '_' + time + QStringLiteral(".vbo");
    // A "/" left in the name would be taken for a folder separator, and Windows allows no ":" in a
    // file name.
    name.replace(':', '-');
    name.replace('/', '-');
    return name;
}

QByteArray captureHeader(const QString &date, const QString &time) {
    return date.toLatin1() + "\r\n" + time.toLatin1() + "\r\n" + kDataMarker + "\r\n";
}

QByteArray captureEnd(long rows) {
    return kEndMarker + "\r\nNumber of rows:  " + QByteArray::number(qlonglong(rows)) + " \r\n";
}

std::optional<CaptureData> findCaptureData(const QByteArray &text) {
    const qsizetype marker = text.indexOf(kDataMarker);
    if (marker < 0) return std::nullopt;
    const qsizetype lineEnd = text.indexOf("\r\n", marker);
    if (lineEnd < 0) return std::nullopt;
    const qsizetype start = lineEnd + 2;
    // The end marker must follow the data marker; one before it would leave a negative length.
    const qsizetype end = text.indexOf(kEndMarker, marker);
    // Also catches a missing end marker (-1) and one on the data marker's own line. An end marker
    // right at start passes and gives a length of 0.
    if (end < start) return std::nullopt;
    return CaptureData{start, end - start};
}

qint64 capturedSamples(qint64 rows) {
    // 11521 bytes hold no sync byte; 11522 hold one and leave 11521 samples; 23042 hold two and
    // leave 23040.
    const qint64 syncs = rows >= kFirstSync ? (rows - kFirstSync) / kSyncSpacing + 1 : 0;
    return rows - syncs;
}

CaptureRead readCapture(const QByteArray &text) {
    CaptureRead r;
    const qsizetype marker = text.indexOf(kDataMarker);
    const qsizetype lineEnd = marker < 0 ? -1 : text.indexOf("\r\n", marker);
    if (lineEnd < 0) {
        r.fault = CaptureRead::Fault::NoCapture;
        return r;
    }
    const qsizetype start = lineEnd + 2;
    const char *p = text.constData();
    qsizetype at = start;
    // The length is tested first, because isSampleLine would otherwise read past the text's end.
    while (at + kSampleLine <= text.size() && isSampleLine(p + at))
        at += kSampleLine;
    r.data = {start, at - start};
    r.samples = (at - start) / kSampleLine;
    if (text.mid(at, kEndMarker.size()) == kEndMarker) {
        const std::optional<qint64> rows = claimedRows(text, at + kEndMarker.size());
        // A missing or unreadable count, or one below the samples held, is no fault. With 11522
        // claimed bytes and 11500 sample lines, 11521 exceeds 11500 and the file counts as
        // damaged.
        if (rows && capturedSamples(*rows) > r.samples) {
            r.fault = CaptureRead::Fault::FewerHeld;
            r.claimed = capturedSamples(*rows);
        }
    } else if (text.indexOf(kEndMarker, at) < 0) {
        // This wins over a bad line: without an end marker further on, the file is not taken,
        // whatever stopped the walk.
        r.fault = CaptureRead::Fault::CutShort;
    } else {
        r.fault = CaptureRead::Fault::NoSample;
        r.line = std::count(p, p + at, '\n') + 1;
    }
    return r;
}

QString captureFaultText(const QString &name, const CaptureRead &read) {
    const QString held = count(read.samples);
    switch (read.fault) {
    case CaptureRead::Fault::None:
        return {};
    case CaptureRead::Fault::NoCapture:
        return name + " holds no capture: it has no line [Log_Osc_Data]. The capture shown stays as it was.";
    case CaptureRead::Fault::CutShort:
        return name + " is cut short: it ends after sample " + held +
               " without its line [End_Log_Osc_Data]. The capture shown stays as it was.";
    case CaptureRead::Fault::NoSample:
        return name + " is damaged: line " + count(read.line) + " is no sample. Orvex shows the " + held +
               " samples in front of it.";
    case CaptureRead::Fault::FewerHeld:
        return name + " is damaged: it counts " + count(read.claimed) + " samples but holds " + held +
               ". Orvex shows the " + held + " samples it holds.";
    }
    return {};
}

} // namespace project
