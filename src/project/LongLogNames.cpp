/*
 * Composes project file names from unit, date, time and part number, and finds a free one when a
 * name is taken. The first two functions clean each outside text by itself and then pass the whole
 * name through checkFileName. The other two work on names already made, by cutting at their end.
 */
#include "project/LongLogNames.h"

#include <QRegularExpression>
#include <algorithm>

#include "core/FileNameText.h"

namespace project {
namespace {
// The unit name comes from the user or the box: nothing in it may reach the folder part.
QString unitPart(const QString &unit) {
    return core::fileNameSafe(unit);
}
} // namespace

QString onlineFileName(const QString &unit, const QString &dateText) {
    QString date = dateText;
    return core::checkFileName(unitPart(unit) + "_" + core::fileNameSafe(date.replace(':', '.')) + "..." +
                               ".vpj");
}

QString recordingFileName(const QString &unit, const QString &dateText, const QString &timeText) {
    QString time = timeText;
    return core::checkFileName(unitPart(unit) + "_" + core::fileNameSafe(dateText) + "_" +
                               core::fileNameSafe(time.replace(':', '.')) + ".vpj");
}

QString continuationFileName(const QString &current, int part) {
    // With part 2, "Car_001.vpj" loses "001.vpj" and becomes "Car_002.vpj"; a name shorter than
    // seven characters is dropped whole.
    return current.chopped(std::min<qsizetype>(7, current.size())) +
           QStringLiteral("%1").arg(part, 3, 10, QLatin1Char('0')) + ".vpj";
}

QString freePartName(const QString &name, const std::function<bool(const QString &)> &taken) {
    if (!taken(name)) return name;
    static const QRegularExpression numbered(QStringLiteral("_[0-9]{3}\\.vpj$"),
                                             QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = numbered.match(name);
    // The mark goes in at cut: "Car_002.vpj" gives "Car-2_002.vpj", "Car.vpj" gives "Car-2.vpj",
    // and a name without the ending gets it at its end.
    const qsizetype cut = m.hasMatch()
                              ? m.capturedStart()
                              : (name.endsWith(".vpj", Qt::CaseInsensitive) ? name.size() - 4 : name.size());
    // The loop has no upper limit, so taken must answer false for some number.
    for (int n = 2;; ++n) {
        const QString free = name.left(cut) + "-" + QString::number(n) + name.mid(cut);
        if (!taken(free)) return free;
    }
}

} // namespace project
