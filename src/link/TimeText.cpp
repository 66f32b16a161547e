#include "link/TimeText.h"

#include <QLocale>
#include <QRegularExpression>

#include "core/Context.h"

namespace boxlink {

QString timeOfDay() {
    const QLocale locale = QLocale::system();
    // A time of day has no zone to show.
    static const QRegularExpression zone(QStringLiteral("\\s*\\bt+\\b"));
    QString format = locale.timeFormat(QLocale::LongFormat).remove(zone).trimmed();
    return locale.toString(core::clock().now().time(), format);
}

} // namespace boxlink
