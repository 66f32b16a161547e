#include "link/TimeText.h"

#include <QLocale>
#include <QRegularExpression>

#include "core/Context.h"

namespace boxlink {

QString timeOfDay() {
    return timeOfDay(core::clock().now().time());
}

QString timeOfDay(const QTime &time) {
    const QLocale locale = QLocale::system();
    // A time of day has no zone to show.
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    QString format = locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
    return locale.toString(time, format);
}

} // namespace boxlink
