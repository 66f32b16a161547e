/*
 * Builds the text and line colours of the point box in step: the time line first, then one line
 * per trace, so that colour i belongs to line i. The caller passes the previous box's time as
 * lastTime to get the difference in brackets.
 */
#include "logging/DigitalPointBox.h"

#include "core/Numbers.h"

namespace logging {

DigitalPointBox digitalPointBox(double time, double lastTime,
                                const std::array<QString, kDigitalTraces> &labels,
                                const std::array<double, kDigitalTraces> &values,
                                const std::array<QColor, kDigitalTraces> &colors) {
    DigitalPointBox box;
    box.time = time;
    box.text = QStringLiteral("Time: ") + core::plainNumber(time) + QStringLiteral("ms\t[") +
               core::plainNumber(core::roundHalfEven(time - lastTime, 2)) + QStringLiteral("ms]\r\n");
    box.colors.push_back(Qt::black);
    for (int c = 0; c < kDigitalTraces; ++c) {
        const QString &label = labels[size_t(c)];
        // Fewer tabs for longer labels line the levels up at eight-character tab stops: "CAM in"
        // gets three, "Crank in" two and "Dig1 in (Launch)" one.
        const int tabs = label.size() < 7 ? 3 : label.size() < 15 ? 2 : 1;
        box.text += label + QString(tabs, '\t') + (isLowLevel(values[size_t(c)]) ? '0' : '1') +
                    QStringLiteral("\r\n");
        const QColor color = colors[size_t(c)];
        box.colors.push_back(color == QColor(255, 255, 0) ? QColor(192, 192, 0) : color);
    }
    return box;
}

} // namespace logging
