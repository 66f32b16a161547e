/*
 * Builds file names from free text by swapping separator characters for ones a file name can hold.
 * New-project and auto-save names then go through the core name helpers, while the export name
 * starts from the proposed project name and gets only its own replacements.
 */
#include "logging/LogFileNames.h"

#include <algorithm>

#include <QLocale>

#include "core/FileNameText.h"

namespace logging {

QString newProjectFileName(const QString &prefix, const QString &dateText, const QString &timeText) {
    QString date = dateText, time = timeText;
    return core::checkFileName(prefix + "_" + date.replace('/', '-') + "_" + time.replace(':', '.') + ".vpj");
}

QString newProjectFileName(const QString &prefix, const QDateTime &at) {
    return newProjectFileName(prefix, QLocale::system().toString(at.date(), QLocale::ShortFormat),
                              at.time().toString(QStringLiteral("HH:mm:ss")));
}

QString autoSaveFileName(const QString &unit, const QString &dateText, const QString &timeText, int part) {
    QString u = unit, date = dateText, time = timeText;
    u.replace(':', '-');
    date.replace(':', '-').replace('/', '-');
    time.replace(':', '.');
    // Each piece is made valid by itself, so the underscores and the extension join them
    // unchanged. Part 7 gives "007"; part 1234 keeps its four digits.
    return core::fileNameSafe(u) + "_" + core::fileNameSafe(date) + "_" + core::fileNameSafe(time) + "_" +
           QStringLiteral("%1").arg(part, 3, 10, QLatin1Char('0')) + ".vpj";
}

QString proposedProjectName(const QString &projectName) {
    const QLatin1String placeholder("....vpj");
    if (!projectName.endsWith(placeholder, Qt::CaseInsensitive)) return projectName;
    // The extension comes from the name itself, so its letter case survives: "unit_date....VPJ"
    // loses seven characters and becomes "unit_date.VPJ".
    return projectName.chopped(placeholder.size()) + projectName.right(4);
}

// The last four characters go whatever they are; a name of four or fewer leaves just "_vbl.bmp".
QString chartExportName(const QString &given) {
    const QString projectName = proposedProjectName(given);
    // With its extension: the dialog adds none, and export takes only "csv" and "bmp".
    QString name = projectName.chopped(std::min<qsizetype>(4, projectName.size())) + "_vbl.bmp";
    for (QChar c : {QLatin1Char('/'), QLatin1Char('\\'), QLatin1Char(':')})
        name.replace(c, QLatin1Char('-'));
    return name;
}

} // namespace logging
