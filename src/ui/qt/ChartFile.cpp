/*
 * Builds the whole content in memory, by the path's ending, and only then touches the file, so a
 * picture that fails leaves the file as it was.
 */
#include "ui/qt/ChartFile.h"

#include <QBuffer>
#include <QSaveFile>

#include "core/Failure.h"
#include "ui/ChartText.h"
#include "ui/qt/Pictures.h"

namespace ui::qt {
namespace {

void save(const QString &path, const QByteArray &bytes) {
    QSaveFile file(path);
    // QSaveFile writes beside `path` and puts the new file in its place only at commit(): a failed
    // write keeps the old content.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        core::fail(file.errorString());
}

} // namespace

bool writeChartFile(Chart &chart, const QString &path, const QString &header) {
    if (path.endsWith(QLatin1String("csv"))) {
        // Characters outside Latin-1 are lost here.
        save(path, (header + chartDataText(chart) + "\r\n").toLatin1());
        return true;
    }
    if (path.endsWith(QLatin1String("bmp"))) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!chartPicture(chart).save(&buffer, "BMP")) core::fail(QStringLiteral("No picture of the chart"));
        save(path, bytes);
        return true;
    }
    return false;
}

} // namespace ui::qt
