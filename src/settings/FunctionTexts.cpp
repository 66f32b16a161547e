#include "settings/FunctionTexts.h"

#include "core/Numbers.h"

namespace settings {

QString aeThresholdText(int v) {
    return core::formatNumber(v * 5 / 255.0 * 15.26, QStringLiteral("0.00"));
}

QString aeFuelText(int v) {
    return core::formatNumber(v * 0.025, QStringLiteral("0.00"));
}

QString aeRpmText(int v) {
    return core::plainNumber(v * 62.5);
}

QString aeRpmFuelText(int v) {
    return core::plainNumber(v * 100 / 128.0);
}

QString aePulsesTimeText(int v) {
    return core::formatNumber(v / 38.0, QStringLiteral("0.00")) + QStringLiteral(" s@38Hz");
}

QString aeIgnitionText(int v) {
    return core::plainNumber(v * 1.6);
}

QString idleFrequencyText(int f) {
    return core::formatNumber(20.0 / (f + 1), QStringLiteral("0.0"));
}

} // namespace settings
