#include "project/CaptureFile.h"

namespace project {
namespace {

const QByteArray kDataMarker = "[Log_Osc_Data]";
const QByteArray kEndMarker = "[End_Log_Osc_Data]";

} // namespace

QString captureFileName(const QString &date, const QString &time) {
    QString name = QStringLiteral("RX_Osc_file_") + date + '_' + time + QStringLiteral(".vbo");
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
    if (end < start) return std::nullopt;
    return CaptureData{start, end - start};
}

} // namespace project
